#pragma once
// The wheel itself: eight sectors (six pay cash, gold or energy, two pay nothing), a free spin
// while `LetsSpin` is open and a paid one for 10 gold at any time. A spin turns the wheel on every
// physics step by its remaining time × 1.5 degrees, so it slows down evenly and stops when its
// time is up; the sector under the pointer then pays, and a paying stop starts the 11 hours to the
// next free spin. A stop between sectors spins again at once, at no cost.

#include <array>
#include <string_view>

#include "platform/core/behaviour.h"
#include "platform/ui/widgets.h"

/// What a sector pays in.
enum class WheelPrize { None, Cash, Gold, Energy };

/// One sector, by the wheel's own angle about its z axis when it stops (degrees, 0 to 360, both
/// bounds outside the sector).
struct WheelSector {
    float from, to;
    WheelPrize prize;
    int rewardIndex = 0;     ///< 1 to 6; 0 for the sectors that pay nothing
    int amount = 0;          ///< what GiveReward adds (energy: at most this, up to 10)
    std::string_view title;  ///< shown first on the reward panel
    std::string_view line;   ///< shown once paid
};

inline constexpr int WheelSectorCount = 8;
// The wheel reports angles below 360, so the last sector ends there although its bound lies past
// it; 0 to 24.032 belongs to no sector.
inline constexpr std::array<WheelSector, WheelSectorCount> WheelSectors{{
    {.from = 24.032f, .to = 68.227f, .prize = WheelPrize::Cash, .rewardIndex = 1, .amount = 500,
      .title = "SMALL CASH REWARD", .line = "500 CASH"},
    {.from = 69.957f, .to = 113.516f, .prize = WheelPrize::None},
    {.from = 115.0f, .to = 157.73f, .prize = WheelPrize::Energy, .rewardIndex = 2, .amount = 2,
      .title = "TWO ENERGY REWARD", .line = "2 ENERGY REWARD"},
    {.from = 159.35f, .to = 201.92f, .prize = WheelPrize::Gold, .rewardIndex = 3, .amount = 15,
      .title = "BIG GOLD REWARD", .line = "15 GOLD"},
    {.from = 203.62f, .to = 245.72f, .prize = WheelPrize::Cash, .rewardIndex = 4, .amount = 1500,
      .title = "BIG CASH REWARD", .line = "1500 CASH"},
    {.from = 247.85f, .to = 290.327f, .prize = WheelPrize::None},
    {.from = 292.87f, .to = 336.11f, .prize = WheelPrize::Gold, .rewardIndex = 5, .amount = 45,
      .title = "SMALL GOLD REWARD", .line = "45 GOLD"},
    {.from = 338.66f, .to = 381.99f, .prize = WheelPrize::Energy, .rewardIndex = 6, .amount = 1,
      .title = "ONE ENERGY REWARD", .line = "1 ENERGY REWARD"},
}};

/// The sector a stop at `angle` lies in, or nullptr outside every sector.
const WheelSector* SectorAt(float angle);

class SpinningRewardSystem : public fs::Behaviour {
public:
    static constexpr int SpinPrice = 10;          ///< gold, for a paid spin
    static constexpr float DegreesPerSecond = 1.5f;  ///< turn per step for each second still to spin

    float timer = 0;      ///< seconds still to spin; also the speed
    bool spin = false;    ///< the wheel is turning
    int rewardIndex = 0;  ///< the sector (1 to 6) of the last paying stop
    /// The turning spin has been paid (cleared when the screen starts and at each new spin).
    bool re = false;
    fs::Ref<fs::Object> CashReward_Panel;
    fs::Ref<fs::Image> rewardImage;
    fs::Ref<fs::Text> rewardText;
    fs::SpriteRef cashRewardImage, goldRewardImage, energyRewardImage;
    /// The buttons that do nothing while the wheel turns, drawn so: the two spins, and the panel's
    /// close button (a spin paid for is always seen to its end).
    fs::Ref<fs::Button> freeSpinButton, paidSpinButton, closeButton;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    /// The free spin: turns the wheel while one is open.
    void SpinFunction();
    /// The paid spin: 10 gold, whenever the wheel stands still.
    void VipSpin();
    /// Pays the sector `rewardIndex`, once a spin.
    void GiveReward();
    /// The wheel's angle about its z axis, 0 to 360.
    float angle() const;

private:
    void PayingStop(const WheelSector& s);
    void StartSpin();
};

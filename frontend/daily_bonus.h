#pragma once
// The daily bonus: a cycle of five rewards (three of cash, then two of gold), one claim once a
// whole day (24 hours) has passed since the last one. Each claim pays the step due, ticks it off
// and moves on; after the fifth the cycle starts again at the first. Days missed never reset it.
//
// The panel opens by itself when the menu starts with a claim due (once the welcome gift and any
// panel it must not cover have gone), and from the menu's button at any time.

#include <array>
#include <string_view>
#include <vector>

#include "platform/clock/clock.h"
#include "platform/core/behaviour.h"
#include "platform/ui/popup.h"
#include "platform/ui/widgets.h"

/// What a step pays in.
enum class BonusCurrency { Cash, Gold };

/// One step of the cycle, as the panel shows it.
struct DailyBonusStep {
    int bonusDay;              ///< the "BonusDay" value that pays it (step number − 1)
    BonusCurrency currency;
    int amount;
    std::string_view line;     ///< the reward popup's amount line
    std::string_view title;    ///< the reward popup's title
};

inline constexpr int DailyBonusStepCount = 5;
inline constexpr std::array<DailyBonusStep, DailyBonusStepCount> DailyBonusSteps{{
    {.bonusDay = 0, .currency = BonusCurrency::Cash, .amount = 1000, .line = "1000 CASH", .title = "STARTER PACK"},
    {.bonusDay = 1, .currency = BonusCurrency::Cash, .amount = 2000, .line = "2000 CASH", .title = "EXTRA POPPING"},
    {.bonusDay = 2, .currency = BonusCurrency::Cash, .amount = 3000, .line = "3000 CASH", .title = "HANDSOME DEPOSITE"},
    {.bonusDay = 3, .currency = BonusCurrency::Gold, .amount = 100, .line = "100 GOLD", .title = "SMALL PILE"},
    {.bonusDay = 4, .currency = BonusCurrency::Gold, .amount = 200, .line = "200 GOLD", .title = "RAINING GOLD"},
}};

/// The time the first run stores as the last claim: long past, so the first claim is due at once.
inline constexpr std::string_view FirstBonusDate = "8/16/2017 2:23:00 PM";

/// Whole days of an interval: 24-hour periods, the remainder dropped (towards zero, so an
/// interval below zero, a clock set back before the claim, gives 0 or less).
inline int WholeDays(fs::TimeSpan d) { return d.days(); }

class DailyBonus : public fs::Behaviour {
public:
    fs::Ref<fs::Object> claimButton;                ///< shown only while a claim is due
    std::array<fs::Ref<fs::Object>, 5> checkmarks;  ///< the ticks on the five steps
    std::array<fs::Ref<fs::Object>, 5> glow;        ///< the highlight of the step paid next
    fs::Ref<fs::Popup> rewardPanel;
    fs::Ref<fs::Image> rewardImg;
    fs::Ref<fs::Text> rewardText, rewardTitle;
    fs::SpriteRef cashimg, goldimg;

    /// The panel itself (a popup, or any object shown and hidden).
    fs::Ref<fs::Object> panel;
    /// Shown while no claim is due, in the claim button's place.
    fs::Ref<fs::Object> comeBackNote;
    /// Panels the bonus never opens over by itself (the welcome gift, its reward, the mission
    /// list): it waits until none of them is shown.
    std::vector<fs::Ref<fs::Object>> waitFor;

    void Start() override;
    void Update() override;

    /// Shows the claim button while a whole day has passed since the last claim, and the
    /// highlight of the step due.
    void DayCheck();
    /// Pays the step due, shows its reward popup and moves the cycle on.
    void ClaimButton();
    /// Opens the panel (the menu's button) and closes it.
    void OpenPanel();
    void ClosePanel();

    /// True while a claim can be made.
    bool ClaimDue() const;

private:
    /// The step due ("BonusDay", 0 to 4) and the steps claimed ("bonustaken", 0 to 5); either one
    /// outside its range starts the cycle again at step 1, with one console line naming it.
    struct Cycle {
        int step = 0;
        int taken = 0;
    };
    Cycle ReadCycle() const;
    bool openWhenFree_ = false;
};

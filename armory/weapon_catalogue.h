#pragma once
// The nine rifles as the armory shows and sells them, and the showroom's and the upgrade panel's
// own tables. The texts are the game's own, exactly as written (the showroom's titles differ from
// the rifle list's names, and the short-of-cash messages differ between rifles).

#include <array>
#include <optional>
#include <string_view>



inline constexpr int RifleCount = 9;
/// One rifle of the rifle list (`WeaponSelection`).
struct RifleRow {
    int number;                   ///< 1 to 9; its ownership key is "gun" followed by it
    std::string_view name;        ///< `name`, `buyGunName`
    std::string_view tier;        ///< `tier`; empty for the rifles that have none
    std::string_view cashPrice;   ///< `buyGunPriceCash`, as shown
    std::string_view goldPrice;   ///< `buyGunPriceGold`, as shown
    std::string_view levelText;   ///< `levelRequired` (shown only: buying needs no level)
    float damage, range, stability, reloadTime;  ///< fills of the four stat bars
};

/// Rifle `n` (1 to 9), or nullptr for any other number.
const RifleRow* Rifle(int n);
/// The whole table, in rifle order.
const std::array<RifleRow, RifleCount>& RifleTable();

/// What buying a rifle really charges, and what the message panel says when the balance is short.
/// Only rifles 1 to 3 are sold.
struct SaleTerms {
    int number;
    int cash;
    std::string_view cashShort;
    int gold;
    std::string_view goldShort;
};
/// The terms of rifle `n`, or nullptr for the rifles that cannot be bought (4 to 9, or none).
const SaleTerms* SaleTermsOf(int n);

/// The rifle list's scroll positions (its strip of nine pictures is laid out to fit them): where an
/// arrow press moves the list on from rifle `n`, and where a scroll request brings rifle `n` to rest.
std::optional<float> ForwardTarget(int n);   ///< none for rifle 9
std::optional<float> BackwardTarget(int n);  ///< none for rifle 1
std::optional<float> RestPosition(int n);
/// Above this the list is set back to ListSnapBack (it never scrolls far past rifle 3).
inline constexpr float ListSnapAbove = 0.3f;
inline constexpr float ListSnapBack = 0.222f;
/// What an arrow press adds to or takes from the scroll value each frame, for 0.25 s.
inline constexpr float ListStep = 0.01f;
inline constexpr float ListMoveSeconds = 0.25f;

/// One slot of the showroom's row (`WeaponSelectionSceneNew`): slot N holds rifle N.
struct ShowroomSlot {
    int slot;                      ///< 1 to 6
    bool alwaysOwned;              ///< slot 1 has no ownership key
    std::string_view triggerName;  ///< the name of its rifle in the row, as the trigger zone sees it
    std::string_view title;        ///< `BuyTitleText` of its buy panel; empty for slot 1
    float scroll;                  ///< `weaponScroll` value that brings it into the trigger zone
};
inline constexpr int ShowroomSlotCount = 6;
/// Slot `n` (1 to 6), or nullptr.
const ShowroomSlot* Slot(int n);
/// The slot whose rifle carries this name in the row ("Dummy" is slot 1 too), or 0.
int SlotByTriggerName(std::string_view name);
/// How fast the row runs to a chosen slot, in scroll value per second.
inline constexpr float RowSpeed = 0.5f;

/// The four upgrade tracks: 1 damage, 2 range, 3 stability, 4 zoom.
inline constexpr int UpgradeTrackCount = 4;
inline constexpr int UpgradeMarks = 5;
/// The track whose object carries this name ("DamageUpgradeUnselected" ...), or 0.
int TrackByTriggerName(std::string_view name);
/// The name of track `t`'s object in the upgrade panel, or "".
std::string_view TrackTriggerName(int t);

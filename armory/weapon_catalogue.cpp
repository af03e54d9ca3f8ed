/*
 * Holds the fixed tables for rifles, sale terms, scroll positions, showroom slots and upgrade
 * tracks, and answers lookups by number or object name. Numbers start at 1 while the tables are
 * indexed from 0, so a lookup by position checks the range and then subtracts one. An unknown
 * number or name gives a null pointer, an empty optional, 0 or an empty view, which the caller has
 * to test for. The tables are constant, so returned pointers stay valid for the whole run.
 */
#include "armory/weapon_catalogue.h"

namespace {

// Rifle picks rows by position, so rifle n must stay at index n - 1. The price texts are only
// shown; the charge for rifles 1 to 3 comes from Terms, so change the two together.
constexpr std::array<RifleRow, RifleCount> Rows{{
    {1, "XM-109", "TIER 1", "1000", "20", "LEVEL 1 OR GREATER", 0.3f, 0.4f, 0.35f, 0.6f},
    {2, "TAC-330", "TIER 2", "4000", "400", "LEVEL 2 OR GREATER", 0.4f, 0.5f, 0.45f, 0.5f},
    {3, "XM-200", "TIER 3", "10000", "900", "LEVEL 3 OR GREATER", 0.5f, 0.45f, 0.3f, 0.7f},
    {4, "AMR-2", "", "6000", "50", "LEVEL 4 OR GREATER", 0.55f, 0.5f, 0.5f, 0.4f},
    {5, "DMR-25", "", "8000", "65", "LEVEL 5 OR GREATER", 0.6f, 0.5f, 0.6f, 0.4f},
    {6, "M-25", "", "9000", "80", "LEVEL 6 OR GREATER", 0.65f, 0.6f, 0.55f, 0.3f},
    {7, "DSR-50", "", "10000", "100", "LEVEL 7 OR GREATER", 0.7f, 0.6f, 0.65f, 0.63f},
    {8, "SAKO-TRG", "", "12500", "115", "LEVEL 8 OR GREATER", 0.85f, 0.75f, 0.7f, 0.5f},
    {9, "DRAGONOV", "", "15000", "150", "LEVEL 9 OR GREATER", 0.95f, 0.6f, 0.85f, 0.85f},
}};

// Searched by number, so the order is free. A rifle without an entry cannot be bought and is shown
// as coming soon.
constexpr SaleTerms Terms[] = {
    {.number = 1, .cash = 1000, .cashShort = "UNLOCKABLE IN ZAVUD EVADIVE!!!", .gold = 20, .goldShort = "NOT ENOUGH GOLD!!!"},
    {.number = 2, .cash = 4000, .cashShort = "Not Enough Cash!!!", .gold = 400, .goldShort = "NOT ENOUGH GOLD!!!"},
    {.number = 3, .cash = 10000, .cashShort = "UNLOCKABLE IN ZAVUD EVADIVE!!!", .gold = 900, .goldShort = "NOT ENOUGH GOLD!!!"},
};

// Index n - 1; a negative entry is "none".
constexpr float Forward[RifleCount] = {0.108f, 0.223f, 0.341f, 0.441f, 0.563f, 0.668f, 0.774f, 0.889f, -1};
// Each target is at or just below the previous rifle's rest position: from rifle 3 the strip runs
// back to 0.106, and rifle 2 rests at 0.107.
constexpr float Backward[RifleCount] = {-1, 0, 0.106f, 0.219f, 0.339f, 0.439f, 0.561f, 0.666f, 0.772f};
constexpr float Rest[RifleCount] = {0, 0.107f, 0.22f, 0.34f, 0.44f, 0.562f, 0.667f, 0.773f, 0.888f};

// Zero is a real position (backward from rifle 2), so only a negative entry counts as none.
std::optional<float> Entry(const float (&table)[RifleCount], int n) {
    if (n < 1 || n > RifleCount || table[n - 1] < 0) return std::nullopt;
    return table[n - 1];
}

// Scroll values fall as slot numbers rise. Slot finds entries by position, so keep them in slot
// order.
constexpr ShowroomSlot Slots[ShowroomSlotCount] = {
    {.slot = 1, .alwaysOwned = true, .triggerName = "Xm109_Unselected", .title = "", .scroll = 0.85f},
    {.slot = 2, .alwaysOwned = false, .triggerName = "Tac330_Unselected", .title = "TAC330", .scroll = 0.675f},
    {.slot = 3, .alwaysOwned = false, .triggerName = "Xm500_Unselected", .title = "XM500", .scroll = 0.512f},
    {.slot = 4, .alwaysOwned = false, .triggerName = "Cheyatam200_Unselected", .title = "CHEYATAM200", .scroll = 0.342f},
    {.slot = 5, .alwaysOwned = false, .triggerName = "Dmr25_Unselected", .title = "DMR500", .scroll = 0.174f},
    {.slot = 6, .alwaysOwned = false, .triggerName = "Dsr50_Unselected", .title = "DSR50", .scroll = 0},
};

// The position gives the track number: index 0 is track 1.
constexpr std::string_view TrackNames[UpgradeTrackCount] = {"DamageUpgradeUnselected", "rangeUpgradeUnselected",
                                                            "StabilityUpgradeUnselected", "ZoomUpgradeUnselected"};

}  // namespace

const RifleRow* Rifle(int n) { return n >= 1 && n <= RifleCount ? &Rows[static_cast<size_t>(n - 1)] : nullptr; }
const std::array<RifleRow, RifleCount>& RifleTable() { return Rows; }

const SaleTerms* SaleTermsOf(int n) {
    for (const SaleTerms& t : Terms)
        if (t.number == n) return &t;
    return nullptr;
}

std::optional<float> ForwardTarget(int n) { return Entry(Forward, n); }
std::optional<float> BackwardTarget(int n) { return Entry(Backward, n); }
std::optional<float> RestPosition(int n) { return Entry(Rest, n); }

const ShowroomSlot* Slot(int n) { return n >= 1 && n <= ShowroomSlotCount ? &Slots[n - 1] : nullptr; }

int SlotByTriggerName(std::string_view name) {
    if (name == "Dummy") return 1;
    for (const ShowroomSlot& s : Slots)
        if (s.triggerName == name) return s.slot;
    return 0;
}

int TrackByTriggerName(std::string_view name) {
    for (int t = 1; t <= UpgradeTrackCount; ++t)
        if (TrackNames[t - 1] == name) return t;
    return 0;
}

std::string_view TrackTriggerName(int t) { return t >= 1 && t <= UpgradeTrackCount ? TrackNames[t - 1] : ""; }

#pragma once
// Whole numbers the game keeps in a range ("ingamesniper" 1 to 9, "ingamescope" 0 to 7, upgrade
// levels 0 to 4), read through the store.
//
// A value outside its range, or of another kind than a whole number, is bad input from outside
// (another build, a hand-edited store): the screen shows the range's fallback instead, one console
// line names the key and what it holds, and nothing is written, so the value stays in the store
// as it was. A key never written reads the fallback without a word, as on a fresh installation.

#include "platform/store/preference_store.h"

namespace fs {
class Console;
}

/// The smallest and largest value a key may hold, and what is shown for anything else.
struct StoredRange {
    int lowest;
    int highest;
    int fallback;
};

/// The value under `key` when it lies in `range`, else `range.fallback` (said once on the console).
int ReadInRange(const fs::PreferenceStore& prefs, fs::IntKey key, StoredRange range, fs::Console& console);

/// "ingamesniper": the rifle carried into missions; rifle 1 is shown for anything else.
inline constexpr StoredRange EquippedRifleRange{1, 9, 1};
/// "ingamescope": the scope overlay of the mission scene; overlay 0 is shown for anything else.
inline constexpr StoredRange ScopeOverlayRange{0, 7, 0};
/// "gun1damage", "gun1range", "gun1stability", "gun1zoom": level 0 is shown for anything else.
inline constexpr StoredRange UpgradeLevelRange{0, 4, 0};

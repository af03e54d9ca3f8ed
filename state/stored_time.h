#pragma once
// Stored date-times ("8/16/2017 2:23:00 PM") read and written through the store.
//
// A stored time that cannot be read back (written by another build, or damaged) counts as a time
// long past: every timer that runs from it is over, so nothing stays locked; the text itself is
// left as it is until the game writes that key in its normal course, so nothing is lost. A console
// line names the key and the text.

#include "platform/clock/clock.h"
#include "platform/store/preference_store.h"

namespace fs {
class Console;
}

/// How long a time that cannot be read back counts as past.
inline constexpr fs::TimeSpan UnreadableTimeAge = fs::TimeSpan{10LL * 365 * 24 * 3600 * 1000};

/// Now minus the time stored under `key`.
fs::TimeSpan ElapsedSince(const fs::PreferenceStore& prefs, fs::StringKey key, const fs::Clock& clock,
                          fs::Console& console);
/// Stores now under `key`.
void StoreNow(fs::PreferenceStore& prefs, fs::StringKey key, const fs::Clock& clock);

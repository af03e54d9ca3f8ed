/*
 * Converts between the clock's time and date-time text in the store, so that a timer's start can
 * be read back as an age.
 */
#include "state/stored_time.h"

#include <string>

#include "platform/console/console.h"

fs::TimeSpan ElapsedSince(const fs::PreferenceStore& prefs, fs::StringKey key, const fs::Clock& clock,
                          fs::Console& console) {
    const std::string text = prefs.Get(key);
    // Not clamped: a stored time later than the clock's now yields a negative span.
    if (auto t = fs::ParseDateTime(text)) return clock.Now() - *t;
    console.WarningOnce("preference store", "key \"" + std::string(key.name) + "\" holds \"" + text +
                                            "\", not a date-time; counting it as long ago");
    return UnreadableTimeAge;
}

void StoreNow(fs::PreferenceStore& prefs, fs::StringKey key, const fs::Clock& clock) {
    prefs.Set(key, fs::FormatDateTime(clock.Now()));
}

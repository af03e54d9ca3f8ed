#include "state/stored_range.h"

#include <string>

#include "platform/console/console.h"

int ReadInRange(const fs::PreferenceStore& prefs, fs::IntKey key, StoredRange range, fs::Console& console) {
    if (!prefs.HasKey(key.name)) return range.fallback;
    const int v = prefs.Get(key);
    // A value of another kind reads 0 as a whole number; Describe says what is really there.
    const std::string held = prefs.Describe(key.name);
    if (v >= range.lowest && v <= range.highest && held == std::to_string(v)) return v;
    // Once per value: the screens read these keys every frame.
    console.WarningOnce("preference store", "key \"" + std::string(key.name) + "\" holds " + held + ", not " +
                                                std::to_string(range.lowest) + " to " + std::to_string(range.highest) +
                                                "; " + std::to_string(range.fallback) +
                                                " is shown and the store is left as it is");
    return range.fallback;
}

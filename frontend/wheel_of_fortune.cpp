#include "frontend/wheel_of_fortune.h"

#include <algorithm>

#include "platform/core/services.h"
#include "platform/store/preference_store.h"
#include "platform/ui/shown.h"
#include "state/keys.h"
#include "state/stored_time.h"

std::string SpinCountdownText(fs::TimeSpan left) {
    const int64_t s = std::max<int64_t>(0, left.totalSeconds());
    return std::to_string(s / 3600) + " : " + std::to_string(s / 60 % 60) + " : " + std::to_string(s % 60);
}

void WheelOfFortune::Start() {
    hrs = 11;
    minsHrs = 59;
    secs = 60;
    LetsSpin = false;
    // Never spun on this device: the first spin is free at once.
    if (prefs().Get(keys::first) != 1) {
        StoreNow(prefs(), keys::PlayDate, services().clock);
        StoreNow(prefs(), keys::time, services().clock);
        StoreNow(prefs(), keys::timeHr, services().clock);
        prefs().Set(keys::d, 0);
        LetsSpin = true;
    }
}

void WheelOfFortune::Update() {
    const bool spunBefore = prefs().Get(keys::first) == 1;
    if (!spunBefore || LetsSpin) {
        fs::SetText(hrstime, SpinNowText);
        fs::SetText(inPanelTime, SpinNowText);
    } else if (const fs::Text* outside = hrstime.get()) {
        fs::SetText(inPanelTime, outside->text());  // the countdown the last frame wrote
    }
    if (spunBefore) On12HourCheck();
}

void WheelOfFortune::On12HourCheck() {
    fs::TimeSpan d = ElapsedSince(prefs(), keys::timeHr, services().clock, console());
    const fs::TimeSpan wait{int64_t{hrs} * 3'600'000};
    if (d.totalMilliseconds < 0 && !LetsSpin) {
        // The clock went back past the last paying stop: the wait runs again from now, never
        // longer than it is and never over sooner.
        StoreNow(prefs(), keys::timeHr, services().clock);
        d = {};
    }
    if (d.totalMilliseconds >= wait.totalMilliseconds) {
        LetsSpin = true;
        return;
    }
    if (!LetsSpin) fs::SetText(hrstime, SpinCountdownText({wait.totalMilliseconds - d.totalMilliseconds}));
}

#include "services/fire_base_init.h"

#include <string>

#include "platform/analytics/analytics.h"
#include "platform/core/services.h"
#include "platform/store/preference_store.h"
#include "state/keys.h"

void FireBaseInit::Awake() { instance = this; }

void FireBaseInit::Custum_Analytics(std::string_view custum) noexcept {
    try {
        if (fs::AppAnalyticsService* app = services().appAnalytics) app->LogEvent(custum);
    } catch (...) {
        // An analytics failure is never the player's problem.
    }
}

void FireBaseInit::levelStartAnalytics() noexcept {
    try {
        Custum_Analytics("LevelStart" + std::to_string(prefs().Get(keys::AnalyticsLevel)));
    } catch (...) {
    }
}

#include "services/fire_base_init.h"

#include <string>

#include "platform/analytics/analytics.h"
#include "platform/console/console.h"
#include "platform/core/services.h"
#include "platform/store/preference_store.h"
#include "services/constant.h"
#include "state/keys.h"

void FireBaseInit::Awake() {
    instance = this;
    if (!Constant::analyticsHost) Constant::analyticsHost = fs::Ref<fs::Behaviour>(this);
}

void FireBaseInit::Start() {
    fs::AppAnalyticsService* app = services().appAnalytics;
    if (!app) return;
    try {
        // The answer comes on the service's own thread; it only writes a line (the console is
        // thread-safe), and events sent meanwhile go out all the same.
        fs::Console& console = this->console();
        app->CheckAndFixDependenciesAsync([&console](fs::DependencyStatus status) {
            if (status == fs::DependencyStatus::Available)
                console.Log("app analytics: dependencies resolved, ready to send events");
            else
                console.Log("app analytics: could not resolve all dependencies: " +
                            std::string(fs::DependencyStatusName(status)));
        });
    } catch (...) {
        // A failed check is never the player's problem.
    }
}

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

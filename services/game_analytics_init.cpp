/*
 * Takes the shared analytics host role only if no object holds it yet, then initializes the
 * game-analytics service if present.
 */
#include "services/game_analytics_init.h"

#include "platform/analytics/analytics.h"
#include "platform/core/services.h"
#include "services/constant.h"

void GameAnalyticsInit::Awake() {
    if (!Constant::analyticsHost) Constant::analyticsHost = fs::Ref<fs::Behaviour>(this);
    Initialize();
}

void GameAnalyticsInit::Initialize() {
    if (fs::GameAnalyticsService* ga = services().gameAnalytics) ga->Initialize();
}

#pragma once
// The game's thin layer over the three analytics services: one operation per kind of event, with
// the exact event-name formats the dashboards expect.

#include <string>
#include <string_view>

#include "platform/analytics/analytics.h"
#include "platform/core/behaviour.h"
#include "state/ads_state.h"

/// The way to the services, `analyticsHost`, is its `ConstantState`.
class Constant : public ConstantState {
public:
    // Fixed parameter words (kept for the event dashboards; the operations spell their own texts).
    static constexpr std::string_view Point = "Episode";
    static constexpr std::string_view Phase = "Mission";
    static constexpr std::string_view Currency = "Coins";
    static constexpr std::string_view Currency_Star = "Stars";
    static constexpr std::string_view RewardedVid = "RewardedVid";
    static constexpr std::string_view StarInGameplay = "StarInGameplay";
    static constexpr std::string_view LevelUnlock = "LevelUnlock";
    static constexpr std::string_view HintReveal = "HintReveal";
    static constexpr std::string_view LevelComplete = "LevelComplete";
    static constexpr std::string_view LevelComplete_rAd = "LevelComplete_rAd";
    static constexpr std::string_view Store = "Store";
    static constexpr std::string_view Tutorial = "Tutorial";

    static void LogDesignEvent(std::string_view eventName);
    static void LogEvent(std::string_view Message);
    static void DesignEvent(std::string_view str);
    static void FirebaseEvent(std::string_view str);
    static void OpenShopEventLog();
    static void MissionOrLevelStartedEventLog(std::string_view GameMode, int LevelNumber);
    static void MissionOrLevelFailEventLog(std::string_view GameMode, int LevelNumber);
    static void MissionOrLevelCompletedEventLog(std::string_view GameMode, int LevelNumber);
    static void ItemPurchaseEventLog(std::string_view ItemName, int ItemPrice);
    static void LogResourceEvent(fs::ResourceFlowType flowType, std::string_view currency, float amount,
                                 std::string_view itemType, std::string_view itemId);
    static void LogResourceEvent(bool isAdd, float Ammount, std::string_view ItemType);
};

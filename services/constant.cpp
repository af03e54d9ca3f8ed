/*
 * Turns game events into calls on up to three analytics services. The public operations build the
 * event names and pass them to small file-local senders, one per service and kind of call. Each
 * sender looks up the services again through the shared analyticsHost, so an event sent before a
 * host is set, or to a service that is absent, is dropped without an error. One absent service
 * does not stop the others from receiving the event.
 */
#include "services/constant.h"

#include <cstdio>

#include "platform/console/console.h"
#include "platform/core/services.h"

namespace {

// Null when no host is live; callers must check it, and then the single service pointer they need,
// before use.
fs::Services* Reach() {
    fs::Behaviour* host = Constant::analyticsHost.get();
    return host ? &host->services() : nullptr;
}

void Engine(std::string_view name) {
    if (fs::Services* s = Reach(); s && s->engineAnalytics) s->engineAnalytics->CustomEvent(name);
}
void Design(std::string_view name) {
    if (fs::Services* s = Reach(); s && s->gameAnalytics) s->gameAnalytics->AddDesignEvent(name);
}
void App(std::string_view name) {
    if (fs::Services* s = Reach(); s && s->appAnalytics) s->appAnalytics->LogEvent(name);
}
void Progression(fs::ProgressionStatus status, const std::string& p1, const std::string& p2) {
    if (fs::Services* s = Reach(); s && s->gameAnalytics) s->gameAnalytics->AddProgressionEvent(status, p1, p2);
}
void Resource(fs::ResourceFlowType flow, std::string_view currency, float amount, std::string_view itemType,
              std::string_view itemId) {
    if (fs::Services* s = Reach(); s && s->gameAnalytics)
        s->gameAnalytics->AddResourceEvent(flow, currency, amount, itemType, itemId);
}

// Used for the console line only; the service gets the float itself. %g keeps six significant
// digits, so 2.50 prints as 2.5 and 1234567 as 1.23457e+06.
std::string Number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

}  // namespace

// The console line depends only on a live host, so it appears even when the game-analytics service
// is absent.
void Constant::LogDesignEvent(std::string_view eventName) {
    if (fs::Services* s = Reach()) s->console.Log("event Is:: " + std::string(eventName));
    Design(eventName);
}

void Constant::LogEvent(std::string_view Message) {
    Engine(Message);
    Design(Message);
    App(Message);
}

// Unlike LogEvent, this leaves out the app-analytics service.
void Constant::DesignEvent(std::string_view str) {
    Engine(str);
    Design(str);
}

void Constant::FirebaseEvent(std::string_view str) { App(str); }

void Constant::OpenShopEventLog() {
    Engine("OpenShop");
    Design("OpenShop");
    App("OpenShop");
}

// For mode "Easy" and level 3, the engine and app events are both "LevelStarted_Easy_Level_3",
// while the progression gets "_Easy" and "Level_3" as separate parts.
void Constant::MissionOrLevelStartedEventLog(std::string_view GameMode, int LevelNumber) {
    const std::string mode(GameMode), n = std::to_string(LevelNumber);
    Engine("LevelStarted_" + mode + "_Level_" + n);
    Progression(fs::ProgressionStatus::Start, "_" + mode, "Level_" + n);
    App("LevelStarted_" + mode + "_Level_" + n);
}

void Constant::MissionOrLevelFailEventLog(std::string_view GameMode, int LevelNumber) {
    const std::string mode(GameMode), n = std::to_string(LevelNumber);
    // The engine's name says "_Level_Number_"; the app event keeps "_Level_": both as dashboards know them.
    Engine("LevelFail_" + mode + "_Level_Number_" + n);
    Progression(fs::ProgressionStatus::Fail, "_" + mode, "Level_" + n);
    App("LevelFail_" + mode + "_Level_" + n);
}

void Constant::MissionOrLevelCompletedEventLog(std::string_view GameMode, int LevelNumber) {
    const std::string mode(GameMode), n = std::to_string(LevelNumber);
    Engine("LevelComplete_" + mode + "_Level_" + n);
    // The completed progression's second level carries a leading underscore, unlike start and fail.
    Progression(fs::ProgressionStatus::Complete, "_" + mode, "_Level_" + n);
    App("LevelComplete_" + mode + "_Level_" + n);
}

// Item "Hat" at 50 sends "Item_Hat_Price50" to the engine and app services. The resource event
// carries the price as a positive amount, with Sink marking it as spent, and its currency is
// "_Coins_", not the "Coins" of the bool overload below.
void Constant::ItemPurchaseEventLog(std::string_view ItemName, int ItemPrice) {
    const std::string name = "Item_" + std::string(ItemName) + "_Price" + std::to_string(ItemPrice);
    Engine(name);
    Resource(fs::ResourceFlowType::Sink, "_Coins_", static_cast<float>(ItemPrice), ItemName, "");
    App(name);
}

void Constant::LogResourceEvent(fs::ResourceFlowType flowType, std::string_view currency, float amount,
                                std::string_view itemType, std::string_view itemId) {
    if (fs::Services* s = Reach())
        s->console.Log("resource:: " + std::string(fs::ResourceFlowTypeName(flowType)) + "::" + std::string(currency) +
                       ":" + Number(amount) + ":" + std::string(itemType) + ":" + std::string(itemId));
    Resource(flowType, currency, amount, itemType, itemId);
}

// The sign lives in the flow type: true reports a gain, false a spend. This overload writes no
// console line and sends an empty item id.
void Constant::LogResourceEvent(bool isAdd, float Ammount, std::string_view ItemType) {
    Resource(isAdd ? fs::ResourceFlowType::Source : fs::ResourceFlowType::Sink, "Coins", Ammount, ItemType, "");
}

#include "services/admob_ga_helper.h"

#include <array>

#include "services/constant.h"

namespace {
// Indexed by the event's value; the banner events (31 and above) have no design event.
constexpr std::array<std::string_view, 31> DesignEvents = {
    "Admob:Initializing",           // Initializing
    "Admob:Initialized",            // Initialized
    "Admob:iAd:Request",            // LoadInterstitialAd
    "Admob:vAd:Request",            // LoadVideoAd
    "Admob:rAd:Request",            // LoadRewardedAd
    "Admob:iAd:Loaded",             // InterstitialAdLoaded
    "Admob:vAd:Loaded",             // VideoAdLoaded
    "Admob:rAd:Loaded",             // RewardedAdLoaded
    "Admob:iAd:ShowCall",           // ShowInterstitialAd
    "Admob:vAd:ShowCall",           // ShowVideoAd
    "Admob:rAd:ShowCall",           // ShowRewardedAd
    "Admob:iAd:WillDisplay",        // InterstitialAdWillDisplay
    "Admob:vAd:WillDisplay",        // VideoAdWillDisplay
    "Admob:rAd:WillDisplay",        // RewardedAdWillDisplay
    "Admob:iAd:Displayed",          // InterstitialAdDisplayed
    "Admob:vAd:Displayed",          // VideoAdDisplayed
    "Admob:rAd:Displayed",          // RewardedAdDisplayed
    "Admob:iAd:NoInventory",        // InterstitialAdNoInventory
    "Admob:vAd:NoInventory",        // VideoAdNoInventory
    "Admob:rAd:NoInventory",        // RewardedAdNoInventory
    "Admob:rAd:Started",            // RewardedAdStarted
    "Admob:rAd:Reward",             // RewardedAdReward
    "Admob:iAd:Clicked",            // InterstitialAdClicked
    "Admob:vAd:Clicked",            // VideoAdClicked
    "Admob:rAd:Clicked",            // RewardedAdClicked
    "Admob:iAd:Closed",             // InterstitialAdClosed
    "Admob:vAd:Closed",             // VideoAdClosed
    "Admob:rAd:Closed",             // RewardedAdClosed
    "Admob:Adapters:Initialized",   // AdaptersInitialized
    "Admob:Adapters:NotInitialized",  // AdaptersNotInitialized
    "Admob:rAd:RewardFailedToShow",   // RewardedAdFailedToShow
};
}  // namespace

std::string_view AdmobGA_Helper::DesignEventName(AdmobGAEvents e) {
    const auto i = static_cast<size_t>(e);
    return i < DesignEvents.size() ? DesignEvents[i] : std::string_view();
}

void AdmobGA_Helper::GA_Log(AdmobGAEvents e) {
    const std::string_view name = DesignEventName(e);
    if (!name.empty()) Constant::LogDesignEvent(name);
}

void AdmobGA_Helper::LogGAEvent(std::string_view) {}

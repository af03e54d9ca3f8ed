#pragma once
// The advert layer's steps, reported as design events.

#include <string_view>

enum class AdmobGAEvents : int {
    Initializing,
    Initialized,
    LoadInterstitialAd,
    LoadVideoAd,
    LoadRewardedAd,
    InterstitialAdLoaded,
    VideoAdLoaded,
    RewardedAdLoaded,
    ShowInterstitialAd,
    ShowVideoAd,
    ShowRewardedAd,
    InterstitialAdWillDisplay,
    VideoAdWillDisplay,
    RewardedAdWillDisplay,
    InterstitialAdDisplayed,
    VideoAdDisplayed,
    RewardedAdDisplayed,
    InterstitialAdNoInventory,
    VideoAdNoInventory,
    RewardedAdNoInventory,
    RewardedAdStarted,
    RewardedAdReward,
    InterstitialAdClicked,
    VideoAdClicked,
    RewardedAdClicked,
    InterstitialAdClosed,
    VideoAdClosed,
    RewardedAdClosed,
    AdaptersInitialized,
    AdaptersNotInitialized,
    RewardedAdFailedToShow,
    LoadSmallBanner,
    LoadMediumBanner,
    ShowSmallBanner,
    ShowMediumBanner,
    SmallBannerLoaded,
    MediumBannerLoaded,
    SmallBannerNoInventory,
    MediumBannerNoInventory,
    SmallBannerDisplayed,
    MediumBannerDisplayed,
    SmallBannerClicked,
    MediumBannerClicked,
    SmallBannerClosed,
    MediumBannerClosed,
};

struct AdmobGA_Helper {
    /// The design event name of `e`, or "" for the banner events (values above 30), which send nothing.
    static std::string_view DesignEventName(AdmobGAEvents e);
    /// Sends the design event of `e`; values above 30 send nothing.
    static void GA_Log(AdmobGAEvents e);
    /// Does nothing.
    static void LogGAEvent(std::string_view text);
};

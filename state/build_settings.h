#pragma once
// Build settings: what a studio sets per build rather than per player. One place, as constants a
// test may override before it opens a scene.

#include <string>

struct BuildSettings {
    // --- adverts -----------------------------------------------------------------------------
    /// True selects the test advert units; a build without a live advertising account keeps it on.
    static inline bool enableTestAds = true;
    static inline std::string testAppId = "farshot-test-app";
    static inline std::string testInterstitialId = "farshot-test-interstitial";
    static inline std::string testVideoId = "farshot-test-video";
    static inline std::string testRewardedId = "farshot-test-rewarded";
    static inline std::string androidAppId = "farshot-android-app";
    static inline std::string androidInterstitialId = "farshot-android-interstitial";
    static inline std::string androidVideoId = "farshot-android-video";
    static inline std::string androidRewardedId = "farshot-android-rewarded";
    static inline std::string iosAppId = "farshot-ios-app";
    static inline std::string iosInterstitialId = "farshot-ios-interstitial";
    static inline std::string iosVideoId = "farshot-ios-video";
    static inline std::string iosRewardedId = "farshot-ios-rewarded";
    /// The one mediation partner that needs the GDPR consent call, as its adapter is named.
    static inline std::string consentPartner = "Bluebird";
};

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

    // --- the update prompt ------------------------------------------------------------------------
    static inline int currentVersion = 12;  ///< this build
    static inline int newVersion = 12;      ///< the newest published build
    static inline std::string packageId = "com.farshot.sniper";
    /// The store's app-details page; the game's package id goes in the query key "id".
    static inline std::string storeUrl = "https://play.google.com/store/apps/details?id=com.farshot.sniper";

    // --- the main menu's links and its connectivity probe ---------------------------------------------
    static inline std::string rateUrl = "https://play.google.com/store/apps/details?id=com.farshot.sniper";
    static inline std::string moreGamesUrl = "https://play.google.com/store/apps/dev?id=farshot-studio";
    static inline std::string privacyUrl = "https://farshot.example.org/privacy.html";
    /// The connectivity probe: any answer below 400 counts as online.
    static inline std::string probeUrl = "https://connectivitycheck.gstatic.com/generate_204";

    // --- the maker's other games on the menu's banners ---------------------------------------------
    /// Package ids of promoted games one, two and three.
    static inline std::string promoFirstPackage = "com.farshot.duneconvoy";
    static inline std::string promoSecondPackage = "com.farshot.nightharbor";
    static inline std::string promoThirdPackage = "com.farshot.stormpilots";
    /// Their store pages: the app-details page with the package id in "id"; games one and three
    /// also carry a referrer whose campaign source names this game.
    static inline std::string promoFirstUrl =
        "https://play.google.com/store/apps/details?id=com.farshot.duneconvoy&referrer=utm_source%3Dfarshot";
    static inline std::string promoSecondUrl = "https://play.google.com/store/apps/details?id=com.farshot.nightharbor";
    static inline std::string promoThirdUrl =
        "https://play.google.com/store/apps/details?id=com.farshot.stormpilots&referrer=utm_source%3Dfarshot";

    // --- boot and loaders -------------------------------------------------------------------------------
    /// The reduced boot screen (no bar, no advert, no analytics event): the main menu after five
    /// seconds. A developer's choice (--quick-boot); players get the full one.
    static inline bool quickBoot = false;
    /// Seconds the between-scenes loader waits before it starts loading.
    static inline float loadingTimer = 1.5f;
};

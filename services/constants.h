#pragma once
// Shared flags of the advert layer.

#include <string>

struct Constants {
    /// Advert loading switch; "0" stops every load request. Nothing in the game changes it.
    static inline std::string adsRemoteConfigStatus = "1";
    /// Not read.
    static inline bool isGamePaused = false;
    /// True while an interstitial or video advert is on screen.
    static inline bool isAdPlaying = false;
    /// Which kind LoadAd and ShowAd use next: true = interstitial, false = video.
    static inline bool showInterstitial = true;
};

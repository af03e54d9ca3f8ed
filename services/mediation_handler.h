#pragma once
// The advert interface screens call. One live implementation (the ad manager) stands behind it;
// a caller never waits for an advert and is never told of a failure.

#include <functional>

#include "platform/core/behaviour.h"
#include "services/ad_loading_status.h"

class MediationHandler : public fs::Behaviour {
public:
    /// The caller's operation that gives a reward; called at most once per shown advert, on the
    /// main thread, when the user has earned it (before the advert closes).
    using RewardUserDelegate = std::function<void()>;

    /// Load states of the interstitial, video and rewarded adverts.
    static inline AdLoadingStatus iAdStatus = AdLoadingStatus::NotLoaded;
    static inline AdLoadingStatus vAdStatus = AdLoadingStatus::NotLoaded;
    static inline AdLoadingStatus rAdStatus = AdLoadingStatus::NotLoaded;

    virtual bool IsRewardedAdReady() = 0;
    virtual bool IsVideoAdReady() = 0;
    virtual bool IsInterstitialAdReady() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void LoadVideo() = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowVideo() = 0;
    /// `reward` becomes the pending reward callback; the rewarded advert shows if one is loaded.
    virtual void ShowRewardedVideo(RewardUserDelegate reward) = 0;

    /// LoadInterstitial while `showInterstitial` is set, else LoadVideo.
    void LoadAd();
    /// Alternates: an interstitial (clearing `showInterstitial`), then a video (setting it again).
    void ShowAd();
};

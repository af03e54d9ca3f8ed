#pragma once
// The advert interface screens call. One live implementation (the ad manager) stands behind it;
// a caller never waits for an advert and is never told of a failure.

#include <functional>

#include "platform/core/behaviour.h"
#include "state/ads_state.h"

/// The load states (`iAdStatus`, `vAdStatus`, `rAdStatus`) and the reward callback type
/// `RewardUserDelegate` are its `MediationHandlerState`.
class MediationHandler : public fs::Behaviour, public MediationHandlerState {
public:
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

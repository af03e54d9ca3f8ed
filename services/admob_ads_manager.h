#pragma once
// The ad manager: the one object that survives scene loads. It keeps a load state per advert kind,
// asks for an advert only when online and nothing is pending, replaces an advert object once it
// has closed, hands a reward to the caller's callback, writes a "QX >> " line for every step and
// reports each step as a design event.
//
// Every answer of the advertising service arrives on one of its threads; the handlers only hand
// their work to the main thread, where all state changes, lines, events and rewards happen.

#include <memory>

#include "platform/ads/ads.h"
#include "services/admob_id.h"
#include "services/mediation_handler.h"

/// `Instance` and the pending reward `NotifyReward` are its `AdmobAdsManagerState`.
class AdmobAdsManager : public MediationHandler, public AdmobAdsManagerState {
public:
    bool enableTestAds = false;
    AdmobId AndroidAdmob_ID;
    AdmobId IosAndroid_ID;  ///< a second identifier set; never selected
    AdmobId TestAdmob_ID;
    AdmobId ADMOB_ID;       ///< the identifiers in use
    std::shared_ptr<fs::ads::Advert> interstitial;
    std::shared_ptr<fs::ads::Advert> videoAd;
    std::shared_ptr<fs::ads::Advert> rewardBasedVideo;
    /// The mediation partner whose adapter needs the consent call (a build setting).
    std::string consentPartner;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool IsRewardedAdReady() override;
    bool IsVideoAdReady() override;
    bool IsInterstitialAdReady() override;
    void LoadInterstitial() override;
    void LoadVideo() override;
    void LoadRewardedVideo() override;
    void ShowInterstitial() override;
    void ShowVideo() override;
    void ShowRewardedVideo(RewardUserDelegate reward) override;

    // The game shows no banners.
    void LoadSmallBanner() {}
    void LoadMediumBanner() {}
    void ShowSmallBanner(int /*position*/) {}
    void ShowMediumBanner(int /*position*/) {}
    void HideSmallBannerEvent() {}
    void HideMediumBannerEvent() {}

    bool initialized() const { return isAdmobInitialized; }

private:
    void OnInitialized(const fs::ads::AdapterStatusMap& adapters);
    void ConsentStep(const std::string& adapterClassName);
    /// True when a load request may go out now (initialized, switch on, online).
    bool MayRequest() const;
    void BindInterstitial();
    void BindVideo();
    void BindRewarded();
    /// A hand-over for the service's threads: runs the work on the main thread if this manager
    /// still exists by then.
    using Handover = std::function<void(std::function<void(AdmobAdsManager&)>)>;
    Handover MainThread();

    fs::ads::Service* sdk_ = nullptr;
    bool isAdmobInitialized = false;
};

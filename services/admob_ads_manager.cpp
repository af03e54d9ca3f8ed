/*
 * Runs the advert life cycle: start the service, create and bind the adverts, request them, show
 * them and replace them once closed. Start asks the service to initialise, and OnInitialized then
 * makes the advert objects and sends the first requests. The service reports on its own threads,
 * and the handlers pass their work through MainThread, so advert objects and load states change on
 * the main thread only. A load state per kind keeps a second request from going out while one is
 * under way. Loads do nothing until initialisation is done, and shows do nothing until an advert
 * is loaded.
 */
#include "services/admob_ads_manager.h"

#include "platform/core/keep_across_loads.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "platform/net/network.h"
#include "services/admob_ga_helper.h"
#include "services/constant.h"
#include "services/constants.h"

using fs::ads::AdError;
using G = AdmobGAEvents;

// Leaves early for a duplicate, before it touches Instance or picks its ids.
void AdmobAdsManager::Awake() {
    if (Instance) {
        // A later scene brought a second manager: the first one stays the only one.
        scene().Destroy(object());
        return;
    }
    Instance = this;
    scene().KeepAcrossLoads(object());
    // The choice is made once, here, so the flag and the id sets must be filled in before Awake
    // runs; changing the flag later does not alter ADMOB_ID.
    ADMOB_ID = enableTestAds ? TestAdmob_ID : AndroidAdmob_ID;
}

// Without a service isAdmobInitialized stays false and no adverts are created, so later load and
// show calls return without effect.
void AdmobAdsManager::Start() {
    sdk_ = services().ads;
    AdmobGA_Helper::GA_Log(G::Initializing);
    if (!sdk_) {
        Log("QX >> Admob: no advertising service in this build");
        return;
    }
    fs::Ref<AdmobAdsManager> self(this);
    // Copied to a local so that the callback can reach the service without going through the
    // manager, which may be gone by then.
    fs::ads::Service* sdk = sdk_;
    sdk_->Initialize([self, sdk](const fs::ads::AdapterStatusMap& adapters) {
        // The service's thread: hand everything to the main thread.
        sdk->ExecuteOnMainThread([self, adapters] {
            if (AdmobAdsManager* m = self.get()) m->OnInitialized(adapters);
        });
    });
}

void AdmobAdsManager::OnDestroy() {
    // The pointers are still null if the manager goes before initialisation has finished, as they
    // do for a duplicate removed in Awake.
    for (auto* ad : {&interstitial, &videoAd, &rewardBasedVideo})
        if (*ad) (*ad)->Destroy();
}

// Returns a function that queues work for the main thread and there passes it the live manager. If
// the manager has been destroyed in the meantime the work is dropped silently. The service is held
// as a plain pointer and so must outlive the handlers.
AdmobAdsManager::Handover AdmobAdsManager::MainThread() {
    // The handlers run on the service's threads: they hold only a weak reference and the service,
    // never the manager itself, and do nothing there but hand the work over.
    return [self = fs::Ref<AdmobAdsManager>(this), sdk = sdk_](std::function<void(AdmobAdsManager&)> work) {
        sdk->ExecuteOnMainThread([self, work = std::move(work)] {
            if (AdmobAdsManager* m = self.get()) work(*m);
        });
    };
}

void AdmobAdsManager::OnInitialized(const fs::ads::AdapterStatusMap& adapters) {
    Log("QX >> Admob:Initialized");
    AdmobGA_Helper::GA_Log(G::Initialized);
    // An adapter that is not ready is logged and counted but does not hold up the rest: the
    // adverts are created in either case.
    for (const auto& [className, status] : adapters) {
        if (status.state == fs::ads::AdapterStatus::State::NotReady) {
            Log("QX >> Adapter: " + status.description + " not ready.Name=" + className);
            AdmobGA_Helper::GA_Log(G::AdaptersNotInitialized);
        } else {
            Log("QX >> Adapter: " + className + " is initialized.");
            ConsentStep(className);
        }
    }
    // Set before the load calls below, which return at once while it is false. The adverts are
    // created in this same main-thread call, so code that sees the flag set from outside finds
    // them in place.
    isAdmobInitialized = true;
    interstitial = sdk_->NewInterstitial(ADMOB_ID.ADMOB_INTERTITIAL_AD_ID);
    videoAd = sdk_->NewInterstitial(ADMOB_ID.ADMOB_VIDEO_AD_ID);
    rewardBasedVideo = sdk_->NewRewarded(ADMOB_ID.ADMOB_REWARDED_AD_ID);
    BindInterstitial();
    BindVideo();
    BindRewarded();
    // Only these two kinds are requested up front; a video waits for a call to LoadVideo.
    LoadInterstitial();
    LoadRewardedVideo();
}

void AdmobAdsManager::ConsentStep(const std::string& adapterClassName) {
    // The partner is matched as a case-sensitive part of the class name: "Foo" matches
    // "x.FooAdapter" but not "x.fooadapter". The test for an empty partner is needed because an
    // empty string is found in every name.
    if (consentPartner.empty() || adapterClassName.find(consentPartner) == std::string::npos) return;
    sdk_->SetPartnerConsent(consentPartner, true);
    Log("QX >> Consent sent to " + consentPartner);
    Constant::LogDesignEvent("Admob:Consent:" + consentPartner);
}

// Gates requests only, so an advert that is already loaded can still be shown offline. The text
// "0" in the remote setting turns requests off, and a missing network service counts as not
// reachable.
bool AdmobAdsManager::MayRequest() const {
    if (!isAdmobInitialized || Constants::adsRemoteConfigStatus == "0") return false;
    const fs::Network* net = services().network;
    return net && net->reachability() != fs::Reachability::NotReachable;
}

// --- readiness --------------------------------------------------------------------------------

bool AdmobAdsManager::IsInterstitialAdReady() { return interstitial && interstitial->IsLoaded(); }
bool AdmobAdsManager::IsVideoAdReady() { return videoAd && videoAd->IsLoaded(); }
bool AdmobAdsManager::IsRewardedAdReady() { return rewardBasedVideo && rewardBasedVideo->IsLoaded(); }

// --- load requests ------------------------------------------------------------------------------

void AdmobAdsManager::LoadInterstitial() {
    // NoInventory does not block, so the next call after a failed load tries again. When
    // MayRequest refuses, the state is left as it was and a later call gets its chance.
    if (!isAdmobInitialized || IsInterstitialAdReady() || iAdStatus == AdLoadingStatus::Loading) return;
    if (!MayRequest()) return;
    Log("QX >> Admob:iad:LoadRequest");
    AdmobGA_Helper::GA_Log(G::LoadInterstitialAd);
    interstitial->LoadAd(fs::ads::AdRequest{});
    iAdStatus = AdLoadingStatus::Loading;
}

void AdmobAdsManager::LoadVideo() {
    if (!isAdmobInitialized || IsVideoAdReady() || vAdStatus == AdLoadingStatus::Loading) return;
    if (!MayRequest()) return;
    Log("QX >> Admob:vad:LoadRequest");
    AdmobGA_Helper::GA_Log(G::LoadVideoAd);
    videoAd->LoadAd(fs::ads::AdRequest{});
    // From here until the service reports loaded or failed, further calls return at the first
    // test.
    vAdStatus = AdLoadingStatus::Loading;
}

void AdmobAdsManager::LoadRewardedVideo() {
    // The rewarded kind has a state of its own, so a pending interstitial or video does not hold
    // it back.
    if (!isAdmobInitialized || IsRewardedAdReady() || rAdStatus == AdLoadingStatus::Loading) return;
    if (!MayRequest()) return;
    Log("QX >> Admob:rad:LoadRequest");
    AdmobGA_Helper::GA_Log(G::LoadRewardedAd);
    rewardBasedVideo->LoadAd(fs::ads::AdRequest{});
    rAdStatus = AdLoadingStatus::Loading;
}

// --- shows ----------------------------------------------------------------------------------------

void AdmobAdsManager::ShowInterstitial() {
    // Logged before the readiness test, so the events tell how often an advert was asked for and,
    // by WillDisplay, how often one was there. A call without a loaded advert does not start a
    // load.
    Log("QX >> Admob:iad:ShowCall");
    AdmobGA_Helper::GA_Log(G::ShowInterstitialAd);
    if (!IsInterstitialAdReady()) return;
    Log("QX >> Admob:iad:WillDisplay");
    AdmobGA_Helper::GA_Log(G::InterstitialAdWillDisplay);
    interstitial->Show();
}

void AdmobAdsManager::ShowVideo() {
    Log("QX >> Admob:vad:ShowCall");
    AdmobGA_Helper::GA_Log(G::ShowVideoAd);
    if (!IsVideoAdReady()) return;
    Log("QX >> Admob:vad:WillDisplay");
    AdmobGA_Helper::GA_Log(G::VideoAdWillDisplay);
    videoAd->Show();
}

// The reward is not called from here: it is stored, and the userEarnedReward handler runs it when
// the service reports that it was earned. A later call replaces the stored one.
void AdmobAdsManager::ShowRewardedVideo(RewardUserDelegate reward) {
    Log("QX >> Admob:rad:ShowCall");
    NotifyReward = std::move(reward);
    AdmobGA_Helper::GA_Log(G::ShowRewardedAd);
    if (!IsRewardedAdReady()) return;
    Log("QX >> Admob:rad:WillDisplay");
    AdmobGA_Helper::GA_Log(G::RewardedAdWillDisplay);
    rewardBasedVideo->Show();
}

// --- the service's events ------------------------------------------------------------------------
// Each handler runs on a thread of the advertising service and only hands its work over.

void AdmobAdsManager::BindInterstitial() {
    // Handlers belong to one advert object, so this must run again for each new one; the closed
    // handler does that after it replaces the advert.
    const Handover OnMain = MainThread();
    fs::ads::AdHandlers h;
    h.loaded = [OnMain] {
        OnMain([](AdmobAdsManager& m) {
            iAdStatus = AdLoadingStatus::Loaded;
            m.Log("QX >> Admob:iad:Loaded");
            AdmobGA_Helper::GA_Log(G::InterstitialAdLoaded);
        });
    };
    h.failedToLoad = [OnMain](const AdError& e) {
        // Only the message text is copied into the work, because the error itself is a reference
        // that need not last beyond the callback.
        OnMain([text = e.message](AdmobAdsManager& m) {
            iAdStatus = AdLoadingStatus::NoInventory;
            m.Log("QX >> Admob:iad:NoInventory :: " + text);
            AdmobGA_Helper::GA_Log(G::InterstitialAdNoInventory);
        });
    };
    h.opening = [OnMain] {
        OnMain([](AdmobAdsManager& m) {
            // An advert serves for one showing, so once it is on screen the state no longer says
            // Loaded.
            iAdStatus = AdLoadingStatus::NotLoaded;
            m.Log("QX >> Admob:iad:Displayed ");
            Constants::isAdPlaying = true;
            AdmobGA_Helper::GA_Log(G::InterstitialAdDisplayed);
        });
    };
    h.closed = [OnMain] {
        OnMain([](AdmobAdsManager& m) {
            // The used advert is replaced here, on the main thread, where the game reads it.
            m.interstitial->Destroy();
            // Uses the id picked in Awake and binds the new object before anything can request it.
            // No request is sent here: the next one comes with a call to LoadInterstitial.
            m.interstitial = m.sdk_->NewInterstitial(m.ADMOB_ID.ADMOB_INTERTITIAL_AD_ID);
            m.BindInterstitial();
            m.Log("QX >> Admob:iad:Closed");
            AdmobGA_Helper::GA_Log(G::InterstitialAdClosed);
            Constants::isAdPlaying = false;
            iAdStatus = AdLoadingStatus::NotLoaded;
        });
    };
    interstitial->Bind(std::move(h));
}

// Videos use the same advert type as interstitials but have their own id, object and state, so the
// two can be loaded side by side.
void AdmobAdsManager::BindVideo() {
    const Handover OnMain = MainThread();
    fs::ads::AdHandlers h;
    h.loaded = [OnMain] {
        OnMain([](AdmobAdsManager& m) {
            vAdStatus = AdLoadingStatus::Loaded;
            m.Log("QX >> Admob:vad:Loaded");
            AdmobGA_Helper::GA_Log(G::VideoAdLoaded);
        });
    };
    h.failedToLoad = [OnMain](const AdError& e) {
        OnMain([text = e.message](AdmobAdsManager& m) {
            vAdStatus = AdLoadingStatus::NoInventory;
            m.Log("QX >> Admob:vad:NoInventory :: " + text);
            AdmobGA_Helper::GA_Log(G::VideoAdNoInventory);
        });
    };
    h.opening = [OnMain] {
        OnMain([](AdmobAdsManager& m) {
            vAdStatus = AdLoadingStatus::NotLoaded;
            m.Log("QX >> Admob:vad:Displayed");
            AdmobGA_Helper::GA_Log(G::VideoAdDisplayed);
            // Stays true from the moment the video opens until the closed handler clears it.
            Constants::isAdPlaying = true;
        });
    };
    h.closed = [OnMain] {
        OnMain([](AdmobAdsManager& m) {
            m.videoAd->Destroy();
            m.videoAd = m.sdk_->NewInterstitial(m.ADMOB_ID.ADMOB_VIDEO_AD_ID);
            m.BindVideo();
            vAdStatus = AdLoadingStatus::NotLoaded;
            m.Log("QX >> Admob:vad:Closed");
            AdmobGA_Helper::GA_Log(G::VideoAdClosed);
            Constants::isAdPlaying = false;
        });
    };
    videoAd->Bind(std::move(h));
}

// Differs from the other two kinds in that it pays out a reward, handles a failed showing and
// requests the next advert by itself.
void AdmobAdsManager::BindRewarded() {
    const Handover OnMain = MainThread();
    fs::ads::AdHandlers h;
    h.loaded = [OnMain] {
        OnMain([](AdmobAdsManager& m) {
            rAdStatus = AdLoadingStatus::Loaded;
            m.Log("QX >> Admob:rad:Loaded");
            AdmobGA_Helper::GA_Log(G::RewardedAdLoaded);
        });
    };
    h.failedToLoad = [OnMain](const AdError& e) {
        OnMain([text = e.message](AdmobAdsManager& m) {
            rAdStatus = AdLoadingStatus::NoInventory;
            m.Log("QX >> Admob:rad:NoInventory :: " + text);
            AdmobGA_Helper::GA_Log(G::RewardedAdNoInventory);
        });
    };
    h.opening = [OnMain] {
        OnMain([](AdmobAdsManager& m) {
            rAdStatus = AdLoadingStatus::NotLoaded;
            m.Log("QX >> Admob:rad:Displayed");
            AdmobGA_Helper::GA_Log(G::RewardedAdDisplayed);
        });
    };
    // The advert object is kept, unlike after closing; only the state is reset, so that
    // LoadRewardedVideo is not held back by it.
    h.failedToShow = [OnMain](const AdError&) {
        OnMain([](AdmobAdsManager& m) {
            rAdStatus = AdLoadingStatus::NotLoaded;
            m.Log("QX >> Admob:rad:FailedToShow");
        });
    };
    // Paying the reward hangs on this event and not on closing, so an advert closed without it
    // pays nothing. The service's own reward value is ignored: what the player gets is up to the
    // stored delegate.
    h.userEarnedReward = [OnMain](const fs::ads::Reward&) {
        OnMain([](AdmobAdsManager& m) {
            m.Log("QX >> give reward to user after watching rAd");
            // A copy: the reward may ask for another advert, which replaces NotifyReward.
            if (RewardUserDelegate reward = NotifyReward) reward();
            AdmobGA_Helper::GA_Log(G::RewardedAdReward);
        });
    };
    h.closed = [OnMain] {
        OnMain([](AdmobAdsManager& m) {
            // The order matters up to the load call at the end: the state must not be Loading, and
            // the new advert must exist and be bound, or the request would be refused or its
            // result would reach no handler.
            rAdStatus = AdLoadingStatus::NotLoaded;
            m.Log("QX >> Admob:rad:Closed");
            AdmobGA_Helper::GA_Log(G::RewardedAdClosed);
            m.rewardBasedVideo->Destroy();
            m.rewardBasedVideo = m.sdk_->NewRewarded(m.ADMOB_ID.ADMOB_REWARDED_AD_ID);
            m.BindRewarded();
            m.LoadRewardedVideo();
        });
    };
    rewardBasedVideo->Bind(std::move(h));
}

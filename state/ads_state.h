#pragma once
// The advert and analytics layer's shared fields: the ad manager that survives scene loads and the
// reward it owes, the advert load states, the advert switches, and the analytics entry points.
// Each group is inherited by the class that owns it (see state/cross_scene.h).

#include <functional>
#include <string>

#include "platform/core/ref.h"

namespace fs {
class Behaviour;
}
class AdmobAdsManager;
class FireBaseInit;

/// Load state of one advert kind.
enum class AdLoadingStatus : int { NotLoaded = 0, Loading = 1, Loaded = 2, NoInventory = 3 };

/// The advert load states (`MediationHandler`).
struct MediationHandlerState {
    /// The caller's operation that gives a reward; called at most once per shown advert, on the
    /// main thread, when the user has earned it (before the advert closes).
    using RewardUserDelegate = std::function<void()>;

    /// Load states of the interstitial, video and rewarded adverts.
    static inline AdLoadingStatus iAdStatus = AdLoadingStatus::NotLoaded;
    static inline AdLoadingStatus vAdStatus = AdLoadingStatus::NotLoaded;
    static inline AdLoadingStatus rAdStatus = AdLoadingStatus::NotLoaded;

    /// Every field back to its start value.
    static void Reset() { iAdStatus = vAdStatus = rAdStatus = AdLoadingStatus::NotLoaded; }
};

/// The one live ad manager and the reward it owes (`AdmobAdsManager`).
struct AdmobAdsManagerState {
    static inline fs::Ref<AdmobAdsManager> Instance;  ///< the one live manager
    /// Callback of the latest rewarded show request.
    static inline MediationHandlerState::RewardUserDelegate NotifyReward;

    /// Every field back to its start value.
    static void Reset() {
        Instance.reset();
        NotifyReward = nullptr;
    }
};

/// The advert layer's switches (`Constants`); unlike the other groups, two start set.
struct ConstantsState {
    /// Advert loading switch; "0" stops every load request. Nothing in the game changes it.
    static inline std::string adsRemoteConfigStatus = "1";
    /// Not read.
    static inline bool isGamePaused = false;
    /// True while an interstitial or video advert is on screen.
    static inline bool isAdPlaying = false;
    /// Which kind LoadAd and ShowAd use next: true = interstitial, false = video.
    static inline bool showInterstitial = true;

    /// Every field back to its start value.
    static void Reset() {
        adsRemoteConfigStatus = "1";
        isGamePaused = isAdPlaying = false;
        showInterstitial = true;
    }
};

/// The app-analytics start-up object (`FireBaseInit`).
struct FireBaseInitState {
    /// The live object, set when it is created.
    static inline fs::Ref<FireBaseInit> instance;

    /// Every field back to its start value.
    static void Reset() { instance.reset(); }
};

/// The analytics layer's way to the services (`Constant`).
struct ConstantState {
    /// The live object through which events reach the services (set by the analytics start-up
    /// objects when they are made); while it is empty, events go nowhere.
    static inline fs::Ref<fs::Behaviour> analyticsHost;

    /// Every field back to its start value.
    static void Reset() { analyticsHost.reset(); }
};

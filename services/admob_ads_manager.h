#pragma once
// The ad manager: the one object that survives scene loads.

#include "services/mediation_handler.h"

class AdmobAdsManager : public MediationHandler {
public:
    static inline fs::Ref<AdmobAdsManager> Instance;  ///< the one live manager
    static inline RewardUserDelegate NotifyReward;     ///< callback of the latest rewarded show request
};

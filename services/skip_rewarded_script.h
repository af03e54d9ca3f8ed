#pragma once
// A skip button's rewarded advert (its reward does nothing of its own).

#include "platform/core/behaviour.h"

class MediationHandler;

class SkipRewardedScript : public fs::Behaviour {
public:
    void Start() override;
    void ShowRewarded();
    void GiveReward() {}

private:
    fs::Ref<MediationHandler> mediationHandler;
};

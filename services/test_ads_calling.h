#pragma once
// The advert test screen: buttons for every load and show, and a balance the rewarded advert pays.

#include "platform/core/behaviour.h"
#include "platform/ui/widgets.h"

class MediationHandler;

class TestAdsCalling : public fs::Behaviour {
public:
    fs::Ref<fs::Text> cashText;

    void Start() override;
    void Update() override;

    void LoadInterstitial();
    void ShowInterstitial();
    void LoadVideo();
    void ShowVideo();
    void LoadRewardedVideo();
    void GiveCoinsWithVideo();
    /// The rewarded advert's reward: 100 on the test balance.
    void GiveReward();

private:
    fs::Ref<MediationHandler> mediationHandler;
};

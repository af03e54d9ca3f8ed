/*
 * Passes the advert test screen's buttons on to the scene's MediationHandler, which Start looks up
 * once; while that reference is empty the buttons do nothing. The balance lives only in the store
 * under keys::CASH, so a reward shows at the next Update.
 */
#include "services/test_ads_calling.h"

#include "platform/core/scene_manager.h"
#include "platform/store/preference_store.h"
#include "services/mediation_handler.h"
#include "state/keys.h"

void TestAdsCalling::Start() { mediationHandler = scenes().FindObjectOfType<MediationHandler>(); }

void TestAdsCalling::Update() {
    if (fs::Text* t = cashText.get()) t->SetText(std::to_string(prefs().Get(keys::CASH)));
}

void TestAdsCalling::LoadInterstitial() {
    if (auto* m = mediationHandler.get()) m->LoadInterstitial();
}
void TestAdsCalling::ShowInterstitial() {
    if (auto* m = mediationHandler.get()) m->ShowInterstitial();
}
void TestAdsCalling::LoadVideo() {
    if (auto* m = mediationHandler.get()) m->LoadVideo();
}
void TestAdsCalling::ShowVideo() {
    if (auto* m = mediationHandler.get()) m->ShowVideo();
}
void TestAdsCalling::LoadRewardedVideo() {
    if (auto* m = mediationHandler.get()) m->LoadRewardedVideo();
}
void TestAdsCalling::GiveCoinsWithVideo() {
    if (auto* m = mediationHandler.get()) {
        // The reward can arrive after this screen has gone, so the callback keeps a Ref, not
        // `this`, and pays only if get() still finds the screen.
        fs::Ref<TestAdsCalling> self(this);
        m->ShowRewardedVideo([self] {
            if (TestAdsCalling* t = self.get()) t->GiveReward();
        });
    }
}
void TestAdsCalling::GiveReward() { prefs().Add(keys::CASH, 100); }

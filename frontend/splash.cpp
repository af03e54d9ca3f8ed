/*
 * Two boot screens run as timed routines begun in Start; the bar in the first is only an
 * animation, which the routine neither reads nor waits for.
 */
#include "frontend/splash.h"

#include "platform/core/scene_manager.h"
#include "services/admob_ads_manager.h"
#include "services/fire_base_init.h"
#include "state/scenes.h"

void Splash::Start() {
    played = true;
    StartRoutine(LoadLevel());
}

void Splash::Update() {
    // A full sweep takes 400 frames, about 6.7 seconds at 60 a second.
    if (fs::Image* b = bar.get()) b->SetFillAmount(b->fillAmount() + 0.0025f);
}

fs::Routine Splash::LoadLevel() {
    co_await fs::Wait(8);
    if (AdmobAdsManager* ads = AdmobAdsManager::Instance.get()) ads->ShowInterstitial();
    co_await fs::Wait(3);
    scenes().Load(scenes::MainMenu);
    if (FireBaseInit* fb = FireBaseInit::instance.get()) fb->Custum_Analytics("Splash");
}

void LoadingScript::Start() {
    played = true;
    StartRoutine(LoadLevel());
}

fs::Routine LoadingScript::LoadLevel() {
    co_await fs::Wait(5);
    scenes().Load(scenes::MainMenu);
}

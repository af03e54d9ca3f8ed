#include "frontend/loading.h"

#include "frontend/main_menu.h"
#include "platform/core/time.h"
#include "services/admob_ads_manager.h"

void Loading::Start() {
    // The screen that opened this one may have frozen the game behind a panel; a loader waits and
    // fills its bar in game time, so the clock runs again here.
    time().SetTimeScale(1);
    if (AdmobAdsManager* ads = AdmobAdsManager::Instance.get()) ads->ShowInterstitial();
    StartRoutine(LoadAsync(MainMenu::leveltoload));
}

fs::Routine Loading::LoadAsync(int index) {
    co_await fs::Wait(0.2);
    load_ = scenes().LoadAsync(index);
    if (!load_) co_return;  // a scene the build does not have: the console has said so
    while (!load_->isDone()) {
        progress = load_->progress();
        co_await fs::NextFrame();
    }
}

void Loading::FixedUpdate() {
    if (fs::Image* bar = loadingBar.get()) bar->SetFillAmount(progress);
}

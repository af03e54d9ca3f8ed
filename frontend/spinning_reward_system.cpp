#include "frontend/spinning_reward_system.h"

#include <algorithm>
#include <cmath>

#include "frontend/energy_manager.h"
#include "platform/core/services.h"
#include "platform/core/time.h"
#include "platform/random/random.h"
#include "platform/store/preference_store.h"
#include "state/frontend_state.h"
#include "state/keys.h"
#include "state/stored_time.h"

namespace {

/// Seconds a spin lasts: a whole number from 4 to 11.
float SpinSeconds(fs::Random& random) { return static_cast<float>(random.RangeInclusive(4, 11)); }

void SetInteractable(const fs::Ref<fs::Button>& b, bool on) {
    if (fs::Button* button = b.get()) button->SetInteractable(on);
}

}  // namespace

const WheelSector* SectorAt(float angle) {
    for (const WheelSector& s : WheelSectors)
        if (angle > s.from && angle < s.to) return &s;
    return nullptr;
}

void SpinningRewardSystem::Start() {
    timer = SpinSeconds(random());
    rewardIndex = 0;
    re = false;
}

void SpinningRewardSystem::Update() {
    // A press during a spin does nothing; the buttons say so.
    SetInteractable(freeSpinButton, !spin && WheelOfFortuneState::LetsSpin);
    SetInteractable(paidSpinButton, !spin);
    SetInteractable(closeButton, !spin);
}

float SpinningRewardSystem::angle() const { return object().localEulerAngles().z; }

void SpinningRewardSystem::StartSpin() {
    spin = true;
    re = false;  // a new spin: its stop pays
}

void SpinningRewardSystem::SpinFunction() {
    if (spin || !WheelOfFortuneState::LetsSpin) return;
    StartSpin();
    prefs().Set(keys::first, 1);
}

void SpinningRewardSystem::VipSpin() {
    if (spin || prefs().Get(keys::gold) < SpinPrice) return;
    StartSpin();
    prefs().Add(keys::gold, -SpinPrice);
}

void SpinningRewardSystem::FixedUpdate() {
    if (!spin) return;
    if (timer > 0) {
        timer -= time().fixedDeltaTime();
        // Kept as an angle below 360 and set whole, so the stop reads back exactly what was turned.
        object().SetLocalEulerAngles({0, 0, std::fmod(angle() + timer * DegreesPerSecond + 360.0f, 360.0f)});
    }
    if (timer <= 0) {
        if (const WheelSector* s = SectorAt(angle())) {
            if (s->prize == WheelPrize::None)
                spin = false;
            else
                PayingStop(*s);
        }
        // Between sectors `spin` stays set: the new time turns the wheel again at once.
        timer = SpinSeconds(random());
    }
}

void SpinningRewardSystem::PayingStop(const WheelSector& s) {
    prefs().Set(keys::spintimer, 250.0f);
    spin = false;
    StoreNow(prefs(), keys::timeHr, services().clock);
    WheelOfFortuneState::LetsSpin = false;
    if (fs::Object* panel = CashReward_Panel.get()) panel->Show();
    if (fs::Image* img = rewardImage.get())
        img->sprite = s.prize == WheelPrize::Cash   ? cashRewardImage
                      : s.prize == WheelPrize::Gold ? goldRewardImage
                                                    : energyRewardImage;
    if (fs::Text* t = rewardText.get()) t->SetText(s.title);
    rewardIndex = s.rewardIndex;
    GiveReward();
}

void SpinningRewardSystem::GiveReward() {
    if (re) return;
    const auto it = std::find_if(WheelSectors.begin(), WheelSectors.end(),
                                 [this](const WheelSector& s) { return s.rewardIndex == rewardIndex && s.rewardIndex > 0; });
    if (it == WheelSectors.end()) return;
    if (fs::Text* t = rewardText.get()) t->SetText(it->line);
    switch (it->prize) {
        case WheelPrize::Cash: prefs().Add(keys::cash, it->amount); break;
        case WheelPrize::Gold: prefs().Add(keys::gold, it->amount); break;
        case WheelPrize::Energy: {
            // Energy never passes the full 10, and a value above it is left alone.
            const int e = prefs().Get(keys::energy);
            if (e < EnergyManager::MaxEnergy) prefs().Set(keys::energy, std::min(EnergyManager::MaxEnergy, e + it->amount));
            break;
        }
        case WheelPrize::None: break;
    }
    re = true;
}

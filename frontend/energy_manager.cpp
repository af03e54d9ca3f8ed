#include "frontend/energy_manager.h"

#include <cstdio>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/services.h"
#include "platform/input/input.h"
#include "platform/store/preference_store.h"
#include "platform/ui/shown.h"
#include "platform/ui/interface.h"
#include "state/keys.h"
#include "state/stored_time.h"

namespace {
constexpr int64_t MinutesPerUnit = EnergyManager::MinutesPerUnit;
}

void EnergyManager::Start() {
    if (prefs().Get(keys::firstenergy) != 1) {
        StoreNow(prefs(), keys::energyTime, services().clock);
        prefs().Set(keys::energy, MaxEnergy);
        prefs().Set(keys::firstenergy, 1);
    }
    CheckForenergy();
}

void EnergyManager::CheckForenergy() {
    const fs::TimeSpan away = ElapsedSince(prefs(), keys::energyTime, services().clock, console());
    int e = prefs().Get(keys::energy);
    if (e <= MaxEnergy - 1) {
        // Whole minutes of the whole interval (an hour away is twenty units, not the minutes past
        // the hour); an interval below zero (the clock went back) credits nothing.
        const int64_t credit = away.totalMilliseconds > 0 ? away.wholeMinutes() / MinutesPerUnit : 0;
        e = static_cast<int>(std::min<int64_t>(MaxEnergy, e + credit));
    }
    if (e < 0) e = 0;
    prefs().Set(keys::energy, e);
}

void EnergyManager::StartReenergying() {
    const fs::TimeSpan d = ElapsedSince(prefs(), keys::energyTime, services().clock, console());
    if (d.totalMilliseconds < 0) {
        // The clock went back past the last change: the countdown starts again from now, so the
        // player is never locked out until the clock catches up.
        StoreNow(prefs(), keys::energyTime, services().clock);
        fs::SetText(energyTimer, "02 : 59");
        return;
    }
    if (d.wholeMinutes() >= MinutesPerUnit) {
        prefs().Add(keys::energy, 1);
        StoreNow(prefs(), keys::energyTime, services().clock);
        return;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%02d : %02d", 2 - d.minutes(), 59 - d.seconds());
    fs::SetText(energyTimer, text);
}

void EnergyManager::Reduceenergy() {
    const int e = prefs().Get(keys::energy);
    if (e <= 0) return;
    prefs().Set(keys::energy, e - 1);
    StoreNow(prefs(), keys::energyTime, services().clock);
}

void EnergyManager::Update() {
    const std::string count = std::to_string(prefs().Get(keys::energy)) + " / 10";
    fs::SetText(currentEnergyTextBox, count);
    fs::SetText(regionEnergy, count);
    // A space typed into a text field (the player's name) is not the developer key.
    const auto* kit = dynamic_cast<const fs::Interface*>(engine().interface());
    if (input().GetKeyDown(fs::Key::Space) && !(kit && kit->wantsTextInput())) Reduceenergy();
    energy = prefs().Get(keys::energy);
    if (energy >= MaxEnergy) {
        fs::SetText(energyTimer, "");
        fs::SetText(energyTitle, "ENERGY FULL");
    } else {
        StartReenergying();
        fs::SetText(energyTitle, "ENERGY REFILL IN");
    }
    if (energy >= 0 && energy <= MaxEnergy)
        if (fs::Image* bar = energyBar.get()) bar->SetFillAmount(static_cast<float>(energy) / MaxEnergy);
}

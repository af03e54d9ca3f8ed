/*
 * Hides the spare entry 0 at load, then shows exactly one of models 1 to RifleCount, picked by the
 * stored rifle number.
 */
#include "armory/weapons_controller.h"

#include "armory/show_local.h"
#include "armory/weapon_catalogue.h"
#include "state/keys.h"
#include "state/stored_range.h"

void WeaponsController::Awake() {
    armory::Show(weapons[0], false);
    SelectedWeapon();
}

void WeaponsController::SelectedWeapon() {
    const int n = ReadInRange(prefs(), keys::ingamesniper, EquippedRifleRange, console());
    for (int k = 1; k <= RifleCount; ++k) armory::Show(weapons[static_cast<size_t>(k)], k == n);
}

#pragma once
// What the armory's screens share. The rifle list and the showroom are not built yet; their
// behaviours inherit these groups when they are.

/// The rifle the weapon list shows (`WeaponSelection`).
struct WeaponSelectionState {
    static inline int selectedGun = 0;  ///< the rifle shown, 1 to 9

    /// Every field back to its start value.
    static void Reset() { selectedGun = 0; }
};

/// The showroom camera's mode (`WeaponSelectionCameraRotate`).
struct WeaponSelectionCameraRotateState {
    static inline bool inspectBool = false;  ///< the showroom is in inspect mode

    /// Every field back to its start value.
    static void Reset() { inspectBool = false; }
};

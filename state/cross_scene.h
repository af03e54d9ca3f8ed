#pragma once
// Static fields of screens that this build does not carry yet. They live for the whole process and
// start at 0, false or null, as the screens that own them expect; each moves onto its class when
// the screen is built.

/// The region level screen.
struct LevelsHandler {
    static inline int levelNumber = 0;  ///< the region level chosen, 1 to 15
};

/// The weapon list.
struct WeaponSelection {
    static inline int selectedGun = 0;  ///< the rifle shown, 1 to 9
};

/// The wheel of fortune.
struct WheelOfFortune {
    static inline bool LetsSpin = false;  ///< a spin is allowed now
};

/// The showroom camera.
struct WeaponSelectionCameraRotate {
    static inline bool inspectBool = false;  ///< the showroom is in inspect mode
};

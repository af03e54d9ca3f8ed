#pragma once
// What the front end's screens leave for the next scene: the settings the mission scene applies,
// the scene numbers the loaders open, the last connectivity probe, the wheel's spin. Each group is
// inherited by the behaviour that owns it (see state/cross_scene.h).

/// The main menu's shared fields (`MainMenu`).
struct MainMenuState {
    static inline float sensitivity = 0;          ///< look sensitivity
    static inline int qualityLevel = 0;           ///< 1 low, 2 medium, 3 high
    static inline int leveltoload = 0;            ///< scene the loading screen opens next
    static inline bool connectionStatus = false;  ///< the last connectivity probe succeeded

    /// Every field back to its start value.
    static void Reset() {
        sensitivity = 0;
        qualityLevel = leveltoload = 0;
        connectionStatus = false;
    }
};

/// The between-scenes loader's scene number (`LoadingBetweenScenesScript`).
struct LoadingBetweenScenesScriptState {
    static inline int LevelToLoad = 0;  ///< scene the between-scenes loader opens

    /// Every field back to its start value.
    static void Reset() { LevelToLoad = 0; }
};

/// The wheel of fortune's free spin (`WheelOfFortune`, read and cleared by `SpinningRewardSystem`).
struct WheelOfFortuneState {
    static inline bool LetsSpin = false;  ///< a spin is allowed now

    /// Every field back to its start value.
    static void Reset() { LetsSpin = false; }
};

/// Whether the boot screen has played since launch (`Splash`, `LoadingScript`): a later visit to
/// scene 0 (back from the armory) carries the reduced boot screen, without the splash's advert.
struct SplashState {
    static inline bool played = false;  ///< a boot screen has started since launch

    /// Every field back to its start value.
    static void Reset() { played = false; }
};

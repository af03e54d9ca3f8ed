#pragma once
// The scene numbers the code opens, and the names the scenes carry.

namespace scenes {

inline constexpr int Boot = 0;                  ///< start-up screen ("Splash")
inline constexpr int MainMenu = 1;              ///< main menu with the chapter-1 mission list
inline constexpr int Loading = 2;               ///< loading screen (loads `leveltoload`)
inline constexpr int Mission = 3;               ///< the chapter-1 mission scene, all 30 missions
inline constexpr int LoadingBetweenScenes = 4;  ///< between-scenes loader (loads `LevelToLoad`)
inline constexpr int RegionLoading = 5;         ///< loading screen for a region level
inline constexpr int RegionLevel = 6;           ///< region level scene
inline constexpr int WeaponList = 7;            ///< the rifle list (`WeaponSelection`)
inline constexpr int Showroom = 8;              ///< the showroom with the upgrade panel

// The screens the game's rules leave to scene data.
inline constexpr int RegionLevels = 9;  ///< the region level screen (`LevelsHandler`)

// Developer scenes.
inline constexpr int HumanoidParade = 11;  ///< the town's people by role and by clip, and a ragdoll
inline constexpr int AdsTest = 12;         ///< every advert call on a button
inline constexpr int TownLook = 13;        ///< the town alone, seen from the vantage point

struct Entry {
    int number;
    const char* name;
};

/// The game's scenes in build order; the region level screen runs its train-yard set-up only
/// when the loaded scene is named "Station".
inline constexpr Entry Table[] = {
    {Boot, "Splash"},
    {MainMenu, "MainMenu"},
    {Loading, "Loading"},
    {Mission, "Mission"},
    {LoadingBetweenScenes, "LoadingBetweenScenes"},
    {RegionLoading, "RegionLoading"},
    {RegionLevel, "Station"},
};

}  // namespace scenes

#pragma once
// The regions and their levels as the region level screen tells the player about them: each
// region's title, background and lock word, and each level's counter, title, briefing, objective,
// its reward and requirement labels, and the energy and experience level that starting it needs.
// The texts are the game's own, exactly as written (misspellings and broken colour markup included).

#include <span>
#include <string>
#include <string_view>

/// The regions, by the value of "selectedregion".
namespace region {
inline constexpr int TrainYard = 1;
inline constexpr int Ship = 2;
inline constexpr int DestroyedCity = 3;
inline constexpr int Abandoned = 4;  ///< a title and a background, no levels yet
}  // namespace region

/// One level of a region.
struct RegionLevel {
    int number;
    std::string_view counter;      ///< `numberOfLevels`, "1 / 15"
    std::string_view title;        ///< `missionText`
    std::string_view description;  ///< `descriptionText`, also the intro's briefing
    std::string_view objective;    ///< `mainObjective`, also the intro's objective
    std::string_view cashLabel, goldLabel, energyLabel, xpLabel, weaponLabel;
    int energyToDeduct;   ///< energy that starting it needs and charges
    int xpLevelRequired;  ///< the experience level ("xplevel") that starting it needs
};

/// One region.
struct Region {
    int number;                  ///< its "selectedregion" value
    std::string_view title;      ///< `regionTitleText`
    std::string_view background; ///< the background object shown: `area69`, `city`, `desert` or `zombified`
    std::string_view lockWord;   ///< its lock entries are this word followed by the level number
    std::span<const RegionLevel> levels;
    /// A region level scene is built for it (scene 6 plays its levels); a region without one
    /// checks a start but loads nothing yet.
    bool playable;
    int levelCount() const { return static_cast<int>(levels.size()); }
    /// Level `n`, or nullptr when the region has no such level.
    const RegionLevel* Level(int n) const {
        return n >= 1 && n <= levelCount() ? &levels[static_cast<size_t>(n - 1)] : nullptr;
    }
};

/// Region `selectedregion` (1 to 4), or nullptr for any other value.
const Region* RegionOf(int selectedregion);
/// The region whose lock word is `word` ("trainyard"), or nullptr.
const Region* RegionByWord(std::string_view word);

/// The rifle starting level `n` needs, in every region: 1 for levels up to 5 (0 included), 2 for
/// 6 to 10, 3 for 11 to 15; 0 for a level above 15 (nothing can start it).
int RifleNeeded(int n);

/// The lock entry of level `n` of `r` ("trainyard" followed by the number).
std::string LockKeyName(const Region& r, int n);

/// The messages of the region level screen's error panel.
struct LevelsHandlerMessages {
    static constexpr std::string_view notReady =
        "YOUR <color=orange>EXPERIENCE LEVEL</color> IS NOT HIGH ENOUGH OR YOUR <color=orange>LOW ON "
        "ENERGY</color> TO START THIS MISSION !!!";
    /// The tier messages, for rifles 1, 2 and 3.
    static constexpr std::string_view tier[3] = {
        "YOU MUST SELECT <color=orange>TIER 1 WEAPON</color> TO PLAY THIS MISSION !!!",
        "YOU MUST SELECT <color=orange>TIER 2 WEAPON</color> TO PLAY THIS MISSION !!!",
        "YOU MUST SELECT <color=orange>TIER 3 WEAPON</color> TO PLAY THIS MISSION !!!",
    };
};

/// The reward a level's labels promise, as whole numbers (the labels are texts; an unreadable
/// one pays 0).
int LabelAmount(std::string_view label);

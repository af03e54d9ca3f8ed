#pragma once
// The chapter-1 missions as the player is told about them: the mission list's title, briefing,
// objective and scroll position, and the main menu's next-mission card. The texts are the game's
// own, exactly as written (misspellings and colour markup included).

#include <array>
#include <string_view>

struct Chapter1Mission {
    int number;
    std::string_view title;        ///< `missionName` on the mission list
    std::string_view description;  ///< `missionDetails`, also the intro's briefing
    std::string_view objective;    ///< `mainObjective`, also the intro's objective
    float scroll;                  ///< the list's scrollbar value that brings the mission into view
    std::string_view cardTitle;      ///< `primaryTitle` on the main menu's card
    std::string_view cardCounter;    ///< `missionNumber`, "1/30" ... "30/30"
    std::string_view cardObjective;  ///< `ObjectiveText`
    float cardBar;                   ///< fill of `missionBar`
};

/// The requirement and reward labels every mission shows, whatever it pays or needs.
struct Chapter1Labels {
    static constexpr std::string_view cashReward = "500";
    static constexpr std::string_view goldReward = "50";
    static constexpr std::string_view energyRequired = "1";
    static constexpr std::string_view weaponRequired = "Tier 2 Weapon Required";
};

inline constexpr int Chapter1MissionCount = 30;

/// Mission `n` (1 to 30), or nullptr for any other number.
const Chapter1Mission* Chapter1Catalogue(int n);
/// The whole table, in mission order.
const std::array<Chapter1Mission, Chapter1MissionCount>& Chapter1Table();

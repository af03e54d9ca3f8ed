#pragma once
// Every preference key of the game, with the one type it is used with. The names are the game's
// own, case included ("Music", "DailyBonus"); the table they come from says who writes and reads
// each one.

#include <string>

#include "platform/store/preference_store.h"

namespace keys {

using fs::FloatKey;
using fs::IntKey;
using fs::StringKey;

// Economy.
inline constexpr IntKey cash{"cash"};
inline constexpr IntKey gold{"gold"};
inline constexpr IntKey energy{"energy"};  ///< 0 to 10
inline constexpr IntKey xp{"xp"};
inline constexpr IntKey xplevel{"xplevel"};

// Chapter-1 progression.
inline constexpr IntKey currentmission{"currentmission"};
inline constexpr IntKey nextmission{"nextmission"};
/// "mission2" ... "mission31": 1 = mission N open ("mission31" records that mission 30 is done).
inline fs::OwnedKey<int> mission(int n) { return {"mission" + std::to_string(n)}; }

// Region levels (never written by the game).
inline constexpr IntKey selectedregion{"selectedregion"};
inline fs::OwnedKey<int> ship(int n) { return {"ship" + std::to_string(n)}; }
inline fs::OwnedKey<int> trainyard(int n) { return {"trainyard" + std::to_string(n)}; }
inline fs::OwnedKey<int> zombie(int n) { return {"zombie" + std::to_string(n)}; }
inline constexpr IntKey levelnumber{"levelnumber"};

// Armory.
/// "gun1" ... "gun9": 1 = rifle N owned.
inline fs::OwnedKey<int> gun(int n) { return {"gun" + std::to_string(n)}; }
inline constexpr IntKey ingamesniper{"ingamesniper"};
inline constexpr IntKey ingamescope{"ingamescope"};
inline constexpr IntKey selectedgun{"selectedgun"};
inline constexpr IntKey gun1damage{"gun1damage"};
inline constexpr IntKey gun1range{"gun1range"};
inline constexpr IntKey gun1stability{"gun1stability"};
inline constexpr IntKey gun1zoom{"gun1zoom"};
inline constexpr IntKey city{"city"};
inline constexpr IntKey weapon{"weapon"};
inline constexpr IntKey sc{"sc"};

// Settings.
inline constexpr FloatKey volume{"volume"};
inline constexpr FloatKey sensitivity{"sensitivity"};
inline constexpr IntKey quality{"quality"};  ///< 1 low, 2 medium, 3 high
inline constexpr IntKey Music{"Music"};      ///< 0 on, 1 off
inline constexpr IntKey Sound{"Sound"};      ///< 0 on, 1 off
inline constexpr StringKey name{"name"};

// First-run flags and timers.
inline constexpr IntKey init{"init"};
inline constexpr IntKey practice{"practice"};
inline constexpr IntKey firstenergy{"firstenergy"};
inline constexpr StringKey energyTime{"energyTime"};
inline constexpr IntKey firstbonus{"firstbonus"};
inline constexpr StringKey DailyBonus{"DailyBonus"};
inline constexpr IntKey BonusDay{"BonusDay"};
inline constexpr IntKey bonustaken{"bonustaken"};
inline constexpr IntKey first{"first"};
inline constexpr StringKey PlayDate{"PlayDate"};
inline constexpr StringKey time{"time"};
inline constexpr StringKey timeHr{"timeHr"};
inline constexpr IntKey d{"d"};
inline constexpr FloatKey spintimer{"spintimer"};
inline constexpr IntKey versioncheck{"versioncheck"};
inline constexpr IntKey AnalyticsLevel{"AnalyticsLevel"};

// The advert test screen's own balance.
inline constexpr IntKey CASH{"CASH"};

}  // namespace keys

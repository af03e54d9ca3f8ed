#pragma once
// A mission's set-up as the level designers write it: a chapter-1 mission's in
// assets/missions/mNN.json, a region level's in assets/regions/<region>/levelNN.json. Its people
// (targets, civilians and hostages, wanderers) with their looks, paths and destinations, its
// completion targets, and the set pieces that some missions stage. A region level also says what
// its chapter-1 counterpart takes from the rules' tables: each target's arrival rule, whether its
// enemies fire back, and its own set pieces (barrels, drones, a truck, a helicopter, one shot).

#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace fs {
class Assets;
class Console;
}

struct PathSetup {
    std::vector<fs::Vec3> waypoints;
    float tangentLengths = 2;
    bool reverse = false;   ///< `check` of the waypoint list: travel it the other way round
    float speed = 1;
    bool moving = true;     ///< the path follower starts enabled
    float startTime = 0;    ///< where on the path the person starts (waypoint index and fraction)
};

/// A region level's arrival rule for one character (a chapter-1 mission's come from its table).
struct ArrivalSetup {
    float radius = 1;
    bool stop = false, fail = false;
    std::string state;   ///< the state word it switches to ("" = keep it)
    std::string fadeTo;  ///< a clip to cross-fade to ("" = none)
    bool stopClips = false;
    bool raisesAlarm = false;  ///< the alarm goes up every frame, wherever the character is
};

/// One of the undead (a destroyed-city level): whom it goes for, how fast it shambles.
struct UndeadSetup {
    /// The people it goes for, nearest living one first; with none left alive (or none named) it
    /// goes for the player's building.
    std::vector<std::string> hunts;
    float speed = 0.9f;  ///< metres per second
    float reach = 1.3f;  ///< how close it must get to a person to have him
};

struct CharacterSetup {
    enum class Kind { Target, Civilian, Wanderer };
    /// What a region level's target is when it is not a man: a red barrel, a drone, a truck with
    /// a red barrel on its bed, a crane's load (its position is the hook, where the wires meet).
    /// They have no state words (class 0) and leave a wreck when they die; a crane's load drops.
    enum class Body { Humanoid, Barrel, Drone, Truck, CraneLoad };
    std::string name;
    Kind kind = Kind::Target;
    int characterClass = 1;      ///< 1 unarmed, 2 armed soldier
    std::string soldierType;     ///< "runner", "stopper" or anything else
    std::string state;           ///< the first state word ("walking", "talking", "hostage"...)
    std::string look = "civilian";  ///< terrorist, soldier, guard, civilian, green, boss
    int clothes = 0;             ///< which of the look's clothes (civilians vary)
    std::string item;            ///< rifle, phone, detonator, or none
    bool dropsGun = false;       ///< a rifle falls where the person dies
    fs::Vec3 position{0};
    float yaw = 0;               ///< degrees, 0 faces +Z (away from the vantage point)
    std::optional<PathSetup> path;
    std::optional<fs::Vec3> destination;
    std::optional<fs::Vec3> destination2;
    std::optional<fs::Vec3> lookingDirection;
    float wanderRadius = 12;
    Body body = Body::Humanoid;
    std::optional<ArrivalSetup> arrival;
    int hits = 1;  ///< bullet-camera hits it takes (the train yard's boss takes three)
    /// How far a barrel's (or a truck's) blast kills, when the level says (a barrel of fuel).
    std::optional<float> blastRadius;
    /// Set for one of the undead: it walks the navigation mesh and dies only by the head.
    std::optional<UndeadSetup> undead;
};

struct IntroKey {
    float time = 0;  ///< seconds into the flight
    fs::Vec3 position{0};
    fs::Vec3 lookAt{0};
};

struct BombSetup {
    std::string worker;    ///< the character who works at the crate
    fs::Vec3 crate{0};     ///< where the crate stands
    /// The "wtf" point the worker runs off to (missions 4 and 11); elsewhere the bomb goes off.
    std::optional<fs::Vec3> escape;
    /// A region level's choice: he runs off (true) or the bomb goes off (false).
    std::optional<bool> runsOff;
};

/// A car broken down in the road with people inside it (a destroyed-city level).
struct BrokenCarSetup {
    fs::Vec3 at{0};
    float yaw = 0;
};

/// A helicopter on its pad that a target boards (a region level).
struct HelicopterSetup {
    fs::Vec3 at{0};
    float yaw = 0;
    std::string passenger;  ///< the target it waits for
    std::vector<std::string> crew;  ///< other targets who board with him; it waits for them too
};

struct BossCarSetup {
    fs::Vec3 start{0};
    float yaw = 0;
    fs::Vec3 stop{0};
    std::string client;    ///< the character the car drops off (hidden until it stops)
};

struct MissionSetup {
    int number = 0;  ///< the mission, or the level of a region
    int region = 0;  ///< 0 for a chapter-1 mission; a region level's "selectedregion" value
    std::vector<CharacterSetup> characters;
    /// Names of the characters that must die, in the completion script's order.
    std::vector<std::string> completionTargets;
    /// The enemies whose deaths end enemy fire in missions 25 and 29.
    std::string m25, m29_1, m29_2;
    std::optional<BombSetup> bomb;
    std::optional<BossCarSetup> bossCar;
    /// The intro's camera flight over the mission's area.
    std::vector<IntroKey> intro;
    // A region level's own rules.
    bool enemyFire = false;  ///< the alarm starts enemy fire
    float hitDamage = 15;    ///< health one enemy hit takes
    bool singleShot = false;  ///< won only by one shot: a miss fails it
    std::optional<HelicopterSetup> helicopter;
    /// Named pieces of the region's world that the level's own set pieces stand in for (the
    /// container on the crane that a level drops, the helicopter it flies off).
    std::vector<std::string> replaces;
    std::optional<BrokenCarSetup> brokenCar;

    const CharacterSetup* Find(const std::string& name) const;
};

/// Reads a set-up from JSON text. On any fault (a field missing, of the wrong kind or out of its
/// range, or a set-up the mission could never end with) it writes one console line naming `source`
/// and the field, and answers std::nullopt: that mission is not played rather than played broken.
std::optional<MissionSetup> ParseMissionSetup(const std::string& text, const std::string& source, fs::Console& console);
/// The asset that holds mission `mission`'s set-up: "missions/mNN.json" (NN = two digits).
std::string MissionSetupAsset(int mission);
/// Reads mission `mission`'s set-up from `assets`.
std::optional<MissionSetup> LoadMissionSetup(int mission, const fs::Assets& assets, fs::Console& console);

/// The asset that holds level `level` of region `region`: "regions/trainyard/level03.json".
std::string RegionLevelSetupAsset(int region, int level);
/// The asset that lays out region `region`'s world: "regions/trainyard/world.json".
std::string RegionWorldAsset(int region);
/// Reads level `level` of region `region` from `assets`, with the same checks and console lines.
std::optional<MissionSetup> LoadRegionLevelSetup(int region, int level, const fs::Assets& assets, fs::Console& console);

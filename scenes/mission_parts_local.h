#pragma once
// What the mission scene's last build stage (the interface and the mission controller) takes from
// the stages before it, and the parts that a region level's scene builds the same way as the
// mission scene: the sniper, the aim markers, a set-up's people and set pieces.

#include <map>
#include <string>
#include <vector>

#include "characters/character_generic_handler.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "scenes/mission_setup.h"

namespace fs {
class AudioSource;
class Camera;
}
class Mission4;
class MissionCompletionScript;
class Player_Controller;
class Raycasting;

struct MissionSceneParts {
    fs::Ref<fs::Object> player, eye;
    fs::Ref<Player_Controller> controller;
    fs::Ref<fs::Camera> camera;
    std::vector<fs::Ref<fs::Object>> levels;
    fs::Ref<CharacterGenericHandler> m25, m29_1, m29_2;
    /// Each mission's intro flight, by number.
    std::map<int, std::vector<IntroKey>> intros;
};

/// The mission interface and its controller (the last build stage of the mission scene).
void StageMissionInterface(fs::Scene& s, const MissionSceneParts& parts);

// --- the parts a region level's scene builds the same way -------------------------------------------

/// The sniper on his vantage point: the view, the nine rifles in his hands, hit detection with the bullet camera's
/// template, and their sounds.
struct SniperParts {
    fs::Ref<fs::Object> player, eye, defaultPoint;
    fs::Ref<Player_Controller> controller;
    fs::Ref<fs::Camera> camera;
    fs::Ref<fs::AudioSource> gunSounds;
    fs::Ref<Raycasting> ray;
};
/// Builds the sniper at `vantage`, turned `vantageYaw` degrees about the vertical.
SniperParts BuildSniper(fs::Scene& s, fs::Vec3 vantage, float vantageYaw);
/// The aim marker the bullet homes on ("target") and the head-shot bell ("headshot").
void BuildAimMarkers(fs::Scene& s);
/// The bomb's fire and smoke with its bang (it removes itself).
fs::Template ExplosionEffect();

/// One person (or, in a region level, a barrel, a drone or a truck) of a set-up.
struct CharacterBuild {
    fs::Object* root = nullptr;
    CharacterGenericHandler* target = nullptr;
};
/// Gives `o` the path follower and waypoints of `c`'s path, when it has one.
void AttachPath(fs::Scene& s, fs::Object& level, fs::Object& o, const CharacterSetup& c);
/// A region level's arrival rule for a character as the character follows it (no rule: none at all,
/// never the chapter's table).
CharacterGenericHandler::MissionRule ArrivalRuleOf(const std::optional<ArrivalSetup>& a);
/// Builds `c` under `level`; a region level's characters follow their own arrival rules.
CharacterBuild BuildCharacter(fs::Scene& s, fs::Object& level, const CharacterSetup& c, bool regionLevel);
/// A region level's target that is not a man (declared here, built in scenes/region_bodies.cpp).
CharacterBuild BuildRegionBody(fs::Scene& s, fs::Object& level, const CharacterSetup& c);

/// Makes the target `o` one of the undead `c` says (declared here, built in scenes/city_undead.cpp):
/// its walk, its clips, its agent on the navigation mesh.
void AttachUndead(fs::Scene& s, fs::Object& o, const CharacterSetup& c);

/// What one set-up built.
struct LevelParts {
    fs::Ref<fs::Object> root;  ///< hidden until the controller shows it
    std::map<std::string, CharacterBuild> people;
    fs::Ref<Mission4> bomb;
    /// The handler of the target named `name`, or an empty reference.
    fs::Ref<CharacterGenericHandler> Target(const std::string& name) const;
};
/// Builds set-up `m` under `parent`, its targets listed for `completion` (when given) at its number.
LevelParts BuildLevel(fs::Scene& s, fs::Object& parent, const MissionSetup& m, MissionCompletionScript* completion);

/// A destroyed-city level's rules once its people are built (scenes/city_undead.cpp): the
/// undead are told whom they hunt and where the player's door is, the car broken down in the road
/// is placed round its family, and the level's `UndeadRules` watch what the undead reach.
void BuildUndeadRules(fs::Scene& s, const MissionSetup& m, const LevelParts& parts, fs::Vec3 vantage, float vantageYaw);

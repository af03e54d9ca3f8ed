// Scene 6, a region level: the region's own world (the train yard for region 1), the sniper on its
// vantage point, the one level "levelnumber" names with its people and set pieces, and the mission
// interface, all played by the mission scene's systems. The region and the level come from the
// store ("selectedregion", "levelnumber"); nothing here is particular to one region.

#include <optional>
#include <string>

#include "campaign/region_catalogue.h"
#include "characters/character_generic_handler.h"
#include "characters/helicopter_take_off.h"
#include "characters/mission4.h"
#include "characters/scene_behaviours.h"
#include "characters/single_shot_rule.h"
#include "characters/tough_target.h"
#include "characters/undead.h"
#include "content/shapes.h"
#include "content/train_yard.h"
#include "mission/general.h"
#include "mission/raycasting.h"
#include "platform/console/console.h"
#include "platform/core/engine.h"
#include "platform/nav/navigation.h"
#include "platform/physics/physics.h"
#include "platform/render/components.h"
#include "platform/render/environment.h"
#include "platform/store/preference_store.h"
#include "scenes/mission_parts_local.h"
#include "scenes/mission_refusal.h"
#include "scenes/region_scenes.h"
#include "scenes/world_layout.h"
#include "state/keys.h"

using fs::Vec3;

namespace {

/// Filled stage by stage, as the mission scene's build is.
class RegionLevelBuild : public fs::Component {
public:
    int region = 0, level = 0;
    WorldInfo world;
    std::optional<MissionSetup> setup;
    SniperParts sniper;
    std::vector<fs::Ref<fs::Object>> levels;
    LevelParts played;
    /// Why the level cannot be played (empty when it can).
    std::string refusal;
};

RegionLevelBuild& Shared(fs::Scene& s) { return *s.FindByNameIncludingHidden("RegionLevelScene")->Get<RegionLevelBuild>(); }

// --- stage 1: the world and the level's set-up --------------------------------------------------------

void StageWorld(fs::Scene& s) {
    RegionLevelBuild& b = s.Create("RegionLevelScene").Add<RegionLevelBuild>();
    fs::PreferenceStore& prefs = s.engine().services().prefs;
    b.region = prefs.Get(keys::selectedregion);
    b.level = prefs.Get(keys::levelnumber);
    const Region* r = RegionOf(b.region);
    if (!r || !r->playable || !r->Level(b.level)) {
        // Opened without a level to play (a developer's --scene 6 on a fresh store, say).
        b.refusal = "There is no region level " + std::to_string(b.level) + " to play here.";
        return;
    }
    b.world = BuildWorld(s, RegionWorldAsset(b.region), "RegionWorld");
    if (!b.world.loaded) {
        b.refusal = "The region's layout is damaged (" + RegionWorldAsset(b.region) + "). Reinstalling the game puts it right.";
        return;
    }
    if (const fs::Assets* assets = s.engine().services().assets)
        b.setup = LoadRegionLevelSetup(b.region, b.level, *assets, s.engine().services().console);
    if (!b.setup) {
        b.refusal = "Its set-up is damaged (" + RegionLevelSetupAsset(b.region, b.level) +
                    "). Reinstalling the game puts it right; the other levels can still be played.";
        return;
    }
    fs::Environment& env = s.System<fs::Environment>();
    const WorldAir air = b.world.air.value_or(WorldAir{});
    env.fogStart = air.fogStart;
    env.fogEnd = air.fogEnd;
    if (b.world.air) {
        // A region's own air: the destroyed city's smoke and haze.
        env.sunIntensity = air.sunIntensity;
        if (air.fogColour) env.fogColor = *air.fogColour;
        if (air.skyTop) env.skyTop = *air.skyTop;
        if (air.skyHorizon) env.skyHorizon = env.skyGround = *air.skyHorizon;
        if (air.sunColour) env.sunColor = env.sunGlow = *air.sunColour;
        if (air.ambientSky) env.ambientSky = *air.ambientSky;
    }
    BuildAimMarkers(s);
}

// --- stage 2: the navigation mesh of the part of the world its people walk ----------------------------

void StageNavigation(fs::Scene& s) {
    const RegionLevelBuild& b = Shared(s);
    if (!b.refusal.empty() || !b.world.navigation) return;
    fs::NavMeshBuildSettings nav;
    nav.boundsMin = b.world.navigation->min;
    nav.boundsMax = b.world.navigation->max;
    nav.cellSize = b.world.navigation->cellSize;
    nav.cellHeight = 0.2f;
    nav.agentRadius = 0.4f;
    nav.tileSize = 128;
    // Baked on a thread of its own while the loading screen goes on (the first time in a run;
    // later openings reuse that bake); the scene waits for it, if need be, when it takes over.
    fs::BakeNavMeshInBackground(s, nav, [&s](const fs::NavMeshBuildResult& r) {
        if (!r.ok) s.engine().services().console.Warning("region level", "no navigation mesh: " + r.error);
    });
}

// --- stage 3: the sniper -------------------------------------------------------------------------------

void StageSniper(fs::Scene& s) {
    RegionLevelBuild& b = Shared(s);
    if (!b.refusal.empty()) return;
    b.sniper = BuildSniper(s, b.world.vantagePosition, b.world.vantageYaw);
}

// --- stage 4: the level ----------------------------------------------------------------------------------

/// The helicopter on its pad, with its rotors turning, waiting for its passenger.
void BuildHelicopter(fs::Scene& s, fs::Object& level, const HelicopterSetup& h, const LevelParts& parts) {
    fs::Object& heli = s.Create("helicopter", &level);
    heli.SetLocalPosition(h.at);
    heli.SetLocalRotation(fs::Euler(0, h.yaw, 0));
    auto material = std::make_shared<fs::Material>();
    heli.Add<fs::MeshRenderer>(content::Share(content::HelicopterBody()), material);
    heli.Add<fs::Collider>(fs::ColliderDef{.shape = fs::Box{{2.3f, 2.9f, 5.2f}}, .center = {0, 1.5f, 0.4f}});
    fs::Object& rotor = s.Create("mainRotor", &heli);
    rotor.SetLocalPosition({0, 3.8f, 0});
    rotor.Add<fs::MeshRenderer>(content::Share(content::HelicopterRotor()), material);
    auto& spin = rotor.Add<Rotor>();
    fs::Object& tail = s.Create("tailRotor", &heli);
    tail.SetLocalPosition({0.2f, 2.1f, -7.6f});
    tail.Add<fs::MeshRenderer>(content::Share(content::HelicopterTailRotor()), material);
    auto& tailSpin = tail.Add<Rotor>();
    tailSpin.axis = {1, 0, 0};
    tailSpin.speed = 1600;
    auto& takeOff = heli.Add<HelicopterTakeOff>();
    takeOff.passenger = parts.Target(h.passenger);
    for (const std::string& name : h.crew) takeOff.crew.push_back(parts.Target(name));
    // The door is on its right, a step out from the cabin.
    takeOff.door = heli.position() + heli.rotation() * Vec3(1.7f, 0, 0.3f);
    takeOff.rotor = spin;
}

void StageLevel(fs::Scene& s) {
    RegionLevelBuild& b = Shared(s);
    if (!b.refusal.empty()) return;
    const MissionSetup& m = *b.setup;
    fs::Object& scripts = s.Create("missionScripts");
    auto& completion = scripts.Add<MissionCompletionScript>();
    completion.regionLevel = m.number;
    fs::Object& levels = s.Create("levels");
    const int count = RegionOf(b.region)->levelCount();
    for (int n = 1; n <= count; ++n) {
        if (n != m.number) {
            // Only the level being played is built; the controller's list keeps its place.
            fs::Object& empty = s.Create("level" + std::to_string(n) + "Setup", &levels);
            empty.Hide();
            b.levels.push_back(empty);
            continue;
        }
        b.played = BuildLevel(s, levels, m, &completion);
        b.levels.push_back(b.played.root);
    }
    fs::Object& level = *b.played.root;
    // The world's own piece goes where the level's set piece stands in for it.
    if (fs::Object* world = s.FindByName("RegionWorld")) {
        for (const std::string& name : m.replaces) {
            if (fs::Object* piece = world->FindChild(name))
                piece->Hide();
            else
                s.engine().services().console.Warning(RegionLevelSetupAsset(b.region, m.number),
                                                      "field \"replaces\": the world has no piece named \"" + name + "\"");
        }
    }
    if (m.helicopter) BuildHelicopter(s, level, *m.helicopter, b.played);
    if (m.singleShot) {
        auto& rule = s.Create("singleShotRule", &level).Add<SingleShotRule>();
        rule.target = b.played.Target(m.completionTargets.front());
    }
    for (const CharacterSetup& c : m.characters)
        if (c.hits > 1) {
            auto& tough = s.Create(c.name + "Hits", &level).Add<ToughTarget>();
            tough.hits = c.hits;
            tough.character = b.played.Target(c.name);
        }
    BuildUndeadRules(s, m, b.played, b.world.vantagePosition, b.world.vantageYaw);
    if (Raycasting* ray = b.sniper.ray.get()) ray->startingTargets = static_cast<int>(m.completionTargets.size());
}

// --- stage 5: the interface and the controller ----------------------------------------------------------

void StageInterface(fs::Scene& s) {
    RegionLevelBuild& b = Shared(s);
    if (!b.refusal.empty()) {
        BuildRegionLevelRefusal(s, b.region, b.level, b.refusal);
        return;
    }
    const MissionSetup& m = *b.setup;
    MissionSceneParts parts;
    parts.player = b.sniper.player;
    parts.eye = b.sniper.eye;
    parts.controller = b.sniper.controller;
    parts.camera = b.sniper.camera;
    parts.levels = b.levels;
    parts.intros[m.number] = m.intro;
    StageMissionInterface(s, parts);
    General* g = s.FindObjectOfType<General>();
    g->regionLevel = General::RegionPlay{.region = b.region, .level = m.number, .enemyFire = m.enemyFire, .hitDamage = m.hitDamage};
    // The bullet camera hides the aiming controls when it hits; a target it leaves standing
    // gives them back.
    std::vector<ToughTarget*> tough;
    s.FindAllOfType(tough);
    for (ToughTarget* t : tough) t->playerControls = g->PlayerControles;
    std::vector<Undead*> undead;
    s.FindAllOfType(undead);
    for (Undead* u : undead) u->playerControls = g->PlayerControles;
}

}  // namespace

std::vector<fs::SceneStage> RegionLevelSceneStages() {
    return {StageWorld, StageNavigation, StageSniper, StageLevel, StageInterface};
}

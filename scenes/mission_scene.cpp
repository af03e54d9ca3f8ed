#include "scenes/mission_scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <cstdio>
#include <string>

#include "characters/ai_way_points.h"
#include "characters/bezier_mover.h"
#include "characters/character_generic_handler.h"
#include "characters/characters_ai.h"
#include "characters/mission4.h"
#include "characters/ragdoll.h"
#include "characters/scene_behaviours.h"
#include "content/humanoid.h"
#include "armory/weapons_controller.h"
#include "content/rifle.h"
#include "content/shapes.h"
#include "content/town.h"
#include "mission/action_bullet.h"
#include "mission/do_not_kill_cafcs.h"
#include "mission/general.h"
#include "mission/player_controller.h"
#include "mission/raycasting.h"
#include "platform/audio/audio.h"
#include "platform/console/console.h"
#include "platform/core/engine.h"
#include "platform/nav/navigation.h"
#include "platform/physics/physics.h"
#include "platform/render/components.h"
#include "platform/render/effects.h"
#include "platform/render/environment.h"
#include "platform/ui/touch_pad.h"
#include "platform/store/preference_store.h"
#include "scenes/bullet_flight_look.h"
#include "scenes/mission_parts_local.h"
#include "scenes/mission_refusal.h"
#include "scenes/mission_setup.h"
#include "scenes/ui_builder.h"
#include "scenes/world_layout.h"
#include "state/keys.h"

using fs::Vec2;
using fs::Vec3;
using namespace ui;

namespace {

// --- what the stages hand on to each other ------------------------------------------------------

/// Filled stage by stage; the interface stage wires the mission controller from it.
class MissionBuild : public fs::Component {
public:
    WorldInfo world;
    fs::Ref<fs::Object> player, eye, defaultPoint;
    fs::Ref<Player_Controller> controller;
    fs::Ref<fs::Camera> camera;
    fs::Ref<fs::AudioSource> gunSounds;
    std::vector<fs::Ref<fs::Object>> levels;
    fs::Ref<CharacterGenericHandler> m25, m29_1, m29_2;
    fs::Ref<MissionCompletionScript> completion;
    /// Each mission's set-up by number, as read (empty: it could not be read whole).
    std::array<std::optional<MissionSetup>, 31> read;
    std::vector<MissionSetup> setups;
    /// Why the mission being played cannot be: a damaged town or set-up (empty when it can).
    std::string refusal;
};

// Both the object and its component are used without a test, so a stage that calls this must run
// after StageWorld. The root is found by its name, which has to match the one given there.
MissionBuild& Shared(fs::Scene& s) {
    fs::Object* root = s.FindByNameIncludingHidden("MissionScene");
    return *root->Get<MissionBuild>();
}

// Reaches only the children that exist at the time of the call, so call it once a hierarchy is
// complete, and again for a part that is attached later, as the muzzle flash is.
void SetLayerDeep(fs::Object& o, int layer) {
    o.SetLayer(layer);
    for (fs::Object* c : o.children()) SetLayerDeep(*c, layer);
}

// Unlit and emissive in the same colour, so it looks equally bright in sun and shade. Each call
// makes a new material, and changing one does not tint the others.
fs::MaterialRef Glowing(fs::Color c) {
    auto m = std::make_shared<fs::Material>();
    m->color = c;
    m->emissive = c;
    m->lit = false;
    return m;
}

// --- effects ---------------------------------------------------------------------------------------

/// A burst that removes itself once it has played.
fs::Template Burst(std::string name, int count, fs::Color from, fs::Color to, float speedMax, float size,
                   bool additive, bool blood) {
    return [=](fs::Scene& s) -> fs::Object& {
        fs::Object& o = s.Create(name);
        o.Add<fs::ParticleBurst>(fs::ParticleBurstDef{
            .count = count,
            .speedMin = speedMax * 0.3f,
            .speedMax = speedMax,
            .lifetime = blood ? 0.6f : 0.8f,
            .startSize = size,
            .endSize = size * 0.3f,
            .startColor = from,
            .endColor = to,
            .additive = additive,
        });
        if (blood)
            o.Add<Effect_AutoDestruct>();
        else
            o.Add<AutoDestroy>();
        return o;
    };
}

fs::Template Explosion() {
    return [](fs::Scene& s) -> fs::Object& {
        fs::Object& o = s.Create("explosion");
        o.Add<fs::ParticleBurst>(fs::ParticleBurstDef{
            .count = 90,
            .speedMin = 3,
            .speedMax = 14,
            .lifetime = 1.4f,
            .startSize = 1.6f,
            .endSize = 0.4f,
            .startColor = {1, 0.75f, 0.25f, 1},
            .endColor = {0.25f, 0.2f, 0.2f, 0},
            .gravity = {0, 2, 0},
            .additive = true,
        });
        fs::Object& smoke = s.Create("smoke", &o);
        smoke.Add<fs::ParticleBurst>(fs::ParticleBurstDef{
            .count = 50,
            .speedMin = 1,
            .speedMax = 5,
            .lifetime = 3.0f,
            .startSize = 2.4f,
            .endSize = 4.0f,
            .startColor = {0.3f, 0.28f, 0.26f, 0.9f},
            .endColor = {0.5f, 0.5f, 0.5f, 0},
            .gravity = {0, 1.5f, 0},
        });
        o.Add<fs::AudioSource>(fs::AudioSourceDef{.clip = SharedSounds().attack, .playOnAwake = true});
        o.Add<AutoDestroy>();
        return o;
    };
}

/// A rifle lying where a soldier fell.
fs::Template DroppedRifle() {
    return [](fs::Scene& s) -> fs::Object& {
        fs::Object& o = s.Create("droppedRifle");
        // Barrel and stock are merged into one mesh, so the rifle needs a single renderer. The
        // stock sits 0.35 back and slightly lower.
        fs::Mesh m = content::Box({0.06f, 0.08f, 0.9f}, {44, 45, 48, 255});
        content::Append(m, content::Box({0.05f, 0.16f, 0.22f}, {92, 66, 44, 255}), {0, -0.05f, -0.35f});
        o.Add<fs::MeshRenderer>(content::Share(std::move(m)), std::make_shared<fs::Material>());
        // One plain box along the barrel stands in for the shape, which is enough for the rigid
        // body to drop and come to rest. Nothing here removes the rifle afterwards.
        o.Add<fs::Collider>(fs::ColliderDef{.shape = fs::Box{{0.1f, 0.12f, 0.9f}}});
        o.Add<fs::RigidBody>(fs::RigidBodyDef{.mass = 3});
        return o;
    };
}

// --- stage 1: the town --------------------------------------------------------------------------------

void StageWorld(fs::Scene& s) {
    fs::Object& root = s.Create("MissionScene");
    MissionBuild& b = root.Add<MissionBuild>();
    b.world = BuildWorld(s);
    // The set-ups are read with the town, so that a mission whose files are damaged is refused
    // before anything is built for it.
    fs::Console& console = s.engine().services().console;
    if (const fs::Assets* assets = s.engine().services().assets)
        for (int n = 1; n <= 30; ++n) b.read[static_cast<size_t>(n)] = LoadMissionSetup(n, *assets, console);
    const int n = s.engine().services().prefs.Get(keys::currentmission);
    if (!b.world.loaded) {
        b.refusal = "The town's layout is damaged (" + std::string(WorldAsset) +
                    "). Reinstalling the game puts it right.";
    } else if (n >= 1 && n <= 30 && !b.read[static_cast<size_t>(n)]) {
        b.refusal = "Its set-up is damaged (" + MissionSetupAsset(n) +
                    "). Reinstalling the game puts it right; the other missions can still be played.";
    }
    if (!b.refusal.empty()) return;

    fs::Environment& env = s.System<fs::Environment>();
    env.fogStart = 160;
    env.fogEnd = 1500;

    BuildAimMarkers(s);
}

// --- stage 2: the navigation mesh -------------------------------------------------------------------

void StageNavigation(fs::Scene& s) {
    if (!Shared(s).refusal.empty()) return;
    fs::NavMeshBuildSettings nav;
    nav.boundsMin = {-180, -2, -20};
    nav.boundsMax = {180, 20, 265};
    nav.cellSize = 0.5f;
    nav.cellHeight = 0.2f;
    nav.agentRadius = 0.4f;
    nav.tileSize = 128;
    // Baked on a thread of its own while the loading screen goes on (the first time in a run;
    // later openings reuse that bake); the scene waits for it, if need be, when it takes over.
    fs::BakeNavMeshInBackground(s, nav, [&s](const fs::NavMeshBuildResult& r) {
        if (!r.ok) s.engine().services().console.Warning("mission scene", "no navigation mesh: " + r.error);
    });
}

// --- stage 3: the sniper ----------------------------------------------------------------------------------

fs::Template BulletTemplate() {
    return [](fs::Scene& s) -> fs::Object& {
        fs::Object& o = s.Create("bullet");
        auto& bullet = o.Add<Action_Bullet>();
        bullet.orange = {1.0f, 0.55f, 0.12f, 1};
        bullet.blue = {0.3f, 0.6f, 1.0f, 1};
        bullet.red = {1.0f, 0.22f, 0.2f, 1};
        bullet.tOrange = {1.0f, 0.6f, 0.2f, 0.9f};
        bullet.tblue = {0.35f, 0.65f, 1.0f, 0.9f};
        bullet.tRed = {1.0f, 0.3f, 0.25f, 0.9f};
        bullet.bulletBack = std::make_shared<fs::Material>();
        bullet.bulletBack->emissive = {0.25f, 0.2f, 0.1f, 1};
        bullet.trailColor = std::make_shared<fs::Material>();
        bullet.impactEffect = Burst("impact", 26, {0.8f, 0.75f, 0.65f, 1}, {0.5f, 0.5f, 0.5f, 0}, 4, 0.12f, false, false);
        bullet.bloodeffect = Burst("blood", 40, {0.65f, 0.04f, 0.03f, 1}, {0.4f, 0.02f, 0.02f, 0}, 3, 0.08f, false, true);

        // The spinning part turns about the flight's axis; the shell inside it lies along that axis.
        fs::Object& mesh = s.Create("bulletMesh", &o);
        fs::Object& shellObject = s.Create("shell", &mesh);
        fs::Mesh shell = content::Cylinder(0.008f, 0.04f, 8, {196, 150, 80, 255});
        content::Append(shell, content::Cone(0.008f, 0.02f, 8, {206, 160, 90, 255}), {0, 0.03f, 0});
        shellObject.Add<fs::MeshRenderer>(content::Share(std::move(shell)), bullet.bulletBack);
        shellObject.SetLocalRotation(fs::Euler(90, 0, 0));  // the shell's +Y along the flight
        bullet.bulletMesh = &mesh;

        auto& trail = o.Add<fs::TrailRenderer>();
        trail.material = bullet.trailColor;
        // A short, thin streak: the follow camera rides inside the trail's path, so a long one
        // would sweep past its lens as a wide beam.
        trail.time = 0.08f;
        trail.startWidth = 0.005f;

        o.Add<fs::Collider>(fs::ColliderDef{.shape = fs::Box{{0.05f, 0.05f, 0.14f}}});
        o.Add<fs::RigidBody>(fs::RigidBodyDef{.mass = 0.02f, .useGravity = false, .continuous = true});
        o.Add<fs::AudioSource>(fs::AudioSourceDef{.clip = SharedSounds().whoosh, .loop = true, .playOnAwake = true});

        // The follow camera circles the bullet on the unscaled clock, from beside its nose to just
        // behind it; air streams past it meanwhile.
        fs::Object& follow = s.Create("followCamera", &o);
        follow.SetLocalPosition({0.1f, 0.07f, -0.45f});
        follow.SetLocalRotation(fs::LookRotation(Vec3(0, 0, 3) - Vec3(0.1f, 0.07f, -0.45f)));
        follow.Add<BulletFollowCamera>();
        o.Add<BulletSlipstream>();
        auto& fc = follow.Add<fs::Camera>();
        fc.cullingMask = ~fs::LayerBit(layers::FirstPerson);  // the player's rifle stays out of the shot
        fc.fieldOfView = 34;
        fc.nearClip = 0.02f;
        fc.depth = 5;
        bullet.mainCamera = &follow;
        // The impact camera watches the hit from the side, then keeps the falling body in frame.
        fs::Object& impact = s.Create("impactCamera", &o);
        impact.Add<BulletImpactCamera>();
        impact.SetLocalPosition({0.9f, 0.25f, 0.5f});
        impact.SetLocalRotation(fs::LookRotation(Vec3(0, 0, 0.9f) - Vec3(0.9f, 0.25f, 0.5f)));
        auto& ic = impact.Add<fs::Camera>();
        ic.cullingMask = ~fs::LayerBit(layers::FirstPerson);
        ic.fieldOfView = 45;
        ic.nearClip = 0.02f;
        ic.depth = 6;
        bullet.effectCam = ic;
        impact.Hide();
        SetLayerDeep(o, layers::IgnoreRaycast);
        return o;
    };
}

/// The flash at a rifle's muzzle, hidden until a shot.
fs::Object& MuzzleFlash(fs::Scene& s, fs::Object& muzzlePoint) {
    fs::Object& flash = s.Create(Player_Controller::MuzzleFlashName, &muzzlePoint);
    fs::Mesh m = content::Cone(0.06f, 0.22f, 7, {255, 220, 140, 255});
    flash.Add<fs::MeshRenderer>(content::Share(std::move(m)), Glowing({1, 0.85f, 0.5f, 1}));
    flash.SetLocalRotation(fs::Euler(90, 0, 0));
    flash.SetLocalPosition({0, 0, 0.1f});
    flash.Add<fs::ParticleBurst>(fs::ParticleBurstDef{
        .count = 10,
        .speedMin = 0.5f,
        .speedMax = 2,
        .spread = 30,
        .lifetime = 0.12f,
        .startSize = 0.12f,
        .gravity = {0, 0, 0},
        .additive = true,
    });
    flash.Hide();
    return flash;
}

}  // namespace

fs::Template ExplosionEffect() { return Explosion(); }

SniperParts BuildSniper(fs::Scene& s, Vec3 vantage, float vantageYaw) {
    SniperParts b;
    const Sounds& snd = SharedSounds();

    fs::Object& player = s.Create("Player");
    player.SetTag("Player");
    player.SetPosition(vantage);
    player.SetRotation(fs::Euler(6, vantageYaw, 0));
    b.player = player;

    fs::Object& defaultPoint = s.Create("defaultPoint", &player);
    b.defaultPoint = defaultPoint;
    // The player's view: the holder is what the bullet camera hides; the camera moves inside it
    // between the hip and the scope.
    fs::Object& view = s.Create("MainCamera", &player);
    view.SetTag("MainCamera");
    fs::Object& eye = s.Create("GPCamera", &view);
    eye.SetTag("GPCamera");
    auto& cam = eye.Add<fs::Camera>();
    cam.fieldOfView = Player_Controller::HipFieldOfView;
    cam.nearClip = 0.05f;
    cam.depth = 0;
    b.eye = eye;
    b.camera = cam;

    // The nine rifles at the hip, right of the eye, each with its muzzle flash; the weapon
    // controller shows the equipped one, and the sniper takes up the rifle whose scope marker it
    // finds (the eye goes there when scoped).
    fs::Object& hands = s.Create("weapons", &player);
    hands.SetLocalPosition({0.17f, -0.2f, 0.32f});
    hands.SetLocalRotation(fs::Euler(1.5f, -1.5f, 0));
    auto& weapons = hands.Add<WeaponsController>();
    fs::Object& none = s.Create("noWeapon", &hands);
    weapons.weapons[0] = none;
    for (int n = 1; n <= content::RifleModelCount; ++n) {
        fs::Object& rifle = content::BuildSniperRifle(s, {.name = "SniperRifle" + std::to_string(n), .model = n}, &hands);
        rifle.Hide();
        weapons.weapons[static_cast<size_t>(n)] = rifle;
        if (fs::Object* muzzlePoint = rifle.FindChild(content::rifle::Muzzle)) MuzzleFlash(s, *muzzlePoint);
    }
    SetLayerDeep(hands, layers::FirstPerson);

    auto& controller = player.Add<Player_Controller>();
    b.controller = controller;
    controller.Camera = cam;
    controller.defaultPoint = defaultPoint;
    controller.zoomedOutCulling = ~0u;
    controller.zoomedInCulling = ~fs::LayerBit(layers::FirstPerson);
    controller.scopingSpeed = 4;
    auto& gun = player.Add<fs::AudioSource>();
    b.gunSounds = gun;
    controller.gunSounds = gun;
    controller.sniperShoot = snd.rifleShot;
    controller.sniperReload = snd.rifleReload;

    // Hit detection rides the eye; the bullet starts just ahead of it.
    auto& ray = eye.Add<Raycasting>();
    b.ray = ray;
    ray.bullet = BulletTemplate();
    fs::Object& bp = s.Create("bulletPoint", &eye);
    bp.SetTag("bp");
    bp.SetLocalPosition({0, 0.4f, 1.2f});

    auto& zoomClicks = eye.Add<ZoomSoundHandler>();
    auto& zoomSource = eye.Add<fs::AudioSource>();
    zoomSource.SetVolume(0.5f);
    zoomClicks.zoomSound = zoomSource;
    zoomClicks.zoomIn = snd.zoomIn;
    zoomClicks.zoomOut = snd.zoomOut;
    return b;
}

void BuildAimMarkers(fs::Scene& s) {
    // The aim marker the bullet homes on, and the head-shot bell.
    s.Create("target").SetTag("target");
    fs::Object& bell = s.Create("headShotSound");
    bell.SetTag("headshot");
    bell.Add<fs::AudioSource>().clip = SharedSounds().headshot;
}

namespace {

void StageSniper(fs::Scene& s) {
    MissionBuild& b = Shared(s);
    if (!b.refusal.empty()) return;
    const SniperParts sniper = BuildSniper(s, b.world.vantagePosition, b.world.vantageYaw);
    b.player = sniper.player;
    b.defaultPoint = sniper.defaultPoint;
    b.eye = sniper.eye;
    b.camera = sniper.camera;
    b.controller = sniper.controller;
    b.gunSounds = sniper.gunSounds;
}

// --- stage 4: the thirty missions --------------------------------------------------------------------

content::Role RoleOf(const std::string& look) {
    if (look == "terrorist") return content::Role::Terrorist;
    if (look == "soldier") return content::Role::Soldier;
    if (look == "guard") return content::Role::Guard;
    if (look == "green") return content::Role::GreenShirt;
    if (look == "boss") return content::Role::Boss;
    if (look == "agent") return content::Role::Agent;
    if (look == "undead") return content::Role::Undead;
    if (look == "undeadboss") return content::Role::UndeadBoss;
    return content::Role::Civilian;
}

content::HeldItem ItemOf(const std::string& item) {
    if (item == "rifle") return content::HeldItem::Rifle;
    if (item == "phone") return content::HeldItem::Phone;
    if (item == "detonator") return content::HeldItem::Detonator;
    if (item == "revolver") return content::HeldItem::Revolver;
    return content::HeldItem::None;
}

/// The body a dead man leaves: the ragdoll, and its pool of blood shown by `Ragdoll` (passers-by)
/// or `RagdollHandler` (targets) once it has fallen, spreading on the ground; the bullet camera's
/// kill also takes its wound and is thrown by the shot.
fs::Template BleedingRagdoll(content::RagdollDef def, bool target) {
    def.bloodLift = target ? 0.02f : 0.2f;  // RagdollHandler lays the pool at its marker, Ragdoll 0.2 below
    return [def, target](fs::Scene& s) -> fs::Object& {
        fs::Object& body = content::BuildRagdoll(s, def);
        fs::Object* pool = body.FindChild("blood");
        fs::Object* mark = body.FindChild("bloodPoint");
        if (target) {
            auto& h = body.Add<RagdollHandler>();
            h.blood = pool;
            h.bloodPoint = mark;
        } else {
            auto& r = body.Add<Ragdoll>();
            r.blood = pool;
            r.bloodPoint = mark;
        }
        if (pool) pool->Add<BloodSpread>();
        body.Add<BulletWound>();
        return body;
    };
}

}  // namespace

void AttachPath(fs::Scene& s, fs::Object& level, fs::Object& o, const CharacterSetup& c) {
    if (!c.path) return;
    fs::Object& waypoints = s.Create(c.name + "Path", &level);
    auto& list = waypoints.Add<AIWayPoints>();
    list.waypoints = c.path->waypoints;
    // The builder turns a reversed list itself, so the walker starts on the path he walks.
    if (c.path->reverse) std::reverse(list.waypoints.begin(), list.waypoints.end());
    list.check = false;
    auto& mover = o.Add<BezierMover>();
    mover.waypointscontainer = list;
    mover.tangentLengths = c.path->tangentLengths;
    mover.speed = c.path->speed;
    mover.time = c.path->startTime;
    mover.SetEnabled(c.path->moving);
    if (c.path->moving) {
        // Stand on the path where the walk begins, facing along it.
        const Vec3 start = mover.PointAt(c.path->startTime);
        o.SetPosition(start);
        o.LookAt(mover.PointAt(c.path->startTime + 0.01f));
    }
}

CharacterGenericHandler::MissionRule ArrivalRuleOf(const std::optional<ArrivalSetup>& a) {
    // A region level's rule; a character without one has none (never the chapter's table).
    if (!a) return {0, false, false, "", "", false};
    // The rule row keeps its words as the game's literals; the set-up's were checked against them.
    static const char* const words[] = {"", "idle", "talking", "running", "walking", "work", "shoot", "Idle", "walk",
                                        "run", "kneel", "rifleidle", "riflewalk", "riflerun"};
    auto literal = [](const std::string& w) -> const char* {
        for (const char* known : words)
            if (w == known) return known;
        return "";
    };
    return {a->radius, a->stop, a->fail, literal(a->state), literal(a->fadeTo), a->stopClips, a->raisesAlarm};
}

CharacterBuild BuildCharacter(fs::Scene& s, fs::Object& level, const CharacterSetup& c, bool regionLevel) {
    if (c.body != CharacterSetup::Body::Humanoid) return BuildRegionBody(s, level, c);
    content::HumanoidDef def;
    def.name = c.name;
    def.role = RoleOf(c.look);
    def.variant = c.clothes;
    def.item = ItemOf(c.item);
    // Passers-by, hostages and the people who wander the streets must not be shot.
    def.pedestrian = c.kind != CharacterSetup::Kind::Target;
    def.startClip = c.state == "hostage"                  ? "kneel"
                    : c.state == "talking"                ? "talking"
                    : c.kind == CharacterSetup::Kind::Wanderer ? "walk"
                                                               : "idle";
    fs::Object& o = content::BuildHumanoid(s, def, &level);
    o.SetLocalPosition(c.position);
    o.SetLocalRotation(fs::Euler(0, c.yaw, 0));

    AttachPath(s, level, o, c);

    content::RagdollDef ragdoll;
    ragdoll.look = def;
    ragdoll.look.colliders = false;
    ragdoll.look.item = content::HeldItem::None;
    auto& voice = o.Add<fs::AudioSource>();

    CharacterBuild built{&o, nullptr};
    switch (c.kind) {
        case CharacterSetup::Kind::Target: {
            auto& h = o.Add<CharacterGenericHandler>();
            h.characterClass = c.characterClass;
            h.soldierType = c.soldierType;
            h.releventState = c.state;
            h.destination = c.destination;
            h.destination2 = c.destination2;
            if (regionLevel) h.arrivalRule = ArrivalRuleOf(c.arrival);
            h.lookingDirection = c.lookingDirection.value_or(Vec3(0, 21.7f, 5.5f));
            h.thisRagdoll = BleedingRagdoll(ragdoll, true);
            if (c.dropsGun) h.gun = DroppedRifle();
            h.irraleventSounds = voice;
            h.deathSound = SharedSounds().death;
            if (c.characterClass == 2)
                if (fs::Object* held = o.FindChild(content::HeldItemName)) {
                    fs::Object& flash = s.Create("muzzleFlash", held);
                    flash.SetLocalPosition({0, 0.03f, 0.75f});
                    flash.SetLocalRotation(fs::Euler(90, 0, 0));
                    flash.Add<fs::MeshRenderer>(content::Share(content::Cone(0.07f, 0.3f, 6, {255, 214, 120, 255})),
                                                Glowing({1, 0.8f, 0.4f, 1}));
                    flash.Hide();
                    h.muzzleFlash = flash;
                }
            built.target = &h;
            if (c.undead) AttachUndead(s, o, c);
            break;
        }
        case CharacterSetup::Kind::Civilian: {
            auto& civ = o.Add<DoNotKillCafcs>();
            civ.currentState = c.state;
            civ.destination = c.destination;
            civ.ralaventRagdoll = BleedingRagdoll(ragdoll, false);
            break;
        }
        case CharacterSetup::Kind::Wanderer: {
            o.Add<fs::NavMeshAgent>(fs::NavMeshAgentDef{.speed = 1.2f});
            o.Add<Characters_AI>().wanderRadius = c.wanderRadius;
            // A wanderer is one of the town's people: shooting him is shooting an innocent.
            auto& civ = o.Add<DoNotKillCafcs>();
            civ.currentState = "walking";
            civ.ralaventRagdoll = BleedingRagdoll(ragdoll, false);
            break;
        }
    }
    return built;
}

fs::Ref<CharacterGenericHandler> LevelParts::Target(const std::string& name) const {
    auto it = people.find(name);
    return it == people.end() ? fs::Ref<CharacterGenericHandler>() : fs::Ref<CharacterGenericHandler>(it->second.target);
}

LevelParts BuildLevel(fs::Scene& s, fs::Object& parent, const MissionSetup& m, MissionCompletionScript* completion) {
    const std::string prefix = m.region ? "level" : "mission";
    fs::Object& level = s.Create(prefix + std::to_string(m.number) + "Setup", &parent);
    LevelParts parts;
    parts.root = level;
    std::map<std::string, CharacterBuild>& people = parts.people;
    for (const CharacterSetup& c : m.characters) people[c.name] = BuildCharacter(s, level, c, m.region != 0);
    if (completion) {
        auto& list = completion->missionChar[static_cast<size_t>(m.number)];
        for (const std::string& name : m.completionTargets)
            if (CharacterGenericHandler* h = people[name].target) list.push_back(h);
    }
    auto handler = [&](const std::string& name) { return parts.Target(name); };
    if (m.bomb) {
        fs::Object& crate = s.Create("crate", &level);
        crate.SetLocalPosition(m.bomb->crate);
        crate.Add<fs::MeshRenderer>(content::Share(content::Crate()), std::make_shared<fs::Material>());
        crate.Add<fs::Collider>(fs::ColliderDef{.shape = fs::Box{{1.2f, 1.3f, 1.0f}}, .center = {0, 0.65f, 0}});
        fs::Object& bomb = s.Create("Mission4", &level);
        bomb.SetLocalPosition(m.bomb->crate);
        auto& set = bomb.Add<Mission4>();
        parts.bomb = set;
        set.runsOff = m.bomb->runsOff;
        set.character = handler(m.bomb->worker);
        set.crate = crate;
        set.explosion = Explosion();
        if (m.bomb->escape) {
            fs::Object& escape = s.Create("wtf", &level);
            escape.SetTag("wtf");
            escape.SetLocalPosition(*m.bomb->escape);
        }
    }
    if (m.bossCar) {
        fs::Object& car = s.Create("bossCar", &level);
        car.SetLocalPosition(m.bossCar->start);
        car.SetLocalRotation(fs::Euler(0, m.bossCar->yaw, 0));
        fs::Object& body = s.Create("bossCarBody", &car);
        body.Add<fs::MeshRenderer>(content::Share(content::Car(3)), std::make_shared<fs::Material>());
        // Brakes hard enough to halt inside the 3 units it stops at, short of the stop itself.
        car.Add<fs::NavMeshAgent>(fs::NavMeshAgentDef{.speed = BossCarScript::Speed, .acceleration = 20, .radius = 1.2f});
        auto& drive = car.Add<BossCarScript>();
        drive.stop1 = m.bossCar->stop;
        if (fs::Object* client = people[m.bossCar->client].root) {
            drive.target = client;
            client->Hide();
        }
    }
    level.Hide();  // every set-up waits hidden; the controller shows the one being played
    return parts;
}

namespace {

void StageMissions(fs::Scene& s) {
    MissionBuild& b = Shared(s);
    if (!b.refusal.empty()) return;
    fs::Object& scripts = s.Create("missionScripts");
    b.completion = scripts.Add<MissionCompletionScript>();
    fs::Object& levels = s.Create("levels");
    const int playing = s.engine().services().prefs.Get(keys::currentmission);
    for (int n = 1; n <= 30; ++n) {
        std::optional<MissionSetup>& m = b.read[static_cast<size_t>(n)];
        if (!m || n != playing) {
            // Only the mission being played is built (the others would wait hidden for the whole
            // visit, costing their opening and every frame's walk over the scene); a set-up that
            // cannot be read shows nothing rather than something broken. The controller's list
            // keeps every mission's place.
            fs::Object& empty = s.Create("mission" + std::to_string(n) + "Setup", &levels);
            empty.Hide();
            b.levels.push_back(empty);
            if (m) b.setups.push_back(std::move(*m));
            continue;
        }
        const LevelParts level = BuildLevel(s, levels, *m, b.completion.get());
        if (m->number == 25) b.m25 = level.Target(m->m25);
        if (m->number == 29) {
            b.m29_1 = level.Target(m->m29_1);
            b.m29_2 = level.Target(m->m29_2);
        }
        b.levels.push_back(level.root);
        b.setups.push_back(std::move(*m));
    }
}
}  // namespace

std::vector<fs::SceneStage> MissionSceneStages() {
    return {
        StageWorld,
        StageNavigation,
        StageSniper,
        StageMissions,
        [](fs::Scene& s) {
            MissionBuild& b = Shared(s);
            if (!b.refusal.empty()) {
                BuildMissionRefusal(s, s.engine().services().prefs.Get(keys::currentmission), b.refusal);
                return;
            }
            MissionSceneParts parts;
            parts.player = b.player;
            parts.eye = b.eye;
            parts.controller = b.controller;
            parts.camera = b.camera;
            parts.levels = b.levels;
            parts.m25 = b.m25;
            parts.m29_1 = b.m29_1;
            parts.m29_2 = b.m29_2;
            for (const MissionSetup& m : b.setups) parts.intros[m.number] = m.intro;
            StageMissionInterface(s, parts);
        },
    };
}

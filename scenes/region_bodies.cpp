// A region level's targets that are not men: a red barrel, a drone, a truck with a red barrel on
// its bed. Each is a target like a man (the aiming ray meets its "body" collider, a death counts the
// targets down) with no state words; what it leaves when it dies is its wreck, and a barrel's blast
// kills whoever stands near it.

#include <map>
#include <optional>

#include "characters/character_generic_handler.h"
#include "characters/scene_behaviours.h"
#include "content/shapes.h"
#include "content/sounds.h"
#include "content/train_yard.h"
#include "mission/explosion_blast.h"
#include "platform/audio/audio.h"
#include "platform/physics/physics.h"
#include "platform/render/components.h"
#include "platform/render/effects.h"
#include "scenes/mission_parts_local.h"
#include "scenes/ui_builder.h"

using fs::Vec3;

namespace {

/// How far a barrel's blast kills, from the barrel (a truck's load is a bigger one).
constexpr float BarrelBlastRadius = 7;
constexpr float TruckBlastRadius = 9;

fs::MaterialRef Plain() { return std::make_shared<fs::Material>(); }

const fs::MeshRef& SharedMesh(fs::Mesh (*make)()) {
    // One mesh per kind of piece for the whole run: every barrel draws the same one.
    static std::map<fs::Mesh (*)(), fs::MeshRef> meshes;
    auto it = meshes.find(make);
    if (it == meshes.end()) it = meshes.emplace(make, content::Share(make())).first;
    return it->second;
}

fs::ClipRef BlastSound() {
    static const fs::ClipRef clip = content::Blast();
    return clip;
}

/// Smoke that rises from a wreck for a while.
void Smoke(fs::Scene& s, fs::Object& parent, Vec3 at, float size, float seconds) {
    fs::Object& o = s.Create("smoke", &parent);
    o.SetLocalPosition(at);
    o.SetLocalRotation(fs::Euler(-90, 0, 0));  // the cone opens upwards
    auto& sm = o.Add<fs::ParticleBurst>();
    sm.count = 40;
    sm.speedMin = 0.5f;
    sm.speedMax = 2.2f;
    sm.spread = 35;
    sm.startSize = size;
    sm.endSize = size * 3;
    sm.lifetime = seconds;
    sm.startColor = {0.16f, 0.15f, 0.14f, 0.85f};
    sm.endColor = {0.45f, 0.45f, 0.45f, 0};
    sm.gravity = {0, 1.2f, 0};
    sm.drag = 0.4f;
}

/// The fireball with its bang, under `parent` (it removes itself once it has played).
void Fireball(fs::Scene& s, fs::Object& parent, Vec3 at) {
    fs::Object& fire = ExplosionEffect()(s);
    fire.SetParent(&parent, false);
    fire.SetLocalPosition(at);
    if (auto* bang = fire.Get<fs::AudioSource>()) bang->clip = BlastSound();
    // A barrel of fuel goes up bigger than a bomb at a crate: a fireball seen across the yard.
    if (auto* flames = fire.Get<fs::ParticleBurst>()) {
        flames->count = 160;
        flames->speedMax = 20;
        flames->startSize = 3.2f;
        flames->endSize = 1.0f;
        flames->lifetime = 1.8f;
    }
    // A ring of burning debris thrown out low across the ground.
    fs::Object& debris = s.Create("debris", &fire);
    auto& d = debris.Add<fs::ParticleBurst>();
    d.count = 60;
    d.speedMin = 6;
    d.speedMax = 16;
    d.startSize = 0.35f;
    d.endSize = 0.1f;
    d.lifetime = 1.6f;
    d.startColor = {1, 0.7f, 0.3f, 1};
    d.endColor = {0.2f, 0.15f, 0.1f, 0.6f};
    d.gravity = {0, -9.81f, 0};
    d.drag = 0.4f;
    d.additive = true;
}

/// A barrel's end, or a truck's: the fireball, the blast that kills what is near, and the scorch
/// or the burnt-out truck it leaves.
fs::Template Blast(bool truck, std::optional<float> radius) {
    return [truck, radius](fs::Scene& s) -> fs::Object& {
        fs::Object& o = s.Create(truck ? "truckWreck" : "barrelBlast");
        o.Add<ExplosionBlast>().radius = radius.value_or(truck ? TruckBlastRadius : BarrelBlastRadius);
        if (truck) {
            fs::Object& wreck = s.Create("wreck", &o);
            wreck.Add<fs::MeshRenderer>(SharedMesh(&content::TruckWreck), Plain());
            wreck.Add<fs::Collider>(fs::ColliderDef{.shape = fs::Box{{2.2f, 1.6f, 7.4f}}, .center = {0, 0.8f, 0}});
            Smoke(s, o, {0, 1.6f, 0.5f}, 1.2f, 9);
            Fireball(s, o, {0, 1.8f, -1.5f});
        } else {
            fs::Object& scorch = s.Create("scorch", &o);
            scorch.Add<fs::MeshRenderer>(SharedMesh(&content::Scorch), Plain());
            Smoke(s, o, {0, 0.5f, 0}, 0.9f, 6);
            Fireball(s, o, {0, 0.6f, 0});
        }
        return o;
    };
}

/// A shot-down drone: it falls, trailing smoke, and lies where it lands.
fs::Template FallingDrone() {
    return [](fs::Scene& s) -> fs::Object& {
        fs::Object& o = s.Create("droneWreck");
        o.Add<fs::MeshRenderer>(SharedMesh(&content::DroneWreck), Plain());
        o.Add<fs::Collider>(fs::ColliderDef{.shape = fs::Box{{1.0f, 0.35f, 1.0f}}, .center = {0, 0.15f, 0}});
        o.Add<fs::RigidBody>(fs::RigidBodyDef{.mass = 2, .angularDamping = 0.3f});
        Smoke(s, o, {0, 0.1f, 0}, 0.3f, 3);
        fs::Object& sparks = s.Create("sparks", &o);
        auto& b = sparks.Add<fs::ParticleBurst>();
        b.count = 30;
        b.speedMin = 2;
        b.speedMax = 6;
        b.startSize = 0.12f;
        b.endSize = 0.02f;
        b.lifetime = 0.6f;
        b.startColor = {1, 0.8f, 0.35f, 1};
        b.endColor = {1, 0.3f, 0.1f, 0};
        b.additive = true;
        auto& pop = o.Add<fs::AudioSource>();
        pop.clip = ui::SharedSounds().playerHit;
        pop.playOnAwake = true;
        return o;
    };
}

/// The barrel: its mesh and its "body" collider on a child, so that the aim marker of the bullet
/// camera follows what carries the barrel (a truck), as it follows a man's limbs.
fs::Object& Barrel(fs::Scene& s, fs::Object& parent, Vec3 at) {
    fs::Object& b = s.Create("redBarrel", &parent);
    b.SetLocalPosition(at);
    b.Add<fs::MeshRenderer>(SharedMesh(&content::RedBarrel), Plain());
    b.Add<fs::Collider>(fs::ColliderDef{.shape = fs::Box{{0.84f, 1.2f, 0.84f}}, .center = {0, 0.6f, 0}, .tag = "body"});
    return b;
}

}  // namespace

CharacterBuild BuildRegionBody(fs::Scene& s, fs::Object& level, const CharacterSetup& c) {
    fs::Object& o = s.Create(c.name, &level);
    o.SetLocalPosition(c.position);
    o.SetLocalRotation(fs::Euler(0, c.yaw, 0));
    fs::Template remains;
    switch (c.body) {
        case CharacterSetup::Body::Barrel:
            Barrel(s, o, Vec3(0));
            remains = Blast(false, c.blastRadius);
            break;
        case CharacterSetup::Body::Truck: {
            fs::Object& body = s.Create("truckBody", &o);
            body.Add<fs::MeshRenderer>(SharedMesh([] { return content::Truck(0); }), Plain());
            // The cab and the chassis stop a bullet; of the load, only the barrel on the bed takes it.
            body.Add<fs::Collider>(fs::ColliderDef{.shape = fs::Box{{2.3f, 2.0f, 1.9f}}, .center = {0, 1.9f, 2.75f}});
            fs::Object& chassis = s.Create("truckChassis", &o);
            chassis.Add<fs::Collider>(fs::ColliderDef{.shape = fs::Box{{2.3f, 1.0f, 5.6f}}, .center = {0, 0.75f, -1.0f}});
            Barrel(s, o, {0, content::yard::TruckBed, -1.4f});
            remains = Blast(true, c.blastRadius);
            break;
        }
        case CharacterSetup::Body::Drone: {
            fs::Object& frame = s.Create("droneBody", &o);
            frame.Add<fs::MeshRenderer>(SharedMesh(&content::DroneFrame), Plain());
            frame.Add<fs::Collider>(fs::ColliderDef{.shape = fs::Box{{2.0f, 0.6f, 2.0f}}, .center = {0, -0.1f, 0}, .tag = "body"});
            for (int i = 0; i < 4; ++i) {
                fs::Object& rotor = s.Create("rotor" + std::to_string(i + 1), &o);
                const float a = (45.0f + 90.0f * i) * fs::DegToRad;
                rotor.SetLocalPosition({1.2f * std::sin(a), 0.2f, 1.2f * std::cos(a)});
                rotor.Add<fs::MeshRenderer>(SharedMesh(&content::DroneRotor), Plain());
                rotor.Add<Rotor>().speed = i % 2 ? 1700 : -1700;
            }
            // Its buzz, always.
            auto& buzz = o.Add<fs::AudioSource>();
            buzz.clip = ui::SharedSounds().whoosh;
            buzz.loop = true;
            buzz.playOnAwake = true;
            buzz.SetVolume(0.25f);
            remains = FallingDrone();
            break;
        }
        case CharacterSetup::Body::Humanoid:
            break;
    }
    AttachPath(s, level, o, c);
    auto& h = o.Add<CharacterGenericHandler>();
    h.characterClass = 0;  // no state words: it goes where its path takes it
    h.releventState = c.state;
    h.destination = c.destination;
    h.destination2 = c.destination2;
    h.arrivalRule = ArrivalRuleOf(c.arrival);
    h.thisRagdoll = std::move(remains);
    h.irraleventSounds = o.Add<fs::AudioSource>();
    return {&o, &h};
}

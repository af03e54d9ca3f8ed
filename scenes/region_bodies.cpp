// A region level's targets that are not men: a red barrel, a drone, a truck with a red barrel on
// its bed, a container hanging from a crane. Each is a target like a man (the aiming ray meets its
// "body" collider, a death counts the targets down) with no state words; what it leaves when it
// dies is its wreck, a barrel's blast kills whoever stands near it, and a container whose sling is
// shot through falls on whoever stands beneath it.

#include <map>
#include <optional>

#include "characters/character_generic_handler.h"
#include "characters/scene_behaviours.h"
#include "content/shapes.h"
#include "content/ship.h"
#include "content/sounds.h"
#include "content/town.h"
#include "content/train_yard.h"
#include "mission/container_drop.h"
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
    o.Add<fs::ParticleBurst>(fs::ParticleBurstDef{
        .count = 40,
        .speedMin = 0.5f,
        .speedMax = 2.2f,
        .spread = 35,
        .lifetime = seconds,
        .startSize = size,
        .endSize = size * 3,
        .startColor = {0.16f, 0.15f, 0.14f, 0.85f},
        .endColor = {0.45f, 0.45f, 0.45f, 0},
        .gravity = {0, 1.2f, 0},
        .drag = 0.4f,
    });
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
    debris.Add<fs::ParticleBurst>(fs::ParticleBurstDef{
        .count = 60,
        .speedMin = 6,
        .speedMax = 16,
        .lifetime = 1.6f,
        .startSize = 0.35f,
        .endSize = 0.1f,
        .startColor = {1, 0.7f, 0.3f, 1},
        .endColor = {0.2f, 0.15f, 0.1f, 0.6f},
        .gravity = {0, -9.81f, 0},
        .drag = 0.4f,
        .additive = true,
    });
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
        sparks.Add<fs::ParticleBurst>(fs::ParticleBurstDef{
            .count = 30,
            .speedMin = 2,
            .speedMax = 6,
            .lifetime = 0.6f,
            .startSize = 0.12f,
            .endSize = 0.02f,
            .startColor = {1, 0.8f, 0.35f, 1},
            .endColor = {1, 0.3f, 0.1f, 0},
            .additive = true,
        });
        o.Add<fs::AudioSource>(fs::AudioSourceDef{.clip = ui::SharedSounds().playerHit, .playOnAwake = true});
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

// --- a crane's load ----------------------------------------------------------------------------------

namespace load {
using namespace content::ship;
/// From the container's middle (the target's origin) up to the hook, where the sling's wires meet.
constexpr float ToHook = SlingDrop + ContainerHeight * 0.5f;
constexpr float ContainerMass = 3000;  ///< kilograms: a falling man's body does not stop it
}  // namespace load
constexpr int LoadColour = 3;

/// The load's container, its middle at the parent's origin: the mesh is long along Z, the load
/// long along X. The same colour as the world's own hanging container, which a level replaces.
void ContainerMesh(fs::Scene& s, fs::Object& parent) {
    fs::Object& mesh = s.Create("containerMesh", &parent);
    mesh.SetLocalPosition({0, -load::ContainerHeight * 0.5f, 0});
    mesh.SetLocalRotation(fs::Euler(0, 90, 0));
    static const fs::MeshRef container = content::Share(content::Container(LoadColour));
    mesh.Add<fs::MeshRenderer>(container, Plain());
}

/// The container once its sling is shot through: it falls under its own weight, crushes whoever
/// stands beneath it and lands with a crash in a cloud of dust; the cut wire stays on the jib.
fs::Template FallingContainer() {
    return [](fs::Scene& s) -> fs::Object& {
        fs::Object& o = s.Create("fallingContainer");
        ContainerMesh(s, o);
        o.Add<fs::Collider>(fs::ColliderDef{.shape = fs::Box{{load::ContainerLength, load::ContainerHeight, load::ContainerWidth}}});
        o.Add<fs::RigidBody>(fs::RigidBodyDef{.mass = load::ContainerMass, .angularDamping = 0.4f});
        fs::Object& wire = s.Create("cutWire", &o);
        wire.SetLocalPosition({0, load::ToHook, 0});
        wire.Add<fs::MeshRenderer>(SharedMesh(&content::CutWire), Plain());
        fs::Object& dust = s.Create("dust", &o);
        dust.SetLocalPosition({0, -load::ContainerHeight * 0.5f, 0});
        dust.SetLocalRotation(fs::Euler(-90, 0, 0));  // up and out from under it
        auto& d = dust.Add<fs::ParticleBurst>(fs::ParticleBurstDef{
            .count = 70,
            .speedMin = 1.5f,
            .speedMax = 6,
            .spread = 80,
            .lifetime = 2.2f,
            .startSize = 0.8f,
            .endSize = 2.6f,
            .startColor = {0.55f, 0.52f, 0.48f, 0.8f},
            .endColor = {0.7f, 0.68f, 0.64f, 0},
            .gravity = {0, 0.3f, 0},
            .emitOnShow = false,
        });
        auto& crash = o.Add<fs::AudioSource>();
        auto& drop = o.Add<ContainerDrop>();
        drop.halfSize = {load::ContainerLength * 0.5f, load::ContainerHeight * 0.5f, load::ContainerWidth * 0.5f};
        drop.leftBehind = wire;
        drop.onLanded = [dust = fs::Ref<fs::ParticleBurst>(d), sound = fs::Ref<fs::AudioSource>(crash)] {
            if (fs::ParticleBurst* b = dust.get()) b->Emit();
            if (fs::AudioSource* a = sound.get()) a->PlayOneShot(BlastSound(), 0.6f);
        };
        return o;
    };
}

/// The load on the crane: the container, the sling's four wires up to the hook, and the wire on
/// up to the jib. Only the hook, where the wires meet, takes a shot; the container stops a bullet.
void CraneLoad(fs::Scene& s, fs::Object& o) {
    ContainerMesh(s, o);
    fs::Object& box = s.Create("slungContainer", &o);
    box.Add<fs::Collider>(fs::ColliderDef{.shape = fs::Box{{load::ContainerLength, load::ContainerHeight, load::ContainerWidth}}});
    fs::Object& sling = s.Create("craneSling", &o);
    sling.SetLocalPosition({0, load::ToHook, 0});
    sling.Add<fs::MeshRenderer>(SharedMesh(&content::CraneSling), Plain());
    fs::Object& hook = s.Create("hook", &o);
    hook.SetLocalPosition({0, load::ToHook, 0});
    hook.Add<fs::Collider>(fs::ColliderDef{.shape = fs::Box{{0.9f, 1.0f, 0.7f}}, .center = {0, 0.2f, 0}, .tag = "body"});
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
            o.Add<fs::AudioSource>(fs::AudioSourceDef{
                .clip = ui::SharedSounds().whoosh,
                .loop = true,
                .playOnAwake = true,
                .volume = 0.25f,
            });
            remains = FallingDrone();
            break;
        }
        case CharacterSetup::Body::CraneLoad:
            // The level names the hook; the load hangs from it.
            o.SetLocalPosition(c.position - Vec3(0, load::ToHook, 0));
            CraneLoad(s, o);
            remains = FallingContainer();
            break;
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

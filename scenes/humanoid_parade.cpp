#include "scenes/humanoid_parade.h"

#include <string>

#include "content/humanoid.h"
#include "content/undead.h"
#include "content/town.h"
#include "platform/anim/animation.h"
#include "platform/core/behaviour.h"
#include "platform/core/scene.h"
#include "platform/physics/physics.h"
#include "platform/render/components.h"

namespace {

using content::HeldItem;
using content::Role;
using fs::Vec3;

/// Lays the ragdoll's blood pool where its marker says, once the body has come to rest.
class PoolAfterFall : public fs::Behaviour {
public:
    void Start() override {
        Invoke(
            [this] {
                fs::Object* blood = object().FindChild("blood");
                const fs::Object* mark = object().FindChild("bloodPoint");
                if (!blood || !mark) return;
                blood->SetPosition(mark->position() - Vec3(0, 0.18f, 0));
                blood->Show();
            },
            2.5);
    }
};

struct Figure {
    const char* name;
    Role role;
    int variant;
    HeldItem item;
    const char* clip;
};

/// The back row: who is who.
constexpr Figure Roles[] = {
    {"terrorist", Role::Terrorist, 0, HeldItem::Rifle, "rifleidle"},
    {"soldier", Role::Soldier, 1, HeldItem::Rifle, "rifleidle"},
    {"guard", Role::Guard, 2, HeldItem::Rifle, "rifleidle"},
    {"civilian", Role::Civilian, 3, HeldItem::None, "idle"},
    {"civilian2", Role::Civilian, 4, HeldItem::None, "idle"},
    {"greenShirt", Role::GreenShirt, 0, HeldItem::None, "Idle"},
    {"boss", Role::Boss, 1, HeldItem::None, "idle"},
};

/// The front row: what each clip shows.
constexpr Figure Clips[] = {
    {"idle", Role::Civilian, 0, HeldItem::None, "idle"},
    {"Idle", Role::Civilian, 1, HeldItem::None, "Idle"},
    {"talking", Role::Terrorist, 2, HeldItem::Phone, "talking"},
    {"walk", Role::Civilian, 5, HeldItem::None, "walk"},
    {"run", Role::Civilian, 6, HeldItem::None, "run"},
    {"work", Role::Terrorist, 4, HeldItem::Detonator, "work"},
    {"shoot", Role::Soldier, 3, HeldItem::Rifle, "shoot"},
    {"kneel", Role::Civilian, 7, HeldItem::None, "kneel"},
    {"rifleidle", Role::Guard, 0, HeldItem::Rifle, "rifleidle"},
    {"riflewalk", Role::Soldier, 2, HeldItem::Rifle, "riflewalk"},
    {"riflerun", Role::Soldier, 4, HeldItem::Rifle, "riflerun"},
};

/// In front: the undead and how they move.
constexpr Figure Dead[] = {
    {"undead", Role::Undead, 0, HeldItem::None, "shamble"},
    {"undead2", Role::Undead, 3, HeldItem::None, "shamble"},
    {"stagger", Role::Undead, 1, HeldItem::None, "stagger"},
    {"claw", Role::Undead, 2, HeldItem::None, "claw"},
    {"undeadBoss", Role::UndeadBoss, 0, HeldItem::None, "bossShamble"},
};

void Row(fs::Scene& scene, const Figure* figures, int count, float z, float spacing) {
    for (int i = 0; i < count; ++i) {
        const Figure& f = figures[i];
        fs::Object& o = content::BuildHumanoid(
            scene, {.name = f.name, .role = f.role, .variant = f.variant, .item = f.item, .startClip = f.clip});
        o.SetPosition({(i - (count - 1) * 0.5f) * spacing, 0, z});
        o.SetLocalEulerAngles({0, 145, 0});  // three-quarters towards the camera, so arms and rifles show
        if (f.role == Role::Undead || f.role == Role::UndeadBoss)
            for (const fs::AnimationClipRef& clip : content::UndeadClips()) o.Get<fs::Animation>()->AddClip(clip);
        // Mid-animation, and not all in step.
        o.Get<fs::Animation>()->Play(f.clip);
        o.Get<fs::Animation>()->Advance(0.37f + 0.21f * i);
    }
}

}  // namespace

void BuildHumanoidParade(fs::Scene& scene) {
    auto material = std::make_shared<fs::Material>();
    fs::Object& ground = scene.Create("ground");
    ground.Add<fs::MeshRenderer>(content::Share(content::Ground(120, content::palette::Sidewalk)), material);
    ground.Add<fs::Collider>(fs::ColliderDef{.shape = fs::Box{{120, 0.2f, 120}}, .center = {0, -0.1f, 0}});
    fs::Object& wall = scene.Create("building");
    wall.SetPosition({0, 0, 13});
    wall.SetLocalEulerAngles({0, 180, 0});
    wall.Add<fs::MeshRenderer>(
        content::Share(content::Building(content::BuildingStyle::Shop, {34, 9, 6}, 2, 7)), material);

    // Two rows far enough apart that, from a rooftop's height, the back one stands clear above the front.
    Row(scene, Roles, 7, 7, 2.6f);
    Row(scene, Clips, 11, 0, 1.75f);
    Row(scene, Dead, 5, -7, 2.2f);

    // A dead man dropped a metre onto the pavement in front of the rows.
    fs::Object& rag = scene.Instantiate(content::RagdollTemplate({.look = {.role = Role::Terrorist}}), {8.5f, 1, -4.0f},
                                        fs::Euler(0, 70, 0));
    rag.Add<PoolAfterFall>();

    // A long lens from a rooftop's distance, as the scope sees them.
    fs::Object& eye = scene.Create("camera");
    eye.SetPosition({0, 24, -70});
    eye.LookAt({0, 0.8f, 3.0f});
    fs::Camera& cam = eye.Add<fs::Camera>();
    cam.fieldOfView = 8.5f;
    cam.depth = 1;
}

// The ragdoll a character becomes when it dies: its parts as dynamic bodies held by joints.

#include <algorithm>
#include <array>

#include "content/humanoid.h"
#include "content/humanoid_local.h"
#include "content/humanoid_parts.h"
#include "content/shapes.h"
#include "platform/core/behaviour.h"
#include "platform/physics/physics.h"
#include "platform/render/components.h"

namespace content {

namespace {

using fs::Vec3;

struct PartBody {
    float mass;  // kilograms
    fs::JointKind kind;
    Vec3 axis;         // twist or hinge axis, in the part's own space
    float swing, twist;  // cone-twist limits, degrees
    float lower, upper;  // hinge limits: the part's turn about the axis, degrees
};

/// Per joint: how heavy its part is and how it may turn against its parent.
PartBody Body(int j) {
    using K = fs::JointKind;
    switch (j) {
        case rig::Hips: return {10, K::ConeTwist, {0, 1, 0}, 0, 0, 0, 0};
        case rig::Spine: return {14, K::ConeTwist, {0, 1, 0}, 25, 20, 0, 0};
        case rig::Head: return {5, K::ConeTwist, {0, 1, 0}, 35, 45, 0, 0};
        case rig::UArmL:
        case rig::UArmR: return {2.5f, K::ConeTwist, {0, -1, 0}, 80, 45, 0, 0};
        case rig::LArmL:
        case rig::LArmR: return {2, K::Hinge, {1, 0, 0}, 0, 0, -140, 0};  // elbows bend forwards
        case rig::ULegL:
        case rig::ULegR: return {8, K::ConeTwist, {0, -1, 0}, 60, 20, 0, 0};
        default: return {5, K::Hinge, {1, 0, 0}, 0, 0, 0, 140};  // knees bend backwards
    }
}

/// Keeps the "bloodPoint" marker on the ground under the body's hips, lifted a little.
class BloodMark : public fs::Behaviour {
public:
    void Start() override { Place(); }
    void LateUpdate() override { Place(); }

    fs::Ref<fs::Object> hips;
    std::vector<fs::Ref<fs::Collider>> parts;
    float lift = 0.2f;

private:
    void Place() {
        const fs::Object* h = hips.get();
        if (!h) return;
        // The ground is where the lowest part lies (a part rests on it once the body has fallen).
        float ground = h->position().y;
        for (const auto& p : parts)
            if (const fs::Collider* c = p.get()) ground = std::min(ground, c->worldCenter().y);
        ground -= 0.065f;
        object().SetPosition({h->position().x, ground + lift, h->position().z});
    }
};

int NextGroup() {
    static int group = 1 << 20;  // far from any group a scene would choose by hand
    return ++group;
}

}  // namespace

fs::Object& BuildRagdoll(fs::Scene& scene, const RagdollDef& def) {
    fs::Object& root = scene.Create(def.look.name.empty() ? "Ragdoll" : def.look.name + "Ragdoll");
    const int group = NextGroup();
    const rig::Pose rest;
    std::array<fs::Object*, rig::Count> objects{};
    std::array<fs::RigidBody*, rig::Count> bodies{};
    std::vector<fs::Ref<fs::Collider>> colliders;
    const char* tag = def.look.pedestrian ? "pedestrian" : "body";
    for (int j = 0; j < rig::Count; ++j) {
        const rig::Bone& b = rig::Bones[j];
        fs::Object* o;
        if (parts::HasCollider(j)) {
            // Side by side under the root: each part is moved by the world on its own.
            o = &scene.Create(b.name, &root);
            o->SetLocalPosition(rest.Position(j));
            colliders.emplace_back(&o->Add<fs::Collider>(parts::PieceCollider(j, tag)));
            const PartBody pb = Body(j);
            bodies[j] = &o->Add<fs::RigidBody>(
                fs::RigidBodyDef{.mass = pb.mass, .linearDamping = 0.05f, .angularDamping = 0.85f, .group = group});
        } else {
            // Hands and feet ride on their forearms and shins.
            o = &scene.Create(b.name, objects[b.parent]);
            o->SetLocalPosition(b.offset);
        }
        o->Add<fs::MeshRenderer>(parts::SharedPieceMesh(j, def.look), parts::BodyMaterial());
        objects[j] = o;
    }
    for (int j = 0; j < rig::Count; ++j) {
        const int parent = rig::Bones[j].parent;
        if (!bodies[j] || parent < 0) continue;
        const PartBody pb = Body(j);
        objects[j]->Add<fs::Joint>(fs::JointDef{.kind = pb.kind,
                                                .connectedBody = bodies[parent],
                                                .axis = pb.axis,
                                                .swing1 = pb.swing,
                                                .swing2 = pb.swing,
                                                .twist = pb.twist,
                                                .lowerAngle = pb.lower,
                                                .upperAngle = pb.upper});
    }

    // The pool, flat on the ground and hidden until the game's blood routine shows it. Its disc is
    // made upright and laid down by the object's turn, so that either way of placing it (keeping
    // this turn, or setting (90, 0, 0) afresh) leaves it flat.
    fs::Object& blood = scene.Create("blood", &root);
    blood.SetLocalPosition({0, 0.015f, 0});
    blood.SetLocalEulerAngles({90, 0, 0});
    Mesh disc;
    Append(disc, Cylinder(0.7f, 0.01f, 14, {96, 6, 8, 255}), Vec3(0), fs::Euler(-90, 0, 0));
    Append(disc, Cylinder(0.4f, 0.012f, 9, {72, 2, 4, 255}), {0.2f, 0.12f, 0}, fs::Euler(-90, 0, 0));
    disc.name = "blood";
    blood.Add<fs::MeshRenderer>(Share(std::move(disc)), parts::BodyMaterial());
    blood.Hide();

    fs::Object& mark = scene.Create("bloodPoint", &root);
    mark.SetLocalPosition({0, def.bloodLift, 0});
    BloodMark& m = mark.Add<BloodMark>();
    m.hips = objects[rig::Hips];
    m.parts = std::move(colliders);
    m.lift = def.bloodLift;
    return root;
}

fs::Template RagdollTemplate(RagdollDef def) {
    return [def](fs::Scene& scene) -> fs::Object& { return BuildRagdoll(scene, def); };
}

}  // namespace content

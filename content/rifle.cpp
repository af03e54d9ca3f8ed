/*
 * Builds a sniper rifle from simple solids and makes the three clips that move it. A row of the
 * model table gives colours and a barrel length, which become a gun mesh and a bolt mesh under a
 * root that carries the animation. Clip tracks and scene objects are matched by the names in
 * `rifle`, so both must keep using those constants. The clips are built once and handed to every
 * rifle, while meshes and material are made afresh for each.
 */
#include "content/rifle.h"

#include <cmath>

#include "content/shapes.h"
#include "platform/render/components.h"

namespace content {

namespace {

using fs::Color32;
using fs::Vec3;

struct Model {
    Color32 body, stock, scope;
    float barrel;  // length, units
};

/// The nine rifles, by their number in the armory.
constexpr Model Models[] = {
    {{38, 38, 40, 255}, {30, 30, 32, 255}, {24, 24, 26, 255}, 0.55f},     // 1: black
    {{176, 152, 112, 255}, {150, 128, 92, 255}, {40, 38, 34, 255}, 0.6f},  // 2: tan
    {{82, 92, 58, 255}, {70, 78, 50, 255}, {30, 32, 28, 255}, 0.58f},      // 3: olive
    {{96, 98, 102, 255}, {60, 62, 66, 255}, {28, 28, 30, 255}, 0.62f},     // 4: grey
    {{52, 60, 74, 255}, {40, 46, 58, 255}, {24, 26, 30, 255}, 0.66f},      // 5: blue steel
    {{190, 166, 120, 255}, {122, 92, 58, 255}, {48, 42, 34, 255}, 0.64f},  // 6: desert
    {{44, 44, 46, 255}, {116, 70, 38, 255}, {30, 30, 30, 255}, 0.6f},      // 7: walnut stock
    {{214, 216, 218, 255}, {190, 192, 196, 255}, {60, 62, 66, 255}, 0.7f}, // 8: arctic
    {{40, 40, 42, 255}, {150, 120, 40, 255}, {140, 110, 36, 255}, 0.72f},  // 9: gilded
};

// Numbers start at 1, so 9 reads Models[8], while 0 or 12 falls back to Models[0]. The 9 is
// written out here and must follow the table's length.
const Model& ModelOf(int n) { return Models[(n >= 1 && n <= 9) ? n - 1 : 0]; }

const fs::Quat AlongZ = fs::Euler(90, 0, 0);  // turns a shape made along +Y to lie along +Z

fs::Mesh GunMesh(const Model& m) {
    Mesh g;
    Append(g, Box({0.05f, 0.12f, 0.3f}, m.stock), {0, -0.01f, -0.32f});
    Append(g, Box({0.045f, 0.04f, 0.18f}, m.stock), {0, 0.065f, -0.3f});
    Append(g, Box({0.056f, 0.14f, 0.02f}, {20, 20, 20, 255}), {0, -0.01f, -0.475f});
    Append(g, Box({0.06f, 0.08f, 0.36f}, m.body), {0, 0.02f, 0.05f});
    Append(g, Box({0.035f, 0.1f, 0.045f}, m.stock), {0, -0.075f, -0.05f}, fs::Euler(-15, 0, 0));
    Append(g, Box({0.01f, 0.03f, 0.07f}, {20, 20, 20, 255}), {0, -0.04f, 0.02f});
    Append(g, Box({0.045f, 0.09f, 0.1f}, {24, 24, 24, 255}), {0, -0.05f, 0.11f});
    Append(g, Box({0.056f, 0.06f, 0.36f}, m.body), {0, 0.01f, 0.41f});
    // A cylinder is centred on its origin, so adding half the length keeps the rear end at z =
    // 0.44 for every model; a barrel of 0.55 then ends at 0.99.
    Append(g, Cylinder(0.012f, m.barrel, 8, {26, 26, 28, 255}), {0, 0.025f, 0.44f + m.barrel * 0.5f}, AlongZ);
    Append(g, Box({0.036f, 0.036f, 0.06f}, {20, 20, 20, 255}), {0, 0.025f, 0.44f + m.barrel + 0.02f});
    // The scope: tube, objective bell, eyepiece, two rings, a turret.
    Append(g, Cylinder(0.02f, 0.34f, 10, m.scope), {0, 0.1f, 0.06f}, AlongZ);
    Append(g, Cylinder(0.03f, 0.09f, 10, m.scope), {0, 0.1f, 0.27f}, AlongZ);
    Append(g, Cylinder(0.027f, 0.07f, 10, m.scope), {0, 0.1f, -0.12f}, AlongZ);
    // Spans y 0.0425 to 0.0875, sinking into both the body's top (0.06) and the tube's underside
    // (0.08), so no gap shows.
    Append(g, Box({0.026f, 0.045f, 0.025f}, {20, 20, 20, 255}), {0, 0.065f, -0.02f});
    Append(g, Box({0.026f, 0.045f, 0.025f}, {20, 20, 20, 255}), {0, 0.065f, 0.15f});
    Append(g, Cylinder(0.013f, 0.03f, 8, m.scope), {0, 0.135f, 0.06f});
    Append(g, Cylinder(0.013f, 0.03f, 8, m.scope), {0.035f, 0.1f, 0.06f}, fs::Euler(0, 0, 90));
    g.name = "sniperRifle";
    return g;
}

// The handle starts at the bolt's origin and reaches along +X, so a roll about that origin swings
// the knob up in an arc.
fs::Mesh BoltMesh(const Model& m) {
    Mesh b;
    Append(b, Cylinder(0.008f, 0.06f, 6, m.body), {0.03f, 0, 0}, fs::Euler(0, 0, 90));
    Append(b, Sphere(0.014f, 3, 6, {20, 20, 20, 255}), {0.062f, 0, 0});
    b.name = "bolt";
    return b;
}

// Shared by the built object and the clips, because a position key holds the whole local position
// and not an offset from rest.
constexpr Vec3 BoltRest{0.03f, 0.04f, -0.04f};

fs::AnimationClipRef Idle() {
    auto c = std::make_shared<fs::AnimationClip>();
    c->name = "idle";
    c->length = 3;
    fs::JointTrack gun{rifle::Gun, {}, {}};
    // Thirteen keys for twelve steps: the last has a = 2 pi, where each sine is back at its first
    // value, so the loop closes without a jump.
    for (int i = 0; i <= 12; ++i) {
        const float t = 3.0f * i / 12, a = 2 * fs::Pi * i / 12;
        // Breathing: the muzzle rises and falls, and wanders a little.
        gun.rotation.push_back({t, fs::Euler(0.4f * std::sin(a), 0.3f * std::sin(a + 1), 0)});
        // Height runs at twice the sideways rate, which draws a small figure of eight.
        gun.position.push_back({t, {0.002f * std::sin(a), 0.003f * std::sin(2 * a), 0}});
    }
    c->joints = {gun, {rifle::Bolt, {{0, fs::Quat(1, 0, 0, 0)}}, {{0, BoltRest}}}};
    return c;
}

fs::AnimationClipRef Shoot() {
    auto c = std::make_shared<fs::AnimationClip>();
    c->name = "shoot";
    c->length = 0.45f;
    c->wrap = fs::WrapMode::Once;
    // Negative pitch lifts the muzzle. The kick peaks at 0.03 s and takes the other 0.42 s to
    // settle, starting and ending in the rest pose.
    fs::JointTrack gun{rifle::Gun,
                       {{0, fs::Euler(0, 0, 0)}, {0.03f, fs::Euler(-7, 0, 1)}, {0.15f, fs::Euler(-3, 0, 0.5f)}, {0.45f, fs::Euler(0, 0, 0)}},
                       {{0, Vec3(0)}, {0.03f, {0, 0.01f, -0.07f}}, {0.15f, {0, 0.004f, -0.03f}}, {0.45f, Vec3(0)}}};
    c->joints = {gun};
    return c;
}

fs::AnimationClipRef Reload() {
    auto c = std::make_shared<fs::AnimationClip>();
    c->name = "reload";
    c->length = 1.2f;
    c->wrap = fs::WrapMode::Once;
    const fs::Quat level(1, 0, 0, 0), tilted = fs::Euler(-4, 6, -18);
    // Equal neighbouring keys hold the tilt from 0.2 to 1.0 s, long enough to cover all of the
    // bolt's movement.
    fs::JointTrack gun{rifle::Gun,
                       {{0, level}, {0.2f, tilted}, {1.0f, tilted}, {1.2f, level}},
                       {{0, Vec3(0)}, {0.2f, {-0.02f, -0.04f, -0.02f}}, {1.0f, {-0.02f, -0.04f, -0.02f}}, {1.2f, Vec3(0)}}};
    // Up, back, forward, down.
    const fs::Quat down(1, 0, 0, 0), up = fs::Euler(0, 0, 70);
    // Turning and sliding never overlap: the handle is up by 0.4 s, the bolt slides back by 0.6,
    // waits until 0.7, is home at 0.85 and only then turns down. A time changed in one list needs
    // its partner changed in the other.
    fs::JointTrack bolt{rifle::Bolt,
                        {{0, down}, {0.3f, down}, {0.4f, up}, {0.85f, up}, {0.95f, down}},
                        {{0, BoltRest}, {0.4f, BoltRest}, {0.6f, BoltRest + Vec3(0, 0, -0.09f)}, {0.7f, BoltRest + Vec3(0, 0, -0.09f)}, {0.85f, BoltRest}}};
    c->joints = {gun, bolt};
    return c;
}

}  // namespace

const std::vector<fs::AnimationClipRef>& SniperRifleClips() {
    static const std::vector<fs::AnimationClipRef> clips = {Idle(), Shoot(), Reload()};
    return clips;
}

fs::Object& BuildSniperRifle(fs::Scene& scene, const SniperRifleDef& def, fs::Object* parent) {
    const Model& m = ModelOf(def.model);
    auto material = std::make_shared<fs::Material>();
    material->name = "sniperRifle";
    fs::Object& root = scene.Create(def.name, parent);
    fs::Object& gun = scene.Create(rifle::Gun, &root);
    gun.Add<fs::MeshRenderer>(Share(GunMesh(m)), material);
    // The bolt and both markers hang under the gun, not the root, so sway and kick carry them
    // along.
    fs::Object& bolt = scene.Create(rifle::Bolt, &gun);
    bolt.SetLocalPosition(BoltRest);
    bolt.Add<fs::MeshRenderer>(Share(BoltMesh(m)), material);
    fs::Object& eye = scene.Create(rifle::ScopePoint, &gun);
    eye.SetTag("scopepoint");
    // On the scope's axis, 0.095 behind the eyepiece's rear face (-0.12 - 0.035 = -0.155).
    eye.SetLocalPosition({0, 0.1f, -0.25f});
    fs::Object& muzzle = scene.Create(rifle::Muzzle, &gun);
    // The front face of the block at the barrel's end, 1.04 for a barrel of 0.55; keep it in step
    // with GunMesh.
    muzzle.SetLocalPosition({0, 0.025f, 0.44f + m.barrel + 0.05f});
    fs::Animation& anim = root.Add<fs::Animation>();
    for (const fs::AnimationClipRef& c : SniperRifleClips()) anim.AddClip(c);
    anim.playAutomatically = "idle";
    return root;
}

}  // namespace content

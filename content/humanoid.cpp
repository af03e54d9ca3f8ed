/*
 * Builds a jointed character as a tree of scene objects and does the pose arithmetic for its
 * skeleton. BuildHumanoid walks the bone table, makes one object per joint, gives it a mesh piece
 * and, where wanted, a collider, then adds the held item and the clips. PieceMesh takes its
 * colours from LookOf, which reads only role and variant; that lets the static, mutex-guarded
 * caches hand one mesh to all characters alike in both. A rig::Pose keeps rotations relative to
 * the parent joint, so its setters convert from world space and a pose has to be set from the hips
 * outwards.
 */
#include "content/humanoid.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

#include "content/humanoid_local.h"
#include "content/humanoid_parts.h"
#include "content/shapes.h"
#include "platform/physics/physics.h"
#include "platform/render/components.h"

namespace content {

using fs::Color32;
using fs::Quat;
using fs::Vec3;

// --- the skeleton -------------------------------------------------------------------------------

namespace rig {

// Starts from the joint's own rotation and multiplies each ancestor's on the left until the root,
// whose parent is negative. For a hand that gives hips * spine * upper arm * lower arm * hand.
// Normalising at the end removes the rounding error the products gather.
Quat Pose::World(int j) const {
    Quat w = q[j];
    for (int p = Bones[j].parent; p >= 0; p = Bones[p].parent) w = q[p] * w;
    return glm::normalize(w);
}

// A joint's offset is turned by its parent's world rotation, not by its own, so turning a joint
// moves only the joints below it. The pose's hips shift enters once, at the root, and reaches the
// others through the recursion.
Vec3 Pose::Position(int j) const {
    const int p = Bones[j].parent;
    if (p < 0) return Bones[j].offset + hips;
    return Position(p) + World(p) * Bones[j].offset;
}

// Takes the parent's current world rotation out of the wanted one. The result holds only while the
// ancestors stay as they are: turning a parent afterwards carries this joint along with it, so set
// parents first.
void Pose::SetWorld(int j, Quat world) {
    const int p = Bones[j].parent;
    q[j] = glm::normalize(p < 0 ? world : glm::inverse(World(p)) * world);
}

// Turns a joint so that its bone, which hangs along -Y at rest, lies along `dir`, by the shortest
// arc and with no say over the twist. A direction of almost no length leaves the joint untouched.
// For dir (0, 0, 1) the dot product is 0 and the axis is -X, giving a quarter turn that swings the
// limb forward.
void Pose::Point(int j, Vec3 dir) {
    const float len = glm::length(dir);
    if (len < 1e-6f) return;
    const Vec3 d = dir / len;
    const Vec3 down(0, -1, 0);
    const float c = glm::dot(down, d);
    Quat w;
    // Near these two limits the cross product is almost zero and cannot be normalised. Along -Y no
    // turn is needed; straight up, any axis across the limb would do, and X is used.
    if (c > 0.9999f)
        w = Quat(1, 0, 0, 0);
    else if (c < -0.9999f)
        w = glm::angleAxis(fs::Pi, fs::Vec3(1, 0, 0));
    else
        w = glm::angleAxis(std::acos(c), glm::normalize(glm::cross(down, d)));
    SetWorld(j, w);
}

// Two-bone reach: finds the elbow from the two arm lengths and the distance to the wrist, then
// aims both bones. The hips and spine must be posed beforehand, since the shoulder's position is
// read from them. `elbowHint` is a direction in which the elbow should bulge, not a point; `hand`
// is the palm's world rotation. A wrist target on the shoulder itself has no direction, so the
// whole arm, palm included, is left as it was.
void Pose::Reach(int upper, Vec3 wrist, Vec3 elbowHint, Quat hand) {
    // Relies on the bone table listing upper arm, lower arm and hand one after another.
    const int lower = upper + 1, palm = upper + 2;
    // Only the Y offsets are read, so the arm's bones must hang straight down at rest for these to
    // be their true lengths.
    const float l1 = -Bones[lower].offset.y, l2 = -Bones[palm].offset.y;
    const Vec3 s = Position(upper);
    Vec3 d = wrist - s;
    float len = glm::length(d);
    if (len < 1e-4f) return;
    const Vec3 dir = d / len;
    // Keeps the distance to what the two bones can span. A target too far away leaves the arm
    // almost straight, pointing at it, with the wrist short of it; the 0.001 margin keeps the
    // triangle from going flat.
    len = std::clamp(len, std::abs(l1 - l2) + 1e-3f, l1 + l2 - 1e-3f);
    // Law of cosines for the angle at the shoulder. With both bones 0.3 long and the wrist 0.3
    // away, cosA = 0.09 / 0.18 = 0.5, so the elbow lies 0.15 along the line to the wrist and about
    // 0.26 out to the side.
    const float cosA = std::clamp((l1 * l1 + len * len - l2 * l2) / (2 * l1 * len), -1.0f, 1.0f);
    // Only the part of the hint across the arm counts. A hint along the arm leaves nothing to
    // normalise, and straight down is taken instead.
    Vec3 pole = elbowHint - glm::dot(elbowHint, dir) * dir;
    pole = glm::length(pole) > 1e-4f ? glm::normalize(pole) : Vec3(0, -1, 0);
    const Vec3 elbow = s + dir * (l1 * cosA) + pole * (l1 * std::sqrt(1 - cosA * cosA));
    // The order matters: each call converts against its parent's rotation as it stands, so upper
    // arm, forearm and palm must follow in turn.
    Point(upper, elbow - s);
    Point(lower, s + dir * len - elbow);
    SetWorld(palm, hand);
}

// Gives the rotation that sends a hand's -Y along `dir` and its +Z as near to `up` as a right
// angle to `dir` allows. `dir` must not be zero. For dir (0, 0, 1) and up (0, 1, 0) the hand's y
// goes to (0, 0, -1), its z to (0, 1, 0) and its x stays (1, 0, 0). An `up` along `dir` falls back
// to +Z.
Quat Grip(Vec3 dir, Vec3 up) {
    const Vec3 d = glm::normalize(dir);
    Vec3 u = up - glm::dot(up, d) * d;
    u = glm::length(u) > 1e-4f ? glm::normalize(u) : Vec3(0, 0, 1);
    // Columns: where the hand's own x, y and z axes go.
    const Vec3 y = -d, z = u, x = glm::cross(y, z);
    glm::mat3 m;
    m[0] = x;
    m[1] = y;
    m[2] = z;
    return glm::normalize(glm::quat_cast(m));
}

}  // namespace rig

// --- looks --------------------------------------------------------------------------------------

namespace {

// The strides in LookOf depend on these tables' lengths. Skins are picked at v * 3 + 1, which
// visits all five entries; with a sixth entry it would only ever hit indices 1 and 4. Adding or
// moving entries also changes the looks of existing variants.
constexpr Color32 Skins[] = {{241, 194, 160, 255}, {224, 172, 130, 255}, {198, 134, 86, 255}, {141, 85, 54, 255}, {96, 60, 40, 255}};
constexpr Color32 Hairs[] = {{40, 30, 25, 255}, {92, 60, 32, 255}, {22, 22, 22, 255}, {160, 120, 64, 255}, {120, 118, 112, 255}};
constexpr Color32 CivilianShirts[] = {{196, 42, 40, 255},  {236, 204, 56, 255},  {238, 238, 232, 255}, {116, 168, 224, 255},
                                      {234, 122, 40, 255}, {132, 72, 164, 255},  {40, 150, 140, 255},  {222, 120, 152, 255}};
constexpr Color32 CivilianTrousers[] = {{48, 68, 120, 255}, {170, 150, 102, 255}, {36, 36, 42, 255}, {112, 112, 118, 255}, {98, 66, 44, 255}};

constexpr Color32 UndeadSkins[] = {{150, 164, 128, 255}, {134, 146, 124, 255}, {168, 170, 140, 255}, {120, 132, 108, 255}};

/// A colour gone dull with dirt and weather.
Color32 Faded(Color32 c) {
    // Squeezes 0..255 into 60..174, lifting darks as well as dulling brights, so the cast cannot
    // overflow. A red of 196 becomes 148.
    auto f = [](uint8_t v) { return static_cast<uint8_t>(v * 0.45f + 60); };
    return {f(c.r), f(c.g), f(c.b), c.a};
}

// Wraps any index into the table, negative ones too: C++'s % keeps the sign, so -1 in a table of
// five gives -1, then 4 after adding the length. The last % brings non-negative results back into
// range.
template <class T, size_t N>
const T& Pick(const T (&table)[N], int i) {
    return table[static_cast<size_t>(((i % static_cast<int>(N)) + static_cast<int>(N)) % static_cast<int>(N))];
}

}  // namespace

// The same role and variant must give the same Look every time, because the mesh cache is keyed on
// them. Skin and hair are picked first, and a role then overwrites what its clothes dictate;
// Soldier and Guard, for instance, keep the variant's skin.
Look LookOf(const HumanoidDef& def) {
    const int v = def.variant;
    Look l;
    l.skin = Pick(Skins, v * 3 + 1);
    l.hair = Pick(Hairs, v * 2 + 1);
    l.shoes = {40, 34, 30, 255};
    switch (def.role) {
        case Role::Terrorist:
            l.shirt = l.sleeves = {30, 30, 33, 255};
            l.trousers = {54, 54, 60, 255};
            l.hair = {18, 18, 20, 255};  // the balaclava
            l.accent = {176, 28, 30, 255};
            l.shoes = {20, 20, 20, 255};
            break;
        case Role::Soldier:
            l.shirt = l.sleeves = {88, 98, 56, 255};
            l.trousers = {78, 86, 50, 255};
            l.accent = {60, 68, 38, 255};
            l.shoes = {24, 22, 20, 255};
            break;
        case Role::Guard:
            l.shirt = l.sleeves = {34, 46, 92, 255};
            l.trousers = {26, 30, 58, 255};
            l.accent = {226, 190, 60, 255};
            l.shoes = {20, 20, 22, 255};
            break;
        case Role::Civilian:
            // Shirts repeat every 8 variants and skins every 5, so 40 variants in a row give
            // different pairs of the two. Sleeves copy the shirt or skin chosen so far and must be
            // set after both.
            l.shirt = Pick(CivilianShirts, v);
            l.sleeves = (v % 3 == 0) ? l.shirt : l.skin;  // one in three wears long sleeves
            l.trousers = Pick(CivilianTrousers, v * 7 + 2);
            l.accent = l.shirt;
            break;
        case Role::GreenShirt:
            l.shirt = {44, 196, 64, 255};
            l.sleeves = l.skin;
            l.trousers = {48, 68, 120, 255};
            l.accent = l.shirt;
            break;
        case Role::Agent:
            l.shirt = l.sleeves = {38, 40, 46, 255};
            l.trousers = {34, 36, 42, 255};
            l.accent = {20, 20, 24, 255};
            l.shoes = {18, 18, 18, 255};
            break;
        case Role::Undead:
            // What was once a passer-by's clothes, faded, torn and bloodied; the skin gone grey-green.
            l.skin = Pick(UndeadSkins, v);
            l.hair = Pick(Hairs, v * 3);
            l.shirt = Faded(Pick(CivilianShirts, v * 3 + 1));
            // Reads the skin and shirt set just above, so even variants get the grey-green arms
            // and not the living skin picked at the top.
            l.sleeves = (v % 2 == 0) ? l.skin : l.shirt;  // sleeves torn off
            l.trousers = Faded(Pick(CivilianTrousers, v + 1));
            l.accent = {110, 18, 16, 255};  // the blood
            l.shoes = {46, 40, 34, 255};
            break;
        case Role::UndeadBoss:
            l.skin = {118, 96, 112, 255};
            l.hair = {30, 26, 28, 255};
            l.shirt = l.skin;  // bare to the waist
            l.sleeves = l.skin;
            l.trousers = {52, 46, 40, 255};
            l.accent = {220, 30, 24, 255};  // the eyes, the wounds
            l.shoes = {30, 26, 24, 255};
            break;
        case Role::Boss:
            l.shirt = l.sleeves = {228, 218, 188, 255};
            l.trousers = {222, 212, 182, 255};
            l.accent = {124, 22, 32, 255};
            l.shoes = {92, 58, 34, 255};
            l.hair = {24, 22, 22, 255};
            break;
    }
    return l;
}

// --- the body's pieces ----------------------------------------------------------------------------

namespace parts {

namespace {
constexpr Color32 White{240, 240, 236, 255};
constexpr Color32 Black{18, 18, 20, 255};
constexpr Color32 Gunmetal{44, 45, 48, 255};

// Expects a factor from 0 to 1; a larger one could push a channel past 255, which the cast cannot
// hold. Alpha is kept.
Color32 Darker(Color32 c, float f) {
    return {static_cast<uint8_t>(c.r * f), static_cast<uint8_t>(c.g * f), static_cast<uint8_t>(c.b * f), c.a};
}
}  // namespace

// Shapes are placed relative to the joint, with limbs hanging down -Y, so turning the joint swings
// the piece about its upper end. Only role and variant may be read from `def`: SharedPieceMesh
// caches by those, and a piece depending on another field would be handed to characters it does
// not fit. `j` must be a valid index into the bone table.
Mesh PieceMesh(int j, const HumanoidDef& def) {
    const Look l = LookOf(def);
    const bool gloves = def.role == Role::Soldier;
    Mesh m;
    switch (j) {
        case rig::Hips:
            Append(m, Box({0.32f, 0.17f, 0.2f}, l.trousers), {0, -0.02f, 0});
            // Slightly wider and deeper than the hips, so the belt stands 0.005 proud on each side
            // instead of sharing their faces.
            Append(m, Box({0.33f, 0.04f, 0.21f}, Darker(l.trousers, 0.5f)), {0, 0.055f, 0});
            break;
        case rig::Spine:
            Append(m, Box({0.3f, 0.24f, 0.19f}, l.shirt), {0, 0.12f, 0});
            Append(m, Box({0.38f, 0.24f, 0.22f}, l.shirt), {0, 0.35f, 0});
            Append(m, Box({0.42f, 0.06f, 0.2f}, l.shirt), {0, 0.47f, 0});
            if (def.role == Role::Boss || def.role == Role::Agent) {
                // Decorations are layered by depth. The chest's front is at z = 0.11, this panel's
                // at 0.117 and the tie's at 0.124; a part set flush with the one behind it would
                // flicker or vanish.
                Append(m, Box({0.09f, 0.26f, 0.01f}, White), {0, 0.34f, 0.112f});
                Append(m, Box({0.04f, 0.24f, 0.012f}, l.accent), {0, 0.33f, 0.118f});
            } else if (def.role == Role::Terrorist) {
                Append(m, Box({0.24f, 0.07f, 0.25f}, l.accent), {0, 0.5f, 0});
                Append(m, Box({0.12f, 0.16f, 0.02f}, l.accent), {0.06f, 0.4f, 0.115f});
            } else if (def.role == Role::Soldier) {
                Append(m, Box({0.32f, 0.12f, 0.04f}, l.accent), {0, 0.28f, 0.12f});
                Append(m, Box({0.3f, 0.22f, 0.03f}, l.accent), {0, 0.33f, -0.12f});
            } else if (def.role == Role::Guard) {
                Append(m, Box({0.04f, 0.05f, 0.012f}, l.accent), {0.1f, 0.4f, 0.114f});
                Append(m, Box({0.34f, 0.05f, 0.2f}, Darker(l.shirt, 0.6f)), {0, 0.02f, 0});
            } else if (def.role == Role::Undead) {
                // Blood down the front, a rip showing the grey skin beneath.
                Append(m, Box({0.16f, 0.2f, 0.012f}, l.accent), {0.05f, 0.36f, 0.114f});
                // Set further back than the blood because it lies on the shallower lower torso,
                // whose front is at z = 0.095.
                Append(m, Box({0.1f, 0.12f, 0.012f}, l.skin), {-0.09f, 0.18f, 0.1f});
                Append(m, Box({0.14f, 0.1f, 0.012f}, Darker(l.accent, 0.8f)), {-0.04f, 0.44f, -0.114f});
            } else if (def.role == Role::UndeadBoss) {
                // A hulk: a broad bare chest, dark bruises and open wounds.
                Append(m, Box({0.5f, 0.3f, 0.27f}, l.skin), {0, 0.36f, 0.01f});
                Append(m, Box({0.2f, 0.1f, 0.014f}, l.accent), {0.08f, 0.38f, 0.142f});
                Append(m, Box({0.12f, 0.16f, 0.014f}, Darker(l.skin, 0.6f)), {-0.12f, 0.24f, 0.142f});
                Append(m, Box({0.3f, 0.08f, 0.014f}, Darker(l.accent, 0.7f)), {0, 0.16f, -0.105f});
            }
            break;
        case rig::Head: {
            Append(m, Cylinder(0.05f, 0.1f, 6, l.skin), {0, 0.04f, 0});
            // The balaclava is simply a head in the hair colour; the skin-coloured eye slit is
            // laid over it further down.
            const Color32 face = def.role == Role::Terrorist ? l.hair : l.skin;
            Append(m, Sphere(0.11f, 5, 8, face), {0, 0.17f, 0});
            Append(m, Box({0.03f, 0.05f, 0.04f}, Darker(face, 0.9f)), {0, 0.16f, 0.11f});
            switch (def.role) {
                case Role::Terrorist:
                    Append(m, Box({0.16f, 0.035f, 0.02f}, l.skin), {0, 0.19f, 0.1f});  // the eye slit
                    break;
                case Role::Soldier:
                    Append(m, Box({0.25f, 0.1f, 0.26f}, l.accent), {0, 0.27f, 0});
                    Append(m, Box({0.27f, 0.025f, 0.28f}, Darker(l.accent, 0.8f)), {0, 0.225f, 0});
                    break;
                case Role::Undead:
                case Role::UndeadBoss:
                    // Patchy hair, sunken dark eyes (the boss's burn red), a slack jaw.
                    Append(m, Box({0.17f, 0.05f, 0.18f}, l.hair), {0.02f, 0.26f, -0.02f});
                    Append(m, Box({0.15f, 0.035f, 0.02f}, def.role == Role::UndeadBoss ? l.accent : Black), {0, 0.19f, 0.1f});
                    Append(m, Box({0.08f, 0.03f, 0.02f}, {70, 20, 20, 255}), {0, 0.1f, 0.09f});
                    break;
                case Role::Guard:
                    Append(m, Cylinder(0.12f, 0.07f, 8, l.shirt), {0, 0.265f, 0});
                    Append(m, Box({0.15f, 0.015f, 0.08f}, Black), {0, 0.235f, 0.12f});
                    Append(m, Box({0.03f, 0.03f, 0.01f}, l.accent), {0, 0.27f, 0.12f});
                    break;
                // Bareheaded roles come here, and so would a new role without a case of its own.
                // Those with headgear get no hair at all.
                default:
                    Append(m, Box({0.21f, 0.06f, 0.22f}, l.hair), {0, 0.255f, -0.005f});
                    Append(m, Box({0.21f, 0.13f, 0.06f}, l.hair), {0, 0.2f, -0.085f});
                    if (def.role == Role::Boss || def.role == Role::Agent)
                        Append(m, Box({0.17f, 0.035f, 0.02f}, Black), {0, 0.19f, 0.105f});  // dark glasses
                    break;
            }
            break;
        }
        case rig::UArmL:
        case rig::UArmR:
            Append(m, Capsule(def.role == Role::UndeadBoss ? 0.085f : 0.055f, 0.32f, 6, l.shirt), {0, -0.14f, 0});
            break;
        case rig::LArmL:
        case rig::LArmR:
            // The forearm alone uses the sleeve colour, while the upper arm uses the shirt's, so
            // setting sleeves to the skin colour makes short sleeves.
            Append(m, Capsule(0.045f, 0.29f, 6, l.sleeves), {0, -0.12f, 0});
            break;
        case rig::HandL:
        case rig::HandR:
            Append(m, Box({0.07f, 0.1f, 0.045f}, gloves ? Black : l.skin), {0, -0.05f, 0});
            break;
        case rig::ULegL:
        case rig::ULegR:
            Append(m, Capsule(0.075f, 0.47f, 6, l.trousers), {0, -0.2f, 0});
            break;
        case rig::LLegL:
        case rig::LLegR:
            Append(m, Capsule(0.062f, 0.45f, 6, l.trousers), {0, -0.2f, 0});
            break;
        case rig::FootL:
        case rig::FootR:
            Append(m, Box({0.1f, 0.08f, 0.25f}, l.shoes), {0, -0.005f, 0.05f});
            break;
        default:
            break;
    }
    m.name = std::string(rig::Bones[j].name);
    return m;
}

Mesh ItemMesh(HeldItem item) {
    Mesh m;
    m.name = "heldItem";
    switch (item) {
        case HeldItem::Rifle:
            // In the item's own axes: +Z along the barrel, +Y its top; the hand holds the grip.
            Append(m, Box({0.05f, 0.09f, 0.42f}, Gunmetal), {0, 0.04f, 0.06f});
            // Starts exactly where the body ends: 0.48 - 0.21 = 0.27 = 0.06 + 0.21. Changing one
            // length alone opens a gap or an overlap.
            Append(m, Box({0.026f, 0.026f, 0.42f}, Black), {0, 0.06f, 0.48f});
            Append(m, Box({0.04f, 0.15f, 0.06f}, Black), {0, -0.07f, 0.14f});
            Append(m, Box({0.045f, 0.09f, 0.26f}, Gunmetal), {0, 0.02f, -0.27f});
            Append(m, Box({0.035f, 0.09f, 0.045f}, Black), {0, -0.03f, 0});
            Append(m, Box({0.03f, 0.04f, 0.1f}, Black), {0, 0.11f, 0.05f});
            break;
        case HeldItem::Phone:
            // Silver, so that it shows against a dark sleeve and a dark face.
            Append(m, Box({0.06f, 0.12f, 0.016f}, {206, 208, 212, 255}), {0, -0.04f, 0.03f});
            Append(m, Box({0.048f, 0.09f, 0.004f}, {70, 120, 190, 255}), {0, -0.04f, 0.04f});
            break;
        case HeldItem::Detonator:
            Append(m, Box({0.06f, 0.1f, 0.045f}, {214, 184, 40, 255}), {0, -0.05f, 0.03f});
            Append(m, Box({0.03f, 0.02f, 0.03f}, {210, 20, 20, 255}), {0, -0.105f, 0.03f});
            Append(m, Cylinder(0.005f, 0.14f, 4, Black), {0.02f, 0.05f, 0.03f});
            break;
        case HeldItem::Revolver:
            // Nickel-plated and a little large, so a thug's gun reads through the scope.
            Append(m, Box({0.04f, 0.05f, 0.2f}, {196, 198, 204, 255}), {0, 0.05f, 0.13f});
            // The quarter turn about X lays the upright cylinder along the barrel.
            Append(m, Cylinder(0.032f, 0.06f, 8, {160, 162, 168, 255}), {0, 0.045f, 0.03f}, fs::Euler(90, 0, 0));
            Append(m, Box({0.035f, 0.11f, 0.05f}, {92, 62, 40, 255}), {0, -0.03f, -0.01f});
            break;
        case HeldItem::None:
            break;
    }
    return m;
}

// Builds a piece on first request and keeps it for the rest of the program. The lock is held while
// building, so two threads asking for the same piece cannot make it twice. The mesh is shared by
// all characters with this key, so changing it through one changes them all.
fs::MeshRef SharedPieceMesh(int j, const HumanoidDef& def) {
    static std::mutex mutex;
    static std::map<std::tuple<int, Role, int>, fs::MeshRef> made;
    const std::lock_guard lock(mutex);
    fs::MeshRef& m = made[{j, def.role, def.variant}];
    if (!m) m = Share(PieceMesh(j, def));
    return m;
}

fs::MeshRef SharedItemMesh(HeldItem item) {
    static std::mutex mutex;
    static std::map<HeldItem, fs::MeshRef> made;
    const std::lock_guard lock(mutex);
    fs::MeshRef& m = made[item];
    if (!m) m = Share(ItemMesh(item));
    return m;
}

// Depends on the joint alone, so every role has the same hit shapes whatever its mesh looks like.
// Joints without a case get a default definition with no tag; HasCollider must go on excluding
// them.
fs::ColliderDef PieceCollider(int j, const char* tag) {
    fs::ColliderDef d;
    d.tag = tag;
    switch (j) {
        case rig::Hips: d.shape = fs::Box{{0.34f, 0.22f, 0.22f}}, d.center = {0, -0.02f, 0}; break;
        case rig::Spine: d.shape = fs::Box{{0.4f, 0.5f, 0.24f}}, d.center = {0, 0.25f, 0}; break;
        case rig::Head: d.shape = fs::Sphere{0.125f}, d.center = {0, 0.17f, 0}; break;
        case rig::UArmL:
        case rig::UArmR: d.shape = fs::Capsule{0.06f, 0.34f}, d.center = {0, -0.145f, 0}; break;
        case rig::LArmL:
        // Longer and set lower than the drawn forearm (0.38 at -0.17 against 0.29 at -0.12),
        // reaching further towards the hand, which has no collider. The shin does the same towards
        // the foot.
        case rig::LArmR: d.shape = fs::Capsule{0.05f, 0.38f}, d.center = {0, -0.17f, 0}; break;
        case rig::ULegL:
        case rig::ULegR: d.shape = fs::Capsule{0.08f, 0.5f}, d.center = {0, -0.2f, 0}; break;
        case rig::LLegL:
        case rig::LLegR: d.shape = fs::Capsule{0.065f, 0.52f}, d.center = {0, -0.23f, 0}; break;
        default: return {};
    }
    return d;
}

bool HasCollider(int j) {
    return j != rig::HandL && j != rig::HandR && j != rig::FootL && j != rig::FootR;
}

// One material serves every body and held item, since the colours are in the meshes; a change to
// it shows on all characters.
const fs::MaterialRef& BodyMaterial() {
    static const fs::MaterialRef m = [] {
        auto mat = std::make_shared<fs::Material>();
        mat->name = "humanoid";
        return mat;
    }();
    return m;
}

}  // namespace parts

// --- the body -------------------------------------------------------------------------------------

fs::Object& BuildHumanoid(fs::Scene& scene, const HumanoidDef& def, fs::Object* parent) {
    // The root carries no mesh. The hips are its child, so moving the character and moving its
    // hips in a clip stay separate.
    fs::Object& root = scene.Create(def.name, parent);
    std::array<fs::Object*, rig::Count> joints{};
    // Parents must come before their children in the bone table, because joints[b.parent] is read
    // here and is still null until that parent has been made.
    for (int j = 0; j < rig::Count; ++j) {
        const rig::Bone& b = rig::Bones[j];
        fs::Object& o = scene.Create(b.name, b.parent < 0 ? &root : joints[b.parent]);
        o.SetLocalPosition(b.offset);
        o.Add<fs::MeshRenderer>(parts::SharedPieceMesh(j, def), parts::BodyMaterial());
        if (def.colliders && parts::HasCollider(j)) {
            // The pedestrian flag wins over the joint: a pedestrian's head is tagged "pedestrian",
            // not "head".
            const char* tag = def.pedestrian ? "pedestrian" : (j == rig::Head ? "head" : "body");
            o.Add<fs::Collider>(parts::PieceCollider(j, tag));
            // Kinematic, so the bodies follow the animated joints instead of falling under
            // gravity.
            o.Add<fs::RigidBody>(fs::RigidBodyDef{.type = fs::BodyType::Kinematic});
        }
        joints[j] = &o;
    }
    // Comes after the loop because the right hand must exist. As the hand's child the item follows
    // every clip, and the -0.08 puts its origin inside the palm, which spans 0 to -0.1.
    if (def.item != HeldItem::None) {
        fs::Object& item = scene.Create(HeldItemName, joints[rig::HandR]);
        item.SetLocalPosition({0, -0.08f, 0});
        item.SetLocalRotation(rig::HeldItemTurn());
        item.Add<fs::MeshRenderer>(parts::SharedItemMesh(def.item), parts::BodyMaterial());
    }
    fs::Animation& anim = root.Add<fs::Animation>();
    for (const fs::AnimationClipRef& c : HumanoidClips()) anim.AddClip(c);
    anim.playAutomatically = def.startClip;
    return root;
}

}  // namespace content

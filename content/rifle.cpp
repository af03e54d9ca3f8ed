#include "content/rifle.h"

#include <array>
#include <cmath>

#include "content/shapes.h"
#include "platform/render/components.h"

namespace content {

namespace {

using fs::Color32;
using fs::Vec3;

enum class Stock { Solid, Skeleton, Folding, Thumbhole, Straight, Wood, Bullpup };
enum class Guard { Block, Tube, Ribbed, Rail, Wood };
enum class Magazine { Box, Long, Curved, Behind, BehindAndSpare };
enum class Brake { Box, Slotted, Reducer, FlashHider, Suppressor, Slim };

/// One rifle's make-up: what a player tells it apart by at a glance.
struct Model {
    Color32 body, stock, scope;
    Stock stockKind;
    Guard guard;
    float guardLength;  // the handguard ahead of the receiver, units
    Magazine magazine;
    float barrel;       // the bare barrel ahead of the handguard, units
    float bore;         // the barrel's radius
    Brake brake;
    float scopeLength;
    float bell;         // the objective's radius
    float scopeHeight;  // the scope's axis above the bore line
    float scopeSide;    // + right: a scope mounted to one side
    bool bipod;
    bool carryHandle;
};

constexpr Color32 Steel{26, 26, 28, 255};
constexpr Color32 Black{18, 18, 20, 255};
constexpr Color32 Glass{40, 70, 96, 255};

/// The nine rifles, by their number in the armory.
constexpr std::array<Model, RifleModelCount> Models{{
    // 1 XM-109: black, a heavy barrel with a square brake, a full stock with a cheek rest, bipod.
    {{38, 38, 40, 255}, {30, 30, 32, 255}, {24, 24, 26, 255}, Stock::Solid, Guard::Block, 0.36f, Magazine::Box, 0.36f,
     0.019f, Brake::Box, 0.34f, 0.03f, 0.08f, 0, true, false},
    // 2 TAC-330: tan, an open skeleton stock, a slim fluted barrel, a ribbed handguard, no bipod.
    {{176, 152, 112, 255}, {150, 128, 92, 255}, {40, 38, 34, 255}, Stock::Skeleton, Guard::Ribbed, 0.3f, Magazine::Box,
     0.46f, 0.011f, Brake::Slim, 0.3f, 0.026f, 0.075f, 0, false, false},
    // 3 XM-200: olive, the long round handguard, a folding stock, a big slotted brake, a long scope.
    {{82, 92, 58, 255}, {70, 78, 50, 255}, {30, 32, 28, 255}, Stock::Folding, Guard::Tube, 0.52f, Magazine::Box, 0.34f,
     0.014f, Brake::Slotted, 0.42f, 0.038f, 0.09f, 0, true, false},
    // 4 AMR-2: grey, a bullpup (magazine behind the grip), a carrying handle, a huge brake, bipod.
    {{96, 98, 102, 255}, {60, 62, 66, 255}, {28, 28, 30, 255}, Stock::Bullpup, Guard::Block, 0.3f, Magazine::Behind,
     0.48f, 0.02f, Brake::Box, 0.3f, 0.032f, 0.15f, 0, true, true},
    // 5 DMR-25: blue steel, a straight stock, a long magazine, a rail, a flash hider, a short scope.
    {{52, 60, 74, 255}, {40, 46, 58, 255}, {24, 26, 30, 255}, Stock::Straight, Guard::Rail, 0.3f, Magazine::Long, 0.26f,
     0.012f, Brake::FlashHider, 0.24f, 0.024f, 0.085f, 0, false, false},
    // 6 M-25: desert and brown, a long wooden stock to the muzzle, a curved magazine, a high scope.
    {{190, 166, 120, 255}, {122, 92, 58, 255}, {48, 42, 34, 255}, Stock::Wood, Guard::Wood, 0.42f, Magazine::Curved,
     0.22f, 0.012f, Brake::FlashHider, 0.32f, 0.028f, 0.11f, 0, false, false},
    // 7 DSR-50: black and walnut, a bullpup with a spare magazine ahead of the grip, a recoil reducer.
    {{44, 44, 46, 255}, {116, 70, 38, 255}, {30, 30, 30, 255}, Stock::Bullpup, Guard::Ribbed, 0.26f,
     Magazine::BehindAndSpare, 0.36f, 0.016f, Brake::Reducer, 0.36f, 0.032f, 0.1f, 0, true, false},
    // 8 SAKO-TRG: arctic white, a folding stock with a raised cheek piece, a long suppressor, bipod.
    {{214, 216, 218, 255}, {190, 192, 196, 255}, {60, 62, 66, 255}, Stock::Folding, Guard::Rail, 0.32f, Magazine::Box,
     0.26f, 0.013f, Brake::Suppressor, 0.34f, 0.03f, 0.085f, 0, true, false},
    // 9 DRAGONOV: gilded wood, the open thumbhole stock, a long thin barrel, a curved magazine and a
    // short scope mounted on the left.
    {{40, 40, 42, 255}, {150, 120, 40, 255}, {140, 110, 36, 255}, Stock::Thumbhole, Guard::Wood, 0.34f,
     Magazine::Curved, 0.42f, 0.01f, Brake::Slotted, 0.22f, 0.024f, 0.085f, -0.045f, false, false},
}};

const Model& ModelOf(int n) { return Models[static_cast<size_t>((n >= 1 && n <= RifleModelCount) ? n - 1 : 0)]; }

const fs::Quat AlongZ = fs::Euler(90, 0, 0);  // turns a shape made along +Y to lie along +Z


/// Where the parts meet: the receiver's ends and the bore line, in the gun's own units.
struct Frame {
    float receiverBack, receiverFront;  // z
    float muzzle;                       // z of the barrel's end, brake not included
    float brakeLength;
    float boreY = 0.025f;
};

Frame FrameOf(const Model& m) {
    Frame f;
    const bool bullpup = m.stockKind == Stock::Bullpup;
    f.receiverBack = bullpup ? -0.42f : -0.13f;
    f.receiverFront = bullpup ? 0.12f : 0.23f;
    f.muzzle = f.receiverFront + m.guardLength + m.barrel;
    switch (m.brake) {
        case Brake::Box: f.brakeLength = 0.1f; break;
        case Brake::Slotted: f.brakeLength = 0.11f; break;
        case Brake::Reducer: f.brakeLength = 0.13f; break;
        case Brake::FlashHider: f.brakeLength = 0.06f; break;
        case Brake::Suppressor: f.brakeLength = 0.24f; break;
        case Brake::Slim: f.brakeLength = 0.05f; break;
    }
    return f;
}

void AddStock(Mesh& g, const Model& m, const Frame& f) {
    const Color32 s = m.stock, pad = Black;
    switch (m.stockKind) {
        case Stock::Solid:
            // A deep stock with a cheek rest on its comb and a thick pad.
            Append(g, Box({0.05f, 0.13f, 0.32f}, s), {0, -0.015f, f.receiverBack - 0.17f});
            Append(g, Box({0.046f, 0.045f, 0.2f}, Shade(s, 1.25f)), {0, 0.07f, f.receiverBack - 0.16f});
            Append(g, Box({0.056f, 0.15f, 0.025f}, pad), {0, -0.015f, f.receiverBack - 0.34f});
            break;
        case Stock::Skeleton: {
            // An open frame: top and bottom bars, an upright at the back and the butt plate.
            const float back = f.receiverBack - 0.34f;
            Append(g, Box({0.034f, 0.03f, 0.34f}, s), {0, 0.04f, f.receiverBack - 0.17f});
            Append(g, Box({0.034f, 0.03f, 0.3f}, s), {0, -0.08f, f.receiverBack - 0.19f}, fs::Euler(-8, 0, 0));
            Append(g, Box({0.034f, 0.15f, 0.04f}, s), {0, -0.02f, back + 0.03f});
            Append(g, Box({0.05f, 0.16f, 0.02f}, pad), {0, -0.02f, back});
            break;
        }
        case Stock::Folding: {
            // A thin folding frame, a tall butt plate and a cheek piece raised on a post.
            const float back = f.receiverBack - 0.36f;
            Append(g, Box({0.03f, 0.025f, 0.36f}, s), {0, 0.02f, f.receiverBack - 0.18f});
            Append(g, Box({0.03f, 0.025f, 0.32f}, s), {0, -0.07f, f.receiverBack - 0.2f});
            Append(g, Box({0.05f, 0.19f, 0.03f}, pad), {0, -0.03f, back});
            Append(g, Box({0.014f, 0.05f, 0.014f}, Steel), {0, 0.05f, back + 0.12f});
            Append(g, Box({0.044f, 0.03f, 0.16f}, Shade(s, 1.2f)), {0, 0.085f, back + 0.1f});
            Append(g, Box({0.02f, 0.06f, 0.02f}, Steel), {0, -0.12f, back + 0.04f});  // the monopod
            break;
        }
        case Stock::Thumbhole: {
            // The open wooden stock: a comb above a big hole, a slanted lower bar, a curved butt.
            const float back = f.receiverBack - 0.38f;
            Append(g, Box({0.04f, 0.04f, 0.36f}, s), {0, 0.045f, f.receiverBack - 0.18f});
            Append(g, Box({0.04f, 0.035f, 0.36f}, s), {0, -0.085f, f.receiverBack - 0.2f}, fs::Euler(-14, 0, 0));
            Append(g, Box({0.042f, 0.17f, 0.07f}, s), {0, -0.03f, back + 0.04f});
            Append(g, Box({0.036f, 0.1f, 0.03f}, s), {0, -0.045f, f.receiverBack - 0.03f}, fs::Euler(20, 0, 0));
            Append(g, Box({0.05f, 0.18f, 0.02f}, pad), {0, -0.03f, back});
            Append(g, Box({0.044f, 0.04f, 0.14f}, Shade(s, 0.8f)), {0, 0.075f, back + 0.1f});  // the cheek pad
            break;
        }
        case Stock::Straight: {
            // A buffer tube in line with the bore and an adjustable stock on it.
            Append(g, Cylinder(0.018f, 0.26f, 8, Steel), {0, 0.025f, f.receiverBack - 0.13f}, AlongZ);
            Append(g, Box({0.05f, 0.1f, 0.2f}, s), {0, 0.0f, f.receiverBack - 0.2f});
            Append(g, Box({0.046f, 0.03f, 0.14f}, Shade(s, 1.3f)), {0, 0.06f, f.receiverBack - 0.2f});
            Append(g, Box({0.054f, 0.13f, 0.02f}, pad), {0, -0.005f, f.receiverBack - 0.31f});
            break;
        }
        case Stock::Wood: {
            // One long wooden stock, from the butt under the receiver to the handguard.
            Append(g, Box({0.05f, 0.12f, 0.34f}, s), {0, -0.035f, f.receiverBack - 0.17f}, fs::Euler(-5, 0, 0));
            Append(g, Box({0.052f, 0.06f, 0.38f}, s), {0, -0.03f, 0.05f});
            Append(g, Box({0.054f, 0.14f, 0.02f}, Shade(s, 0.6f)), {0, -0.05f, f.receiverBack - 0.34f});
            break;
        }
        case Stock::Bullpup:
            // The receiver runs back to the shoulder; only a butt pad and a cheek riser are added.
            Append(g, Box({0.058f, 0.15f, 0.03f}, pad), {0, -0.01f, f.receiverBack - 0.015f});
            Append(g, Box({0.05f, 0.035f, 0.2f}, Shade(s, 1.2f)), {0, 0.075f, f.receiverBack + 0.12f});
            break;
    }
}

void AddReceiver(Mesh& g, const Model& m, const Frame& f) {
    const float len = f.receiverFront - f.receiverBack, mid = (f.receiverFront + f.receiverBack) / 2;
    if (m.stockKind == Stock::Bullpup) {
        // A long deep body that is also the stock, a grip forward under it, a trigger guard.
        Append(g, Box({0.066f, 0.12f, len}, m.stock), {0, -0.01f, mid});
        Append(g, Box({0.062f, 0.04f, len * 0.8f}, m.body), {0, 0.065f, mid + len * 0.05f});
    } else {
        Append(g, Box({0.06f, 0.08f, len}, m.body), {0, 0.02f, mid});
    }
    // The pistol grip and the trigger guard stay at the origin on every rifle.
    Append(g, Box({0.035f, 0.1f, 0.045f}, m.stock), {0, -0.075f, -0.05f}, fs::Euler(-15, 0, 0));
    Append(g, Box({0.01f, 0.03f, 0.07f}, Black), {0, -0.04f, 0.02f});
    // The scope's base: a rail along the top.
    Append(g, Box({0.03f, 0.012f, len * 0.9f}, Black), {m.scopeSide, 0.066f, mid});
}

void AddMagazine(Mesh& g, const Model& m) {
    const Color32 c = Black;
    switch (m.magazine) {
        case Magazine::Box: Append(g, Box({0.045f, 0.09f, 0.1f}, c), {0, -0.05f, 0.11f}); break;
        case Magazine::Long: Append(g, Box({0.04f, 0.19f, 0.075f}, c), {0, -0.1f, 0.12f}, fs::Euler(-8, 0, 0)); break;
        case Magazine::Curved:
            Append(g, Box({0.04f, 0.09f, 0.08f}, c), {0, -0.055f, 0.12f}, fs::Euler(-10, 0, 0));
            Append(g, Box({0.04f, 0.09f, 0.08f}, c), {0, -0.13f, 0.145f}, fs::Euler(-28, 0, 0));
            break;
        case Magazine::Behind: Append(g, Box({0.05f, 0.1f, 0.11f}, c), {0, -0.11f, -0.2f}); break;
        case Magazine::BehindAndSpare:
            Append(g, Box({0.05f, 0.08f, 0.1f}, c), {0, -0.1f, -0.2f});
            Append(g, Box({0.048f, 0.09f, 0.09f}, Shade(m.stock, 0.5f)), {0, -0.07f, 0.075f});
            break;
    }
}

void AddGuardAndBarrel(Mesh& g, const Model& m, const Frame& f) {
    const float start = f.receiverFront, mid = start + m.guardLength / 2;
    switch (m.guard) {
        case Guard::Block: Append(g, Box({0.064f, 0.07f, m.guardLength}, m.body), {0, 0.01f, mid}); break;
        case Guard::Tube: Append(g, Cylinder(0.038f, m.guardLength, 10, m.body), {0, 0.025f, mid}, AlongZ); break;
        case Guard::Ribbed:
            Append(g, Box({0.052f, 0.06f, m.guardLength}, m.body), {0, 0.015f, mid});
            for (int i = 0; i < 5; ++i)
                Append(g, Box({0.058f, 0.066f, 0.012f}, Shade(m.body, 0.7f)),
                       {0, 0.015f, start + m.guardLength * (0.15f + 0.17f * i)});
            break;
        case Guard::Rail:
            Append(g, Box({0.056f, 0.056f, m.guardLength}, m.body), {0, 0.02f, mid});
            for (float side : {-1.0f, 1.0f})
                Append(g, Box({0.01f, 0.018f, m.guardLength * 0.95f}, Black), {side * 0.032f, 0.02f, mid});
            Append(g, Box({0.018f, 0.01f, m.guardLength * 0.95f}, Black), {0, -0.012f, mid});
            break;
        case Guard::Wood:
            Append(g, Box({0.056f, 0.07f, m.guardLength}, m.stock), {0, 0.015f, mid});
            Append(g, Box({0.06f, 0.01f, m.guardLength * 0.9f}, Shade(m.stock, 0.7f)), {0, 0.045f, mid});
            break;
    }
    // The barrel runs from inside the handguard to the muzzle.
    const float from = start + m.guardLength * 0.4f, length = f.muzzle - from;
    Append(g, Cylinder(m.bore, length, 8, Steel), {0, f.boreY, from + length / 2}, AlongZ);
    if (m.carryHandle) {
        // An arch over the receiver's front, which the scope sits on.
        Append(g, Box({0.02f, 0.07f, 0.03f}, m.body), {0, 0.09f, start - 0.02f});
        Append(g, Box({0.02f, 0.07f, 0.03f}, m.body), {0, 0.09f, start - 0.3f});
        Append(g, Box({0.026f, 0.02f, 0.33f}, m.body), {0, 0.125f, start - 0.16f});
    }
    if (m.bipod) {
        // Two legs down and forward from under the handguard's front.
        const float z = start + m.guardLength - 0.05f;
        Append(g, Box({0.05f, 0.03f, 0.04f}, Steel), {0, -0.03f, z});
        for (float side : {-1.0f, 1.0f})
            Append(g, Cylinder(0.008f, 0.26f, 6, Steel), {side * 0.05f, -0.15f, z + 0.05f}, fs::Euler(-20, 0, side * 18));
    }
}

void AddBrake(Mesh& g, const Model& m, const Frame& f) {
    const float z = f.muzzle + f.brakeLength / 2, y = f.boreY;
    switch (m.brake) {
        case Brake::Box:
            // A square brake with ports along each side.
            Append(g, Box({m.bore * 3.4f, m.bore * 3.0f, f.brakeLength}, Steel), {0, y, z});
            for (float dz : {-0.025f, 0.01f, 0.04f})
                Append(g, Box({m.bore * 3.6f, m.bore * 1.6f, 0.012f}, Black), {0, y, z + dz});
            break;
        case Brake::Slotted:
            for (int i = 0; i < 4; ++i)
                Append(g, Cylinder(m.bore * (i % 2 ? 1.6f : 2.2f), f.brakeLength / 4, 10, Steel),
                       {0, y, f.muzzle + f.brakeLength * (0.125f + 0.25f * i)}, AlongZ);
            break;
        case Brake::Reducer: Append(g, Cylinder(0.03f, f.brakeLength, 12, Black), {0, y, z}, AlongZ); break;
        case Brake::FlashHider:
            Append(g, Cylinder(m.bore * 1.7f, f.brakeLength, 6, Black), {0, y, z}, AlongZ);
            break;
        case Brake::Suppressor:
            Append(g, Cylinder(0.027f, f.brakeLength, 12, Shade(m.scope, 0.8f)), {0, y, z}, AlongZ);
            Append(g, Cylinder(0.029f, 0.02f, 12, Black), {0, y, f.muzzle + 0.01f}, AlongZ);
            break;
        case Brake::Slim: Append(g, Cylinder(m.bore * 1.4f, f.brakeLength, 8, Black), {0, y, z}, AlongZ); break;
    }
}

/// The scope's rear end (z) for the eye point.
float ScopeRear(const Model& m) { return 0.06f - m.scopeLength / 2; }

void AddScope(Mesh& g, const Model& m, const Frame& f) {
    const float y = f.boreY + m.scopeHeight, x = m.scopeSide, centre = 0.06f;
    const float rear = ScopeRear(m), front = centre + m.scopeLength / 2;
    // Tube, objective bell, eyepiece, the lens's glint, two rings, two turrets.
    Append(g, Cylinder(0.02f, m.scopeLength, 10, m.scope), {x, y, centre}, AlongZ);
    Append(g, Cylinder(m.bell, 0.09f, 12, m.scope), {x, y, front}, AlongZ);
    Append(g, Cylinder(m.bell * 0.8f, 0.004f, 12, Glass), {x, y, front + 0.046f}, AlongZ);
    Append(g, Cylinder(0.027f, 0.07f, 10, m.scope), {x, y, rear}, AlongZ);
    const float ringDrop = (y - 0.066f) / 2;
    for (float z : {centre - m.scopeLength * 0.25f, centre + m.scopeLength * 0.3f})
        Append(g, Box({0.026f, y - 0.066f, 0.025f}, Black), {x, 0.066f + ringDrop, z});
    Append(g, Cylinder(0.013f, 0.03f, 8, m.scope), {x, y + 0.035f, centre});
    Append(g, Cylinder(0.013f, 0.03f, 8, m.scope), {x + 0.035f, y, centre}, fs::Euler(0, 0, 90));
    if (m.scopeSide != 0) {
        // A side mount: the bracket from the receiver's flank out to the scope.
        Append(g, Box({std::fabs(x) + 0.03f, 0.03f, 0.12f}, Black), {x / 2, y - 0.025f, centre});
    }
}

fs::Mesh GunMesh(const Model& m) {
    const Frame f = FrameOf(m);
    Mesh g;
    AddStock(g, m, f);
    AddReceiver(g, m, f);
    AddMagazine(g, m);
    AddGuardAndBarrel(g, m, f);
    AddBrake(g, m, f);
    AddScope(g, m, f);
    g.name = "sniperRifle";
    g.ComputeBounds();
    return g;
}

fs::Mesh BoltMesh(const Model& m) {
    Mesh b;
    Append(b, Cylinder(0.008f, 0.06f, 6, m.body), {0.03f, 0, 0}, fs::Euler(0, 0, 90));
    Append(b, Sphere(0.014f, 3, 6, {20, 20, 20, 255}), {0.062f, 0, 0});
    b.name = "bolt";
    b.ComputeBounds();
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

const RifleMeshes& SniperRifleMeshes(int model) {
    // Made once: the rifle list, the showroom and the mission each show several of them.
    static const std::array<RifleMeshes, RifleModelCount> meshes = [] {
        std::array<RifleMeshes, RifleModelCount> all;
        for (int n = 1; n <= RifleModelCount; ++n) {
            const Model& m = ModelOf(n);
            RifleMeshes& r = all[static_cast<size_t>(n - 1)];
            r.gun = Share(GunMesh(m));
            r.bolt = Share(BoltMesh(m));
            r.boltRest = BoltRest;
            const Frame f = FrameOf(m);
            r.scopePoint = {m.scopeSide, f.boreY + m.scopeHeight, ScopeRear(m) - 0.1f};
            r.muzzle = {0, f.boreY, f.muzzle + f.brakeLength + 0.02f};
        }
        return all;
    }();
    return meshes[static_cast<size_t>((model >= 1 && model <= RifleModelCount) ? model - 1 : 0)];
}

const std::vector<fs::AnimationClipRef>& SniperRifleClips() {
    static const std::vector<fs::AnimationClipRef> clips = {Idle(), Shoot(), Reload()};
    return clips;
}

fs::Object& BuildSniperRifle(fs::Scene& scene, const SniperRifleDef& def, fs::Object* parent) {
    const RifleMeshes& meshes = SniperRifleMeshes(def.model);
    auto material = std::make_shared<fs::Material>();
    material->name = "sniperRifle";
    fs::Object& root = scene.Create(def.name, parent);
    fs::Object& gun = scene.Create(rifle::Gun, &root);
    gun.Add<fs::MeshRenderer>(meshes.gun, material);
    fs::Object& bolt = scene.Create(rifle::Bolt, &gun);
    bolt.SetLocalPosition(meshes.boltRest);
    bolt.Add<fs::MeshRenderer>(meshes.bolt, material);
    fs::Object& eye = scene.Create(rifle::ScopePoint, &gun);
    eye.SetTag("scopepoint");
    eye.SetLocalPosition(meshes.scopePoint);
    fs::Object& muzzle = scene.Create(rifle::Muzzle, &gun);
    muzzle.SetLocalPosition(meshes.muzzle);
    if (def.animated) {
        fs::Animation& anim = root.Add<fs::Animation>();
        for (const fs::AnimationClipRef& c : SniperRifleClips()) anim.AddClip(c);
        anim.playAutomatically = "idle";
    }
    return root;
}

}  // namespace content

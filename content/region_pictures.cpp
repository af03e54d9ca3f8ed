#include "content/region_pictures.h"

#include <algorithm>
#include <cmath>

#include "content/painter.h"
#include "platform/core/math.h"

namespace content {
namespace {

using fs::Vec2;

/// Every region's picture is painted at one size.
class Canvas : public Painter {
public:
    static constexpr int W = 640, H = 360;
    Canvas() : Painter(W, H) {}
};

/// Dusk over the yard: tracks running to the hills, a locomotive with its lamp lit, signals.
void TrainYard(Canvas& p) {
    const int horizon = 236;
    p.Sky({0.10f, 0.10f, 0.22f}, {0.96f, 0.52f, 0.26f}, horizon);
    p.Glow({470, 226}, 40, {1.0f, 0.85f, 0.6f}, 0.8f);
    p.Ridge(horizon - 6, 16, 60, 1.3f, {0.36f, 0.24f, 0.33f});
    p.Ridge(horizon + 4, 10, 35, 0.2f, {0.20f, 0.15f, 0.22f});
    p.Box(0, horizon, Canvas::W, Canvas::H, {0.16f, 0.13f, 0.14f});
    // Tracks to a vanishing point on the horizon, sleepers closing up with distance.
    const Vec2 vanish{400, horizon + 2};
    const Rgb rail{0.75f, 0.62f, 0.52f}, sleeper{0.09f, 0.07f, 0.07f};
    for (float foot : {-260.0f, 40.0f, 330.0f, 600.0f}) {
        for (float k = 0.0f; k < 1.0f; k += 0.035f) {
            const float t = k * k;  // nearer sleepers are further apart
            const float y = Canvas::H - (Canvas::H - vanish.y) * t;
            const float half = 52 * (1 - t);
            const float cx = foot + (vanish.x - foot) * t;
            p.Line({cx - half * 1.3f, y}, {cx + half * 1.3f, y}, std::max(1.0f, 5 * (1 - t)), sleeper);
        }
        for (float side : {-1.0f, 1.0f}) p.Line({foot + side * 52, Canvas::H}, vanish, 2.5f, rail, 0.9f);
    }
    // The locomotive on the second track, nose to us, its lamp lit; a train of wagons behind it.
    const Rgb dark{0.05f, 0.05f, 0.07f};
    p.Box(250, 196, 330, 268, dark);
    p.Box(258, 186, 322, 198, dark);
    p.Box(262, 206, 318, 222, {0.95f, 0.7f, 0.35f}, 0.55f);
    p.Glow({290, 252}, 10, {1.0f, 0.92f, 0.7f}, 1.0f);
    p.Disc({290, 252}, 5, {1.0f, 0.97f, 0.85f});
    p.Box(330, 214, 385, 250, {0.09f, 0.08f, 0.1f});
    p.Box(385, 222, 420, 244, {0.11f, 0.09f, 0.12f});
    // A signal with its red lamp, poles of the line, the water tower.
    p.Box(176, 150, 181, 300, dark);
    p.Box(168, 132, 190, 170, dark);
    p.Disc({179, 142}, 5, {1.0f, 0.15f, 0.1f});
    p.Glow({179, 142}, 8, {1.0f, 0.2f, 0.1f}, 0.6f);
    for (float x : {60.0f, 520.0f, 600.0f}) p.Box(x, 140, x + 5, 290, dark);
    p.Line({0, 150}, {640, 146}, 1.2f, dark, 0.8f);
    p.Box(520, 170, 580, 205, dark);
    p.Triangle({514, 172}, {586, 172}, {550, 150}, dark);
    for (float x : {526.0f, 570.0f}) p.Box(x, 205, x + 4, 250, dark);
}

/// The ship at its berth by night: its containers, its bridge lit, a crane over it.
void Ship(Canvas& p) {
    const int horizon = 230;
    p.Sky({0.02f, 0.03f, 0.09f}, {0.10f, 0.18f, 0.32f}, horizon);
    Dice dice{77};
    for (int i = 0; i < 90; ++i) p.Disc({dice.Range(0, 640), dice.Range(0, 180)}, dice.Range(0.4f, 1.1f), {1, 1, 0.9f}, dice.Range(0.3f, 0.9f));
    p.Disc({110, 70}, 20, {0.95f, 0.94f, 0.85f});
    p.Box(0, horizon, Canvas::W, Canvas::H, {0.03f, 0.09f, 0.13f});
    for (int i = 0; i < 120; ++i) {
        const float y = dice.Range(horizon + 4, 360), x = dice.Range(0, 640);
        p.Line({x, y}, {x + dice.Range(8, 30), y}, 1, {0.5f, 0.7f, 0.8f}, 0.25f);
    }
    const Rgb hull{0.05f, 0.05f, 0.08f};
    p.Triangle({80, 222}, {600, 222}, {560, 270}, hull);
    p.Triangle({80, 222}, {560, 270}, {130, 270}, hull);
    p.Box(80, 214, 600, 224, {0.45f, 0.1f, 0.1f});
    const Rgb boxes[] = {{0.45f, 0.16f, 0.12f}, {0.14f, 0.25f, 0.42f}, {0.2f, 0.35f, 0.22f}, {0.5f, 0.32f, 0.12f}};
    for (int col = 0; col < 10; ++col)
        for (int row = 0; row < 3 - (col % 4 == 3 ? 1 : 0); ++row)
            p.Box(150 + col * 34, 196 - row * 16, 182 + col * 34, 212 - row * 16, boxes[(col * 3 + row) % 4], 0.9f);
    p.Box(520, 150, 570, 214, hull);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) p.Box(526 + c * 11, 158 + r * 12, 532 + c * 11, 164 + r * 12, {1, 0.85f, 0.5f}, 0.8f);
    p.Box(100, 90, 108, 222, hull);
    p.Line({104, 96}, {330, 120}, 5, hull);
    p.Line({250, 112}, {250, 170}, 1, hull);
    p.Glow({590, 214}, 6, {0.3f, 1.0f, 0.4f}, 0.8f);
}

/// The camp among the dunes at sunset: tents, a watchtower, the sun going down.
void Camp(Canvas& p) {
    const int horizon = 240;
    p.Sky({0.25f, 0.12f, 0.2f}, {1.0f, 0.55f, 0.22f}, horizon);
    p.Glow({330, 236}, 30, {1.0f, 0.8f, 0.45f}, 0.9f);
    p.Disc({330, 228}, 26, {1.0f, 0.86f, 0.55f});
    p.Ridge(horizon, 14, 70, 0.4f, {0.72f, 0.42f, 0.24f});
    p.Ridge(horizon + 30, 18, 50, 2.1f, {0.55f, 0.3f, 0.17f});
    p.Ridge(horizon + 70, 20, 80, 4.0f, {0.36f, 0.2f, 0.12f});
    const Rgb dark{0.12f, 0.07f, 0.06f};
    for (auto [x, w] : {std::pair{120.0f, 70.0f}, std::pair{210.0f, 90.0f}, std::pair{420.0f, 80.0f}, std::pair{500.0f, 60.0f}})
        p.Triangle({x - w / 2, 270}, {x + w / 2, 270}, {x, 270 - w * 0.55f}, dark);
    p.Box(560, 150, 566, 270, dark);
    p.Box(600, 150, 606, 270, dark);
    p.Box(552, 140, 614, 160, dark);
    p.Triangle({546, 142}, {620, 142}, {583, 118}, dark);
    p.Line({563, 270}, {603, 160}, 2, dark);
    p.Line({603, 270}, {563, 160}, 2, dark);
    p.Glow({150, 262}, 8, {1.0f, 0.6f, 0.2f}, 0.7f);
}

/// The abandoned city in its green haze under the moon: broken towers, no light in them.
void AbandonedCity(Canvas& p) {
    const int horizon = 250;
    p.Sky({0.04f, 0.07f, 0.06f}, {0.35f, 0.48f, 0.3f}, horizon);
    p.Glow({470, 80}, 30, {0.85f, 0.95f, 0.8f}, 0.5f);
    p.Disc({470, 80}, 28, {0.86f, 0.92f, 0.8f});
    Dice dice{913};
    for (int layer = 0; layer < 2; ++layer) {
        const Rgb wall = layer ? Rgb{0.05f, 0.07f, 0.06f} : Rgb{0.14f, 0.2f, 0.16f};
        float x = -dice.Range(0, 20);
        while (x < 640) {
            const float w = dice.Range(26, 60), top = horizon + 20 * layer - dice.Range(40, 150 - 30 * layer);
            p.Box(x, top, x + w, 360, wall);
            // A broken top: a bite out of one corner.
            if (dice.Next() < 0.7f) {
                const float bite = dice.Range(8, 26);
                p.Triangle({x + w - bite, top}, {x + w + 1, top}, {x + w + 1, top + bite * 1.4f}, layer ? Rgb{0.16f, 0.23f, 0.17f} : Rgb{0.3f, 0.42f, 0.28f});
            }
            if (layer == 0)
                for (float wy = top + 8; wy < 330; wy += 12)
                    for (float wx = x + 5; wx < x + w - 6; wx += 10)
                        if (dice.Next() < 0.08f) p.Box(wx, wy, wx + 4, wy + 5, {0.6f, 0.75f, 0.4f}, 0.4f);
            x += w + dice.Range(0, 8);
        }
    }
    // Haze drifting low over the street.
    for (int y = 270; y < 360; ++y) p.Box(0, static_cast<float>(y), 640, static_cast<float>(y + 1), {0.4f, 0.55f, 0.35f}, 0.25f * (1 - (y - 270) / 90.0f));
}

}  // namespace

fs::SpriteRef PaintRegion(RegionPicture which) {
    Canvas p;
    const char* name = "region";
    switch (which) {
        case RegionPicture::TrainYard: TrainYard(p), name = "area69"; break;
        case RegionPicture::Ship: Ship(p), name = "city"; break;
        case RegionPicture::Camp: Camp(p), name = "desert"; break;
        case RegionPicture::AbandonedCity: AbandonedCity(p), name = "zombified"; break;
    }
    p.Vignette();
    return p.Sprite(name);
}

}  // namespace content

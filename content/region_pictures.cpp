#include "content/region_pictures.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/math.h"

namespace content {
namespace {

using fs::Vec2;

struct Rgb {
    float r, g, b;
};
Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

/// A repeatable little generator, so a picture is the same on every run.
struct Dice {
    uint32_t s;
    float Next() {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / 16777216.0f;
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

/// The picture in floating point, painted back to front.
class Canvas {
public:
    static constexpr int W = 640, H = 360;
    std::vector<Rgb> px = std::vector<Rgb>(static_cast<size_t>(W) * H);

    Rgb& at(int x, int y) { return px[static_cast<size_t>(y) * W + x]; }
    void Blend(int x, int y, Rgb c, float a) {
        if (x < 0 || y < 0 || x >= W || y >= H || a <= 0) return;
        at(x, y) = Mix(at(x, y), c, std::min(a, 1.0f));
    }
    /// Sky from `top` to `low` down to row `horizon`, and on below it.
    void Sky(Rgb top, Rgb low, int horizon) {
        for (int y = 0; y < H; ++y) {
            const float t = std::clamp(static_cast<float>(y) / horizon, 0.0f, 1.0f);
            for (int x = 0; x < W; ++x) at(x, y) = Mix(top, low, t * t);
        }
    }
    void Box(float x0, float y0, float x1, float y1, Rgb c, float a = 1) {
        for (int y = std::max(0, static_cast<int>(y0)); y < std::min(H, static_cast<int>(std::ceil(y1))); ++y)
            for (int x = std::max(0, static_cast<int>(x0)); x < std::min(W, static_cast<int>(std::ceil(x1))); ++x)
                Blend(x, y, c, a);
    }
    /// A line `width` pixels wide with soft edges.
    void Line(Vec2 a, Vec2 b, float width, Rgb c, float alpha = 1) {
        const Vec2 lo = glm::min(a, b) - Vec2(width + 1), hi = glm::max(a, b) + Vec2(width + 1);
        const Vec2 d = b - a;
        const float len2 = std::max(glm::dot(d, d), 1e-6f);
        for (int y = std::max(0, static_cast<int>(lo.y)); y < std::min(H, static_cast<int>(hi.y)); ++y)
            for (int x = std::max(0, static_cast<int>(lo.x)); x < std::min(W, static_cast<int>(hi.x)); ++x) {
                const Vec2 p{x + 0.5f, y + 0.5f};
                const float t = std::clamp(glm::dot(p - a, d) / len2, 0.0f, 1.0f);
                const float dist = glm::length(p - (a + d * t));
                Blend(x, y, c, std::clamp(width * 0.5f + 0.5f - dist, 0.0f, 1.0f) * alpha);
            }
    }
    /// A filled triangle.
    void Triangle(Vec2 a, Vec2 b, Vec2 c, Rgb col, float alpha = 1) {
        const Vec2 lo = glm::min(glm::min(a, b), c), hi = glm::max(glm::max(a, b), c);
        auto edge = [](Vec2 p, Vec2 q, Vec2 r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
        const float area = edge(a, b, c);
        if (std::abs(area) < 1e-6f) return;
        for (int y = std::max(0, static_cast<int>(lo.y)); y < std::min(H, static_cast<int>(hi.y) + 1); ++y)
            for (int x = std::max(0, static_cast<int>(lo.x)); x < std::min(W, static_cast<int>(hi.x) + 1); ++x) {
                const Vec2 p{x + 0.5f, y + 0.5f};
                const float w0 = edge(b, c, p) / area, w1 = edge(c, a, p) / area, w2 = edge(a, b, p) / area;
                if (w0 >= 0 && w1 >= 0 && w2 >= 0) Blend(x, y, col, alpha);
            }
    }
    void Disc(Vec2 c, float r, Rgb col, float alpha = 1) {
        for (int y = std::max(0, static_cast<int>(c.y - r - 1)); y < std::min(H, static_cast<int>(c.y + r + 2)); ++y)
            for (int x = std::max(0, static_cast<int>(c.x - r - 1)); x < std::min(W, static_cast<int>(c.x + r + 2)); ++x)
                Blend(x, y, col, std::clamp(r + 0.5f - glm::length(Vec2(x + 0.5f, y + 0.5f) - c), 0.0f, 1.0f) * alpha);
    }
    /// A soft glow round `c`.
    void Glow(Vec2 c, float reach, Rgb col, float strength) {
        for (int y = std::max(0, static_cast<int>(c.y - reach * 4)); y < std::min(H, static_cast<int>(c.y + reach * 4)); ++y)
            for (int x = std::max(0, static_cast<int>(c.x - reach * 4)); x < std::min(W, static_cast<int>(c.x + reach * 4)); ++x)
                Blend(x, y, col, std::exp(-glm::length(Vec2(x, y) - c) / reach) * strength);
    }
    /// Land below a wavy line: `base` plus waves of `amp` pixels.
    void Ridge(float base, float amp, float wave, float phase, Rgb c) {
        for (int x = 0; x < W; ++x) {
            const float top = base - amp * (0.6f * std::sin(x / wave + phase) + 0.4f * std::sin(x / (wave * 0.37f) + phase * 2.3f));
            Box(static_cast<float>(x), top, static_cast<float>(x + 1), H, c);
        }
    }
    /// Darker towards the edges, so panels read well over it.
    void Vignette() {
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const float dx = (x - W * 0.5f) / (W * 0.5f), dy = (y - H * 0.5f) / (H * 0.5f);
                const float v = std::min((dx * dx + dy * dy) * 0.4f, 0.55f);
                Rgb& d = at(x, y);
                d = {d.r * (1 - v), d.g * (1 - v), d.b * (1 - v)};
            }
    }
    fs::SpriteRef Sprite(const char* name) const {
        auto s = std::make_shared<fs::Sprite>();
        s->name = name;
        s->width = W;
        s->height = H;
        s->rgba.resize(px.size() * 4);
        auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        for (size_t i = 0; i < px.size(); ++i) {
            s->rgba[i * 4 + 0] = byte(px[i].r);
            s->rgba[i * 4 + 1] = byte(px[i].g);
            s->rgba[i * 4 + 2] = byte(px[i].b);
            s->rgba[i * 4 + 3] = 255;
        }
        return s;
    }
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

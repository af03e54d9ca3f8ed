// Pictures from signed distances: every shape is a function giving the distance (in pixels) to
// its edge, negative inside, so its coverage is anti-aliased by a one-pixel ramp. Shapes are
// painted over each other inside their bounds only, which keeps the big overlays quick.

#include "content/sprites.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace content {
namespace {

using fs::Vec2;

// Colour with straight alpha: r, g and b are not multiplied by a, so Fill() has to weight them by
// alpha when it blends. Channels are meant to lie in 0 to 1, and Canvas::Finish() clamps what
// falls outside.
struct RGBA {
    float r, g, b, a;
};

// Takes 0xRRGGBB and ignores the top eight bits, so opacity comes through `a` alone. Hex(0x1d5e2c)
// gives 29/255, 94/255 and 44/255 at full alpha.
RGBA Hex(uint32_t rgb, float a = 1) { return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, a}; }

// A row-major picture, top row first, that shapes are painted onto in order, later ones over
// earlier ones. The functions handed to it are run before the call returns and are not kept, so
// callers may capture locals by reference.
class Canvas {
public:
    // Pixels start white but fully transparent. The white carries no weight in a blend, yet it
    // stays in the untouched pixels, so interpolating colour across a shape's edge pulls towards
    // white and not black. The cast makes the product a size_t multiplication.
    Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, RGBA{1, 1, 1, 0}) {}

    /// Paints `color` where `dist` < 0, over what is there, inside [lo, hi].
    void Fill(Vec2 lo, Vec2 hi, const std::function<float(Vec2)>& dist, const std::function<RGBA(Vec2)>& color) {
        // The box is widened by a pixel to make room for the soft edge, then clamped to the
        // canvas, so callers may pass bounds that hang off the picture. x1 and y1 are exclusive. A
        // shape that reaches further than its bounds is cut off there.
        const int x0 = std::max(0, int(std::floor(lo.x)) - 1), y0 = std::max(0, int(std::floor(lo.y)) - 1);
        const int x1 = std::min(w_, int(std::ceil(hi.x)) + 1), y1 = std::min(h_, int(std::ceil(hi.y)) + 1);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                // Distances are measured at pixel centres, hence the half.
                const Vec2 p{x + 0.5f, y + 0.5f};
                // The ramp runs from -0.5 (full cover) through 0 (half) to +0.5 (none). It is one
                // pixel wide only if `dist` changes by about 1 per pixel near the edge, which is
                // why scaled shapes multiply their result back into pixels.
                const float cover = std::clamp(0.5f - dist(p), 0.0f, 1.0f);
                // Leaving here also means `color` is never asked about a pixel the shape doesn't
                // touch; WheelFace() relies on that.
                if (cover <= 0) continue;
                RGBA c = color(p);
                c.a *= cover;
                RGBA& d = px_[static_cast<size_t>(y) * w_ + x];
                // Source-over for straight alpha. Half-opaque white over opaque black gives a =
                // 0.5 + 1 * 0.5 = 1 and a channel of (1 * 0.5 + 0) / 1 = 0.5.
                const float a = c.a + d.a * (1 - c.a);
                // A fully transparent colour over a transparent pixel would otherwise divide by
                // zero below.
                if (a <= 0) continue;
                d.r = (c.r * c.a + d.r * d.a * (1 - c.a)) / a;
                d.g = (c.g * c.a + d.g * d.a * (1 - c.a)) / a;
                d.b = (c.b * c.a + d.b * d.a * (1 - c.a)) / a;
                // Stored last, because the three channel lines above still need the old alpha.
                d.a = a;
            }
    }
    void Fill(Vec2 lo, Vec2 hi, const std::function<float(Vec2)>& dist, RGBA c) {
        Fill(lo, hi, dist, [c](Vec2) { return c; });
    }
    // Evaluates the distance at every pixel of the canvas. For a small shape on a large canvas,
    // Fill() with tight bounds does far less work.
    void FillAll(const std::function<float(Vec2)>& dist, const std::function<RGBA(Vec2)>& color) {
        Fill({0, 0}, {float(w_), float(h_)}, dist, color);
    }
    void FillAll(const std::function<float(Vec2)>& dist, RGBA c) {
        Fill({0, 0}, {float(w_), float(h_)}, dist, c);
    }
    /// Cuts coverage away (an eraser): keeps `keep(p)` of the alpha.
    void Erase(const std::function<float(Vec2)>& keep) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) px_[static_cast<size_t>(y) * w_ + x].a *= std::clamp(keep({x + 0.5f, y + 0.5f}), 0.0f, 1.0f);
    }

    // Copies the picture out and leaves the canvas as it was. The result holds four bytes per
    // pixel in r, g, b, a order, still with straight alpha.
    fs::SpriteRef Finish(const char* name, fs::SpriteBorder border = {}) const {
        auto s = std::make_shared<fs::Sprite>();
        s->name = name;
        s->width = w_;
        s->height = h_;
        s->border = border;
        s->rgba.resize(px_.size() * 4);
        for (size_t i = 0; i < px_.size(); ++i) {
            const RGBA& c = px_[i];
            // Clamping comes before the cast so that an overshoot cannot wrap round to a wrong
            // byte. Rounding to nearest brings a Hex() channel back to the byte it came from.
            auto b = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
            s->rgba[i * 4 + 0] = b(c.r);
            s->rgba[i * 4 + 1] = b(c.g);
            s->rgba[i * 4 + 2] = b(c.b);
            s->rgba[i * 4 + 3] = b(c.a);
        }
        return s;
    }
    int w() const { return w_; }
    int h() const { return h_; }

private:
    int w_, h_;
    std::vector<RGBA> px_;
};

// --- distances --------------------------------------------------------------------------------------

float Circle(Vec2 p, Vec2 c, float r) { return glm::length(p - c) - r; }
// `half` is the full half-size, rounding included: the core shrinks by r and the distance then
// gives it back. With half {52, 30} and r 7, the point (52, 0) has q = (7, -23), so the result is
// 7 + 0 - 7 = 0, on the edge. An r equal to the smaller half gives a pill shape.
float Box(Vec2 p, Vec2 c, Vec2 half, float r = 0) {
    const Vec2 q = glm::abs(p - c) - half + Vec2(r);
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}
// The stroke is twice `halfWidth` across. Clamping h to 0..1 measures beyond the ends from the end
// points, which gives round caps, so strokes sharing a point join without a notch. The 1e-6 floor
// keeps a == b from dividing by zero; that case draws a disc.
float Segment(Vec2 p, Vec2 a, Vec2 b, float halfWidth) {
    const Vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / std::max(1e-6f, glm::dot(ba, ba)), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - halfWidth;
}
/// A closed polygon (any winding).
float Polygon(Vec2 p, const std::vector<Vec2>& v) {
    // Works on squared distances and takes one root at the end. It needs at least one point, and
    // neighbouring points must differ, because dot(e, e) is a divisor below.
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const Vec2 e = v[j] - v[i], w = p - v[i];
        const Vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        // Each edge that a horizontal line through p crosses on one side of p flips the sign; an
        // odd number of flips means inside. Pairing >= with < counts a corner shared by two edges
        // once. Testing both the all-true and all-false cases handles edges running up and down,
        // so winding doesn't matter.
        const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    // Callers subtract a constant from this to grow the shape and round its outer corners, or add
    // one to shrink it.
    return s * std::sqrt(d);
}
// `r` is the radius of the band's middle, so the band spans r - halfWidth to r + halfWidth.
float Ring(Vec2 p, Vec2 c, float r, float halfWidth) { return std::abs(glm::length(p - c) - r) - halfWidth; }

// -1 is beyond the ramp's full-cover end, so each pixel inside the bounds is covered completely.
// It serves for backgrounds.
std::function<float(Vec2)> All() {
    return [](Vec2) { return -1.0f; };
}

/// A vertical blend from `top` to `bottom` over [y0, y1].
std::function<RGBA(Vec2)> Gradient(float y0, float y1, RGBA top, RGBA bottom) {
    // Captures by value because the returned function outlives these parameters.
    return [=](Vec2 p) {
        // Rows above y0 keep `top` and rows below y1 keep `bottom`. The floor of 1 avoids dividing
        // by zero when the two are equal.
        const float t = std::clamp((p.y - y0) / std::max(1.0f, y1 - y0), 0.0f, 1.0f);
        return RGBA{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
                    top.a + (bottom.a - top.a) * t};
    };
}

/// A disc with a light top and a darker rim: the base of round icons.
void Medal(Canvas& c, Vec2 at, float r, uint32_t light, uint32_t dark, uint32_t rim) {
    // The rim is a full disc, and the face painted over it is 5 pixels smaller in radius, so 5
    // pixels of rim stay visible.
    c.Fill(at - r - 2.0f, at + r + 2.0f, [=](Vec2 p) { return Circle(p, at, r); }, Hex(rim));
    c.Fill(at - r, at + r, [=](Vec2 p) { return Circle(p, at, r - 5); }, Gradient(at.y - r, at.y + r, Hex(light), Hex(dark)));
}

}  // namespace

// `radius` is the corner radius in pixels, and the picture is sized from it.
fs::SpriteRef Panel(int radius) {
    const int s = radius * 2 + 24;
    Canvas c(s, s);
    const Vec2 mid{s / 2.0f, s / 2.0f};
    c.FillAll([=](Vec2 p) { return Box(p, mid, mid - 1.0f, float(radius)); },
              Gradient(0, float(s), Hex(0xffffff), Hex(0xe2e4e8)));
    // A thin bright line just inside the top edge catches the light.
    c.Fill({0, 0}, {float(s), float(radius)}, [=](Vec2 p) { return std::max(Box(p, mid, mid - 3.0f, radius - 2.0f), -(p.y - 4.5f)); },
           RGBA{1, 1, 1, 0.9f});
    // The rounded corner ends radius + 1 pixels in, so this border holds it whole. For radius 12
    // the picture is 48 wide with borders of 16, which leaves 16 pixels between them. Change the
    // size and the border together.
    const int b = radius + 4;
    return c.Finish("panel", {b, b, b, b});
}

// Like Panel() but plain white and tighter: the border is radius + 2 and 4 pixels remain between
// opposite borders.
fs::SpriteRef FlatPanel(int radius) {
    const int s = radius * 2 + 8;
    Canvas c(s, s);
    const Vec2 mid{s / 2.0f, s / 2.0f};
    c.FillAll([=](Vec2 p) { return Box(p, mid, mid - 0.5f, float(radius)); }, Hex(0xffffff));
    const int b = radius + 2;
    return c.Finish("flat-panel", {b, b, b, b});
}

fs::SpriteRef PanelOutline(int radius, int thickness) {
    const int s = radius * 2 + 12;
    Canvas c(s, s);
    const Vec2 mid{s / 2.0f, s / 2.0f};
    const float t = float(thickness);
    c.FillAll([=](Vec2 p) { return std::abs(Box(p, mid, mid - 1.0f - t / 2, float(radius))) - t / 2; }, Hex(0xffffff));
    const int b = radius + 4;
    return c.Finish("panel-outline", {b, b, b, b});
}

fs::SpriteRef PanelShadow() {
    const int s = 96;
    Canvas c(s, s);
    const Vec2 mid{s / 2.0f, s / 2.0f};
    // This distance jumps between -1 and 1, so coverage is all or nothing and the softness comes
    // entirely from the colour's alpha.
    c.FillAll([=](Vec2 p) { return Box(p, mid, mid - 2.0f, 30) > 0 ? 1.0f : -1.0f; },
              [=](Vec2 p) {
                  // Measured from a core 48 pixels square. Alpha is 0.55 on the core, about 0.14
                  // at 11 pixels out (0.55 * 0.5 * 0.5) and 0 at 22. The core's sides lie 24
                  // pixels from the picture's edge, so the shadow fades out before reaching it.
                  const float d = Box(p, mid, mid - 24.0f, 8);
                  return RGBA{0, 0, 0, 0.55f * std::clamp(1 - d / 22, 0.0f, 1.0f) * std::clamp(1 - d / 22, 0.0f, 1.0f)};
              });
    return c.Finish("panel-shadow", {40, 40, 40, 40});
}

// A radius of 62 in a half-size of 64 leaves room for the soft edge on each side.
fs::SpriteRef Disc() {
    Canvas c(128, 128);
    c.FillAll([](Vec2 p) { return Circle(p, {64, 64}, 62); }, Hex(0xffffff));
    return c.Finish("disc");
}

fs::SpriteRef Glow() {
    Canvas c(128, 128);
    c.FillAll([](Vec2 p) { return Circle(p, {64, 64}, 64); }, [](Vec2 p) {
        // Alpha is the square of 1 - r: 1 in the centre, 0.25 halfway out and 0 at the circle's
        // edge, so no outline shows.
        const float r = glm::length(p - Vec2(64)) / 64;
        return RGBA{1, 1, 1, std::pow(std::max(0.0f, 1 - r), 2.0f)};
    });
    return c.Finish("glow");
}

fs::SpriteRef Arrow() {
    Canvas c(128, 128);
    const std::vector<Vec2> v{{18, 50}, {70, 50}, {70, 24}, {114, 64}, {70, 104}, {70, 78}, {18, 78}};
    // Subtracting 3 grows the outline by 3 pixels and rounds the outer corners; the tip at x = 114
    // therefore reaches 117.
    c.FillAll([&](Vec2 p) { return Polygon(p, v) - 3; }, Hex(0xffffff));
    return c.Finish("arrow");
}

fs::SpriteRef CashIcon() {
    Canvas c(128, 128);
    // Two notes, the back one turned a little.
    auto note = [&](Vec2 at, float angle, uint32_t light, uint32_t dark) {
        // local() turns a canvas point into the note's own axes, with the note's centre at the
        // origin. Rotation keeps lengths, so distances computed there are still in pixels.
        const float cs = std::cos(angle), sn = std::sin(angle);
        auto local = [=](Vec2 p) {
            const Vec2 d = p - at;
            return Vec2(d.x * cs + d.y * sn, -d.x * sn + d.y * cs);
        };
        // The corner of a 52 by 30 half-size is about 60 pixels from the centre, so bounds of 64
        // hold the note at any angle.
        c.Fill(at - 64.0f, at + 64.0f, [=](Vec2 p) { return Box(local(p), {0, 0}, {52, 30}, 7); }, Hex(0x1d5e2c));
        // The face is 5 pixels smaller on each side, which leaves the dark fill as a border. Its
        // gradient reads the local y, so the shading tilts with the note.
        c.Fill(at - 64.0f, at + 64.0f, [=](Vec2 p) { return Box(local(p), {0, 0}, {47, 25}, 5); },
               [=](Vec2 p) { return Gradient(-25, 25, Hex(light), Hex(dark))(Vec2(0, local(p).y)); });
        c.Fill(at - 64.0f, at + 64.0f, [=](Vec2 p) { return Ring(local(p), {0, 0}, 15, 2.5f); }, Hex(0x1d5e2c, 0.8f));
        c.Fill(at - 64.0f, at + 64.0f, [=](Vec2 p) {
            // min() of two distances joins the shapes, here two dots in one fill. Separate fills
            // of a translucent colour would darken where shapes overlap.
            const Vec2 q = local(p);
            return std::min(Circle(q, {-34, 0}, 4.5f), Circle(q, {34, 0}, 4.5f));
        }, Hex(0x1d5e2c, 0.7f));
    };
    // Painted back to front, so the second note covers the first.
    note({62, 56}, -0.18f, 0x7fd38b, 0x4aa55a);
    note({66, 72}, 0.05f, 0x98e3a2, 0x56b866);
    // The dollar sign on the front note.
    c.Fill({40, 40}, {92, 104}, [](Vec2 p) {
        const float s1 = Ring(p, {66, 65}, 7, 2.6f);
        const float top = std::max(s1, std::max(p.y - 65, -(p.x - 59) * 10 + (p.y > 60 ? 1e3f : 0)));
        // max() with a half-plane keeps only the part of a shape on its negative side: this leaves
        // the ring's half above y = 65, and the next one the half below y = 79.
        const float arc1 = std::max(Ring(p, {66, 65}, 7, 2.6f), p.y - 65);
        const float arc2 = std::max(Ring(p, {66, 79}, 7, 2.6f), -(p.y - 79));
        (void)top;
        const float bar = Segment(p, {66, 55}, {66, 89}, 1.8f);
        return std::min(std::min(arc1, arc2), std::min(bar, Segment(p, {60, 72}, {72, 72}, 2.4f)));
    }, Hex(0x1d5e2c));
    return c.Finish("cash");
}

fs::SpriteRef GoldIcon() {
    Canvas c(128, 128);
    // Draws one coin: a pill 6 pixels lower for the thickness, the face as an ellipse, then a thin
    // inner line.
    auto coin = [&](Vec2 at) {
        c.Fill(at - Vec2(44, 24), at + Vec2(44, 30), [=](Vec2 p) { return Box(p, at + Vec2(0, 6), {40, 12}, 12); }, Hex(0x9a6a10));
        c.Fill(at - Vec2(44, 24), at + Vec2(44, 24), [=](Vec2 p) {
            // Dividing by the half-axes turns the ellipse into a unit circle, and multiplying by
            // 14 turns the result back into pixels. That is exact at the top and bottom; at the
            // sides one pixel counts as 14 / 40 = 0.35, so the edge there is softer.
            const Vec2 d = (p - at) / Vec2(40, 14);
            return (glm::length(d) - 1) * 14;
        }, Gradient(at.y - 14, at.y + 14, Hex(0xffe27a), Hex(0xe0a82a)));
        c.Fill(at - Vec2(44, 24), at + Vec2(44, 24), [=](Vec2 p) {
            const Vec2 d = (p - at) / Vec2(28, 9);
            return std::abs((glm::length(d) - 1) * 9) - 1.5f;
        }, Hex(0xc88a18, 0.8f));
    };
    // Stacked from the bottom up, with centres at y = 98, 81, 64 and 47, so each coin covers part
    // of the one below.
    for (int i = 0; i < 4; ++i) coin({64, 98.0f - i * 17});
    c.Fill({84, 10}, {120, 46}, [](Vec2 p) {
        return std::min(Segment(p, {102, 14}, {102, 42}, 2.5f), Segment(p, {88, 28}, {116, 28}, 2.5f));
    }, Hex(0xfffbe0));
    return c.Finish("gold");
}

fs::SpriteRef EnergyIcon() {
    Canvas c(128, 128);
    Medal(c, {64, 64}, 60, 0x4fa3ff, 0x1d5fc0, 0x123a78);
    const std::vector<Vec2> bolt{{74, 14}, {36, 70}, {60, 70}, {50, 114}, {92, 54}, {67, 54}, {80, 14}};
    c.FillAll([&](Vec2 p) { return Polygon(p, bolt) - 1.5f; }, Gradient(14, 114, Hex(0xfff27a), Hex(0xffb81c)));
    c.FillAll([&](Vec2 p) { return std::abs(Polygon(p, bolt) - 1.5f) - 1.2f; }, Hex(0x8a5a00, 0.6f));
    return c.Finish("energy");
}

fs::SpriteRef PadlockIcon() {
    Canvas c(128, 128);
    c.Fill({24, 6}, {104, 70}, [](Vec2 p) {
        const float arc = Ring(p, {64, 50}, 25, 7);
        // The ring is cut flat at y = 58. The body begins at y = 52 and is painted afterwards, so
        // it hides the cut ends.
        return std::max(arc, p.y - 58);
    }, Gradient(10, 60, Hex(0xe8ecf0), Hex(0x9aa2ab)));
    c.Fill({14, 50}, {114, 122}, [](Vec2 p) { return Box(p, {64, 86}, {44, 34}, 10); }, Hex(0x6b4d12));
    c.Fill({14, 50}, {114, 122}, [](Vec2 p) { return Box(p, {64, 86}, {40, 30}, 8); },
           Gradient(56, 116, Hex(0xffd45a), Hex(0xd99a1e)));
    c.Fill({50, 70}, {78, 110}, [](Vec2 p) { return std::min(Circle(p, {64, 82}, 8), Box(p, {64, 94}, {3.5f, 10}, 2)); },
           Hex(0x4a3208));
    return c.Finish("padlock");
}

fs::SpriteRef CheckIcon() {
    Canvas c(128, 128);
    Medal(c, {64, 64}, 60, 0x5fd36b, 0x2c9a3c, 0x1c6a28);
    // Both strokes end at (56, 86), where their round caps merge into a smooth elbow.
    c.FillAll([](Vec2 p) { return std::min(Segment(p, {36, 66}, {56, 86}, 8), Segment(p, {56, 86}, {94, 44}, 8)); },
              Hex(0xffffff));
    return c.Finish("check");
}

fs::SpriteRef StarIcon() {
    Canvas c(128, 128);
    std::vector<Vec2> v;
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, starting at -90 degrees, which is straight up because y
        // grows downwards. Even ones lie at radius 58 and odd ones at 25, which makes five points.
        const float a = -1.5708f + i * 3.14159f / 5;
        const float r = i % 2 == 0 ? 58.0f : 25.0f;
        v.push_back(Vec2(64, 68) + r * Vec2(std::cos(a), std::sin(a)));
    }
    // The dark star is grown by 3 and the gold one on the next line shrunk by 2, so a 5 pixel
    // outline remains.
    c.FillAll([&](Vec2 p) { return Polygon(p, v) - 3; }, Hex(0xa8700c));
    c.FillAll([&](Vec2 p) { return Polygon(p, v) + 2; }, Gradient(10, 118, Hex(0xfff0a0), Hex(0xf0a820)));
    return c.Finish("star");
}

fs::SpriteRef PlayIcon() {
    Canvas c(128, 128);
    Medal(c, {64, 64}, 60, 0xffbf3a, 0xe08a10, 0x8a5200);
    // The corners average to about (64.7, 64), which puts the triangle's weight, not its bounding
    // box, in the middle of the medal.
    const std::vector<Vec2> tri{{50, 36}, {94, 64}, {50, 92}};
    c.FillAll([&](Vec2 p) { return Polygon(p, tri) - 4; }, Hex(0xffffff));
    return c.Finish("play");
}

fs::SpriteRef Spinner() {
    Canvas c(128, 128);
    // Three quarters of a ring whose tail fades out behind its bright, round head; the game turns
    // it clockwise, so the head leads at the top going right.
    constexpr float Radius = 48, Half = 9, Sweep = 4.71239f;  // 270 degrees
    const Vec2 centre{64, 64}, head = centre + Vec2(0, -Radius);
    c.FillAll(
        [=](Vec2 p) { return std::min(Ring(p, centre, Radius, Half), Circle(p, head, Half)); },
        [=](Vec2 p) {
            // atan2(d.x, -d.y) is 0 at the top and grows clockwise; the steps below wrap it to
            // 0..2 pi and then reverse it. A point at nine o'clock gives -pi/2, then 3 pi/2, then
            // a `behind` of pi/2.
            const Vec2 d = p - centre;
            // Angle behind the head, anticlockwise on screen (0 at the head, growing backwards).
            float behind = std::atan2(d.x, -d.y);
            if (behind < 0) behind += 6.28318f;
            behind = 6.28318f - behind;
            // A point exactly at the head comes out of the reversal as a full turn and is brought
            // back to 0.
            if (behind >= 6.28318f) behind -= 6.28318f;
            // Fades linearly over the sweep and is then squared: at nine o'clock a = 1 - 1/3, so
            // alpha is about 0.44.
            const float a = behind <= Sweep ? 1 - behind / Sweep : 0;
            return RGBA{1, 1, 1, a * a};
        });
    return c.Finish("spinner");
}

// An index out of range falls back to the first name, as ScopeOverlay() falls back to the first
// reticle. The order here has to match that function's switch and its own name table. The strings
// are static, so the pointer stays valid.
const char* ScopeName(int k) {
    static const char* names[ScopeCount] = {"duplex", "mil-dot", "chevron", "circle-dot", "post", "range-finder", "red-dot", "thin-cross"};
    return k >= 0 && k < ScopeCount ? names[k] : names[0];
}

fs::SpriteRef ScopeOverlay(int k, int size) {
    // Must come before the switch and the name lookup at the end, which index with k unchecked.
    if (k < 0 || k >= ScopeCount) k = 0;
    // Keeps the scale above zero and bounds the memory and time, since the full-canvas fills grow
    // with the square of the size.
    const int S = std::clamp(size, 32, 4096);
    Canvas c(S, S);
    const Vec2 m{S / 2.0f, S / 2.0f};
    // A 512 pixel overlay has u = 0.5, so a layout length of 60 covers 30 pixels.
    const float u = S / 1024.0f;  // reticles are laid out in pixels of a 1024 overlay
    const float R = S * 0.47f;    // the lens, in this overlay's pixels
    // Black beyond the lens, a dark rim, and a faint vignette towards the rim on the glass.
    c.FillAll([=](Vec2 p) { return -(glm::length(p - m) - R); }, Hex(0x000000));
    // The band runs from R - 16u to R + 4u, so it overlaps the black outside and covers the seam
    // at the lens edge.
    c.FillAll([=](Vec2 p) { return Ring(p, m, R - 6 * u, std::max(1.0f, 10 * u)); }, Hex(0x0c0c0c));
    c.FillAll([=](Vec2 p) { return glm::length(p - m) - R; }, [=](Vec2 p) {
        // The glass is clear out to 0.72 of the radius. At 0.86 the alpha is 0.55 * 0.5 * 0.5,
        // about 0.14, and at the rim 0.55.
        const float r = glm::length(p - m) / R;
        return RGBA{0, 0, 0, 0.55f * std::pow(std::clamp((r - 0.72f) / 0.28f, 0.0f, 1.0f), 2.0f)};
    });
    const RGBA ink = Hex(0x050505, 0.95f);
    // The same length as R in the other unit: L * u equals R. Use L for points passed to line()
    // and dot(), and R with canvas points.
    const float L = 1024 * 0.47f;  // the lens radius in layout pixels
    // Points are offsets from the centre in layout pixels; widths keep at least a pixel.
    auto at = [&](Vec2 offset) { return m + offset * u; };
    // Takes layout offsets and converts them to overlay pixels in place. `w` is a half-width with
    // a floor of one pixel, so thin lines survive small overlays: 1.3 at u = 0.5 would be 0.65 and
    // is drawn as 1. min and max on the ends let a and b come in any order.
    auto line = [&](Vec2 a, Vec2 b, float w, RGBA col) {
        a = at(a);
        b = at(b);
        w = std::max(1.0f, w * u);
        c.Fill(glm::min(a, b) - w - 2.0f, glm::max(a, b) + w + 2.0f, [=](Vec2 p) { return Segment(p, a, b, w); }, col);
    };
    // The radius has its own floor of 1.2 pixels, so a dot stays at least slightly thicker than
    // the thinnest line.
    auto dot = [&](Vec2 o, float r, RGBA col) {
        const Vec2 q = at(o);
        r = std::max(1.2f, r * u);
        c.Fill(q - r - 2.0f, q + r + 2.0f, [=](Vec2 p) { return Circle(p, q, r); }, col);
    };
    // Right, left, down and up, so one statement can draw four matching arms.
    const Vec2 dirs[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    const float thin = 1.3f, thick = 7;
    switch (k) {
        case 0:  // duplex: heavy posts that thin towards the middle
            for (Vec2 d : dirs) {
                // The heavy and the thin part meet at 0.33 L; change both figures together or a
                // gap opens in the arm.
                line(d * (L * 0.33f), d * L, thick, ink);
                line({0, 0}, d * (L * 0.33f), thin, ink);
            }
            break;
        case 1:  // mil-dot: a thin cross with dots every tenth of the lens
            line({-L, 0}, {L, 0}, thin, ink);
            line({0, -L}, {0, L}, thin, ink);
            for (int i = 1; i <= 5; ++i)
                for (Vec2 d : dirs) dot(d * (L * 0.11f * i), 4.5f, ink);
            // The fifth dot lies at 0.55 L, so posts starting at 0.62 L stay clear of the dots.
            for (Vec2 d : dirs) line(d * (L * 0.62f), d * L, thick, ink);
            break;
        case 2:  // chevron: a point under the target, a level line either side
            line({0, 0}, {-34, 30}, 2.2f, ink);
            line({0, 0}, {34, 30}, 2.2f, ink);
            line({-L, 0}, {-70, 0}, thin * 1.4f, ink);
            line({70, 0}, {L, 0}, thin * 1.4f, ink);
            line({0, 70}, {0, L}, thin * 1.4f, ink);
            // The marks fall at 72, 114 and 156 below the centre, on the vertical line that starts
            // at 70.
            for (int i = 1; i <= 3; ++i) line({-10, 30.0f + i * 42}, {10, 30.0f + i * 42}, 1.6f, ink);
            break;
        case 3:  // circle-dot: a ring around a dot, a cross outside the ring
            c.Fill(m - 80.0f * u, m + 80.0f * u, [=](Vec2 p) { return Ring(p, m, 60 * u, std::max(1.0f, 1.8f * u)); }, ink);
            dot({0, 0}, 3.2f, ink);
            // The arms start at 90, outside the ring at 60, so a gap stays open between them.
            for (Vec2 d : dirs) line(d * 90.0f, d * L, thin * 1.5f, ink);
            break;
        case 4: {  // post: a pointed post from below, heavy bars from the sides
            line({-L, 0}, {-L * 0.12f, 0}, 8, ink);
            line({L * 0.12f, 0}, {L, 0}, 8, ink);
            const float w = 11;
            // The tip sits exactly on the aiming point, and the post reaches its full width of 22
            // at 40 below it. These are layout offsets, so the loop that follows must convert them
            // before Polygon() measures in overlay pixels. The floor on line widths doesn't apply
            // here.
            std::vector<Vec2> post{{0, 0}, {w, 40}, {w, L}, {-w, L}, {-w, 40}};
            for (Vec2& v : post) v = at(v);
            c.Fill(at({-2 * w, 0}), at({2 * w, L}), [&](Vec2 p) { return Polygon(p, post); }, ink);
            break;
        }
        case 5:  // range-finder: a cross with long and short ticks and a stadia bracket
            line({-L, 0}, {L, 0}, thin, ink);
            line({0, -L}, {0, L}, thin, ink);
            for (int i = 1; i <= 10; ++i) {
                // Ticks are 0.075 L apart, so the tenth is at 0.75 L; the fifth and tenth are
                // twice as long. The vertical arm has ticks on its lower half only.
                const float x = L * 0.075f * i, len = i % 5 == 0 ? 16.0f : 8.0f;
                line({x, -len}, {x, len}, 1.2f, ink);
                line({-x, -len}, {-x, len}, 1.2f, ink);
                line({-len, x}, {len, x}, 1.2f, ink);
            }
            line({-L * 0.55f, -L * 0.3f}, {-L * 0.55f, -L * 0.18f}, 1.6f, ink);
            line({-L * 0.55f, -L * 0.3f}, {-L * 0.2f, -L * 0.3f}, 1.6f, ink);
            break;
        case 6:  // red dot: a lit dot with a soft glow, a faint ring
            // The glow's alpha falls from 0.5 at the centre to 0 at 34 layout pixels, so its edge
            // is not visible. It is painted first so that the dot stays crisp on top.
            c.Fill(m - 40.0f * u, m + 40.0f * u, [=](Vec2 p) { return Circle(p, m, 34 * u); }, [=](Vec2 p) {
                const float r = glm::length(p - m) / (34 * u);
                return RGBA{1, 0.1f, 0.05f, 0.5f * std::pow(std::max(0.0f, 1 - r), 2.5f)};
            });
            dot({0, 0}, 5.5f, Hex(0xff2a1a));
            dot({0, 0}, 2.2f, Hex(0xffb0a0));
            // The half-width is a fixed pixel, not scaled by u, so this ring stays equally fine at
            // any size.
            c.Fill(m - R, m + R, [=](Vec2 p) { return Ring(p, m, R * 0.6f, 1.0f); }, Hex(0x000000, 0.35f));
            break;
        default:  // thin cross
            line({-L, 0}, {L, 0}, 1.0f, ink);
            line({0, -L}, {0, L}, 1.0f, ink);
            break;
    }
    // Indexed by the same k as the switch and ScopeName(), so a new reticle needs an entry in all
    // three places.
    static const char* names[ScopeCount] = {"scope-duplex", "scope-mil-dot", "scope-chevron", "scope-circle-dot",
                                            "scope-post", "scope-range-finder", "scope-red-dot", "scope-thin-cross"};
    return c.Finish(names[k]);
}

fs::SpriteRef BloodOverlay() {
    const int W = 640, H = 360;
    Canvas c(W, H);
    // Dark red creeping in from the edges, then drops and splashes on top.
    c.FillAll(All(), [=](Vec2 p) {
        // Scales the picture to -1..1 on both axes, so the tint follows the oblong frame. The
        // length below is 1 at the middle of the left and right edges, 0.9 at the top and bottom,
        // and about 1.35 in the corners.
        const Vec2 u = (p - Vec2(W / 2.0f, H / 2.0f)) / Vec2(W / 2.0f, H / 2.0f);
        const float r = glm::length(u * Vec2(1, 0.9f));
        // The angle is multiplied by whole numbers, 7 and 13, so the waves meet where atan2 jumps
        // from pi to -pi. A fractional factor would leave a visible step on the left side.
        const float wobble = 0.06f * std::sin(std::atan2(u.y, u.x) * 7) + 0.04f * std::sin(std::atan2(u.y, u.x) * 13 + 1);
        // Without the wobble, red starts at r = 0.62 and is full at 1.12. At r = 1, a is 0.76, and
        // the alpha becomes 0.85 * 0.76 * 0.76, about 0.49.
        const float a = std::clamp((r - 0.62f + wobble) / 0.5f, 0.0f, 1.0f);
        return RGBA{0.55f, 0.02f, 0.02f, 0.85f * a * a};
    });
    uint32_t seed = 7;
    // A small generator with a fixed start, so the splashes don't change from call to call.
    // Unsigned arithmetic wraps by definition. Adding or removing a draw shifts all the values
    // after it and so rearranges the later drops.
    auto rnd = [&] {
        seed = seed * 1664525u + 1013904223u;
        // The upper 24 bits divided by 2 to the 24th fit a float exactly, so the result is at
        // least 0 and always below 1.
        return (seed >> 8) / float(1 << 24);
    };
    for (int i = 0; i < 46; ++i) {
        // Drops keep to the edges: pick an edge point and move a little inwards.
        const float t = rnd() * 4;
        // The whole part of t picks the top, bottom, left or right edge with equal chance. Drops
        // start up to 40 pixels in from the top and bottom, and up to 60 from the sides.
        Vec2 at = t < 1 ? Vec2(rnd() * W, rnd() * 40) : t < 2 ? Vec2(rnd() * W, H - rnd() * 40)
                : t < 3 ? Vec2(rnd() * 60, rnd() * H) : Vec2(W - rnd() * 60, rnd() * H);
        const float r = 4 + rnd() * 16;
        const RGBA col = Hex(rnd() < 0.5f ? 0x8a0a0a : 0x6a0505, 0.8f);
        c.Fill(at - r * 2, at + r * 2, [=](Vec2 p) { return Circle(p, at, r); }, col);
        // A short run down from some drops.
        if (rnd() < 0.4f) {
            // The run is 2 to 6 drop radii long. It starts at the drop's centre, so the two shapes
            // join.
            const Vec2 end = at + Vec2(0, r * (2 + rnd() * 4));
            c.Fill(at - Vec2(r, r), end + Vec2(r, r), [=](Vec2 p) { return Segment(p, at, end, r * 0.35f); }, col);
        }
    }
    return c.Finish("blood-overlay");
}


// --- the wheel of fortune and the promoted games' banners ------------------------------------------

namespace {

constexpr float Pi = 3.14159265f;

/// Degrees clockwise from the top of the picture (+Y down), 0 to 360.
float ClockwiseFromTop(Vec2 d) {
    // With y downwards, (1, 0) gives 90, (0, 1) gives 180 and (-1, 0) gives 270. WheelSlice angles
    // are compared directly with this, so they follow the same convention.
    float a = std::atan2(d.x, -d.y) * 180 / Pi;
    return a < 0 ? a + 360 : a;
}

/// Signed distance, in pixels at radius `r`, to the span of angles from `from` to `to`.
float AngularDistance(float angle, float from, float to, float r) {
    // The shorter way round between two angles: 359 and 1 are 2 apart, not 358. This keeps edges
    // soft across the top of the wheel.
    const auto apart = [](float a, float b) {
        const float d = std::fmod(std::abs(a - b), 360.0f);
        return std::min(d, 360 - d);
    };
    // A plain comparison, so a span needs from < to, both within 0 to 360. One that crosses the
    // top has to be given as two spans.
    const bool inside = angle > from && angle < to;
    const float deg = inside ? -std::min(angle - from, to - angle) : std::min(apart(angle, from), apart(angle, to));
    // Converts degrees to arc length at this radius, so the soft edge is equally wide near the hub
    // and at the rim. An angle of 10 in a span of 0 to 45 is 10 degrees inside; at radius 100 that
    // is about -17.5 pixels.
    return deg * Pi / 180 * r;
}

/// Rolling hills along the bottom: the ground lies below `base` plus a few waves.
float Hills(Vec2 p, float base, float amp, float freq, float phase) {
    // The result is the height difference, not the true distance to the curve. The two agree
    // closely while slopes are gentle; a large amp * freq would sharpen the edge on steep parts.
    const float h = base + amp * std::sin(p.x * freq + phase) + amp * 0.45f * std::sin(p.x * freq * 2.3f + phase * 1.7f);
    return h - p.y;
}

// Blends alpha along with the colour and does not clamp t, so callers keep it within 0 to 1.
RGBA Mix(RGBA a, RGBA b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

// Paints rim, dark face, slices, lights and hub in that order. An empty list is accepted: `best`
// stays at 1e9, no pixel is covered, and the colour function that reads slices.front() is never
// called.
fs::SpriteRef WheelFace(const std::vector<WheelSlice>& slices, int size) {
    Canvas c(size, size);
    const float half = size / 2.0f;
    const Vec2 mid{half, half};
    // For size 512 the rim's radius is 254 and the face's about 220.
    const float rim = half - 2, face = half * 0.86f;
    // The rim and, under the slices, a dark face that shows in the gaps between them.
    c.FillAll([=](Vec2 p) { return Circle(p, mid, rim); }, Gradient(0, float(size), Hex(0xffd86a), Hex(0xb87812)));
    c.FillAll([=](Vec2 p) { return Circle(p, mid, face + 3); }, Hex(0x1a1f2a));
    c.FillAll(
        [&](Vec2 p) {
            const Vec2 d = p - mid;
            const float r = glm::length(d), a = ClockwiseFromTop(d);
            float best = 1e9f;
            for (const WheelSlice& s : slices) best = std::min(best, AngularDistance(a, s.from, s.to, r));
            // Intersects the disc with the union of the spans, so angles outside the spans let the
            // dark face show through.
            return std::max(r - face, best);
        },
        [&](Vec2 p) {
            const Vec2 d = p - mid;
            const float r = glm::length(d), a = ClockwiseFromTop(d);
            // Edge pixels can lie slightly outside every span and still be partly covered, so the
            // colour comes from the nearest slice instead of a containing one. On a tie the
            // earlier slice wins.
            const WheelSlice* nearest = &slices.front();
            float best = 1e9f;
            for (const WheelSlice& s : slices)
                if (const float dist = AngularDistance(a, s.from, s.to, r); dist < best) best = dist, nearest = &s;
            // Lighter towards the rim, as if lit from the front.
            return Mix(Hex(nearest->rgb), RGBA{1, 1, 1, 1}, 0.22f * std::clamp(r / face, 0.0f, 1.0f));
        });
    // Lights round the rim and the hub in the middle.
    for (int i = 0; i < 24; ++i) {
        const float a = i * 2 * Pi / 24;
        // sin and -cos put the first light at the top and go clockwise in steps of 15 degrees. The
        // extra pixel moves the lights outwards, because the dark face already takes 3 pixels of
        // the band.
        const Vec2 at = mid + (face + (rim - face) / 2 + 1) * Vec2(std::sin(a), -std::cos(a));
        const float r = (rim - face) * 0.28f;
        c.Fill(at - r - 2.0f, at + r + 2.0f, [=](Vec2 p) { return Circle(p, at, r); }, Hex(i % 2 ? 0xfff6d0 : 0xffffff));
    }
    // The hub also covers the centre, where arc lengths shrink towards 0 and the slice edges blur
    // into each other.
    c.FillAll([=](Vec2 p) { return Circle(p, mid, half * 0.13f); }, Gradient(half * 0.87f, half * 1.13f, Hex(0xffe48a), Hex(0xc08418)));
    c.FillAll([=](Vec2 p) { return Circle(p, mid, half * 0.06f); }, Hex(0x6a4608));
    return c.Finish("wheel-face");
}

fs::SpriteRef WheelPointer() {
    Canvas c(96, 128);
    // A drop pointing down, its tip at the bottom edge's middle.
    const std::vector<Vec2> tip{{18, 44}, {78, 44}, {48, 122}};
    // A disc joined to a triangle, both enlarged by `grow`. Painting it white with 4 and then red
    // with 0 leaves a white outline of 4 pixels; the grown tip ends at y = 126 in a picture 128
    // high.
    auto drop = [&](Vec2 p, float grow) { return std::min(Circle(p, {48, 44}, 30 + grow), Polygon(p, tip) - grow); };
    c.FillAll([&](Vec2 p) { return drop(p, 4); }, Hex(0xffffff));
    c.FillAll([&](Vec2 p) { return drop(p, 0); }, Gradient(10, 120, Hex(0xff5a48), Hex(0xb01e16)));
    c.FillAll([](Vec2 p) { return Circle(p, {48, 44}, 10); }, Hex(0xffffff, 0.9f));
    return c.Finish("wheel-pointer");
}

fs::SpriteRef ConvoyBanner() {
    const int W = 640, H = 160;
    Canvas c(W, H);
    c.FillAll(All(), Gradient(0, 120, Hex(0xff6a32), Hex(0xffc86a)));
    c.Fill({500, 20}, {640, 150}, [](Vec2 p) { return Circle(p, {586, 90}, 42); }, Hex(0xfff2c0, 0.95f));
    c.FillAll([](Vec2 p) { return Hills(p, 112, 10, 0.011f, 0.5f); }, Hex(0xe0913c));
    c.FillAll([](Vec2 p) { return Hills(p, 128, 9, 0.016f, 2.1f); }, Hex(0xbd6a2c));
    // A lorry and its trailer on the crest, dust blowing off behind.
    const RGBA dark = Hex(0x3a1c0c);
    for (int i = 0; i < 6; ++i) {
        // The puffs trail to the left from x = 382 to 282, while their radius grows from 9 to 19
        // and their alpha falls from 0.55 to 0.20. Bounds of 24 hold the largest.
        const Vec2 at{382.0f - i * 20, 114.0f - (i % 2) * 4};
        c.Fill(at - 24.0f, at + 24.0f, [=](Vec2 p) { return Circle(p, at, 9.0f + i * 2); }, Hex(0xf6d4a0, 0.55f - i * 0.07f));
    }
    c.Fill({390, 80}, {560, 130}, [](Vec2 p) {
        const float trailer = Box(p, {452, 104}, {58, 14}, 2);
        const float cab = std::min(Box(p, {530, 106}, {18, 12}, 3), Box(p, {522, 92}, {10, 6}, 2));
        return std::min(trailer, cab);
    }, dark);
    c.Fill({520, 86}, {548, 102}, [](Vec2 p) { return Box(p, {536, 96}, {8, 4}, 1); }, Hex(0xffd98a, 0.8f));
    // The wheels go on after the dark body, whose lower edges they overlap.
    for (float x : {408.0f, 428.0f, 486.0f, 520.0f, 540.0f})
        c.Fill({x - 9, 112}, {x + 9, 130}, [=](Vec2 p) { return Circle(p, {x, 121}, 7); }, Hex(0x1c0e06));
    c.FillAll([](Vec2 p) { return Hills(p, 146, 6, 0.022f, 4.0f); }, Hex(0x8a4420));
    return c.Finish("banner-convoy");
}

fs::SpriteRef HarborBanner() {
    const int W = 640, H = 160;
    Canvas c(W, H);
    c.FillAll(All(), Gradient(0, 110, Hex(0x081634), Hex(0x23407a)));
    uint32_t seed = 11;
    auto rnd = [&] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / float(1 << 24);
    };
    for (int i = 0; i < 40; ++i) {
        // Braces evaluate left to right, so x takes the first draw and y the second.
        const Vec2 at{rnd() * W, rnd() * 70};
        const float r = 0.8f + rnd() * 1.2f;
        c.Fill(at - 3.0f, at + 3.0f, [=](Vec2 p) { return Circle(p, at, r); }, Hex(0xffffff, 0.5f + rnd() * 0.5f));
    }
    c.Fill({575, 4}, {635, 64}, [](Vec2 p) { return Circle(p, {606, 34}, 22); }, Hex(0xf6f0d4));
    c.Fill({575, 4}, {635, 64}, [](Vec2 p) { return Circle(p, {599, 29}, 5); }, Hex(0xd8d0b0));
    // Two cranes over a quay stacked with containers.
    const RGBA steel = Hex(0x070d1c);
    // `h` is the jib's height above y = 110 and `reach` its length to the left; half as much
    // sticks out to the right. The cable hangs at 0.8 of the reach. For h = 84 the jib is at y =
    // 26 and the cable ends at about 66.
    auto crane = [&](float x, float h, float reach) {
        c.Fill({x - reach - 10, 110 - h - 10}, {x + reach * 0.5f + 10, 120}, [=](Vec2 p) {
            const float legs = std::min(Segment(p, {x - 14, 118}, {x - 6, 110 - h}, 3), Segment(p, {x + 14, 118}, {x + 6, 110 - h}, 3));
            const float jib = Segment(p, {x - reach, 110 - h}, {x + reach * 0.5f, 110 - h}, 3.5f);
            const float cable = Segment(p, {x - reach * 0.8f, 110 - h}, {x - reach * 0.8f, 100 - h * 0.4f}, 1);
            return std::min(std::min(legs, jib), cable);
        }, steel);
    };
    crane(440, 84, 90);
    crane(560, 64, 70);
    const uint32_t boxes[] = {0x8a2a22, 0x1f5a8a, 0xa8741a, 0x2a6a3a, 0x8a2a22, 0x1f5a8a};
    for (int i = 0; i < 6; ++i) {
        const float x = 360.0f + i * 34, y = i % 2 ? 100.0f : 108.0f;
        c.Fill({x - 18, y - 10}, {x + 18, 122}, [=](Vec2 p) { return Box(p, {x, y + 4}, {15, 8}, 1); }, Hex(boxes[i], 0.9f));
    }
    // Painted after the cranes and containers on purpose: leg caps reach y = 121 and the lower
    // containers 120, and the water trims them to a straight quay line at 118.
    c.FillAll([](Vec2 p) { return 118 - p.y; }, Gradient(118, 160, Hex(0x0c2448), Hex(0x050f22)));
    // The moon on the water, and a launch slipping out with its wake.
    for (int i = 0; i < 5; ++i) {
        // Strips centred on x = 606, directly under the moon, narrowing from a half-width of 20 to
        // 10. Move them along with the moon.
        const float y = 124.0f + i * 7, w = 20.0f - i * 2.5f;
        c.Fill({586 - w, y - 3}, {626 + w, y + 3}, [=](Vec2 p) { return Box(p, {606, y}, {w, 1.2f}, 1); }, Hex(0xf6f0d4, 0.55f));
    }
    c.Fill({390, 120}, {500, 150}, [](Vec2 p) {
        const std::vector<Vec2> hull{{400, 134}, {470, 134}, {486, 128}, {480, 140}, {408, 140}};
        return std::min(Polygon(p, hull), Box(p, {440, 129}, {14, 5}, 2));
    }, steel);
    c.Fill({330, 132}, {410, 144}, [](Vec2 p) { return Box(p, {368, 138}, {34, 1.5f}, 1); }, Hex(0xbcd4f0, 0.45f));
    return c.Finish("banner-harbor");
}

fs::SpriteRef StormBanner() {
    const int W = 640, H = 160;
    Canvas c(W, H);
    c.FillAll(All(), Gradient(0, 160, Hex(0x1e1c3a), Hex(0x4a4c78)));
    // Banks of cloud, then the flash between them.
    auto cloud = [&](Vec2 at, float s, uint32_t rgb, float a) {
        // The offsets, radii and bounds are multiplied by s, so a cloud keeps its outline at any
        // scale. The parts are joined into one shape, so the translucent fill shows no overlaps.
        c.Fill(at - Vec2(70 * s, 40 * s), at + Vec2(70 * s, 30 * s), [=](Vec2 p) {
            return std::min(std::min(Circle(p, at, 26 * s), Circle(p, at + Vec2(-30, 8) * s, 20 * s)),
                            std::min(Circle(p, at + Vec2(32, 6) * s, 22 * s), Box(p, at + Vec2(0, 14) * s, Vec2(52, 10) * s, 8 * s)));
        }, Hex(rgb, a));
    };
    cloud({300, 30}, 1.3f, 0x3a3a5e, 0.9f);
    cloud({560, 24}, 1.5f, 0x34345a, 0.95f);
    const std::vector<Vec2> bolt{{580, 36}, {556, 88}, {572, 88}, {550, 150}, {598, 74}, {580, 74}, {600, 36}};
    // The bolt grown by 5 pixels at a quarter alpha forms a halo, and the sharp bolt goes over it.
    // The cloud that follows is painted last to veil the bolt's foot.
    c.Fill({530, 30}, {620, 155}, [&](Vec2 p) { return Polygon(p, bolt) - 5; }, Hex(0xfff6b0, 0.25f));
    c.Fill({530, 30}, {620, 155}, [&](Vec2 p) { return Polygon(p, bolt); }, Hex(0xfffbe0));
    cloud({540, 134}, 1.1f, 0x2a2a48, 0.85f);
    // A helicopter flying left, nose down.
    const RGBA body = Hex(0x0c0c1a);
    // It flies over the right half, clear of the title.
    c.Fill({400, 50}, {570, 120}, [](Vec2 p) {
        // The shape's numbers are laid out around x = 320 and this shift draws it around 470. The
        // bounds above and the window below use canvas positions without the shift, so moving the
        // helicopter means changing all three.
        p.x -= 150;
        // An ellipse measured as in GoldIcon(): scaled to a unit circle, then multiplied by the
        // smaller half-axis to get back to pixels.
        const Vec2 q = (p - Vec2(320, 86)) / Vec2(34, 15);
        const float hull = (glm::length(q) - 1) * 15;
        const float tail = Segment(p, {346, 82}, {404, 74}, 4);
        const float fin = Box(p, {404, 70}, {3, 9}, 1);
        const float mast = Box(p, {322, 68}, {3, 4}, 1);
        const float rotor = Box(p, {320, 64}, {58, 1.6f}, 1.6f);
        const float skids = std::min(Box(p, {318, 108}, {30, 1.8f}, 1.8f),
                                     std::min(Segment(p, {306, 98}, {304, 107}, 1.5f), Segment(p, {330, 98}, {332, 107}, 1.5f)));
        return std::min(std::min(std::min(hull, tail), std::min(fin, mast)), std::min(rotor, skids));
    }, body);
    c.Fill({440, 76}, {470, 92}, [](Vec2 p) { return (glm::length((p - Vec2(453, 83)) / Vec2(11, 6)) - 1) * 6; }, Hex(0x7ab4e8, 0.8f));
    return c.Finish("banner-storm");
}

}  // namespace content

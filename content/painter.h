#pragma once
// A picture painted by hand in floating point, back to front, then turned into a sprite: the
// menus' backdrop and the regions' pictures are drawn with it once per run.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/widgets.h"

namespace content {

struct Rgb {
    float r, g, b;
};
inline Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

/// A repeatable little generator, so a picture is the same on every run.
class Dice {
public:
    explicit Dice(uint32_t seed) : s_(seed) {}
    float Next() {
        s_ = s_ * 1664525u + 1013904223u;
        return static_cast<float>(s_ >> 8) / 16777216.0f;
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

private:
    uint32_t s_;
};

/// The picture, `w` by `h` pixels, black to start with. Every shape blends into what is there,
/// clipped to the picture.
class Painter {
public:
    Painter(int w, int h) : w(w), h(h), px(static_cast<size_t>(w) * h) {}
    int w, h;
    std::vector<Rgb> px;

    Rgb& at(int x, int y) { return px[static_cast<size_t>(y) * w + x]; }
    void Blend(int x, int y, Rgb c, float a);
    /// Sky from `top` to `low` down to row `horizon`, and on below it.
    void Sky(Rgb top, Rgb low, int horizon);
    void Box(float x0, float y0, float x1, float y1, Rgb c, float a = 1);
    /// A line `width` pixels wide with soft edges.
    void Line(fs::Vec2 a, fs::Vec2 b, float width, Rgb c, float alpha = 1);
    void Triangle(fs::Vec2 a, fs::Vec2 b, fs::Vec2 c, Rgb col, float alpha = 1);
    void Disc(fs::Vec2 c, float r, Rgb col, float alpha = 1);
    /// A soft glow round `c`.
    void Glow(fs::Vec2 c, float reach, Rgb col, float strength);
    /// Land below a wavy line: `base` plus waves of `amp` pixels.
    void Ridge(float base, float amp, float wave, float phase, Rgb c);
    /// Darker towards the edges by up to `most`, so panels read well over it.
    void Vignette(float strength = 0.4f, float most = 0.55f);
    /// The picture as an opaque sprite.
    fs::SpriteRef Sprite(std::string name) const;
};

}  // namespace content

/*
 * Paints shapes and gradients into the float buffer px, then converts it to 8-bit RGBA. Shapes
 * reach the buffer through Blend, pixel by pixel, so whatever is drawn later lies over what came
 * before. Sky and Vignette write to it directly: the sky replaces what was there, so it belongs
 * first, while the vignette darkens what is already painted, so it belongs last.
 */
#include "content/painter.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace content {

using fs::Vec2;

void Painter::Blend(int x, int y, Rgb c, float a) {
    // at does no bounds check, so this test is what keeps shapes that overhang the picture from
    // indexing outside px.
    if (x < 0 || y < 0 || x >= w || y >= h || a <= 0) return;
    at(x, y) = Mix(at(x, y), c, std::min(a, 1.0f));
}

void Painter::Sky(Rgb top, Rgb low, int horizon) {
    for (int y = 0; y < h; ++y) {
        const float t = std::clamp(static_cast<float>(y) / horizon, 0.0f, 1.0f);
        // Squaring t holds the top colour longer: halfway to the horizon the mix is only a quarter
        // low.
        for (int x = 0; x < w; ++x) at(x, y) = Mix(top, low, t * t);
    }
}

void Painter::Box(float x0, float y0, float x1, float y1, Rgb c, float a) {
    // Pixels touched in part get the full colour: x0 = 2.7 and x1 = 5.2 fill columns 2 to 5.
    for (int y = std::max(0, static_cast<int>(y0)); y < std::min(h, static_cast<int>(std::ceil(y1))); ++y)
        for (int x = std::max(0, static_cast<int>(x0)); x < std::min(w, static_cast<int>(std::ceil(x1))); ++x)
            Blend(x, y, c, a);
}

void Painter::Line(Vec2 a, Vec2 b, float width, Rgb c, float alpha) {
    const Vec2 lo = glm::min(a, b) - Vec2(width + 1), hi = glm::max(a, b) + Vec2(width + 1);
    const Vec2 d = b - a;
    // The floor avoids dividing by zero when a equals b; the line then becomes a round dot.
    const float len2 = std::max(glm::dot(d, d), 1e-6f);
    for (int y = std::max(0, static_cast<int>(lo.y)); y < std::min(h, static_cast<int>(hi.y)); ++y)
        for (int x = std::max(0, static_cast<int>(lo.x)); x < std::min(w, static_cast<int>(hi.x)); ++x) {
            const Vec2 p{x + 0.5f, y + 0.5f};
            const float t = std::clamp(glm::dot(p - a, d) / len2, 0.0f, 1.0f);
            const float dist = glm::length(p - (a + d * t));
            // Coverage fades over one pixel: a width of 5 is solid up to 2 from the centre line
            // and gone at 3.
            Blend(x, y, c, std::clamp(width * 0.5f + 0.5f - dist, 0.0f, 1.0f) * alpha);
        }
}

void Painter::Triangle(Vec2 a, Vec2 b, Vec2 c, Rgb col, float alpha) {
    const Vec2 lo = glm::min(glm::min(a, b), c), hi = glm::max(glm::max(a, b), c);
    auto edge = [](Vec2 p, Vec2 q, Vec2 r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    const float area = edge(a, b, c);
    if (std::abs(area) < 1e-6f) return;
    for (int y = std::max(0, static_cast<int>(lo.y)); y < std::min(h, static_cast<int>(hi.y) + 1); ++y)
        for (int x = std::max(0, static_cast<int>(lo.x)); x < std::min(w, static_cast<int>(hi.x) + 1); ++x) {
            const Vec2 p{x + 0.5f, y + 0.5f};
            // Dividing by the signed area makes all three weights positive inside the triangle,
            // whichever way its corners wind.
            const float w0 = edge(b, c, p) / area, w1 = edge(c, a, p) / area, w2 = edge(a, b, p) / area;
            if (w0 >= 0 && w1 >= 0 && w2 >= 0) Blend(x, y, col, alpha);
        }
}

void Painter::Disc(Vec2 c, float r, Rgb col, float alpha) {
    for (int y = std::max(0, static_cast<int>(c.y - r - 1)); y < std::min(h, static_cast<int>(c.y + r + 2)); ++y)
        for (int x = std::max(0, static_cast<int>(c.x - r - 1)); x < std::min(w, static_cast<int>(c.x + r + 2)); ++x)
            Blend(x, y, col, std::clamp(r + 0.5f - glm::length(Vec2(x + 0.5f, y + 0.5f) - c), 0.0f, 1.0f) * alpha);
}

void Painter::Glow(Vec2 c, float reach, Rgb col, float strength) {
    // At four times reach the glow is down to about 2% of strength, so the cut hardly shows.
    for (int y = std::max(0, static_cast<int>(c.y - reach * 4)); y < std::min(h, static_cast<int>(c.y + reach * 4)); ++y)
        for (int x = std::max(0, static_cast<int>(c.x - reach * 4)); x < std::min(w, static_cast<int>(c.x + reach * 4)); ++x)
            Blend(x, y, col, std::exp(-glm::length(Vec2(x, y) - c) / reach) * strength);
}

void Painter::Ridge(float base, float amp, float wave, float phase, Rgb c) {
    for (int x = 0; x < w; ++x) {
        // The weights add up to 1, so the crest stays within amp of base.
        const float top = base - amp * (0.6f * std::sin(x / wave + phase) + 0.4f * std::sin(x / (wave * 0.37f) + phase * 2.3f));
        Box(static_cast<float>(x), top, static_cast<float>(x + 1), static_cast<float>(h), c);
    }
}

void Painter::Vignette(float strength, float most) {
    for (int y = 0; y < h; ++y) {
        const float dy = (y - h * 0.5f) / (h * 0.5f);
        for (int x = 0; x < w; ++x) {
            const float dx = (x - w * 0.5f) / (w * 0.5f);
            // With the defaults an edge's middle darkens by 0.4, while a corner's 0.8 is capped at
            // 0.55.
            const float v = std::min((dx * dx + dy * dy) * strength, most);
            Rgb& d = at(x, y);
            d = {d.r * (1 - v), d.g * (1 - v), d.b * (1 - v)};
        }
    }
}

fs::SpriteRef Painter::Sprite(std::string name) const {
    auto s = std::make_shared<fs::Sprite>();
    s->name = std::move(name);
    s->width = w;
    s->height = h;
    s->rgba.resize(px.size() * 4);
    // Adding a half rounds to nearest, and the clamp keeps 1.0 at 255.
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    for (size_t i = 0; i < px.size(); ++i) {
        s->rgba[i * 4 + 0] = byte(px[i].r);
        s->rgba[i * 4 + 1] = byte(px[i].g);
        s->rgba[i * 4 + 2] = byte(px[i].b);
        s->rgba[i * 4 + 3] = 255;
    }
    return s;
}

}  // namespace content

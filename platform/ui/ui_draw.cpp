/*
 * Turns the laid-out interface into vertices, indices and batches of a UiDrawList, in screen
 * pixels and in painting order, so what is added later lies on top. PaintInterface walks the
 * placed widgets and hands their components to the drawing functions, which work in the widget's
 * own rectangle and go through its toScreen transform. The geometry ends up in Painter, where Use
 * has to pick the texture, clip and canvas before Quad or Fan adds to the last batch. Labels are
 * measured and broken into lines in screen pixels, then mapped along the widget's axes. The turn
 * note and the console belong to no canvas and come last.
 */
#include "platform/ui/ui_draw.h"

#include <algorithm>
#include <cmath>

#include "platform/console/console.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/ui/font.h"
#include "platform/ui/interface.h"
#include "platform/ui/popup.h"
#include "platform/render/components.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/touch_pad.h"

namespace fs {
namespace {

// --- the kit's own shapes --------------------------------------------------------------------

/// A sprite from a coverage function over pixel centres (anti-aliased by the function itself).
template <class F>
SpriteRef MakeShape(const char* name, int w, int h, SpriteBorder border, F coverage) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->width = w;
    s->height = h;
    s->border = border;
    s->rgba.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Sampling at the pixel's centre (+0.5) keeps the shape symmetric; the clamp lets a
            // coverage function return plain distances well outside 0 to 1.
            const float a = std::clamp(coverage(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
            uint8_t* p = &s->rgba[(static_cast<size_t>(y) * w + x) * 4];
            // The colour is plain white and the shape lives in alpha, so one sprite serves for any
            // colour given at drawing time.
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(std::lround(a * 255));
        }
    return s;
}

/// Signed distance to a rounded box centred in a w×h area (negative inside).
float RoundedBoxDistance(float x, float y, float w, float h, float r) {
    // Measures from the inner box left after taking the radius off each side. In a 32x32 area with
    // radius 12 the centre gives q = -4 on both axes, so the result is -4 - 12 = -16, the distance
    // to the nearest side.
    const float qx = std::abs(x - w / 2) - (w / 2 - r), qy = std::abs(y - h / 2) - (h / 2 - r);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

}  // namespace

// Builds the shapes the kit's widgets are drawn with. Those with a border are stretched in nine
// slices, so their border must be at least as wide as the curve of their corners.
KitSprites MakeKitSprites() {
    KitSprites k;
    k.circle = MakeShape("kit-circle", 64, 64, {}, [](float x, float y) {
        // The half pixel centres the soft edge on the radius: coverage is 1 at 31.5 pixels from
        // the centre, 0.5 at 32 and 0 at 32.5.
        return 32 - std::hypot(x - 32, y - 32) + 0.5f;
    });
    // The border of 14 holds the whole 12-pixel corner curve and leaves a flat 4-pixel middle to
    // stretch. Corner sizes elsewhere rest on this 14: a slice scale of thickness / 28 gives
    // corners of half the thickness.
    k.rounded = MakeShape("kit-rounded", 32, 32, {14, 14, 14, 14}, [](float x, float y) {
        return 0.5f - RoundedBoxDistance(x, y, 32, 32, 12);
    });
    k.ring = MakeShape("kit-ring", 48, 48, {20, 20, 20, 20}, [](float x, float y) {
        const float d = RoundedBoxDistance(x, y, 48, 48, 18);
        // The smaller of an outer and an inner edge leaves a band: coverage is 0.5 at distance 0
        // and at -4, and full from -0.5 to -3.5, so the ring is 4 pixels thick.
        return std::min(0.5f - d, d + 4.5f);
    });
    k.glow = MakeShape("kit-glow", 64, 64, {}, [](float x, float y) {
        const float r = std::hypot(x - 32, y - 32) / 32;
        // Past the radius 1 - r is negative, and a negative base with a fractional power gives
        // NaN, so those pixels are set to 0 first.
        return r >= 1 ? 0.0f : std::pow(1 - r, 2.2f);
    });
    return k;
}

namespace {

Color32 ToBytes(Color c) {
    // Clamps before scaling, since a value outside 0 to 1 would wrap around in a byte; 0.5 becomes
    // 128.
    auto b = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Appends geometry to the draw list. Each batch owns one unbroken range of the index buffer, so
// only the last batch may grow; Quad and Fan need an earlier call of Use, because they write to
// that last batch without checking that there is one.
class Painter {
public:
    Painter(UiDrawList& out) : out_(out) {}

    /// Chooses the texture and clip of what follows, opening a new batch when they change.
    void Use(UiTexture tex, const SpriteRef& sprite, const std::optional<Rect>& clip, int canvas) {
        if (!out_.batches.empty()) {
            UiBatch& b = out_.batches.back();
            // The sprite matters only for sprite batches. The clip and canvas have to match too,
            // as a batch carries one of each.
            const bool same = b.texture == tex && (tex != UiTexture::Sprite || b.sprite == sprite) && b.clip == clip &&
                              b.canvas == canvas;
            if (same) return;
            if (b.indexCount == 0) {
                // A batch that got no geometry is replaced rather than left behind, as after a
                // label without visible glyphs. Building it anew also resets its opaque and
                // minified flags.
                b = UiBatch{tex, sprite, clip, static_cast<uint32_t>(out_.indices.size()), 0, canvas};
                return;
            }
        }
        out_.batches.push_back({tex, sprite, clip, static_cast<uint32_t>(out_.indices.size()), 0, canvas});
    }

    /// A quad from four screen corners (top-left, top-right, bottom-right, bottom-left).
    void Quad(const Vec2 p[4], Vec2 uv0, Vec2 uv1, Color32 c) {
        // The caller gives the corners clockwise from the top-left as seen on an unrotated widget;
        // the texture corners below follow the same order.
        UiBatch& b = out_.batches.back();
        Note(b, c);
        if (b.texture == UiTexture::Sprite && b.sprite && !b.minified) {
            // How many screen pixels each of the sprite's pixels covers, along both edges.
            const float texelsX = std::abs(uv1.x - uv0.x) * static_cast<float>(b.sprite->width);
            const float texelsY = std::abs(uv1.y - uv0.y) * static_cast<float>(b.sprite->height);
            // Measuring the transformed edge takes in the widget's scale and rotation. A quad that
            // uses none of the texture's width counts as 1, which avoids a division by zero.
            const float sx = texelsX > 0 ? glm::length(p[1] - p[0]) / texelsX : 1;
            const float sy = texelsY > 0 ? glm::length(p[3] - p[0]) / texelsY : 1;
            // One shrunken quad marks the whole batch: a 64-pixel sprite shown 32 pixels wide
            // gives 0.5, below 0.75. The flag is not cleared by later, larger quads.
            b.minified = std::min(sx, sy) < 0.75f;
        }
        const uint32_t base = static_cast<uint32_t>(out_.vertices.size());
        out_.vertices.push_back({p[0], {uv0.x, uv0.y}, c});
        out_.vertices.push_back({p[1], {uv1.x, uv0.y}, c});
        out_.vertices.push_back({p[2], {uv1.x, uv1.y}, c});
        out_.vertices.push_back({p[3], {uv0.x, uv1.y}, c});
        // Two triangles that share the diagonal from the top-left to the bottom-right corner.
        // Indices count from the start of the whole vertex list, hence the base.
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) out_.indices.push_back(base + i);
        out_.batches.back().indexCount += 6;
    }

    /// A quad given in a widget's own space.
    void LocalQuad(const Affine2& m, Rect r, Vec2 uv0, Vec2 uv1, Color32 c) {
        const Vec2 p[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}), m.Apply(r.max()),
                           m.Apply({r.x, r.y + r.height})};
        Quad(p, uv0, uv1, c);
    }

    /// A fan from the first point (a radial fill), in screen space.
    void Fan(const std::vector<Vec2>& pts, const std::vector<Vec2>& uvs, Color32 c) {
        UiBatch& b = out_.batches.back();
        Note(b, c);
        // A fan has no pair of edges to measure as Quad does, so a sprite batch is simply marked
        // as minified.
        b.minified = b.minified || b.texture == UiTexture::Sprite;
        const uint32_t base = static_cast<uint32_t>(out_.vertices.size());
        for (size_t i = 0; i < pts.size(); ++i) out_.vertices.push_back({pts[i], uvs[i], c});
        // Each pair of neighbouring rim points makes a triangle with point 0, so n points give n -
        // 2 triangles. Writing i + 1 < size keeps an empty list from underflowing. The uvs list
        // must be as long as pts.
        for (uint32_t i = 1; i + 1 < pts.size(); ++i) {
            out_.indices.push_back(base);
            out_.indices.push_back(base + i);
            out_.indices.push_back(base + i + 1);
            out_.batches.back().indexCount += 3;
        }
    }

    /// A batch stays opaque while all it holds is solid colour without see-through.
    static void Note(UiBatch& b, Color32 c) { b.opaque = b.opaque && b.texture == UiTexture::White && c.a == 255; }

    UiDrawList& out_;
};

// What the drawing functions share during one PaintInterface call. It holds references, so it must
// not outlive that call; screen is the size in screen pixels.
struct Context {
    Interface& ui;
    Engine& engine;
    FontSet& fonts;
    const KitSprites& kit;
    Painter& paint;
    Vec2 screen;
};

/// A sprite drawn in nine slices, its corners `border` reference pixels wide.
void Sliced(Painter& p, const Affine2& m, Rect r, const Sprite& s, float scale, Color32 c) {
    const SpriteBorder& b = s.border;
    float l = b.left * scale, t = b.top * scale, rr = b.right * scale, bb = b.bottom * scale;
    // Corners never overlap: a rectangle smaller than its corners shrinks them together.
    const float fx = (l + rr) > r.width && (l + rr) > 0 ? r.width / (l + rr) : 1;
    // With corners of 7 + 7 in a height of 10, the factor is 10 / 14, so both become 5 and the
    // middle row has no height left.
    const float fy = (t + bb) > r.height && (t + bb) > 0 ? r.height / (t + bb) : 1;
    l *= fx, rr *= fx, t *= fy, bb *= fy;
    const float xs[4] = {r.x, r.x + l, r.x + r.width - rr, r.x + r.width};
    const float ys[4] = {r.y, r.y + t, r.y + r.height - bb, r.y + r.height};
    // The texture is cut at the sprite's own border whatever the drawn corner size, so a scaled
    // corner still shows its whole curve.
    const float us[4] = {0, b.left / float(s.width), 1 - b.right / float(s.width), 1};
    const float vs[4] = {0, b.top / float(s.height), 1 - b.bottom / float(s.height), 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Leaves out slices without a visible size. A rectangle of negative width or height
            // also ends here, as all its slices on that axis come out zero or negative.
            if (xs[i + 1] - xs[i] <= 0.001f || ys[j + 1] - ys[j] <= 0.001f) continue;
            p.LocalQuad(m, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}, c);
        }
}

/// Draws a kit shape or a sprite (sliced when it has a border) into a local rectangle.
void Shape(Context& cx, const PlacedWidget& w, const SpriteRef& s, Rect r, Color32 c, float sliceScale = 1) {
    // Returning before Use keeps an invisible shape from splitting the batch that is being filled.
    if (c.a == 0) return;
    // Without a sprite the rectangle is filled with the plain colour; the input field's caret is
    // drawn this way.
    cx.paint.Use(s ? UiTexture::Sprite : UiTexture::White, s, w.clip, w.canvasIndex);
    if (s && s->border.any())
        Sliced(cx.paint, w.toScreen, r, *s, sliceScale, c);
    else
        cx.paint.LocalQuad(w.toScreen, r, {0, 0}, {1, 1}, c);
}

/// The point on the rectangle's edge in the direction `angle` (radians clockwise from the top).
Vec2 EdgePoint(Vec2 half, float angle, bool clockwise) {
    // With +Y down, angle 0 points up at (0, -1), and a quarter turn clockwise points right at (1,
    // 0). Counter-clockwise only mirrors x.
    const Vec2 d{clockwise ? std::sin(angle) : -std::sin(angle), -std::cos(angle)};
    const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
    const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
    return d * std::min(tx, ty);
}

// Fills a part of the rectangle as a pie that starts at the top centre. DrawImage calls it for
// amounts between 0 and 1, and draws a full picture as one quad instead.
void RadialFill(Context& cx, const PlacedWidget& w, Rect r, float fill, bool clockwise, Color32 c) {
    const Vec2 half{r.width / 2, r.height / 2};
    const Vec2 centre = r.center();
    const float sweep = fill * 2 * Pi;
    // The angle from the top to the first corner, 45 degrees in a square. The other three follow
    // by symmetry, so the same angles hold in both directions.
    const float corner = std::atan2(half.x, half.y);
    std::vector<float> angles{0};
    // The corners passed by the sweep become rim points, or the fan would cut straight across
    // them. They are listed in ascending order, so no sort is needed. A square filled to 0.25
    // sweeps 90 degrees and gets 0, 45 and 90: two triangles.
    for (float a : {corner, Pi - corner, Pi + corner, 2 * Pi - corner})
        if (a < sweep) angles.push_back(a);
    angles.push_back(sweep);
    std::vector<Vec2> pts{w.toScreen.Apply(centre)}, uvs{{0.5f, 0.5f}};
    for (float a : angles) {
        const Vec2 e = EdgePoint(half, a, clockwise);
        pts.push_back(w.toScreen.Apply(centre + e));
        // Maps the rim point from -half..+half to 0..1, so the picture stays in place while the
        // pie uncovers it. The lower bound guards a rectangle without width or height.
        uvs.push_back((e + half) / glm::max(Vec2(1e-6f), 2.0f * half));
    }
    cx.paint.Fan(pts, uvs, c);
}

void DrawImage(Context& cx, const PlacedWidget& w, const Image& img, Color tint) {
    Color c = Mul(img.color.ToColor(), tint);
    c.a *= w.alpha;
    const Color32 col = ToBytes(c);
    // Tested after rounding to bytes, so an alpha too small to show is dropped as well.
    if (col.a == 0) return;
    Rect r{0, 0, w.size.x, w.size.y};
    const Sprite* s = img.sprite.get();
    if (img.preserveAspect && s && s->width > 0 && s->height > 0) {
        const float aspect = float(s->width) / s->height;
        // Shrinks the side that is too long and centres the picture. A 2:1 sprite in 300x100
        // becomes 200 wide with 50 free on each side; in 100x100 it becomes 50 high with 25 above
        // and below.
        if (r.width / std::max(1e-3f, r.height) > aspect) {
            const float nw = r.height * aspect;
            r.x += (r.width - nw) / 2;
            r.width = nw;
        } else {
            const float nh = r.width / aspect;
            r.y += (r.height - nh) / 2;
            r.height = nh;
        }
    }
    if (!img.filled) {
        Shape(cx, w, img.sprite, r, col, img.sliceScale);
        return;
    }
    const float f = img.fillAmount();
    if (f <= 0) return;
    // Filled pictures go around Shape and are not sliced: the rectangle and its texture span are
    // cut by the same share, which uncovers the picture instead of squeezing it.
    cx.paint.Use(s ? UiTexture::Sprite : UiTexture::White, img.sprite, w.clip, w.canvasIndex);
    switch (img.fillMethod) {
        case FillMethod::Horizontal:
            cx.paint.LocalQuad(w.toScreen, {r.x, r.y, r.width * f, r.height}, {0, 0}, {f, 1}, col);
            break;
        case FillMethod::Vertical:
            // Grows from the bottom edge: at 0.25 the quad starts three quarters down and shows
            // the lowest quarter of the texture.
            cx.paint.LocalQuad(w.toScreen, {r.x, r.y + r.height * (1 - f), r.width, r.height * f}, {0, 1 - f}, {1, 1}, col);
            break;
        case FillMethod::Radial:
            if (f >= 1)
                cx.paint.LocalQuad(w.toScreen, r, {0, 0}, {1, 1}, col);
            else
                RadialFill(cx, w, r, f, img.fillClockwise, col);
            break;
    }
}

// --- text ----------------------------------------------------------------------------------------

struct StyledChar {
    // One codepoint with its look settled. px and advance are in screen pixels, with the widget's
    // scale already in them; a line break has an advance of 0.
    uint32_t cp;
    FontFace face;
    int px;
    Color color;
    bool italic;
    float advance;
};

// A range of the label's characters; the measures are in screen pixels. The space or line break at
// which a line ends lies outside the range.
struct Line {
    size_t begin = 0, end = 0;  // chars [begin, end)
    float width = 0;
    float ascent = 0, height = 0;
};

/// Lays out and draws a label inside a local rectangle. `scale` is screen pixels per reference
/// pixel along the widget; glyphs are made at the shown size so they stay crisp.
void DrawLabel(Context& cx, const PlacedWidget& w, const std::string& text, float fontSize, Color color, bool bold,
               bool rich, TextAlign align, VerticalAlign valign, bool wrap, float lineSpacing, bool shadow, Rect box) {
    if (text.empty() || color.a * w.alpha <= 0.003f) return;
    // The length of the transformed x axis is the scale even when the widget is turned.
    const float scale = glm::length(w.toScreen.x);
    // A widget shrunk to nothing has no size to make glyphs at, and the axes are divided by scale
    // further down.
    if (scale <= 1e-4f) return;
    std::vector<TextRun> runs = rich ? ParseRichText(text) : std::vector<TextRun>{TextRun{text}};
    std::vector<StyledChar> chars;
    for (const TextRun& run : runs) {
        const FontFace face = (bold || run.bold) ? FontFace::Bold : FontFace::Regular;
        const int px = std::max(1, static_cast<int>(std::lround((run.size ? *run.size : fontSize) * scale)));
        // A run's own colour still takes the label's alpha, so coloured words fade with the rest.
        const Color c = run.color ? Color{run.color->r, run.color->g, run.color->b, run.color->a * color.a} : color;
        for (size_t i = 0; i < run.text.size();) {
            const uint32_t cp = NextCodepoint(run.text, i);
            chars.push_back({cp, face, px, c, run.italic, cp == '\n' ? 0 : cx.fonts.Advance(face, px, cp)});
        }
    }
    // Lines, broken at spaces when wrapping (a word wider than the box breaks where it must).
    const float maxWidth = box.width * scale;
    std::vector<Line> lines;
    Line line;
    size_t lastSpace = SIZE_MAX;
    float widthAtSpace = 0;
    // Closes the current line and starts the next where it ended. Callers that break at a space or
    // a line break then move begin past that character, so it belongs to neither line.
    auto finish = [&](size_t end, float width) {
        line.end = end;
        line.width = width;
        lines.push_back(line);
        line = Line{};
        line.begin = end;
    };
    float x = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        const StyledChar& ch = chars[i];
        // An explicit break makes a line even when nothing stands on it, so two in a row leave an
        // empty line.
        if (ch.cp == '\n') {
            finish(i, x);
            line.begin = i + 1;
            x = 0;
            lastSpace = SIZE_MAX;
            continue;
        }
        if (ch.cp == ' ') {
            lastSpace = i;
            // The width before the space, so a line broken here is measured without it.
            widthAtSpace = x;
        }
        // A space never starts a new line. Requiring i > line.begin puts at least one character on
        // a line however narrow the box is, and the half pixel absorbs small rounding differences.
        if (wrap && x + ch.advance > maxWidth + 0.5f && i > line.begin && ch.cp != ' ') {
            if (lastSpace != SIZE_MAX && lastSpace >= line.begin) {
                const size_t resume = lastSpace + 1;
                finish(lastSpace, widthAtSpace);
                line.begin = resume;
                x = 0;
                // The characters since the space move to the new line, so its width starts with
                // theirs. With letters 30 wide, a space of 10 and a limit of 100, "AB CD" breaks
                // at D: the first line is 60 wide, and the second starts at 30 for C before D is
                // added.
                for (size_t k = resume; k < i; ++k) x += chars[k].advance;
            } else {
                finish(i, x);
                x = 0;
            }
            lastSpace = SIZE_MAX;
        }
        x += ch.advance;
    }
    // The last line has no break after it and is closed here; text that ends in a line break gets
    // an empty last line.
    finish(chars.size(), x);

    float total = 0;
    for (Line& l : lines) {
        int px = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
        // The tallest run sets the line's height, but never below the label's own size, which also
        // gives empty lines their height.
        for (size_t i = l.begin; i < l.end; ++i) px = std::max(px, chars[i].px);
        const FontMetrics m = cx.fonts.Metrics(bold ? FontFace::Bold : FontFace::Regular, px);
        l.ascent = m.ascent;
        l.height = m.lineHeight * lineSpacing;
        total += l.height;
    }
    const float boxH = box.height * scale;
    // Text taller than the box makes this negative for Middle and Bottom, so it spills over both
    // ends or over the top.
    float y = valign == VerticalAlign::Top ? 0 : valign == VerticalAlign::Middle ? (boxH - total) / 2 : boxH - total;
    // Lines that end in spaces measure without them, so centred text stays centred.
    const bool snap = std::abs(w.toScreen.x.y) < 1e-4f && std::abs(w.toScreen.y.x) < 1e-4f;
    const Affine2& m = w.toScreen;
    const Vec2 boxOrigin = m.Apply(box.min());
    // Layout offsets are already in screen pixels, so the scale is divided out of the axes to
    // avoid applying it twice.
    const Vec2 ux = m.x / scale, uy = m.y / scale;  // one screen pixel along the widget's axes
    cx.paint.Use(UiTexture::Glyphs, nullptr, w.clip, w.canvasIndex);
    // Pass 0 lays down the shadow of the whole label before pass 1 draws any letter, so no shadow
    // falls on a neighbouring letter.
    for (int pass = shadow ? 0 : 1; pass < 2; ++pass) {
        float ly = y;
        for (const Line& l : lines) {
            float width = l.width;
            float lx = align == TextAlign::Left ? 0 : align == TextAlign::Center ? (maxWidth - width) / 2 : maxWidth - width;
            const float baseline = ly + l.ascent;
            uint32_t prev = 0;
            for (size_t i = l.begin; i < l.end; ++i) {
                const StyledChar& ch = chars[i];
                if (prev) lx += cx.fonts.Kerning(ch.face, ch.px, prev, ch.cp);
                prev = ch.cp;
                const Glyph* g = ch.cp == ' ' ? nullptr : cx.fonts.GetGlyph(ch.face, ch.px, ch.cp);
                if (g && g->size.x > 0) {
                    Vec2 off{lx + g->offset.x, baseline + g->offset.y};
                    // The shadow moves with the letter size but by at least one pixel: at 20
                    // pixels it is 1.2 right and 1.6 down.
                    if (pass == 0) off += Vec2(std::max(1.0f, ch.px * 0.06f), std::max(1.0f, ch.px * 0.08f));
                    Vec2 tl = boxOrigin + ux * off.x + uy * off.y;
                    // Whole pixels keep upright text sharp. Turned text is not rounded, as its
                    // letters would jump against each other while it rotates.
                    if (snap) tl = glm::round(tl);
                    // Italic is made by leaning the quad: the top edge moves right by a fifth of
                    // the glyph's height while the bottom edge stays.
                    const float skew = ch.italic ? g->size.y * 0.2f : 0;
                    const Vec2 p[4] = {tl + ux * skew, tl + ux * (g->size.x + skew), tl + ux * g->size.x + uy * g->size.y,
                                       tl + uy * g->size.y};
                    Color c = pass == 0 ? Color{0, 0, 0, 0.55f * ch.color.a} : ch.color;
                    c.a *= w.alpha;
                    cx.paint.Quad(p, g->uv0, g->uv1, ToBytes(c));
                }
                lx += ch.advance;
            }
            ly += l.height;
        }
    }
}

// --- the kit's own widgets -------------------------------------------------------------------

Color32 Fade(Color32 c, float alpha) { return {c.r, c.g, c.b, static_cast<uint8_t>(std::lround(c.a * std::clamp(alpha, 0.0f, 1.0f)))}; }

// Draws track, fill, a soft dark halo, the knob and its dot, in that order from back to front.
// Both directions use the same proportions.
void DrawSlider(Context& cx, const PlacedWidget& w, const Slider& s) {
    const float a = w.alpha * (s.interactable && w.interactable ? 1 : 0.55f);
    const Vec2 size = w.size;
    const float t = s.normalizedValue();
    if (s.vertical) {
        const float thick = std::min(size.x * 0.34f, 14.0f);
        const float knob = std::min(size.x, 44.0f);
        // The limits for the knob's centre, half a knob in from each end, so the knob itself stays
        // inside the widget at both extremes.
        const float y0 = knob / 2, y1 = size.y - knob / 2;
        const float cx0 = size.x / 2 - thick / 2;
        // Track and fill reach half a thickness past those limits, which leaves room for their
        // rounded ends.
        Shape(cx, w, cx.kit.rounded, {cx0, y0 - thick / 2, thick, y1 - y0 + thick}, Fade(s.trackColor, a), thick / 28);
        // Larger values lie higher, against the direction of +Y: t = 0 is at y1, t = 1 at y0.
        const float hy = y1 - (y1 - y0) * t;
        Shape(cx, w, cx.kit.rounded, {cx0, hy, thick, y1 - hy + thick / 2}, Fade(s.fillColor, a), thick / 28);
        Shape(cx, w, cx.kit.glow, {size.x / 2 - knob, hy - knob, knob * 2, knob * 2}, Fade({0, 0, 0, 90}, a));
        Shape(cx, w, cx.kit.circle, {size.x / 2 - knob / 2, hy - knob / 2, knob, knob}, Fade(s.handleColor, a));
        Shape(cx, w, cx.kit.circle, {size.x / 2 - knob * 0.18f, hy - knob * 0.18f, knob * 0.36f, knob * 0.36f},
              Fade(s.fillColor, a));
    } else {
        const float thick = std::min(size.y * 0.34f, 14.0f);
        const float knob = std::min(size.y, 44.0f);
        const float x0 = knob / 2, x1 = size.x - knob / 2;
        const float cy0 = size.y / 2 - thick / 2;
        Shape(cx, w, cx.kit.rounded, {x0 - thick / 2, cy0, x1 - x0 + thick, thick}, Fade(s.trackColor, a), thick / 28);
        // In a 300x44 slider the knob is 44 wide and travels from 22 to 278, so t = 0.5 puts it at
        // 150.
        const float hx = x0 + (x1 - x0) * t;
        Shape(cx, w, cx.kit.rounded, {x0 - thick / 2, cy0, hx - x0 + thick / 2, thick}, Fade(s.fillColor, a), thick / 28);
        Shape(cx, w, cx.kit.glow, {hx - knob, size.y / 2 - knob, knob * 2, knob * 2}, Fade({0, 0, 0, 90}, a));
        Shape(cx, w, cx.kit.circle, {hx - knob / 2, size.y / 2 - knob / 2, knob, knob}, Fade(s.handleColor, a));
        Shape(cx, w, cx.kit.circle, {hx - knob * 0.18f, size.y / 2 - knob * 0.18f, knob * 0.36f, knob * 0.36f},
              Fade(s.fillColor, a));
    }
}

void DrawScrollbar(Context& cx, const PlacedWidget& w, const Scrollbar& b) {
    const Vec2 size = w.size;
    const float a = w.alpha;
    const float corner = std::min(size.x, size.y) / 28;
    Shape(cx, w, cx.kit.rounded, {0, 0, size.x, size.y}, Fade(b.trackColor, a), corner);
    const float len = (b.vertical ? size.y : size.x) * b.size;
    // The handle travels over what its own length leaves free, so it ends flush at value 1. With a
    // length of 400 and a size of 0.25 it is 100 long and moves from 0 to 300.
    const float pos = (b.vertical ? size.y : size.x) * (1 - b.size) * b.value();
    const float inset = std::min(size.x, size.y) * 0.18f;
    Rect h = b.vertical ? Rect{inset, pos + inset, size.x - 2 * inset, len - 2 * inset}
                        : Rect{pos + inset, inset, len - 2 * inset, size.y - 2 * inset};
    // Sliced may still shrink these corners: on a bar 20 thick they ask for 7 each, but the inset
    // handle is 12.8 thick, so they become 6.4 and its ends are fully round.
    Shape(cx, w, cx.kit.rounded, h, Fade(b.handleColor, a), corner * 0.7f);
}

void DrawInputField(Context& cx, const PlacedWidget& w, const InputField& f) {
    const Vec2 size = w.size;
    const float a = w.alpha * (f.interactable && w.interactable ? 1 : 0.6f);
    // The ring reaches 5 pixels past the box and is drawn first, so the box covers what lies
    // beneath it.
    if (f.focused()) Shape(cx, w, cx.kit.ring, {-5, -5, size.x + 10, size.y + 10}, Fade(f.focusColor, a), 0.5f);
    Shape(cx, w, cx.kit.rounded, {0, 0, size.x, size.y}, Fade(f.boxColor, a), 0.8f);
    const float pad = 16;
    const bool empty = f.text().empty();
    const Color32 tc = empty ? f.placeholderColor : f.textColor;
    const Rect box{pad, 0, size.x - 2 * pad, size.y};
    DrawLabel(cx, w, empty ? f.placeholder : f.text(), f.fontSize, Color32{tc.r, tc.g, tc.b, Fade(tc, a).a}.ToColor(),
              false, false, TextAlign::Left, VerticalAlign::Middle, false, 1, false, box);
    // The caret shows for the first 0.6 of each second. Unscaled time keeps it blinking while game
    // time is slowed or stopped.
    if (f.focused() && std::fmod(cx.engine.time().unscaledTime(), 1.0) < 0.6) {
        const float scale = glm::length(w.toScreen.x);
        // Has to round the size just as DrawLabel does, or the caret would drift from the end of
        // the text. The summed width is then divided by scale to return to the widget's units.
        const int px = std::max(1, static_cast<int>(std::lround(f.fontSize * scale)));
        float width = 0;
        for (size_t i = 0; i < f.text().size();) width += cx.fonts.Advance(FontFace::Regular, px, NextCodepoint(f.text(), i));
        const float x = pad + (empty ? 0 : width / scale) + 2;
        Shape(cx, w, nullptr, {x, size.y * 0.22f, 2.5f, size.y * 0.56f}, Fade(f.textColor, a));
    }
}

void DrawPad(Context& cx, const PlacedWidget& w, const TouchPad& pad) {
    const Vec2 size = w.size;
    Shape(cx, w, cx.kit.rounded, {0, 0, size.x, size.y}, Fade(pad.areaColor, w.alpha), 1.5f);
    Shape(cx, w, cx.kit.ring, {-4, -4, size.x + 8, size.y + 8}, Fade({255, 255, 255, 40}, w.alpha), 1.0f);
}

/// The look a button gives its own picture and its labels.
Color ButtonTint(const Button& b, const PlacedWidget& w) {
    if (!b.interactable() || !b.enabled() || w.dimmed || !w.interactable) return b.look.disabled;
    // Pressed comes before hovered, since both flags can be set at once.
    if (b.pressed) return b.look.pressed;
    if (b.hovered) return b.look.hovered;
    return b.look.normal;
}

/// A label or picture under a disabled button fades with it.
float DisabledFade(const Object& o) {
    // The search starts at the parent, so a button does not fade its own picture here on top of
    // its ButtonTint. The nearest button above decides, and those further up are not asked.
    for (const Object* p = o.parent(); p; p = p->parent())
        if (const Button* b = p->Get<Button>()) return b->interactable() && b->enabled() ? 1.0f : 0.6f;
    return 1;
}

// Draws directly in screen pixels without a canvas, hence the index -1. Sizes follow the window's
// height: at 1080 the scale is 1.5, the panel 497 high and the letters 23 pixels.
void DrawConsole(Context& cx) {
    const Vec2 s = cx.screen;
    const float scale = s.y / 720.0f;
    const float h = std::round(s.y * 0.46f);
    cx.paint.Use(UiTexture::White, nullptr, std::nullopt, -1);
    const Vec2 bg[4] = {{0, 0}, {s.x, 0}, {s.x, h}, {0, h}};
    cx.paint.Quad(bg, {0, 0}, {1, 1}, {8, 10, 14, 226});
    const Vec2 edge[4] = {{0, h}, {s.x, h}, {s.x, h + 2}, {0, h + 2}};
    cx.paint.Quad(edge, {0, 0}, {1, 1}, {255, 166, 0, 230});
    const int px = std::max(8, static_cast<int>(std::lround(15 * scale)));
    const FontMetrics m = cx.fonts.Metrics(FontFace::Mono, px);
    const std::vector<std::string> lines = cx.engine.services().console.History();
    const float pad = std::round(10 * scale);
    cx.paint.Use(UiTexture::Glyphs, nullptr, Rect{0, 0, s.x, h}, -1);
    auto drawLine = [&](const std::string& text, float baseline, Color32 c) {
        float x = pad;
        for (size_t i = 0; i < text.size();) {
            const uint32_t cp = NextCodepoint(text, i);
            const Glyph* g = cx.fonts.GetGlyph(FontFace::Mono, px, cp);
            if (g && g->size.x > 0) {
                const Vec2 tl = glm::round(Vec2(x + g->offset.x, baseline + g->offset.y));
                const Vec2 p[4] = {tl, tl + Vec2(g->size.x, 0), tl + g->size, tl + Vec2(0, g->size.y)};
                cx.paint.Quad(p, g->uv0, g->uv1, c);
            }
            // A character without a glyph still takes up 0.6 of the letter size, so the rest of
            // the line does not slide over it.
            x += g ? g->advance : px * 0.6f;
            // Long lines are cut at the right margin, not wrapped, so each entry takes one row.
            if (x > s.x - pad) break;
        }
    };
    drawLine("developer console   (` to close)", pad + m.ascent, {255, 166, 0, 255});
    float baseline = h - pad - m.descent;
    // Runs from the last entry upward and stops below the heading, so the end of the history is
    // what stays in view. The test k-- > 0 steps down to index 0 without wrapping the unsigned
    // counter.
    for (size_t k = lines.size(); k-- > 0 && baseline > pad + m.lineHeight * 1.5f;) {
        const std::string& l = lines[k];
        // Matches only at the very start of the line, the prefix PaintInterface puts before font
        // problems.
        const bool warn = l.rfind("warning:", 0) == 0;
        drawLine(l, baseline, warn ? Color32{255, 120, 90, 255} : Color32{214, 220, 228, 255});
        baseline -= m.lineHeight;
    }
}

/// The black above and below a portrait window's picture asks for the device to be turned.
void DrawTurnNote(Context& cx) {
    const Rect band = cx.ui.viewport();
    const float below = cx.screen.y - band.max().y;
    // A strip this thin has no room for readable text.
    if (below < 8) return;
    // The width or the height of the strip limits the letters, whichever is tighter: 400 wide with
    // 280 below gives the smaller of 18 and 84.
    const int px = std::max(10, static_cast<int>(std::lround(std::min(cx.screen.x * 0.045f, below * 0.3f))));
    const std::string text = "TURN YOUR DEVICE SIDEWAYS";
    float width = 0;
    for (size_t i = 0; i < text.size();) width += cx.fonts.Advance(FontFace::Bold, px, NextCodepoint(text, i));
    const FontMetrics m = cx.fonts.Metrics(FontFace::Bold, px);
    float x = std::round((cx.screen.x - width) / 2);
    // Centres the span from ascent to descent instead of the baseline: with a strip centre at 100,
    // ascent 30 and descent 10, the baseline is 110 and the text covers 80 to 120.
    const float baseline = std::round(band.max().y + below / 2 + (m.ascent - m.descent) / 2);
    cx.paint.Use(UiTexture::Glyphs, nullptr, std::nullopt, -1);
    for (size_t i = 0; i < text.size();) {
        const uint32_t cp = NextCodepoint(text, i);
        const Glyph* g = cp == ' ' ? nullptr : cx.fonts.GetGlyph(FontFace::Bold, px, cp);
        if (g && g->size.x > 0) {
            const Vec2 tl = glm::round(Vec2(x + g->offset.x, baseline + g->offset.y));
            const Vec2 q[4] = {tl, tl + Vec2(g->size.x, 0), tl + g->size, tl + Vec2(0, g->size.y)};
            cx.paint.Quad(q, g->uv0, g->uv1, {255, 166, 0, 255});
        }
        x += cx.fonts.Advance(FontFace::Bold, px, cp);
    }
}

}  // namespace

// Rebuilds the whole draw list from the current layout. It reads the placed widgets as they stand,
// so layout and input have to be done for the frame before it runs.
void PaintInterface(Interface& ui, Engine& engine, UiDrawList& out) {
    out.Clear();
    FontSet& fonts = ui.fonts();
    fonts.BeginFrame();
    for (const std::string& problem : fonts.TakeProblems()) engine.services().console.Log("warning: " + problem);
    Painter painter(out);
    Context cx{ui, engine, fonts, ui.kit(), painter, ui.screenSize()};
    const std::vector<const Canvas*>& canvases = ui.canvases();
    const Button* focus = ui.focusedButton();
    bool cameraSpaceDone = false;
    for (const PlacedWidget& w : ui.placed()) {
        const Canvas* canvas = canvases[w.canvasIndex];
        // A camera-space canvas whose camera is unset, gone or inactive is treated as an overlay.
        const bool cam = canvas->renderMode == CanvasMode::CameraSpace && canvas->camera && canvas->camera->isActiveAndEnabled();
        // The count is taken once, at the first overlay widget, so camera-space widgets have to
        // come first in ui.placed().
        if (!cam && !cameraSpaceDone) {
            out.cameraSpaceBatches = out.batches.size();
            cameraSpaceDone = true;
        }
        const Object& o = *w.object;
        // The veil goes in just before the popup's own widgets, over what was painted earlier. It
        // ignores the widget's clip to cover the whole viewport, and follows the animation: half
        // open gives an alpha of 75.
        if (const Popup* pop = o.Get<Popup>(); pop && pop->dimBackground && pop->isActiveAndEnabled()) {
            painter.Use(UiTexture::White, nullptr, std::nullopt, w.canvasIndex);
            const Rect v = ui.viewport();
            const Vec2 q[4] = {v.min(), {v.max().x, v.y}, v.max(), {v.x, v.max().y}};
            painter.Quad(q, {0, 0}, {1, 1}, {0, 0, 0, static_cast<uint8_t>(std::lround(150 * std::clamp(pop->openness(), 0.0f, 1.0f)))});
        }
        const Button* button = o.Get<Button>();
        Color tint = button ? ButtonTint(*button, w) : Color{1, 1, 1, 1};
        const float fade = DisabledFade(o);
        tint.a *= fade;
        // The order of these tests is the stacking order on one object: picture at the bottom,
        // text on top. Picture and text take the fade of a disabled button above them.
        if (const Image* img = o.Get<Image>(); img && img->enabled()) DrawImage(cx, w, *img, tint);
        if (const Slider* s = o.Get<Slider>(); s && s->enabled() && s->drawn) DrawSlider(cx, w, *s);
        if (const Scrollbar* b = o.Get<Scrollbar>(); b && b->enabled()) DrawScrollbar(cx, w, *b);
        if (const InputField* f = o.Get<InputField>(); f && f->enabled()) DrawInputField(cx, w, *f);
        if (const TouchPad* p = o.Get<TouchPad>(); p && p->enabled() && p->visible) DrawPad(cx, w, *p);
        if (const Text* t = o.Get<Text>(); t && t->enabled()) {
            Color c = t->color;
            c.a *= fade;
            DrawLabel(cx, w, t->text(), t->fontSize, c, t->bold, t->richText, t->align, t->verticalAlign, t->wrap,
                      t->lineSpacing, t->shadow, {0, 0, w.size.x, w.size.y});
        }
        // The focus mark lies 8 pixels outside the button and follows the button's own picture and
        // text, so those do not cover it.
        if (button && button == focus)
            Shape(cx, w, cx.kit.ring, {-8, -8, w.size.x + 16, w.size.y + 16}, Fade({255, 200, 60, 255}, w.alpha), 0.6f);
    }
    // With no overlay widget at all, every batch so far belongs to the camera-space part; the note
    // and the console are added after this count.
    if (!cameraSpaceDone) out.cameraSpaceBatches = out.batches.size();
    if (ui.portrait()) DrawTurnNote(cx);
    if (ui.consoleShown()) DrawConsole(cx);
}

}  // namespace fs

/*
 * Paints the dusk skyline and the gear pixel by pixel and assembles the widgets the front-end
 * screens share. Each picture is painted on its first request and kept in a function-level static,
 * so later callers get the same sprite. The builders add child objects to a scene and hand back
 * the part a caller goes on to change: a fill, a text, a card or the whole strip. BuildTopStrip
 * must run before AddTopBar or AddTopBarWithLevel, because these put a TopBar on the strip's root
 * and copy the references collected there. Elements are created back to front, so order within a
 * builder decides what is drawn over what.
 */
#include "scenes/frontend_ui.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "content/painter.h"
#include "content/sprites.h"
#include "frontend/energy_manager.h"
#include "frontend/main_menu.h"

namespace frontend {
namespace {

namespace A = fs::anchor;
using ui::Color32;
using ui::Vec2;

using content::Dice;
using content::Mix;
using content::Painter;
using content::Rgb;

// Eases from 0 at `e0` to 1 at `e1` with a flat slope at both ends; beyond them the clamp holds 0
// or 1. The edges must differ, as their difference is the divisor. Smooth(0, 0.55, 0.275) has t =
// 0.5 and gives 0.25 * 2 = 0.5.
float Smooth(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// One row of buildings along `base`: heights in [lo, hi] pixels, lit windows in a share of them.
void Skyline(Painter& p, Dice& dice, int base, float lo, float hi, Rgb wall, float windows, Rgb light) {
    // Starts up to 29 pixels left of the picture, so the first building may be cut by the edge
    // like the last one.
    int x = -static_cast<int>(dice.Range(0, 30));
    while (x < p.w) {
        const int width = static_cast<int>(dice.Range(18, 46));
        const int top = base - static_cast<int>(dice.Range(lo, hi));
        // Walls run down to the picture's bottom rather than to `base`; a nearer row painted later
        // covers what shows below its roofs.
        p.Box(x, top, x + width, p.h, wall);
        // A water tank or a mast on some roofs, as on the town's flat tops.
        const float roof = dice.Next();
        // One draw picks the roof: below 0.18 a tank on a short post, from there to 0.3 a mast,
        // otherwise bare.
        if (roof < 0.18f) {
            const int cx = x + width / 2;
            p.Box(cx - 5, top - 9, cx + 5, top - 2, wall);
            p.Box(cx - 1, top - 2, cx + 1, top, wall);
        } else if (roof < 0.3f) {
            p.Box(x + 3, top - 14, x + 5, top, wall);
        }
        // A share of 0 skips the window draws altogether, so the far row uses no dice here. Each
        // window spot takes one draw, and a lit one takes a second for its strength; changing
        // either count reshapes every building that follows.
        if (windows > 0)
            for (int wy = top + 5; wy < p.h - 8; wy += 7)
                for (int wx = x + 3; wx < x + width - 4; wx += 6)
                    if (dice.Next() < windows) p.Box(wx, wy, wx + 3, wy + 3, light, dice.Range(0.55f, 0.95f));
        x += width + static_cast<int>(dice.Range(0, 6));
    }
}

fs::SpriteRef PaintBackdrop() {
    Painter p(640, 360);
    const int horizon = 250;
    // Dusk: deep blue above, warm at the horizon, and the low sun to the right. The gradient is
    // one colour a row; the sun's glow is added where it still shows.
    const Rgb top{0.05f, 0.07f, 0.14f}, mid{0.20f, 0.19f, 0.33f}, low{0.93f, 0.50f, 0.25f};
    const Vec2 sun{452, 238};
    for (int y = 0; y < p.h; ++y) {
        // `t` is 0 at the top and 1 at the horizon, and reaches 1.44 near the bottom. Smooth
        // clamps it, so rows below the horizon keep the `low` colour.
        const float t = static_cast<float>(y) / horizon;
        const Rgb row = t < 0.55f ? Mix(top, mid, Smooth(0, 0.55f, t)) : Mix(mid, low, Smooth(0.55f, 1.0f, t));
        for (int x = 0; x < p.w; ++x) p.at(x, y) = row;
    }
    constexpr float GlowReach = 330;  // beyond this the glow adds less than a thousandth
    for (int y = std::max(0, int(sun.y - GlowReach)); y < std::min(p.h, int(sun.y + GlowReach)); ++y)
        for (int x = std::max(0, int(sun.x - GlowReach)); x < std::min(p.w, int(sun.x + GlowReach)); ++x) {
            const float d = glm::length(Vec2(x, y) - sun);
            if (d > GlowReach) continue;
            // A wide falloff plus a tight core. At the sun's middle they add up to 0.9 + 0.6 =
            // 1.5, which the min below brings back to 1. The core is dropped from 110 pixels on,
            // where it is down to about 0.0006.
            const float glow = std::exp(-d / 70.0f) * 0.9f + (d < 110 ? std::exp(-d / 16.0f) * 0.6f : 0.0f);
            p.at(x, y) = Mix(p.at(x, y), {1.0f, 0.86f, 0.6f}, std::min(glow, 1.0f));
        }
    // One generator with a fixed seed runs through all three rows, so the town comes out the same
    // at each painting, and a change to one row also alters the rows after it.
    Dice dice(1337);
    // Far to near: each row stands lower, may rise higher and is darker than the one before, and
    // covers its lower part.
    Skyline(p, dice, horizon + 4, 20, 60, {0.34f, 0.24f, 0.33f}, 0, {});
    Skyline(p, dice, horizon + 26, 30, 95, {0.16f, 0.13f, 0.2f}, 0.12f, {1.0f, 0.78f, 0.45f});
    Skyline(p, dice, horizon + 70, 40, 140, {0.06f, 0.06f, 0.09f}, 0.2f, {1.0f, 0.82f, 0.5f});
    // A faint reticle over the sun's side of the town: the game seen through the scope.
    const Vec2 c{452, 200};
    constexpr int Reach = 124;
    for (int y = std::max(0, int(c.y) - Reach); y < std::min(p.h, int(c.y) + Reach); ++y)
        for (int x = std::max(0, int(c.x) - Reach); x < std::min(p.w, int(c.x) + Reach); ++x) {
            const Vec2 q = Vec2(x + 0.5f, y + 0.5f) - c;
            const float r = glm::length(q);
            // The main ring lies at radius 118 and fades over about a pixel on each side: full at
            // 118, a fifth of that at 119. A fainter ring follows at 122, so Reach must stay above
            // 123 or its edge is clipped.
            float a = std::clamp(1.2f - std::abs(r - 118), 0.0f, 1.0f) * 0.22f;
            a += std::clamp(1.0f - std::abs(r - 122), 0.0f, 1.0f) * 0.1f;
            // The hairs leave the middle 10 pixels open and stop short of the rings. Pixel centres
            // lie half a pixel off the axis, so each hair falls on two columns or rows at 0.4 *
            // 0.2 = 0.08.
            if (r < 112 && r > 10) {
                a += std::clamp(0.9f - std::abs(q.x), 0.0f, 1.0f) * 0.2f;
                a += std::clamp(0.9f - std::abs(q.y), 0.0f, 1.0f) * 0.2f;
            }
            p.Blend(x, y, {1, 1, 1}, a);
        }
    // Comes last so that it acts on the sky, the town and the reticle together.
    p.Vignette(0.45f, 0.6f);
    return p.Sprite("backdrop");
}

/// A white gear for the settings button, tinted by the image colour.
fs::SpriteRef PaintGear() {
    constexpr int Size = 96;
    auto s = std::make_shared<fs::Sprite>();
    s->name = "gear";
    s->width = s->height = Size;
    // Every byte starts at 255 and the loop rewrites alpha alone, so the colour stays white even
    // where the gear is transparent and a tint applies evenly.
    s->rgba.assign(static_cast<size_t>(Size) * Size * 4, 255);
    const float c = Size / 2.0f;
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const float dx = x + 0.5f - c, dy = y + 0.5f - c;
            const float r = std::sqrt(dx * dx + dy * dy);
            // Eight teeth: the rim's radius steps between 34 and 44 pixels around the circle.
            const float wave = std::cos(std::atan2(dy, dx) * 8);
            // The cosine of eight times the angle peaks once per tooth. Above 0.25 the rim is at
            // 44, below -0.25 at 34, and at 0 halfway, at 39, which gives the teeth sloped sides.
            const float rim = 34 + 10 * Smooth(-0.25f, 0.25f, wave);
            // A signed distance, negative inside the metal: the first term bounds the toothed rim,
            // the second cuts the hole of radius 15. Alpha passes from 1 to 0 as it goes from -0.5
            // to 0.5, which smooths both outlines.
            const float edge = std::max(r - rim, 15 - r);
            s->rgba[(static_cast<size_t>(y) * Size + x) * 4 + 3] =
                static_cast<uint8_t>(std::clamp(0.5f - edge, 0.0f, 1.0f) * 255);
        }
    return s;
}

/// Keeps a picture's proportions while it covers its rectangle: the rectangle grows about its
/// middle to the picture's shape, and what overflows falls outside the screen.
class CoverPicture : public fs::Behaviour {
public:
    float aspect = 16.0f / 9.0f;  ///< the picture's width over its height
    void LateUpdate() override {
        fs::UiRect* r = object().Get<fs::UiRect>();
        if (!r) return;
        // The area it covers is what the anchors span; the size it adds is the overflow.
        const float w = r->rect.width - r->size.x, h = r->rect.height - r->size.y;
        // An area without width or height has no shape to compare, and a zero height would be a
        // divisor; the size is left alone until there is one.
        if (w <= 0 || h <= 0) return;
        // Grows one side and sets the other to 0. With the 16:9 aspect, an area of 1440x720 is too
        // wide, so the height gains 810 - 720 = 90; one of 1280x960 is too tall, so the width
        // gains about 427.
        r->size = w / h > aspect ? fs::Vec2(0, w / aspect - h) : fs::Vec2(h * aspect - w, 0);
    }
};

}  // namespace

fs::SpriteRef GearPicture() {
    static const fs::SpriteRef picture = PaintGear();
    return picture;
}

fs::SpriteRef BackdropPicture() {
    static const fs::SpriteRef picture = PaintBackdrop();
    return picture;
}

const LightSprites& BootSprites() {
    // Filled by position: the order must follow the struct's panel, flat, shadow, bar.
    static const LightSprites sprites{content::Panel(), content::FlatPanel(), content::PanelShadow(), content::FlatPanel(5)};
    return sprites;
}

fs::Object& Backdrop(fs::Scene& s, fs::Object& canvas, uint8_t veil) {
    return Backdrop(s, canvas, veil, BackdropPicture(), "backdrop");
}

fs::Object& Backdrop(fs::Scene& s, fs::Object& canvas, uint8_t veil, fs::SpriteRef sprite, const std::string& name) {
    fs::Object& back = ui::BleedNode(s, canvas, name);
    // The picture keeps its proportions: a wider or taller screen shows more dusk, not a stretched town.
    auto& picture = ui::Picture(back, std::move(sprite));
    // The backdrop takes no touches, so it cannot get in the way of the screen's buttons.
    picture.raycastTarget = false;
    back.Add<CoverPicture>().aspect = 640.0f / 360.0f;
    // The veil is a child of the picture's object, so it is drawn over it and goes with it. The
    // default of 70 darkens by 70/255, about 27 percent; 0 creates no veil object at all.
    if (veil > 0) ui::Picture(ui::BleedNode(s, back, "veil"), nullptr, {0, 0, 0, veil}).raycastTarget = false;
    return back;
}

fs::Image& ProgressBar(fs::Scene& s, fs::Object& parent, const std::string& name, Vec2 where, Vec2 offset, Vec2 size,
                       Color32 color) {
    // Taken from the boot set, so a bar on the boot screen does not call for the shared pictures.
    const fs::SpriteRef& flat = BootSprites().bar;
    fs::Object& track = ui::Node(s, parent, name + "Track", where, offset, size);
    ui::Picture(track, flat, {255, 255, 255, 40}).raycastTarget = false;
    fs::Object& fillObject = ui::FillNode(s, track, name, size.y > 12 ? 3 : 1);
    fs::Image& fill = ui::Picture(fillObject, flat, color);
    fill.filled = true;
    fill.raycastTarget = false;
    fill.SetFillAmount(0);
    return fill;
}

fs::Text& TextAt(fs::Scene& s, fs::Object& parent, const std::string& name, const std::string& text, Vec2 where,
                 Vec2 offset, Vec2 size, float fontSize, fs::Color color, fs::TextAlign align, bool bold) {
    return TextIn(s, ui::Node(s, parent, name, where, offset, size), text, fontSize, color, align, bold);
}

fs::Text& TextIn(fs::Scene&, fs::Object& o, const std::string& text, float fontSize, fs::Color color,
                 fs::TextAlign align, bool bold) {
    fs::Text& t = ui::Label(o, text, fontSize, color, align, bold);
    t.shadow = true;
    return t;
}

fs::Image& Icon(fs::Scene& s, fs::Object& parent, const std::string& name, fs::SpriteRef sprite, Vec2 where, Vec2 offset,
                float size) {
    fs::Object& o = ui::Node(s, parent, name, where, offset, {size, size});
    fs::Image& img = ui::Picture(o, std::move(sprite));
    img.preserveAspect = true;
    img.raycastTarget = false;
    return img;
}

TopStrip BuildTopStrip(fs::Scene& s, fs::Object& canvas) {
    const ui::Sprites& sp = ui::SharedSprites();
    TopStrip strip;
    // Across the top of the safe area; its shade reaches the picture's sides.
    fs::Object& bar = ui::RowNode(s, canvas, "topStrip", 0, 0, 0, StripHeight);
    // Created before the chips so that it lies behind them.
    fs::Object& shade = s.Create("topStripShade", &bar);
    fs::UiRect& sr = shade.Add<fs::UiRect>();
    sr.space = fs::UiSpace::Picture;
    sr.anchorMin = {0, 0};
    sr.anchorMax = {1, 0};
    sr.pivot = {0.5f, 0};
    sr.size = {0, StripHeight};
    ui::Picture(shade, nullptr, {8, 12, 20, 210});
    strip.root = bar;

    // Left: the balances and energy. The chips hold seven digits; CountText shortens longer ones.
    auto chip = [&](const std::string& name, fs::SpriteRef icon, float x, float width) -> fs::Object& {
        fs::Object& c = ui::Node(s, bar, name + "Chip", A::Left, {x, 0}, {width, 40});
        ui::Picture(c, sp.flat, {0, 0, 0, 120}).raycastTarget = false;
        // The 52-pixel icon is larger than the 40-pixel chip on purpose of layout: it overhangs by
        // 6 above and below and by 10 on the left, and ends at 42, short of the texts at 48.
        Icon(s, c, name + "Icon", std::move(icon), A::Left, {-10, 0}, 52);
        return c;
    };
    fs::Object& cashChip = chip("cash", sp.cash, 30, 170);
    strip.cash = TextAt(s, cashChip, "cash", "0", A::Left, {48, 0}, {116, 40}, 22, ui::White, fs::TextAlign::Left, true);
    fs::Object& goldChip = chip("gold", sp.gold, 222, 170);
    strip.gold = TextAt(s, goldChip, "gold", "0", A::Left, {48, 0}, {116, 40}, 22, ui::White, fs::TextAlign::Left, true);

    fs::Object& energyChip = chip("energy", sp.energy, 414, 180);
    strip.energyCount = TextAt(s, energyChip, "currentEnergyTextBox", "10 / 10", A::Left, {48, -3}, {84, 30}, 20,
                               ui::White, fs::TextAlign::Left, true);
    strip.energyBar = ProgressBar(s, energyChip, "energyBar", A::BottomLeft, {48, -6}, {80, 6},
                                  {255, 214, 60, 255});
    fs::Button& more = ui::MakeButton(s, energyChip, "getEnergyButton", "+", A::Right, {-3, 0}, {38, 38}, ui::Green);
    strip.getEnergyButton = more;
    strip.energyTitle = TextAt(s, bar, "energyTitle", "ENERGY FULL", A::Left, {612, -9}, {170, 20}, 14, ui::Muted,
                               fs::TextAlign::Left, true);
    strip.energyTimer = TextAt(s, bar, "energyTimer", "", A::Left, {612, 11}, {170, 22}, 18, ui::White,
                               fs::TextAlign::Left, true);

    // Right: the level and the settings.
    fs::Button& settings = ui::MakeButton(s, bar, "settingsButton", "", A::Right, {-20, 0}, {60, 52}, ui::PanelDark);
    Icon(s, settings.object(), "settingsIcon", GearPicture(), A::Center, {0, 0}, 36);
    strip.settingsButton = settings;
    fs::Object& level = ui::Node(s, bar, "levelChip", A::Right, {-104, 0}, {300, 40});
    strip.levelChip = level;
    Icon(s, level, "xpStar", sp.star, A::Left, {-6, 0}, 48);
    strip.xpBar = ProgressBar(s, level, "xpBar", A::Left, {40, 0}, {258, 24}, {120, 200, 255, 255});
    // Has the same place and size as the bar and is created after it, so the level reads on top of
    // the fill.
    strip.experienceText = TextAt(s, level, "experienceText", "Level 0", A::Left, {40, 0}, {258, 24}, 15, ui::White,
                                  fs::TextAlign::Center, true);

    // Added once the title, timer, bar and count exist, since it is handed all four. It sits on
    // the strip's own object.
    auto& energy = bar.Add<EnergyManager>();
    energy.energyTitle = strip.energyTitle;
    energy.energyTimer = strip.energyTimer;
    energy.energyBar = strip.energyBar;
    energy.currentEnergyTextBox = strip.energyCount;
    strip.energy = energy;
    return strip;
}

// Needs a strip filled by BuildTopStrip, as the root is used without a test. Each call adds
// another TopBar, so a strip should get either this or AddTopBar, once.
TopBar& AddTopBarWithLevel(TopStrip& strip) {
    auto& top = strip.root->Add<TopBar>();
    top.cash = strip.cash;
    top.gold = strip.gold;
    top.experienceText = strip.experienceText;
    top.xpBar = strip.xpBar;
    return top;
}

TopBar& AddTopBar(TopStrip& strip) {
    auto& top = strip.root->Add<TopBar>();
    top.cash = strip.cash;
    top.gold = strip.gold;
    // The chip is the parent of the star, the bar and the level text, so hiding it hides them
    // together; the TopBar's level references stay unset.
    if (fs::Object* level = strip.levelChip.get()) level->Hide();
    return top;
}

fs::Object& Overlay(fs::Scene& s, fs::Object& parent, const std::string& name, Vec2 cardSize, fs::Object** card) {
    fs::Object& veil = ui::Veil(s, parent, name);
    *card = &ui::Card(s, veil, name + "Card", A::Center, {0, 0}, cardSize);
    return veil;
}

fs::Popup& PopupCard(fs::Scene& s, fs::Object& parent, const std::string& name, Vec2 size, fs::Object** body) {
    const ui::Sprites& sp = ui::SharedSprites();
    fs::Object& pop = ui::Node(s, parent, name, A::Center, {0, 0}, size);
    auto& popup = pop.Add<fs::Popup>();
    // Shadow, body and glow are made in drawing order. The shadow is 40 larger than the card, 20
    // on each side, and lies 8 lower.
    fs::Object& shadow = ui::Node(s, pop, name + "Shadow", A::Center, {0, 8}, size + Vec2(40));
    ui::Picture(shadow, sp.shadow).raycastTarget = false;
    *body = &ui::Node(s, pop, name + "Body", A::Center, {0, 0}, size);
    ui::Picture(**body, sp.panel, ui::PanelLight);
    fs::Object& glow = ui::Node(s, **body, name + "Glow", A::Top, {0, -40}, {260, 260});
    ui::Picture(glow, sp.glow, {255, 210, 80, 170}).raycastTarget = false;
    // Hidden once the whole card is built; the caller fills `body` and opens the returned popup
    // when it is wanted.
    pop.Hide();
    return popup;
}

}  // namespace frontend

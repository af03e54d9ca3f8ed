/*
 * Makes the basic interface objects that scene builders put together, and holds the sprites and
 * sounds they share. The node functions create a child and set its rectangle; pictures and labels
 * are components added to such an object, and cards, veils and buttons combine the two. Offsets
 * grow rightwards and downwards, and siblings are drawn in the order they are created, so the
 * order of calls decides what covers what. Shared assets are made on first request and then live
 * until the program ends.
 */
#include "scenes/ui_builder.h"

#include "content/sounds.h"
#include "content/sprites.h"

namespace ui {

// The returned reference stays valid for the rest of the run, and the set is const, so no scene
// can change a sprite handle under another.
const Sprites& SharedSprites() {
    // Made on first use, once for the whole run (scenes open again and again).
    static const Sprites sprites = [] {
        Sprites s;
        s.panel = content::Panel();
        s.flat = content::FlatPanel();
        s.outline = content::PanelOutline();
        s.shadow = content::PanelShadow();
        s.disc = content::Disc();
        s.glow = content::Glow();
        s.arrow = content::Arrow();
        s.cash = content::CashIcon();
        s.gold = content::GoldIcon();
        s.energy = content::EnergyIcon();
        s.lock = content::PadlockIcon();
        s.check = content::CheckIcon();
        s.star = content::StarIcon();
        s.play = content::PlayIcon();
        s.spinner = content::Spinner();
        return s;
    }();
    return sprites;
}

const MissionSprites& SharedMissionSprites() {
    static const MissionSprites sprites = [] {
        MissionSprites s;
        s.blood = content::BloodOverlay();
        // Slot k holds overlay k; the bound must match the array size in MissionSprites.
        for (int k = 0; k < 8; ++k) s.scopes[k] = content::ScopeOverlay(k, 768);
        return s;
    }();
    return sprites;
}

// The first call makes the whole set, even when the caller wants a single clip, so that call
// carries the full cost.
const Sounds& SharedSounds() {
    static const Sounds sounds = [] {
        Sounds s;
        s.rifleShot = content::RifleShot();
        s.rifleReload = content::RifleReload();
        s.zoomIn = content::ZoomIn();
        s.zoomOut = content::ZoomOut();
        s.gunfire = content::EnemyGunfire();
        s.siren = content::SirenLoop();
        s.calmMusic = content::CalmMusic();
        s.alarmMusic = content::AlarmMusic();
        s.completed = content::CompletionSting();
        s.failed = content::FailureSting();
        s.attack = content::Attack();
        s.playerHit = content::PlayerHit();
        s.death = content::Death();
        s.headshot = content::HeadshotDing();
        s.whoosh = content::BulletWhoosh();
        s.typing = content::TypingTick();
        s.click = content::ButtonClick();
        s.menuMusic = content::MenuMusic();
        return s;
    }();
    return sounds;
}

fs::Object& Node(fs::Scene& s, fs::Object& parent, const std::string& name, Vec2 where, Vec2 offset, Vec2 size) {
    fs::Object& o = s.Create(name, &parent);
    fs::Place(o, where, offset, size);
    return o;
}

fs::Object& FillNode(fs::Scene& s, fs::Object& parent, const std::string& name, float inset) {
    fs::Object& o = s.Create(name, &parent);
    fs::Fill(o, inset);
    return o;
}

fs::Object& BleedNode(fs::Scene& s, fs::Object& parent, const std::string& name) {
    fs::Object& o = s.Create(name, &parent);
    fs::Bleed(o);
    return o;
}

// The anchors span the parent's top edge, so size.x is a difference from the parent's width. With
// left 20 and right 30 in a parent 600 wide, size.x is -50: the row is 550 wide and runs from 20
// to 570.
fs::Object& RowNode(fs::Scene& s, fs::Object& parent, const std::string& name, float left, float right, float top,
                    float height) {
    fs::Object& o = s.Create(name, &parent);
    fs::UiRect& r = o.Add<fs::UiRect>();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 0};
    r.pivot = {0, 0};
    r.position = {left, top};
    r.size = {-(left + right), height};
    return o;
}

// The picture stays a raycast target, which is how the veil takes touches. It starts hidden, so
// the caller has to show it.
fs::Object& Veil(fs::Scene& s, fs::Object& parent, const std::string& name, uint8_t alpha) {
    fs::Object& veil = BleedNode(s, parent, name);
    Picture(veil, nullptr, {0, 0, 0, alpha});
    veil.Hide();
    return veil;
}

// A null sprite gives a plain tint. The component is returned so that callers can adjust it
// further, for instance to let touches through.
fs::Image& Picture(fs::Object& o, fs::SpriteRef sprite, Color32 color) {
    auto& img = o.Add<fs::Image>();
    img.sprite = std::move(sprite);
    img.color = color;
    return img;
}

fs::Text& Label(fs::Object& o, const std::string& text, float size, fs::Color color, fs::TextAlign align, bool bold) {
    auto& t = o.Add<fs::Text>();
    t.SetText(text);
    t.fontSize = size;
    t.color = color;
    t.align = align;
    t.bold = bold;
    return t;
}

// The shadow is 36 larger both ways, and its shift depends on the anchor to keep it centred. For a
// `where` of {0, 0} the shift is -18 across and -18 + 6 = -12 down, so it reaches 18 past the left
// and right sides, 12 above and 24 below.
fs::Object& Card(fs::Scene& s, fs::Object& parent, const std::string& name, Vec2 where, Vec2 offset, Vec2 size,
                 Color32 color) {
    const Sprites& sp = SharedSprites();
    // The shadow is the card's older sibling, so it is drawn first, underneath; it reaches 18
    // pixels past every side, and a little further down.
    fs::Object& shadow = Node(s, parent, name + "Shadow", where, offset + Vec2(0, 6) + (where - Vec2(0.5f)) * 36.0f,
                              size + Vec2(36));
    // Otherwise the shadow's margin would take touches meant for what lies around the card.
    Picture(shadow, sp.shadow).raycastTarget = false;
    fs::Object& card = Node(s, parent, name, where, offset, size);
    Picture(card, sp.flat, color).sliceScale = 1.2f;
    return card;
}

// Finds the shadow among the card's siblings by the name Card gave it, so renaming either one
// parts them. Only horizontal values change, and they replace the offset and width the card was
// made with.
void StretchAcross(fs::Object& card, float left, float right) {
    fs::Object* parent = card.parent();
    fs::Object* shadow = parent ? parent->FindChild(card.name() + "Shadow") : nullptr;
    for (fs::Object* o : {&card, shadow}) {
        fs::UiRect* r = o ? o->Get<fs::UiRect>() : nullptr;
        // Covers an object that has no shadow or no rectangle.
        if (!r) continue;
        const float grow = o == shadow ? 36 : 0;
        r->anchorMin.x = 0;
        r->anchorMax.x = 1;
        r->pivot.x = 0.5f;
        // With left 20 and right 40 the centre moves by -10 and the card's size.x is -60, so in a
        // parent 600 wide it runs from 20 to 560. The shadow gets -24, which keeps its 18 on both
        // sides.
        r->position.x = (left - right) / 2;
        r->size.x = grow - left - right;
    }
}

fs::Button& MakeButton(fs::Scene& s, fs::Object& parent, const std::string& name, const std::string& text, Vec2 where,
                       Vec2 offset, Vec2 size, Color32 color) {
    fs::Object& o = Node(s, parent, name, where, offset, size);
    Picture(o, SharedSprites().panel, color);
    auto& b = o.Add<fs::Button>();
    fs::Object& l = Node(s, o, name + "Label", fs::anchor::Center, {0, 1}, size);
    // Text size follows the button's height up to a cap: 64 high gives about 26.9, while 72 would
    // give 30.24 and is held at 30.
    Label(l, text, std::min(size.y * 0.42f, 30.0f), White, fs::TextAlign::Center, true).shadow = true;
    return b;
}

// The canvas is a root object. A higher sorting order puts it above other canvases, as the save
// notice does with 2000.
fs::Object& MakeCanvas(fs::Scene& s, const std::string& name, int sortingOrder) {
    fs::Object& o = s.Create(name);
    o.Add<fs::Canvas>().sortingOrder = sortingOrder;
    return o;
}

}  // namespace ui

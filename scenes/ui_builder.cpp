/*
 * Supplies the shared sprites and sounds and assembles interface pieces out of scene objects. The
 * shared sets are built on first request and handed out by constant reference from then on. The
 * layout helpers build on each other: Node creates and places a rectangle, Picture and Label add
 * what it shows, and Card and MakeButton combine these with the shared sprites. The helpers return
 * the object or widget they made, so a caller can go on adjusting it or hang children under it.
 */
#include "scenes/ui_builder.h"

#include "content/sounds.h"
#include "content/sprites.h"

namespace ui {

// The reference stays valid until the program ends, because the set is a function-local static.
// Its initialisation is thread-safe in C++, so two first callers cannot both build it.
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
        return s;
    }();
    return sprites;
}

// Kept apart from SharedSprites so that a screen which needs only the small interface sprites does
// not pay for these.
const MissionSprites& SharedMissionSprites() {
    static const MissionSprites sprites = [] {
        MissionSprites s;
        s.blood = content::BloodOverlay();
        // The index is also the argument that selects the overlay, so scopes[3] holds the picture
        // made for 3. The bound must stay equal to the array size in the header.
        for (int k = 0; k < 8; ++k) s.scopes[k] = content::ScopeOverlay(k, 768);
        return s;
    }();
    return sprites;
}

// Asking for one sound makes the whole set, so the first call carries the full cost of synthesis.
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

// The sprite is taken by value and moved into the image: passing a shared sprite copies only the
// reference, and the shared set keeps its own.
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

// Returns the card and not its shadow. The two are siblings under `parent`, so moving, hiding or
// destroying the card later does not carry the shadow along; that one is found as `name` +
// "Shadow".
fs::Object& Card(fs::Scene& s, fs::Object& parent, const std::string& name, Vec2 where, Vec2 offset, Vec2 size,
                 Color32 color) {
    const Sprites& sp = SharedSprites();
    // The shadow is the card's older sibling, so it is drawn first, underneath.
    fs::Object& shadow = Node(s, parent, name + "Shadow", where, offset + Vec2(0, 6), size + Vec2(36));
    // The shadow is 36 larger than the card on both axes, and it must not take pointer hits in
    // that margin.
    Picture(shadow, sp.shadow).raycastTarget = false;
    fs::Object& card = Node(s, parent, name, where, offset, size);
    Picture(card, sp.flat, color).sliceScale = 1.2f;
    return card;
}

// The button does nothing until the caller binds it, which Handler does in one step.
fs::Button& MakeButton(fs::Scene& s, fs::Object& parent, const std::string& name, const std::string& text, Vec2 where,
                       Vec2 offset, Vec2 size, Color32 color) {
    fs::Object& o = Node(s, parent, name, where, offset, size);
    Picture(o, SharedSprites().panel, color);
    auto& b = o.Add<fs::Button>();
    fs::Object& l = Node(s, o, name + "Label", fs::anchor::Center, {0, 1}, size);
    // The text takes 42% of the button's height, up to 30: a height of 50 gives 21, while 100
    // would give 42 and is cut to 30.
    Label(l, text, std::min(size.y * 0.42f, 30.0f), White, fs::TextAlign::Center, true).shadow = true;
    return b;
}

fs::Object& MakeCanvas(fs::Scene& s, const std::string& name, int sortingOrder) {
    fs::Object& o = s.Create(name);
    o.Add<fs::Canvas>().sortingOrder = sortingOrder;
    return o;
}

}  // namespace ui

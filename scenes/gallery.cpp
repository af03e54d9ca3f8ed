/*
 * Builds a showcase scene: a small street of generated meshes with repeating effects, and over it
 * a panel of nearly every interface widget. BuildGallery creates the GalleryDirector first, then
 * BuildTown and BuildInterface build the objects and store references to the moving ones in it.
 * From then on the director's Update carries control: it reads keys, the look pad and the zoom
 * slider, and writes the camera, the read-outs, the tracer and the bursts. A single `scoped` flag
 * swaps the kit's panels for the scope, while the zoom controls hang on the canvas itself and stay
 * usable in both views.
 */
#include "scenes/gallery.h"

#include <cmath>
#include <functional>
#include <string>

#include "content/effects.h"
#include "content/shapes.h"
#include "content/sounds.h"
#include "content/sprites.h"
#include "platform/audio/audio.h"
#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/render/components.h"
#include "platform/render/effects.h"
#include "platform/render/environment.h"
#include "platform/ui/layout.h"
#include "platform/ui/popup.h"
#include "platform/ui/touch_pad.h"
#include "platform/ui/widgets.h"
#include "scenes/ui_builder.h"

namespace {

using fs::Color32;
using fs::Vec2;
using fs::Vec3;

using ui::Label;
using ui::Muted;
using ui::Node;
using ui::Orange;
using ui::PanelLight;
using ui::Picture;
using ui::White;
namespace A = fs::anchor;

/// The gallery's own behaviour: the view follows the "cam" pad, the zoom read-out and gauge
/// follow the zoom slider, bursts repeat, a glowing marker circles with its trail; Space looks
/// through the scope and A changes its reticle.
class GalleryDirector : public fs::Behaviour {
public:
    // Carries the view's position and angles; the camera is its child, so turning the rig turns
    // the view.
    fs::Ref<fs::Object> cameraRig;
    // Runs from 5 to 30. The value is the field of view in degrees while scoped, so a smaller
    // value means a closer look.
    fs::Ref<fs::Slider> zoom;
    fs::Ref<fs::Text> zoomText;
    fs::Ref<fs::Image> zoomGauge;
    fs::Ref<fs::Text> clicks;
    fs::Ref<fs::Object> tracer;
    fs::Ref<fs::Popup> popup;
    // In the order dust, blood, explosion; the index also sets each one's place in the firing
    // rhythm.
    std::vector<fs::Ref<fs::ParticleBurst>> bursts;
    // Scope() shows exactly one of the two groups at a time, depending on `scoped`.
    fs::Ref<fs::Object> scopePanel, panels;
    fs::Ref<fs::Image> lens;
    fs::Ref<fs::Camera> camera;
    int presses = 0;
    // Index of the current reticle, kept within 0 to ScopeCount - 1.
    int reticle = 0;
    bool scoped = false;

    /// Space looks through the scope (the zoom slider is then the field of view); A changes the
    /// reticle.
    void Scope() {
        if (input().GetKeyDown(fs::Key::Space)) scoped = !scoped;
        if (input().GetKeyDown(fs::Key::A)) {
            // The remainder takes the last reticle back to 0, so the key goes round for ever.
            reticle = (reticle + 1) % content::ScopeCount;
            if (lens) lens->sprite = content::ScopeOverlay(reticle);
        }
        // ScopeView leaves the lens without a sprite; the first frame fills it here, before anyone
        // can look through it.
        if (lens && !lens->sprite) lens->sprite = content::ScopeOverlay(reticle);
        // Written every frame from the flag, so a change made to either group's active state
        // elsewhere lasts until the next Update at most.
        if (scopePanel) scopePanel->SetActive(scoped);
        if (panels) panels->SetActive(!scoped);
        // 57 is the same angle BuildTown gives the camera, so leaving the scope restores the
        // opening view. It also applies when there is no slider to read.
        if (camera) camera->fieldOfView = scoped && zoom ? zoom->value() : 57;
    }

    void Start() override {
        // The gallery is for looking at: smooth edges.
        engine().display().qualityLevel = 4;
        // RewardPopup has stored its popup by the time the scene starts, so the card opens
        // together with the gallery.
        if (popup) popup->Open();
    }

    void Update() override {
        Scope();
        if (fs::Object* rig = cameraRig.get()) {
            // The name must match the one LookPad gives its TouchPad, or the axes have no pad to
            // read.
            const float h = fs::GetPadAxis(scenes(), "cam", "Horizontal");
            const float v = fs::GetPadAxis(scenes(), "cam", "Vertical");
            const Vec3 e = rig->localEulerAngles();
            // The vertical axis is subtracted from the pitch and the horizontal added to the yaw;
            // the roll is written as 0, so the horizon stays level however long one looks around.
            rig->SetLocalEulerAngles({e.x - v, e.y + h, 0});
        }
        if (zoom && zoomText) {
            const float value = zoom->value();
            char buf[32];
            // Turns the slider around, since a low value is a strong zoom: 5 reads as -2 + 12 =
            // "10 X", 30 as "0 X", and the opening 12 as 7.2, shown as "7 X". The gauge follows
            // the same direction: 1 at 5, 0 at 30, and 18/25 = 0.72 at 12. Both depend on the
            // limits set in ZoomControls.
            std::snprintf(buf, sizeof buf, "%.0f X", value / -2.5f + 12);
            zoomText->SetText(buf);
            if (zoomGauge) zoomGauge->SetFillAmount((30 - value) / 25);
        }
        const double t = time().time();
        if (fs::Object* o = tracer.get()) {
            // At 1.3 radians a second a lap takes about 4.8 seconds. The circle has a radius of 9
            // metres around (0, 38), and the doubled angle makes the height swing between 3.7 and
            // 5.3 twice a lap.
            const float a = static_cast<float>(t) * 1.3f;
            o->SetPosition({std::cos(a) * 9, 4.5f + std::sin(a * 2) * 0.8f, 38 + std::sin(a) * 9});
        }
        // Each burst may fire in a window of 0.05 seconds that returns every 1.6 seconds, and the
        // 0.4 per index staggers them. The window spans several frames at a high frame rate, so
        // the test for a burst still alive keeps it from firing again within the same one.
        for (size_t i = 0; i < bursts.size(); ++i)
            if (fs::ParticleBurst* b = bursts[i].get(); b && !b->alive(t) && std::fmod(t + i * 0.4, 1.6) < 0.05) b->Emit();
    }

    // Bound to the PLAY button in WidgetsCard. The text repeats the markup of the opening "0
    // times" label, so the line keeps its look when the count changes.
    void Pressed() {
        ++presses;
        if (clicks) clicks->SetText("Pressed <color=orange>" + std::to_string(presses) + "</color> times");
    }
};

// --- the town --------------------------------------------------------------------------------------

fs::MaterialRef Lit() { return std::make_shared<fs::Material>(); }

// The default material is made anew at each call, so solids that pass none do not share one and
// can be changed separately. `yaw` is in degrees, and `at` is where the mesh's own origin goes.
fs::Object& Solid(fs::Scene& s, const std::string& name, fs::Mesh mesh, Vec3 at, float yaw = 0, fs::MaterialRef mat = Lit()) {
    fs::Object& o = s.Create(name);
    o.SetLocalPosition(at);
    o.SetLocalEulerAngles({0, yaw, 0});
    o.Add<fs::MeshRenderer>(content::Share(std::move(mesh)), std::move(mat));
    return o;
}

// The mesh is centred on the walls' middle, so it must be placed at half its wall height to stand
// on the ground. All the parts are joined into one mesh and drawn with one material, their colours
// coming from the pieces.
fs::Mesh House(Vec3 size, Color32 wall, Color32 roof) {
    fs::Mesh m = content::Box(size, wall);
    // A pitched roof: a four-sided cone turned to sit square on the walls.
    fs::Mesh r = content::Cone(size.x * 0.78f, size.y * 0.55f, 4, roof);
    // The roof is centred half its own height above the wall top, so its base rests on the walls.
    // For walls 5 high the top is at 2.5, the roof is 2.75 high and its centre goes to 3.875. A
    // radius of 0.78 of the width, turned by 45 degrees, puts the eaves at 0.55 of it, just past
    // the wall at 0.5.
    content::Append(m, r, {0, size.y * 0.5f + size.y * 0.275f, 0}, fs::Euler(0, 45, 0));
    // A dark door and two windows on the front.
    content::Append(m, content::Box({size.x * 0.18f, size.y * 0.42f, 0.1f}, {70, 52, 40, 255}), {0, -size.y * 0.29f, -size.z / 2 - 0.04f});
    // One window on either side of the door. The 0.1 thick panes are centred 0.04 outside the
    // wall, so their front stands clear of it and does not flicker against it.
    for (float x : {-0.3f, 0.3f})
        content::Append(m, content::Box({size.x * 0.16f, size.y * 0.16f, 0.1f}, {120, 170, 205, 255}),
                        {size.x * x, size.y * 0.12f, -size.z / 2 - 0.04f});
    return m;
}

// The trunk is centred on the mesh's origin, and each crown cone starts below the top of the part
// under it, so no gap shows. The upper cone is lighter by 12 in red and 14 in green; those sums
// are cast to a byte and would wrap, so `leaves` needs red up to 243 and green up to 241.
fs::Mesh Tree(float h, Color32 leaves) {
    fs::Mesh m = content::Cylinder(0.18f * h / 4, h * 0.35f, 6, {112, 82, 58, 255});
    content::Append(m, content::Cone(h * 0.3f, h * 0.5f, 7, leaves), {0, h * 0.38f, 0});
    content::Append(m, content::Cone(h * 0.22f, h * 0.4f, 7, {static_cast<uint8_t>(leaves.r + 12), static_cast<uint8_t>(leaves.g + 14), leaves.b, 255}),
                    {0, h * 0.62f, 0});
    return m;
}

void BuildTown(fs::Scene& s, GalleryDirector& director) {
    fs::Environment& env = s.System<fs::Environment>();
    // The fog ends at 260 metres, well inside the camera's far clip of 600, so distant ground has
    // faded before it is cut off.
    env.fogStart = 40;
    env.fogEnd = 260;

    Solid(s, "ground", content::Plane(600, 600, {118, 150, 92, 255}), {0, 0, 0});
    // The slab is 0.06 high and centred at 0.03, so it lies on the ground. The stripes reach
    // 0.075, a little above it, which keeps them from flickering against the road.
    Solid(s, "road", content::Box({8, 0.06f, 400}, {86, 88, 92, 255}), {0, 0.03f, 40});
    Solid(s, "cross-road", content::Box({400, 0.06f, 7}, {86, 88, 92, 255}), {0, 0.03f, 52});
    // Twenty-nine stripes, 6 metres apart, from z = -48 to z = 120.
    for (int i = -8; i <= 20; ++i)
        Solid(s, "stripe", content::Box({0.3f, 0.07f, 2.2f}, {235, 230, 210, 255}), {0, 0.04f, i * 6.0f});

    const Color32 walls[] = {{226, 208, 178, 255}, {206, 122, 92, 255}, {238, 232, 220, 255}, {176, 196, 210, 255}, {214, 186, 120, 255}};
    const Color32 roofs[] = {{168, 70, 52, 255}, {92, 96, 110, 255}, {140, 84, 60, 255}};
    int n = 0;
    for (int row = 0; row < 6; ++row)
        for (int side : {-1, 1}) {
            const float z = 14 + row * 13.0f;
            // Sizes and colours come from remainders of the running number, so the street is
            // varied yet identical at every build. Widths go 7, 8.5, 10 and repeat; heights go 5,
            // 7.6, 10.2, 6.3, 8.9 and repeat.
            const Vec3 size{7 + (n % 3) * 1.5f, 5 + (n * 7 % 5) * 1.3f, 7};
            // The sides alternate, so an even `n` is always on the left: the left row stands 11
            // metres from the middle and the right row 13. Half the wall height as y sets the
            // walls on the ground.
            Solid(s, "house" + std::to_string(n), House(size, walls[n % 5], roofs[n % 3]),
                  {side * (11.0f + (n % 2) * 2), size.y / 2, z}, side < 0 ? 90.0f : -90.0f);
            ++n;
        }
    for (int i = 0; i < 40; ++i) {
        // Each tree turns about 137.5 degrees on from the last, which spreads them around (0, 50)
        // without visible spokes. The remainder scatters the radius between 30 and 89 metres.
        const float a = i * 2.39996f, r = 30 + (i * 37 % 60);
        const Vec3 at{std::cos(a) * r, 0, 50 + std::sin(a) * r};
        // Keeps the street and the houses beside it free of trees. The skipped numbers are not
        // reused, so the names have gaps and fewer than 40 trees stand.
        if (std::abs(at.x) < 20) continue;
        // Red stays at 80 or less and green at 142 or less, within what Tree can lighten without
        // wrapping.
        Solid(s, "tree" + std::to_string(i), Tree(4 + (i % 4), {static_cast<uint8_t>(60 + (i % 3) * 10), static_cast<uint8_t>(118 + (i % 4) * 8), 62, 255}), {at.x, 1.4f, at.z});
    }
    // A water tower on the far side and a few people on the street.
    fs::Mesh tower = content::Cylinder(0.25f, 12, 6, {120, 120, 126, 255});
    // Offsets count from the middle of the 12 metre leg, whose top is at 6. The tank spans 5.5 to
    // 9.5 and so takes in the leg's end, and the roof, 2.2 high and centred at 10.6, begins
    // exactly where the tank stops.
    content::Append(tower, content::Cylinder(3, 4, 10, {168, 178, 186, 255}), {0, 7.5f, 0});
    content::Append(tower, content::Cone(3.3f, 2.2f, 10, {120, 70, 60, 255}), {0, 10.6f, 0});
    Solid(s, "water-tower", std::move(tower), {-22, 6, 96});
    const Color32 shirts[] = {{200, 60, 50, 255}, {60, 110, 190, 255}, {70, 150, 80, 255}, {230, 200, 90, 255}};
    for (int i = 0; i < 6; ++i) {
        fs::Mesh man = content::Capsule(0.3f, 1.75f, 8, shirts[i % 4]);
        content::Append(man, content::Sphere(0.22f, 4, 8, {222, 184, 150, 255}), {0, 1.0f, 0});
        Solid(s, "walker" + std::to_string(i), std::move(man), {-2.5f + (i % 3) * 2.4f, 0.9f, 24.0f + i * 5});
    }
    // An emissive beacon and a glowing tracer that leaves a trail.
    const fs::MaterialRef glow = content::Emissive({1.0f, 0.55f, 0.1f, 1});
    Solid(s, "beacon", content::Sphere(0.6f, 6, 10, {255, 200, 120, 255}), {9, 9.5f, 48}, 0, glow);
    // Shares the beacon's glowing material, so a change to it shows on both. The position given
    // here lasts until the director's first Update moves the tracer onto its circle.
    fs::Object& tracer = Solid(s, "tracer", content::Sphere(0.25f, 4, 8, {255, 240, 200, 255}), {0, 5, 38}, 0, glow);
    auto& trail = content::AddBulletTrail(tracer);
    // At the director's 1.3 radians a second, 0.9 seconds of trail cover a little under a fifth of
    // the lap.
    trail.time = 0.9f;
    trail.startWidth = 0.5f;
    director.tracer = tracer;

    // The mission's effects, repeating: dust where a bullet strikes the road, a spray of blood,
    // an explosion down the street.
    fs::ParticleBurst& (*const looks[])(fs::Object&) = {content::AddImpactDust, content::AddBloodSpray, content::AddExplosion};
    const Vec3 places[] = {{-1.5f, 0.2f, 22}, {2.6f, 1.4f, 36}, {6, 1, 70}};
    // `looks` and `places` are read with the same index and must stay in step, as must the special
    // case for the blood spray below.
    for (int i = 0; i < 3; ++i) {
        fs::Object& o = s.Create("burst" + std::to_string(i));
        o.SetLocalPosition(places[i]);
        // The dust and the explosion are tipped by -90 degrees to point upwards; the blood spray,
        // index 1, stays level.
        o.SetLocalEulerAngles({i == 1 ? 0.0f : -90.0f, 0, 0});
        director.bursts.push_back(looks[i](o));
    }

    fs::Object& rig = s.Create("cameraRig");
    // Stands 19 metres up before the near end of the street, pitched 17 degrees down. The director
    // adds to these angles, so they are the starting view.
    rig.SetLocalPosition({-3, 19, -16});
    rig.SetLocalEulerAngles({17, 8, 0});
    fs::Object& cam = s.Create("mainCamera", &rig);
    auto& camera = cam.Add<fs::Camera>();
    camera.fieldOfView = 57;
    camera.farClip = 600;
    director.cameraRig = rig;
    director.camera = camera;
}

// --- the interface -----------------------------------------------------------------------------------

/// The gallery's pictures: the shared ones, and the blood overlay the mission keeps to itself.
struct Sprites {
    // A reference to the shared set, while the blood overlay is held by this struct itself.
    const ui::Sprites& shared = ui::SharedSprites();
    fs::SpriteRef blood = content::BloodOverlay();
};

void StatChip(fs::Scene& s, fs::Object& bar, const std::string& name, fs::SpriteRef icon, const std::string& value,
              float x) {
    fs::Object& chip = Node(s, bar, name, A::Left, {x, 0}, {156, 40});
    // The chip's backing comes first, then the icon, which is larger than the chip and hangs over
    // its left end by 8; the text starts at 50, past the icon's end at 44.
    Picture(chip, ui::SharedSprites().flat, {0, 0, 0, 110});
    fs::Object& i = Node(s, chip, name + "Icon", A::Left, {-8, 0}, {52, 52});
    Picture(i, std::move(icon)).preserveAspect = true;
    fs::Object& t = Node(s, chip, name + "Text", A::Left, {50, 0}, {100, 40});
    Label(t, value, 22, White, fs::TextAlign::Left, true);
}

/// What the parts of the gallery's interface are built into.
struct GalleryUi {
    // These are references, some of them to locals of BuildInterface, so the struct is good only
    // while the interface is being built. A handler that runs later must capture its own copies or
    // Refs, never this struct.
    fs::Scene& s;
    GalleryDirector& director;
    fs::Object& canvas;  ///< the canvas itself (the zoom controls stay when the kit hides)
    fs::Object& root;    ///< the kit's panels, hidden while scoped
    const Sprites& sp;
    std::function<void(fs::Button&)> withClick;
};

/// The scope comes first so that the zoom controls are drawn over it.
void ScopeView(fs::Scene& s, fs::Object& canvas, GalleryDirector& director) {
    fs::Object& scope = s.Create("scopePanel", &canvas);
    // The group fills the canvas, so the bars and the lens are laid out against the whole of it.
    fs::Fill(scope);
    for (float side : {-1.0f, 1.0f}) {
        // Black bars beside the square lens, for screens wider than they are high.
        fs::Object& bar = s.Create("scopeBar", &scope);
        fs::UiRect& r = bar.Add<fs::UiRect>();
        r.anchorMin = {side < 0 ? 0.0f : 0.5f, 0};
        r.anchorMax = {side < 0 ? 0.5f : 1.0f, 1};
        // Each bar spans its half of the canvas less 360, half the lens. On a canvas 1280 wide
        // that is 640 - 360 = 280, and two bars and the 720 lens fill it exactly. The pivot at the
        // outer edge makes the shortening happen on the lens's side.
        r.size = {-360, 0};
        r.pivot = {side < 0 ? 0.0f : 1.0f, 0.5f};
        bar.Add<fs::Image>().color = {0, 0, 0, 255};
    }
    fs::Object& lens = s.Create("gpScope", &scope);
    fs::Place(lens, A::Center, {0, 0}, {720, 720});
    // Added without a sprite; the director chooses the reticle.
    lens.Add<fs::Image>();
    // Matches the director's `scoped`, which starts as false.
    scope.Hide();
    director.scopePanel = scope;
    director.lens = lens.Get<fs::Image>();
}

/// The look pad over the 3D view: drag it (or hold the right mouse button) to look around.
void LookPad(GalleryUi& ui) {
    fs::Object& pad = Node(ui.s, ui.root, "cam", A::TopLeft, {444, 84}, {420, 446});
    // This name is the key the director reads the axes by. The pad belongs to the kit's group and
    // so is hidden with it while scoped.
    auto& tp = pad.Add<fs::TouchPad>("cam");
    tp.visible = true;
    tp.mouseLook = true;
    tp.gamepadLook = true;
    tp.sensitivity = 1.5f;
    fs::Object& padHint = Node(ui.s, pad, "camHint", A::Bottom, {0, -10}, {400, 30});
    Label(padHint, "touch-pad \"cam\": drag to look", 17, {1, 1, 1, 0.8f}, fs::TextAlign::Center).shadow = true;
}

// The sample values are fixed texts, since the gallery keeps no balances.
void TopBar(GalleryUi& ui) {
    fs::Scene& s = ui.s;
    const ui::Sprites& sp = ui.sp.shared;
    fs::Object& bar = Node(s, ui.root, "topBar", A::Top, {0, 0}, {1280, 64});
    fs::UiRect& barRect = *bar.Get<fs::UiRect>();
    // Replaces the fixed 1280 width from Node with anchors across the whole top; a size of 0 then
    // adds nothing to the width, so the bar also fits wider canvases.
    barRect.anchorMin = {0, 0};
    barRect.anchorMax = {1, 0};
    barRect.size = {0, 64};
    Picture(bar, nullptr, {10, 14, 20, 190});
    StatChip(s, bar, "cash", sp.cash, "12,500", 30);
    StatChip(s, bar, "gold", sp.gold, "340", 206);
    StatChip(s, bar, "energy", sp.energy, "8/10", 382);
    // Moved 92 right of the middle to sit between its neighbours: at 1280 wide it spans 582 to
    // 882, between the energy chip's end at 538 and the star at 912.
    fs::Object& title = Node(s, bar, "galleryTitle", A::Center, {92, 0}, {300, 40});
    Label(title, "FARSHOT  <color=orange>GALLERY</color>", 26, White, fs::TextAlign::Center, true);
    fs::Object& xpBack = Node(s, bar, "xpBarBack", A::Right, {-30, 0}, {300, 22});
    Picture(xpBack, sp.flat, {0, 0, 0, 140});
    fs::Object& xp = Node(s, xpBack, "xpBar", A::Left, {3, 0}, {294, 16});
    auto& xpFill = Picture(xp, sp.flat, {120, 200, 255, 255});
    xpFill.filled = true;
    xpFill.SetFillAmount(0.62f);
    fs::Object& star = Node(s, bar, "xpStar", A::Right, {-318, 0}, {50, 50});
    Picture(star, sp.star).preserveAspect = true;
    // Created after the fill under the same backing, so the level is drawn over it.
    fs::Object& lvl = Node(s, xpBack, "experienceText", A::Center, {0, 0}, {294, 22});
    Label(lvl, "Level 7", 16, White, fs::TextAlign::Center, true).shadow = true;
}

/// The left card: texts, buttons, tints, slider, field, fills.
void WidgetsCard(GalleryUi& ui) {
    fs::Scene& s = ui.s;
    const ui::Sprites& sp = ui.sp.shared;
    fs::Object& left = ui::Card(s, ui.root, "widgetsCard", A::TopLeft, {20, 84}, {404, 616});
    auto text = [&](const std::string& name, const std::string& t, float y, float size, fs::Color c = White,
                    bool bold = false) -> fs::Text& {
        // The box is 1.3 times the font size high, enough for one line. The label is returned so
        // that a caller can adjust wrapping, alignment or size.
        fs::Object& o = Node(s, left, name, A::TopLeft, {22, y}, {360, size * 1.3f});
        return Label(o, t, size, c, fs::TextAlign::Left, bold);
    };
    text("kitTitle", "INTERFACE KIT", 18, 26, White, true);
    text("richText", "Level : <color=orange>7</color>  <b>bold</b> <i>italic</i>", 58, 21);
    // Unbalanced and misspelt tags are here on purpose, to show what the text does with markup it
    // cannot match. Wrapping is off, so the sample stays on one line.
    text("brokenMarkup", "<color=orange>open </b>stray <colour=red>", 90, 16, Muted).wrap = false;
    auto& wrapped = text("wrapped", "Wrapped text keeps to its box and breaks between words, as briefings do.", 118, 16, Muted);
    // The helper's box would be 16 * 1.3 = 20.8 high, a single line; 42 makes room for two, and
    // the top alignment starts the text at the box's upper edge.
    wrapped.object().Get<fs::UiRect>()->size.y = 42;
    wrapped.verticalAlign = fs::VerticalAlign::Top;

    auto& play = ui::MakeButton(s, left, "playButton", "PLAY", A::TopLeft, {22, 170}, {170, 56}, Orange);
    // The action is bound first and the click sound is then added beside it through AlsoOnClick.
    play.Bind(ui.director, &GalleryDirector::Pressed, "Pressed");
    ui.withClick(play);
    auto& locked = ui::MakeButton(s, left, "lockedButton", "LOCKED", A::TopLeft, {210, 170}, {170, 56}, {70, 150, 230, 255});
    locked.SetInteractable(false);
    fs::Object& lockIcon = Node(s, locked.object(), "lockIcon", A::TopRight, {10, -12}, {40, 40});
    Picture(lockIcon, sp.lock).preserveAspect = true;
    // Kept so that Pressed can rewrite the count.
    ui.director.clicks = text("clicks", "Pressed <color=orange>0</color> times", 236, 17, Muted);

    text("tintsLabel", "Mission tints: selected, and (97, 97, 97)", 268, 16, Muted);
    // Five buttons 74 apart: number 2 has the selected tint, and 4 and 5 are locked.
    for (int i = 0; i < 5; ++i) {
        auto& b = ui::MakeButton(s, left, "mission" + std::to_string(i + 1), std::to_string(i + 1), A::TopLeft,
                                 {22.0f + i * 74, 294}, {62, 62},
                                 i == 1 ? Color32{255, 255, 255, 255} : Color32{97, 97, 97, 255});
        ui.withClick(b);
        if (i >= 3) {
            fs::Object& l = Node(s, b.object(), "lock" + std::to_string(i + 1), A::Center, {0, 0}, {34, 34});
            Picture(l, sp.lock).preserveAspect = true;
            // The lock takes the middle of the button, so the number beneath it is hidden. The
            // lookup relies on MakeButton naming its label after the button with "Label" added.
            b.object().FindChild("mission" + std::to_string(i + 1) + "Label")->Hide();
        }
    }

    text("volumeLabel", "Volume", 372, 17, Muted);
    fs::Object& vol = Node(s, left, "volumeBar", A::TopLeft, {110, 362}, {270, 44});
    vol.Add<fs::Slider>().SetValue(0.65f);

    fs::Object& nameField = Node(s, left, "nameInput", A::TopLeft, {22, 418}, {358, 52});
    auto& field = nameField.Add<fs::InputField>();
    field.placeholder = "Player name...";
    field.SetText("Hawkeye");

    text("fillsLabel", "Fills: bar, radial, vertical (clamped 0..1)", 484, 16, Muted);
    fs::Object& healthBack = Node(s, left, "healthBack", A::TopLeft, {22, 512}, {170, 22});
    Picture(healthBack, sp.flat, {0, 0, 0, 150});
    fs::Object& health = Node(s, healthBack, "heathFg", A::Left, {3, 0}, {164, 16});
    auto& hp = Picture(health, sp.flat, {90, 220, 110, 255});
    hp.filled = true;
    hp.SetFillAmount(0.72f);
    Label(Node(s, left, "healthText", A::TopLeft, {22, 538}, {170, 24}), "health 72", 15, Muted);
    const float fills[] = {0.25f, 0.6f, 1.0f};
    // The three discs show a quarter, 0.6 and a full turn.
    for (int i = 0; i < 3; ++i) {
        fs::Object& back = Node(s, left, "radialBack" + std::to_string(i), A::TopLeft, {208.0f + i * 58, 506}, {50, 50});
        Picture(back, sp.disc, {0, 0, 0, 140});
        fs::Object& f = Node(s, back, "radial" + std::to_string(i), A::Center, {0, 0}, {44, 44});
        auto& r = Picture(f, sp.disc, Orange);
        r.filled = true;
        r.fillMethod = fs::FillMethod::Radial;
        r.SetFillAmount(fills[i]);
    }
    fs::Object& vback = Node(s, left, "verticalBack", A::TopLeft, {22, 568}, {358, 30});
    Picture(vback, sp.flat, {0, 0, 0, 120});
    for (int i = 0; i < 10; ++i) {
        fs::Object& c = Node(s, vback, "level" + std::to_string(i), A::Left, {6.0f + i * 35, 0}, {26, 22});
        auto& v = Picture(c, nullptr, {120, 200, 255, 255});
        v.filled = true;
        v.fillMethod = fs::FillMethod::Vertical;
        // The cells climb in tenths from 0.1; the tenth asks for 1 + 5 = 6.
        v.SetFillAmount(0.1f * (i + 1) + (i == 9 ? 5.0f : 0));  // the last asks for more than full: clamped
    }
}

/// The zoom slider, its gauge and read-out, on the canvas itself: they stay through the scope.
void ZoomControls(GalleryUi& ui) {
    fs::Scene& s = ui.s;
    const ui::Sprites& sp = ui.sp.shared;
    fs::Object& zoomObj = Node(s, ui.canvas, "zoomer", A::TopLeft, {872, 150}, {44, 300});
    auto& zoom = zoomObj.Add<fs::Slider>();
    zoom.vertical = true;
    // The director's read-out, its gauge and the scoped field of view are all worked out for 5 to
    // 30; new limits need new numbers there.
    zoom.minValue = 5;
    zoom.maxValue = 30;
    // Negative because the closer view lies at the slider's low end.
    zoom.wheelStep = -1;
    zoom.SetValue(12);
    ui.director.zoom = zoom;
    fs::Object& gaugeBack = Node(s, ui.canvas, "zoomGaugeBack", A::TopLeft, {864, 466}, {60, 60});
    Picture(gaugeBack, sp.disc, {0, 0, 0, 150});
    fs::Object& gauge = Node(s, gaugeBack, "zoomFiller", A::Center, {0, 0}, {52, 52});
    auto& g = Picture(gauge, sp.disc, {120, 200, 255, 255});
    g.filled = true;
    g.fillMethod = fs::FillMethod::Radial;
    // Neither the gauge nor the "0 X" text gets its real value here; the director's Update writes
    // both from the slider.
    ui.director.zoomGauge = g;
    auto& zt = Label(Node(s, ui.canvas, "zoomX", A::TopLeft, {852, 100}, {84, 40}), "0 X", 26, White,
                     fs::TextAlign::Center, true);
    zt.shadow = true;
    ui.director.zoomText = zt;
}

/// The right card: the mission list in a scroll view.
void ListCard(GalleryUi& ui) {
    fs::Scene& s = ui.s;
    const ui::Sprites& sp = ui.sp.shared;
    fs::Object& list = ui::Card(s, ui.root, "missionCard", A::TopRight, {-20, 84}, {320, 372});
    Label(Node(s, list, "listTitle", A::TopLeft, {20, 14}, {280, 30}), "CHAPTER 1", 22, White, fs::TextAlign::Left, true);
    // Shorter than its content: thirty buttons in rows of four make 8 rows, 8 * 54 + 7 * 10 + 2 *
    // 6 = 514 high, against 302 here.
    fs::Object& view = Node(s, list, "missionView", A::TopLeft, {16, 54}, {262, 302});
    auto& sv = view.Add<fs::ScrollView>();
    fs::Object& content = Node(s, view, "missionList", A::TopLeft, {0, 0}, {262, 100});
    auto& grid = content.Add<fs::LayoutGroup>();
    grid.direction = fs::LayoutDirection::Grid;
    grid.cellSize = {54, 54};
    grid.spacing = {10, 10};
    grid.padding = 6;
    // Four columns take 4 * 54 + 3 * 10 + 2 * 6 = 258 of the 262 width; a fifth would not fit.
    grid.columns = 4;
    // Mission 7 stands for the current one: it is bright with a dark number, those before it carry
    // a tick, and those after it a lock and no interaction.
    for (int i = 1; i <= 30; ++i) {
        fs::Object& m = s.Create("listMission" + std::to_string(i), &content);
        Picture(m, sp.panel, i == 7 ? Color32{255, 255, 255, 255} : Color32{97, 97, 97, 255});
        auto& b = m.Add<fs::Button>();
        ui.withClick(b);
        fs::Object& l = s.Create("n", &m);
        fs::Fill(l);
        Label(l, std::to_string(i), 22, i == 7 ? fs::Color{0.1f, 0.1f, 0.12f, 1} : White, fs::TextAlign::Center, true);
        if (i > 7) {
            b.SetInteractable(false);
            fs::Object& p = s.Create("pad", &m);
            fs::Place(p, A::BottomRight, {4, 4}, {26, 26});
            Picture(p, sp.lock).preserveAspect = true;
        } else if (i < 7) {
            fs::Object& c = s.Create("done", &m);
            fs::Place(c, A::BottomRight, {4, 4}, {24, 24});
            Picture(c, sp.check).preserveAspect = true;
        }
    }
    fs::Object& sb = Node(s, list, "chutiyapa", A::TopRight, {-10, 54}, {20, 302});
    auto& scrollbar = sb.Add<fs::Scrollbar>();
    scrollbar.vertical = true;
    sv.content = content;
    sv.scrollbar = scrollbar;
    // Set after the view knows its content and its bar, so the two are already joined when the bar
    // moves.
    scrollbar.SetValue(0.3f);
}

// Fills the space under the mission list: it starts 20 below that card's end at 456 and finishes
// at 700, level with the widgets and art cards.
void RewardPopup(GalleryUi& ui) {
    fs::Scene& s = ui.s;
    const ui::Sprites& sp = ui.sp.shared;
    fs::Object& pop = Node(s, ui.root, "rewardPanel", A::TopRight, {-20, 476}, {320, 224});
    auto& popup = pop.Add<fs::Popup>();
    // The rest of the gallery is meant to stay in view beside the open popup, so the background is
    // not dimmed.
    popup.dimBackground = false;
    // The director opens it in Start; nothing here shows it.
    ui.director.popup = popup;
    Picture(Node(s, pop, "rewardShadow", A::Center, {0, 6}, {356, 260}), sp.shadow).raycastTarget = false;
    fs::Object& popBody = Node(s, pop, "rewardBody", A::Center, {0, 0}, {320, 224});
    Picture(popBody, sp.panel, PanelLight);
    Picture(Node(s, popBody, "rewardGlow", A::Top, {0, -30}, {170, 170}), sp.glow, {255, 210, 80, 200}).raycastTarget =
        false;
    Label(Node(s, popBody, "rewardTitle", A::Top, {0, 12}, {300, 34}), "WELCOME GIFT", 24, ui::Dark,
          fs::TextAlign::Center, true);
    Picture(Node(s, popBody, "rewardCash", A::Center, {-48, -12}, {72, 72}), sp.cash).preserveAspect = true;
    Picture(Node(s, popBody, "rewardGold", A::Center, {48, -12}, {72, 72}), sp.gold).preserveAspect = true;
    Label(Node(s, popBody, "rewardtext", A::Center, {0, 40}, {300, 30}), "500 CASH, 5 GOLD", 20,
          {0.25f, 0.28f, 0.33f, 1}, fs::TextAlign::Center, true);
    auto& claim =
        ui::MakeButton(s, popBody, "claimButton", "CLAIM", A::Bottom, {0, -14}, {150, 46}, {60, 180, 90, 255});
    // Holds a Ref by value, because the click comes long after this function's locals are gone,
    // and tests it in case the popup has been destroyed by then.
    claim.OnClick("claimRewardFunction", [p = fs::Ref<fs::Popup>(popup)] {
        if (p) p->Close();
    });
    ui.withClick(claim);
}

/// Icons and scopes along the bottom of the view.
void ArtCard(GalleryUi& ui) {
    fs::Scene& s = ui.s;
    const ui::Sprites& sp = ui.sp.shared;
    fs::Object& strip = ui::Card(s, ui.root, "artCard", A::TopLeft, {444, 552}, {476, 148});
    // The loop below runs over exactly these eight. At 48 apart the last ends at 390, where the
    // blood picture begins, so another icon needs a new spacing.
    const fs::SpriteRef icons[] = {sp.cash, sp.gold, sp.energy, sp.lock, sp.check, sp.star, sp.arrow, sp.glow};
    for (int i = 0; i < 8; ++i)
        Picture(Node(s, strip, "icon" + std::to_string(i), A::TopLeft, {12.0f + i * 48, 10}, {42, 42}), icons[i])
            .preserveAspect = true;
    Picture(Node(s, strip, "bloodUi", A::TopRight, {-10, 10}, {76, 43}), ui.sp.blood);
    // Laid over the blood picture at the same place and size, and created after it so that the
    // outline stays visible.
    Picture(Node(s, strip, "bloodFrame", A::TopRight, {-10, 10}, {76, 43}), content::PanelOutline(8, 2),
            {255, 255, 255, 60})
        .sliceScale = 1;
    // Eight reticles 57 apart end at 465 of the card's 476. A further one would run past the edge,
    // and the caption's count would need changing too.
    for (int k = 0; k < content::ScopeCount; ++k) {
        fs::Object& o = Node(s, strip, std::string("scope-") + content::ScopeName(k), A::TopLeft, {12.0f + k * 57, 62},
                             {54, 54});
        // A pale disc behind each reticle, so that its dark lines can be seen against the card.
        Picture(o, sp.disc, {196, 212, 196, 255});
        Picture(Node(s, o, "overlay", A::Center, {0, 0}, {54, 54}), content::ScopeOverlay(k, 128));
    }
    Label(Node(s, strip, "artCaption", A::BottomLeft, {12, -2}, {450, 24}),
          "icons, glow, blood overlay, the eight scope reticles", 14, Muted);
}

// The order of the calls is the drawing order on the canvas: the scope, then the kit, then the
// zoom controls, which go on the canvas itself and so lie over the scope.
void BuildInterface(fs::Scene& s, GalleryDirector& director, fs::ClipRef click) {
    const Sprites sp;
    fs::Object& canvas = s.Create("galleryCanvas");
    canvas.Add<fs::Canvas>();
    ScopeView(s, canvas, director);
    // The kit's panels sit in one group that the scoped view hides.
    fs::Object& kit = s.Create("kitPanels", &canvas);
    fs::Fill(kit);
    director.panels = kit;
    // The source sits on the canvas and not in the kit's group, so hiding the kit does not switch
    // it off along with the panels.
    auto& clickSource = canvas.Add<fs::AudioSource>();
    clickSource.SetVolume(0.6f);
    fs::Ref<fs::AudioSource> clickRef(clickSource);
    // The handlers outlive this function, so they copy the source's Ref and the clip; the Ref is
    // tested at each click.
    GalleryUi ui{s, director, canvas, kit, sp, [clickRef, click](fs::Button& b) {
                     b.AlsoOnClick([clickRef, click] {
                         if (clickRef) clickRef->PlayOneShot(click);
                     });
                 }};
    LookPad(ui);
    TopBar(ui);
    WidgetsCard(ui);
    ZoomControls(ui);
    ListCard(ui);
    RewardPopup(ui);
    ArtCard(ui);
}

}  // namespace

// The director must exist before the two builders run, because both write references into it. The
// music has an object of its own, starts with the scene and loops.
void BuildGallery(fs::Scene& s) {
    fs::Object& root = s.Create("gallery");
    auto& director = root.Add<GalleryDirector>();
    BuildTown(s, director);
    BuildInterface(s, director, content::ButtonClick());
    fs::Object& music = s.Create("Music");
    music.Add<fs::AudioSource>(fs::AudioSourceDef{
        .clip = content::MenuMusic(),
        .loop = true,
        .playOnAwake = true,
        .volume = 0.5f,
    });
}

// The upgrade panel: four tracks of five level marks (rifle 1's stored levels), the selection box
// that slides to the chosen track, the "increase" text beside it, and a handle down the left that
// drags the box along the tracks: the track its trigger zone passes over is chosen.

#include <string>

#include "armory/weapon_catalogue.h"
#include "armory/weapon_selection_scene_new.h"
#include "armory/weapons_upgras_handler.h"
#include "platform/physics/physics.h"
#include "platform/ui/popup.h"
#include "scenes/frontend_ui.h"
#include "scenes/showroom_parts.h"
#include "scenes/ui_builder.h"

using namespace ui;
using frontend::TextAt;

namespace {

namespace A = fs::anchor;
using fs::Vec3;

// The four rows start at y 124, 216, 308 and 400. A step of 92 less a height of 80 leaves a gap of
// 12, which gives the selection box room for its 6-pixel margin above and below a row.
constexpr float RowLeft = 140, FirstRowTop = 124, RowStep = 92, RowHeight = 80, RowWidth = 470;
/// The panel's tracks and their trigger-zone stand-ins live out of sight: one reference pixel of
/// the panel is this many scene units there.
constexpr float UnitsPerPixel = 0.01f;
constexpr Vec3 ProxyOrigin{400, 0, 0};

Vec3 ProxyAt(fs::Vec2 boxPosition) { return ProxyOrigin + Vec3(0, -boxPosition.y * UnitsPerPixel, 0); }

/// The handle down the left drags the selection box; its trigger zone follows the box, and is on
/// only while the player drags (a track button slides the box past the tracks in between).
class UpgradeSelector : public fs::Behaviour {
public:
    fs::Ref<fs::Slider> handle;
    fs::Ref<fs::Object> box;
    fs::Ref<UpgradeColliderCheck> zone;
    fs::Ref<WeaponsUpgrasHandler> panelScript;
    fs::Ref<fs::Object> panel, proxies;
    // The builder fills these with 118, 394 and 134. top and bottom must differ, because Update
    // divides by their distance.
    float top = 0, bottom = 0, x = 0;  // the box's positions at the first and the last track

    // Control runs one way at a time: during a drag the handle places the box, otherwise the box's
    // position places the handle. dragging_ still holds the last frame's state while this runs, so
    // comparing it with the handle's catches the frame in which a drag starts or ends.
    void Update() override {
        fs::Slider* h = handle.get();
        fs::UiRect* r = box ? box->Get<fs::UiRect>() : nullptr;
        if (!h || !r) return;
        if (h->dragging) {
            if (!dragging_)
                if (UpgradeColliderCheck* z = zone.get()) z->EnablingCollider();
            // The slider's value is 1 at the top, so it is flipped: 1 gives y 118, 0.5 gives 256
            // and 0 gives 394.
            r->position = {x, fs::Lerp(top, bottom, 1 - h->normalizedValue())};
        } else {
            // Let go: the box settles on the track chosen last.
            if (dragging_)
                if (WeaponsUpgrasHandler* p = panelScript.get()) p->move = true;
            // The inverse of the drag formula, so the next drag starts from where the box is: y
            // 210, the second track, gives 1 - 92 / 276, about 0.67.
            h->SetNormalizedValue(1 - (r->position.y - top) / (bottom - top));
        }
        dragging_ = h->dragging;
    }
    void LateUpdate() override {
        fs::Object* p = proxies.get();
        if (!p) return;
        const bool open = panel && panel->activeInHierarchy();
        if (p->activeSelf() != open) p->SetActive(open);
        if (fs::UiRect* r = box ? box->Get<fs::UiRect>() : nullptr)
            if (UpgradeColliderCheck* z = zone.get()) z->object().SetPosition(ProxyAt(r->position));
    }

private:
    bool dragging_ = false;
};

}  // namespace

// Returns the popup hidden, with the panel script's references filled. The script is added before
// the rows, which bind to it and write into its fields; the loop must run before the box, the zone
// and the selector are placed, because they read the points it sets. Rifle 1 must be in the
// catalogue, as its name is read without a check.
fs::Popup& BuildUpgradePanel(fs::Scene& s, fs::Object& canvas, WeaponSelectionSceneNew& room) {
    const Sprites& sp = SharedSprites();
    fs::Object& pop = BleedNode(s, canvas, "upgradePanel");
    Picture(pop, nullptr, {0, 0, 0, VeilAlpha});
    auto& popup = pop.Add<fs::Popup>();
    // The picture behind the card already darkens the screen.
    popup.dimBackground = false;
    auto& panel = pop.Add<WeaponsUpgrasHandler>();
    fs::Object& card = Card(s, pop, "upgradeCard", A::Center, {0, 24}, {920, 560});
    TextAt(s, card, "upgradeCaption", "UPGRADES", A::TopLeft, {32, 24}, {300, 26}, 20, Orange.ToColor(),
           fs::TextAlign::Left, true);
    TextAt(s, card, "upgradeRifle", std::string(Rifle(1)->name), A::TopLeft, {32, 52}, {520, 52}, 42, White,
           fs::TextAlign::Left, true);
    Handler(s, card, room, &WeaponSelectionSceneNew::BackFromUpgrade, "BackFromUpgrade", "BACK", A::BottomRight,
            {-32, -24}, {180, 60}, PanelDark, "upgradeBackButton");

    // The stand-ins the trigger zone meets, one per track, and the zone itself.
    fs::Object& proxies = s.Create("upgradeTracks");
    fs::Object& zoneObject = s.Create("upgradeTrigger", &proxies);
    auto& zoneBox = zoneObject.Add<fs::Collider>(fs::ColliderDef{.shape = fs::Box{{1, 0.3f, 1}}, .isTrigger = true});
    zoneBox.SetEnabled(false);
    auto& zone = zoneObject.Add<UpgradeColliderCheck>();
    zone.upgradeScript = panel;
    zone.thisCollider = zoneBox;

    // One row's texts, with pointers to the panel script's fields that the loop fills for it.
    // handler is the text name of the method in button, so the two change together.
    struct Track {
        const char* name;
        const char* label;
        const char* increase;
        void (WeaponsUpgrasHandler::*button)();
        const char* handler;
        fs::Ref<fs::Object>* highlight;
        fs::Ref<fs::Text>* increaseText;
        std::array<fs::Ref<fs::Object>, 5>* marks;
        fs::Vec2* point;
    };
    // Listed from top to bottom. The order ties a track to its point and to the trigger name for t
    // + 1, so entries cannot be swapped alone. UpgradeTrackCount must not exceed these four.
    Track tracks[] = {
        {"damage", "DAMAGE", "INCREASE DAMAGE", &WeaponsUpgrasHandler::DamageButton, "DamageButton",
         &panel.damageSelected, &panel.increasedDamage, &panel.damageImages, &panel.firstPoint},
        {"range", "RANGE", "INCREASE RANGE", &WeaponsUpgrasHandler::RangeButton, "RangeButton", &panel.rangeSelected,
         &panel.increasedRange, &panel.rangeImages, &panel.secondPoint},
        {"stability", "STABILITY", "INCREASE STABILITY", &WeaponsUpgrasHandler::StabilityButton, "StabilityButton",
         &panel.stabilitySelected, &panel.increasedStability, &panel.stabilityImages, &panel.thirdPoint},
        {"zoom", "ZOOM", "INCREASE ZOOM", &WeaponsUpgrasHandler::ZoomButton, "ZoomButton", &panel.zoomSelected,
         &panel.increasedZoom, &panel.zoomImages, &panel.fourthPoint},
    };
    for (int t = 0; t < UpgradeTrackCount; ++t) {
        Track& tr = tracks[t];
        const float y = FirstRowTop + t * RowStep;
        fs::Object& row = Node(s, card, std::string(tr.name) + "Track", A::TopLeft, {RowLeft, y}, {RowWidth, RowHeight});
        Picture(row, sp.flat, {255, 255, 255, 16});
        fs::Button& b = row.Add<fs::Button>();
        b.Bind(panel, tr.button, tr.handler);
        b.AlsoOnClick([z = fs::Ref<UpgradeColliderCheck>(zone)] {
            if (UpgradeColliderCheck* c = z.get()) c->DisablingCollider();
        });
        fs::Object& glow = FillNode(s, row, std::string(tr.name) + "Selected");
        Picture(glow, sp.flat, {255, 166, 0, 48}).raycastTarget = false;
        // The first track starts as the chosen one: its glow and its text are on, and the box and
        // the zone begin at its point.
        if (t != 0) glow.Hide();
        *tr.highlight = glow;
        TextAt(s, row, std::string(tr.name) + "Label", tr.label, A::Left, {20, 0}, {150, 40}, 20, White,
               fs::TextAlign::Left, true);
        // Five marks start at x 180, 240, 300, 360 and 420, and the last ends at 470, the row's
        // full width. The slot is made before the mark in the same place, so a hidden mark leaves
        // its dim slot in view.
        for (int k = 0; k < UpgradeMarks; ++k) {
            const fs::Vec2 at{180 + k * 60.0f, 0};
            fs::Object& slot = Node(s, row, std::string(tr.name) + "Slot" + std::to_string(k), A::Left, at, {50, 26});
            Picture(slot, sp.flat, {255, 255, 255, 30}).raycastTarget = false;
            fs::Object& mark = Node(s, row, std::string(tr.name) + "Mark" + std::to_string(k), A::Left, at, {50, 26});
            Picture(mark, sp.flat, Orange).raycastTarget = false;
            (*tr.marks)[static_cast<size_t>(k)] = mark;
        }
        fs::Text& increase = TextAt(s, card, "increased" + std::string(tr.label), tr.increase, A::TopLeft,
                                    {RowLeft + RowWidth + 24, y + 24}, {260, 32}, 20, Orange.ToColor(),
                                    fs::TextAlign::Left, true);
        increase.SetEnabled(t == 0);
        *tr.increaseText = increase;
        *tr.point = {RowLeft - 6, y - 6};
        fs::Object& proxy = s.Create(std::string(TrackTriggerName(t + 1)), &proxies);
        proxy.SetPosition(ProxyAt(*tr.point));
        proxy.Add<fs::Collider>(fs::ColliderDef{.shape = fs::Box{{1, 0.3f, 1}}});
    }
    // Six pixels larger than a row on each side, matching the 6 taken off in the points: 482 by 92
    // at (134, 118).
    fs::Object& box = Node(s, card, "selectionBox", A::TopLeft, panel.firstPoint, {RowWidth + 12, RowHeight + 12});
    Picture(box, sp.outline, Orange).raycastTarget = false;
    panel.selectionBox = box;
    zoneObject.SetPosition(ProxyAt(panel.firstPoint));

    // 356 high, from the top of the first row to the bottom of the last, so the handle's travel
    // runs beside the tracks.
    fs::Object& handleObject = Node(s, card, "upgradeHandle", A::TopLeft, {40, FirstRowTop}, {40, 3 * RowStep + RowHeight});
    auto& handle = handleObject.Add<fs::Slider>();
    handle.vertical = true;
    handle.SetValue(1);
    auto& selector = pop.Add<UpgradeSelector>();
    selector.handle = handle;
    selector.box = box;
    selector.zone = zone;
    selector.panel = pop;
    selector.panelScript = panel;
    selector.proxies = proxies;
    selector.top = panel.firstPoint.y;
    selector.bottom = panel.fourthPoint.y;
    selector.x = panel.firstPoint.x;
    proxies.Hide();
    pop.Hide();
    return popup;
}

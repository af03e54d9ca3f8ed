// Scene 7, the rifle list: the shown rifle turns on its stand in the armory's room; its card on
// the left gives its name, tier, state, level and stats, with BUY or EQUIP; the strip of nine
// along the bottom picks another; the buy panel sells rifles 1 to 3 for cash or gold.

#include <array>
#include <string>

#include "armory/weapon_catalogue.h"
#include "armory/weapon_selection.h"
#include "armory/weapon_selection_scene_new.h"
#include "content/rifle_picture.h"
#include "frontend/main_menu.h"
#include "platform/core/scene_manager.h"
#include "platform/render/components.h"
#include "platform/ui/shown.h"
#include "scenes/armory_room.h"
#include "scenes/armory_scenes.h"
#include "scenes/frontend_ui.h"
#include "scenes/ui_builder.h"
#include "state/scenes.h"

using namespace ui;
using frontend::Icon;
using frontend::TextAt;

namespace {

namespace A = fs::anchor;

// The turning point of the rifles. The stand is placed here and the backlight is measured from it,
// so moving it moves both; the camera has its own numbers and does not follow.
constexpr fs::Vec3 StandAt{0.74f, 1.02f, 0.2f};

/// The room, the stand with the nine rifles on its turntable, and the camera.
void Stand(fs::Scene& s, WeaponSelection& list) {
    armory_room::Light(s);
    fs::Object& world = s.Create("armory");
    armory_room::Room(s, &world, 2.6f);
    // Stands at z 2.45, beyond the rifle at 0.2 as seen from the camera at -3, so the rifle shows
    // against it.
    armory_room::Backlight(s, world, {StandAt.x, StandAt.y + 0.1f, 2.45f}, {3.4f, 1.5f});
    fs::Object& stand = s.Create("stand", &world);
    stand.SetLocalPosition(StandAt);
    fs::Object& plinthTop = s.Create("plinthTop", &stand);
    // Puts the plinth's top at y 0.72, 0.3 below the turning point, which leaves room for a rifle
    // to turn above it.
    plinthTop.SetLocalPosition({0, -0.3f, 0});
    armory_room::Plinth(s, plinthTop, "plinth", 0.55f, 0.8f);
    // The turntable's z axis points up: `rotatinGuns` turns it, and every rifle on it, about the vertical.
    fs::Object& turntable = s.Create("turntable", &stand);
    turntable.SetLocalRotation(fs::Euler(-90, 0, 0));
    turntable.Add<rotatinGuns>();
    fs::Object& level = s.Create("turntableLevel", &turntable);
    // Undoes the turntable's tilt, so the rifles are upright in the room. The spin is applied
    // between the two tilts of -90 and 90 degrees and so comes out as a turn about the vertical;
    // without this node the rifles would be pitched over by 90 degrees.
    level.SetLocalRotation(fs::Euler(90, 0, 0));
    // The rifles are built together and hidden, so changing the shown one needs no building. guns
    // is filled at n - 1, while the list's gun and lock and the strip's marks are filled at n;
    // mixing the two is off by one rifle.
    for (int n = 1; n <= RifleCount; ++n) {
        fs::Object& gun = armory_room::LevelRifle(s, level, "shownRifle" + std::to_string(n), n);
        gun.Hide();
        list.guns[static_cast<size_t>(n - 1)] = gun;
    }
    fs::Object& eye = s.Create("armoryCamera");
    eye.SetPosition({0.1f, 1.42f, -3.0f});
    // Aims at x 0.14 while the rifle stands at 0.74, so the rifle appears off the middle of the
    // screen and the card does not cover it.
    eye.LookAt({0.14f, 0.96f, 0.2f});
    auto& cam = eye.Add<fs::Camera>();
    cam.fieldOfView = 38;
    cam.nearClip = 0.05f;
    cam.farClip = 60;
}

/// Marks the strip's entry of the rifle on the stand.
class ShownRifleMark : public fs::Behaviour {
public:
    // Ten places let a rifle's number serve as its index; place 0 stays empty and the loop starts
    // at 1.
    std::array<fs::Ref<fs::Object>, 10> marks;  // index N
    // Compares with the list's static choice on each update, so a tap, an arrow or a choice made
    // elsewhere moves the mark without a call to this class.
    void Update() override {
        for (int n = 1; n <= RifleCount; ++n) fs::SetShown(marks[static_cast<size_t>(n)], n == WeaponSelection::selectedGun);
    }
};

/// A pill with a word on it, for the shown rifle's state.
fs::Object& Badge(fs::Scene& s, fs::Object& parent, const std::string& name, const std::string& text, fs::Vec2 offset,
                  Color32 color, fs::SpriteRef icon = nullptr) {
    fs::Object& b = Node(s, parent, name, A::TopLeft, offset, {184, 36});
    Picture(b, SharedSprites().flat, color).raycastTarget = false;
    // An icon takes the first 40 pixels and the word is centred in the remaining 144; without one
    // the word has the full 184.
    const float x = icon ? 40 : 0;
    if (icon) Icon(s, b, name + "Icon", std::move(icon), A::Left, {8, 0}, 26);
    TextAt(s, b, name + "Text", text, A::Left, {x, 0}, {184 - x, 36}, 18, White, fs::TextAlign::Center, true);
    return b;
}

/// The card of the shown rifle: tier, name, state badges, level, the four stat bars, BUY and EQUIP.
void RifleCard(fs::Scene& s, fs::Object& panel, WeaponSelection& list) {
    const Sprites& sp = SharedSprites();
    fs::Object& card = Card(s, panel, "rifleCard", A::TopLeft, {40, 156}, {440, 386});
    list.tier = TextAt(s, card, "tier", "TIER 1", A::TopLeft, {28, 20}, {384, 26}, 20, Orange.ToColor(),
                       fs::TextAlign::Left, true);
    list.name = TextAt(s, card, "name", "XM-109", A::TopLeft, {28, 46}, {384, 58}, 48, White, fs::TextAlign::Left, true);
    // The locked, owned and equipped badges share one place, so no more than one of them can be
    // read at a time. The fourth stands beside them: 28 + 184 + 16 gives its x of 228, and it can
    // be shown together with one of the three.
    list.lockedImage = Badge(s, card, "lockedImage", "LOCKED", {28, 112}, {150, 54, 48, 255}, sp.lock);
    list.unlockedImage = Badge(s, card, "unlockedImage", "OWNED", {28, 112}, Green, sp.check);
    list.equippedImage = Badge(s, card, "equippedImage", "EQUIPPED", {28, 112}, {214, 132, 0, 255}, sp.star);
    list.comingSoonImage = Badge(s, card, "comingSoonImage", "COMING SOON", {228, 112}, Blue);
    list.levelText = TextAt(s, card, "levelText", "LEVEL 1 OR GREATER", A::TopLeft, {28, 158}, {384, 24}, 16, Muted,
                            fs::TextAlign::Left, true);
    // A row of the card, with a pointer to the list's field that receives the bar, so one loop can
    // fill four separate fields.
    struct Stat {
        const char* name;
        const char* label;
        fs::Ref<fs::Image>* bar;
    };
    const Stat stats[] = {{"damage", "DAMAGE", &list.damage},
                          {"range", "RANGE", &list.range},
                          {"stability", "STABILITY", &list.stability},
                          {"reloadtime", "RELOAD TIME", &list.reloadtime}};
    // The rows fall at y 190, 220, 250 and 280, and the last label ends at 304. The buttons begin
    // at 310 (386 - 20 - 56), so a fifth stat needs a taller card. The bar is set 5 lower than its
    // label to sit in the middle of the label's 24 pixels.
    float y = 190;
    for (const Stat& st : stats) {
        TextAt(s, card, std::string(st.name) + "Label", st.label, A::TopLeft, {28, y}, {150, 24}, 17, Muted,
               fs::TextAlign::Left, true);
        *st.bar = frontend::ProgressBar(s, card, st.name, A::TopLeft, {184, y + 5}, {228, 14});
        y += 30;
    }
    // BUY spans x 28 to 214 and EQUIP 226 to 412, so both fit when shown together. They start
    // hidden, and the list keeps references to the button objects so that it can show them.
    list.buyGunButton =
        Handler(s, card, list, &WeaponSelection::BuyGunGenericButton, "BuyGunGenericButton", "BUY", A::BottomLeft,
                {28, -20}, {186, 56}, Green, "buyGunButton")
            .object();
    list.buyGunButton->Hide();
    list.nextButton =
        Handler(s, card, list, &WeaponSelection::NextButton, "NextButton", "EQUIP", A::BottomRight, {-28, -20},
                {186, 56}, Orange, "nextButton")
            .object();
    list.nextButton->Hide();
}

/// The strip of the nine rifles along the bottom: a tap shows one; the arrows move it on.
void RifleStrip(fs::Scene& s, fs::Object& panel, WeaponSelection& list) {
    const Sprites& sp = SharedSprites();
    fs::Object& strip = Card(s, panel, "rifleStrip", A::Bottom, {0, -14}, {1240, 152});
    fs::Object& view = Node(s, strip, "gunList", A::TopLeft, {12, 10}, {1216, 112});
    // The view is a window 1216 wide onto the content. Nine cells of 142, eight gaps of 10 and a
    // padding of 2 at both ends come to 1362, so the row is wider than its window and has to
    // scroll sideways.
    auto& scroll = view.Add<fs::ScrollView>();
    scroll.vertical = false;
    fs::Object& content = Node(s, view, "gunListContent", A::TopLeft, {0, 0}, {100, 112});
    scroll.content = content;
    auto& row = content.Add<fs::LayoutGroup>();
    row.direction = fs::LayoutDirection::Horizontal;
    row.cellSize = {142, 108};
    row.spacing = {10, 10};
    row.padding = 2;
    auto& marks = strip.Add<ShownRifleMark>();
    for (int n = 1; n <= RifleCount; ++n) {
        const std::string id = std::to_string(n);
        fs::Object& entry = s.Create("gunEntry" + id, &content);
        Picture(entry, sp.flat, {255, 255, 255, 22});
        auto& b = entry.Add<fs::Button>();
        // n is copied into the handler because the loop variable is gone by the time of a tap. The
        // list is held by a Ref, so a tap after the list has gone does nothing.
        b.OnClick("Gun" + id, [ref = fs::Ref<WeaponSelection>(list), n] {
            if (WeaponSelection* l = ref.get()) l->ShowGun(n);
        });
        // Hidden until ShownRifleMark finds this entry's number to be the chosen one. Neither the
        // outline nor the picture above it takes touches, which leaves them to the entry's button.
        fs::Object& mark = FillNode(s, entry, "gunEntryShown" + id);
        Picture(mark, sp.outline, Orange).raycastTarget = false;
        mark.Hide();
        marks.marks[static_cast<size_t>(n)] = mark;
        fs::Object& pic = FillNode(s, entry, "gunEntryPicture" + id, 6);
        fs::Image& img = Picture(pic, content::RiflePicture(n));
        img.preserveAspect = true;
        img.raycastTarget = false;
        TextAt(s, entry, "gunEntryName" + id, std::string(Rifle(n)->name), A::Bottom, {0, -4}, {134, 22}, 15, White,
               fs::TextAlign::Center, true);
        // The list keeps the lock's object at index n, so it can show or hide the lock for one
        // rifle.
        list.lock[static_cast<size_t>(n)] = Icon(s, entry, "lock" + id, sp.lock, A::TopRight, {-6, 6}, 26).object();
    }
    fs::Object& barObject = Node(s, strip, "gunScroll", A::Bottom, {0, -8}, {1216, 14});
    auto& bar = barObject.Add<fs::Scrollbar>();
    bar.size = 0.6f;
    // It shows where the strip stands; a finger drags the strip itself (its bar is too close to
    // the entries for a finger to take one and not the other).
    bar.interactable = false;
    // The scroll view and the list both get the same bar: the view ties it to the content's
    // position, and the list reaches it as gunScroll.
    scroll.scrollbar = bar;
    list.gunScroll = bar;

    // The arrows hang on the panel, not on the strip, so they do not scroll with the entries. The
    // left one starts at x 500, 20 pixels past the card's right edge at 480.
    list.gunPreviousButton = Handler(s, panel, list, &WeaponSelection::PreviousGunFunction, "PreviousGunFunction", "<",
                                     A::Left, {500, -40}, {72, 72}, PanelDark, "gunPreviousButton")
                                 .object();
    list.gunNextButton = Handler(s, panel, list, &WeaponSelection::NextGunFunction, "NextGunFunction", ">", A::Right,
                                 {-30, -40}, {72, 72}, PanelDark, "gunNextButton")
                             .object();
}

/// The buy panel over a dimmed screen: the rifle's picture, name, level and its two prices.
void BuyPanel(fs::Scene& s, fs::Object& canvas, WeaponSelection& list) {
    const Sprites& sp = SharedSprites();
    // Overlay returns the dimming veil and hands the card back through this pointer. The two are
    // needed apart: the contents go on the card, while the list gets the veil.
    fs::Object* cardObject = nullptr;
    fs::Object& veil = frontend::Overlay(s, canvas, "buyPanel", {680, 440}, &cardObject);
    fs::Object& card = *cardObject;
    TextAt(s, card, "buyCaption", "BUY RIFLE", A::TopLeft, {32, 24}, {300, 26}, 20, Orange.ToColor(),
           fs::TextAlign::Left, true);
    // This text, the level line and the two prices start empty, and rifle 1's picture is just a
    // first image. The list holds references to them, so it can fill them for the rifle on offer.
    list.buyGunName = TextAt(s, card, "buyGunName", "", A::TopLeft, {32, 52}, {520, 52}, 42, White,
                             fs::TextAlign::Left, true);
    Handler(s, card, list, &WeaponSelection::BackFromBuy, "BackFromBuy", "X", A::TopRight, {-24, 24}, {60, 60},
            PanelDark, "buyCloseButton");
    fs::Object& picture = Node(s, card, "buyGunImage", A::Top, {0, 112}, {600, 196});
    fs::Image& img = Picture(picture, content::RiflePicture(1));
    img.preserveAspect = true;
    img.raycastTarget = false;
    list.buyGunImage = img;
    // Runs from y 314 to 338, which is exactly where the price buttons begin (440 - 30 - 72). A
    // taller line would run into them.
    list.levelRequired = TextAt(s, card, "levelRequired", "", A::TopLeft, {32, 314}, {616, 24}, 17, Muted,
                                fs::TextAlign::Center, true);
    // Builds one price button and stores its amount text in the list's field passed as text.
    // handler must be the name of the method passed as buy. With widths of 290 and offsets of -155
    // and 155, the two buttons leave a gap of 20 in the middle of the card.
    auto price = [&](const std::string& name, fs::SpriteRef icon, void (WeaponSelection::*buy)(), const char* handler,
                     Vec2 offset, const std::string& textName, fs::Ref<fs::Text>& text) {
        fs::Button& b = Handler(s, card, list, buy, handler, "", A::Bottom, offset, {290, 72}, Green, name);
        Icon(s, b.object(), name + "Icon", std::move(icon), A::Left, {18, 0}, 44);
        text = TextAt(s, b.object(), textName, "", A::Left, {72, 0}, {200, 72}, 30, White, fs::TextAlign::Left,
                      true);
    };
    price("buyForCash", sp.cash, &WeaponSelection::BuyMainFunctionCash, "BuyMainFunctionCash", {-155, -30},
          "buyGunPriceCash", list.buyGunPriceCash);
    price("buyForGold", sp.gold, &WeaponSelection::BuyMainFunctionGold, "BuyMainFunctionGold", {155, -30},
          "buyGunPriceGold", list.buyGunPriceGold);
    // The veil, not the card, is what the list keeps, so hiding it takes away the dimming and the
    // card in one step.
    list.buyPanel = veil;
}

/// The short message, over everything, for about two seconds.
void MessagePanel(fs::Scene& s, fs::Object& canvas, WeaponSelection& list) {
    fs::Object& holder = Node(s, canvas, "cantBuyPanel", A::Bottom, {0, -12}, {680, 100});
    fs::Object& card = Card(s, holder, "cantBuyCard", A::Center, {0, 0}, {640, 76}, {150, 40, 34, 255});
    list.cantBuyText = TextAt(s, card, "cantBuyText", "", A::Center, {0, 0}, {600, 60}, 26, White,
                              fs::TextAlign::Center, true);
    // The holder is hidden and kept rather than the card, so the card and its text come and go
    // with it.
    holder.Hide();
    list.cantBuyPanel = holder;
}

void LoadingOverlay(fs::Scene& s, fs::Object& canvas, WeaponSelection& list) {
    fs::Object& veil = Veil(s, canvas, "loadingPanel", 190);
    TextAt(s, veil, "loadingText", "LOADING...", A::Center, {0, 70}, {400, 40}, 28, White, fs::TextAlign::Center, true);
    fs::Object& spin = Node(s, veil, "loadingImage", A::Center, {0, -10}, {90, 90});
    Picture(spin, SharedSprites().spinner, Orange).raycastTarget = false;
    // Two references for two uses: the veil stands for the whole overlay, the second one for the
    // spinner picture alone, which can then be moved without touching the text.
    list.loadingPanel = veil;
    list.loadingImage = spin;
}

}  // namespace

// The list component comes first because the parts made after it bind their buttons to it and
// store their objects in it. The canvas parts then go from back to front: the main panel, the top
// strip, the buy panel, the message and last the loading overlay. A part added later on the canvas
// belongs at the place in this order where it should be drawn.
void BuildWeaponListScene(fs::Scene& s) {
    fs::Object& holder = s.Create("WeaponSelection");
    auto& list = holder.Add<WeaponSelection>();
    Stand(s, list);
    // Index 0 of gun is left unset; a rifle's picture sits at its own number.
    for (int n = 1; n <= RifleCount; ++n) list.gun[static_cast<size_t>(n)] = content::RiflePicture(n);

    fs::Object& canvas = MakeCanvas(s, "canvas");
    // Holds the title, the card, the strip and the buttons, so the list can treat the main screen
    // as one object. The top strip and the overlays are its siblings and are not affected when it
    // is hidden.
    fs::Object& panel = FillNode(s, canvas, "weaponPanel");
    list.weaponPanel = panel;
    Handler(s, panel, list, &WeaponSelection::BackButton, "BackButton", "BACK", A::TopLeft, {40, 84}, {150, 56},
            PanelDark, "backButton");
    TextAt(s, panel, "armoryTitle", "ARMORY", A::TopLeft, {214, 84}, {300, 56}, 44, White, fs::TextAlign::Left, true);
    Handler(s, panel, list, &WeaponSelection::ShowroomButton, "ShowroomButton", "SHOWROOM", A::TopRight, {-30, 84},
            {226, 56}, Blue, "showroomButton");
    RifleCard(s, panel, list);
    RifleStrip(s, panel, list);

    frontend::TopStrip strip = frontend::BuildTopStrip(s, canvas);
    frontend::AddTopBar(strip);
    // The strip's shop and settings belong to the menu; here it shows the balances and energy.
    if (fs::Button* b = strip.getEnergyButton.get()) b->object().Hide();
    // These references are checked because a strip may lack the button; the object is hidden, not
    // removed, so the strip's own reference stays valid.
    if (fs::Button* b = strip.settingsButton.get()) b->object().Hide();

    BuyPanel(s, canvas, list);
    MessagePanel(s, canvas, list);
    LoadingOverlay(s, canvas, list);
}

// Hands over the builder functions without running them here. The scene numbers come from
// state/scenes.h.
void RegisterArmoryScenes(fs::SceneManager& scenes) {
    scenes.Register({scenes::WeaponList, "WeaponSelection", {BuildWeaponListScene}});
    scenes.Register({scenes::Showroom, "WeaponShowroom", {BuildShowroomScene}});
}

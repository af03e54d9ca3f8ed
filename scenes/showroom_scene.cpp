// Scene 8, the showroom: a rifle on the stand in front, six smaller ones in a row on the shelf
// behind it that slides with the scrollbar, a trigger zone in the middle of the shelf that picks
// the rifle brought into it; the slot buttons, EQUIP, UPGRADE, BUY and INSPECT; the inspect view,
// in which the camera comes close and a drag turns the rifle; the buy panel and the upgrade panel.

#include <string>

#include "armory/weapon_catalogue.h"
#include "armory/weapon_selection_scene_new.h"
#include "content/rifle_picture.h"
#include "content/shapes.h"
#include "platform/physics/physics.h"
#include "platform/render/components.h"
#include "platform/ui/popup.h"
#include "platform/ui/touch_pad.h"
#include "scenes/armory_room.h"
#include "scenes/armory_scenes.h"
#include "scenes/frontend_ui.h"
#include "scenes/showroom_parts.h"
#include "scenes/ui_builder.h"

using namespace ui;
using frontend::Icon;
using frontend::TextAt;

namespace {

namespace A = fs::anchor;
using fs::Vec3;

/// The shelf's length in scroll units: slot N sits (0.85 - its scroll position) x this along it,
/// so each slot's scroll position brings it into the trigger zone in the shelf's middle.
constexpr float ShelfLength = 4.4f;
constexpr float RowScale = 0.42f;
constexpr Vec3 StandAt{0, 1.22f, 0.3f};
constexpr Vec3 ShelfAt{0, 0.8f, -0.9f};
constexpr Vec3 CameraRest{0, 1.5f, -3.2f}, CameraClose{0, 1.66f, -1.95f};
constexpr Vec3 GroupClose{0, 0.04f, -0.2f};

/// Keeps the shelf where the scrollbar says.
class ShelfFollowsScroll : public fs::Behaviour {
public:
    fs::Ref<fs::Object> shelf;
    fs::Ref<fs::Scrollbar> scroll;
    void LateUpdate() override {
        fs::Object* s = shelf.get();
        fs::Scrollbar* bar = scroll.get();
        if (s && bar) s->SetLocalPosition(ShelfAt + Vec3(-(0.85f - bar->value()) * ShelfLength, 0, 0));
    }
};

/// The trigger zone is on whenever the row is not running to a slot a button chose, so a rifle
/// it passes on the way is not taken for the choice.
class ZoneWhileResting : public fs::Behaviour {
public:
    fs::Ref<WeaponSelectionSceneNew> showroom;
    fs::Ref<WeaponColliderCheck> zone;
    void Update() override {
        WeaponSelectionSceneNew* s = showroom.get();
        WeaponColliderCheck* z = zone.get();
        if (s && z && !s->buttonPressed) z->EnablingCollider();
    }
};

/// The room with the stand, the shelf of six and the trigger zone; the camera and its marks.
void Showroom3D(fs::Scene& s, WeaponSelectionSceneNew& room, WeaponColliderCheck*& zoneOut) {
    armory_room::Light(s);
    fs::Object& group = s.Create("gunsAndAmbiance");
    room.gunsAndAmbiance = group;
    room.cameraInitailPoint = group.position();
    room.cameraFocusedPoint = GroupClose;
    armory_room::Room(s, &group, 2.4f);
    armory_room::Backlight(s, group, {0, 1.3f, 2.25f}, {3.6f, 1.4f});

    // The stand: the pivot the inspect view turns, with the chosen slot's rifle on it.
    fs::Object& stand = s.Create("stand", &group);
    stand.SetLocalPosition(StandAt);
    fs::Object& plinthTop = s.Create("plinthTop", &stand);
    plinthTop.SetLocalPosition({0, -0.26f, 0});
    armory_room::Plinth(s, plinthTop, "plinth", 0.5f, 0.22f);
    fs::Object& pivot = s.Create("cameraRotatePoint", &stand);
    pivot.Add<WeaponSelectionCameraRotate>();
    room.cameraRotatePoint = pivot;
    for (int n = 1; n <= ShowroomSlotCount; ++n) {
        fs::Object& gun = armory_room::LevelRifle(s, pivot, "standRifle" + std::to_string(n), n);
        gun.Hide();
        room.guns[static_cast<size_t>(n - 1)] = gun;
    }

    // The shelf of six, each rifle's middle carrying the small box the trigger zone sees.
    fs::Object& shelfBoard = s.Create("shelfBoard", &group);
    shelfBoard.SetLocalPosition(ShelfAt + Vec3(0, -0.1f, 0));
    shelfBoard.Add<fs::MeshRenderer>(content::Share(content::Box({12, 0.04f, 0.5f}, {60, 54, 46, 255})),
                                     std::make_shared<fs::Material>());
    fs::Object& shelf = s.Create("shelf", &group);
    shelf.SetLocalPosition(ShelfAt);
    for (int n = 1; n <= ShowroomSlotCount; ++n) {
        const ShowroomSlot& slot = *Slot(n);
        fs::Object& place = s.Create(std::string(slot.triggerName), &shelf);
        place.SetLocalPosition({(0.85f - slot.scroll) * ShelfLength, 0, 0});
        place.SetLocalScale(Vec3(RowScale));
        armory_room::LevelRifle(s, place, "shelfRifle" + std::to_string(n), n);
        place.Add<fs::Collider>(fs::ColliderDef{.shape = fs::Box{{0.2f, 0.2f, 0.2f}}});
        place.Add<fs::RigidBody>(fs::RigidBodyDef{.type = fs::BodyType::Kinematic});
    }
    fs::Object& zone = s.Create("weaponTrigger", &group);
    zone.SetLocalPosition(ShelfAt);
    auto& box = zone.Add<fs::Collider>(fs::ColliderDef{.shape = fs::Box{{0.12f, 0.5f, 0.5f}}, .isTrigger = true});
    auto& check = zone.Add<WeaponColliderCheck>();
    check.weaponScript = room;
    check.thisCollider = box;
    zoneOut = &check;
    // A soft light on the shelf where the zone is.
    fs::Object& mark = s.Create("zoneMark", &group);
    mark.SetLocalPosition(ShelfAt + Vec3(0, -0.075f, 0));
    auto glow = std::make_shared<fs::Material>();
    glow->color = {0.55f, 0.36f, 0.08f, 1};
    glow->lit = false;
    mark.Add<fs::MeshRenderer>(content::Share(content::Box({0.5f, 0.01f, 0.5f}, {255, 166, 0, 255})), glow);

    fs::Object& eye = s.Create("initialCamera");
    eye.SetPosition(CameraRest);
    eye.LookAt({0, 0.85f, 0});
    auto& cam = eye.Add<fs::Camera>();
    cam.fieldOfView = 40;
    cam.nearClip = 0.05f;
    cam.farClip = 60;
    room.initialCamera = eye;
    fs::Object& rest = s.Create("initcameraPoint");
    rest.SetPosition(CameraRest);
    room.initcameraPoint = rest;
    fs::Object& close = s.Create("focusedCamera");
    close.SetPosition(CameraClose);
    room.focusedCamera = close;
}

/// A slot button with the rifle's picture and name, its padlock and its highlight.
void SlotButtons(fs::Scene& s, fs::Object& panel, WeaponSelectionSceneNew& room, WeaponColliderCheck& zone) {
    const Sprites& sp = SharedSprites();
    fs::Object& row = Card(s, panel, "slotRow", A::Bottom, {0, -14}, {1240, 132});
    for (int n = 1; n <= ShowroomSlotCount; ++n) {
        const std::string id = std::to_string(n);
        fs::Object& b = Node(s, row, "Gun" + id + "Button", A::Left, {12 + (n - 1) * 204.0f, 0}, {196, 112});
        Picture(b, sp.flat, {255, 255, 255, 22});
        auto& button = b.Add<fs::Button>();
        button.OnClick("Gun" + id + "Button", [ref = fs::Ref<WeaponSelectionSceneNew>(room), n] {
            if (WeaponSelectionSceneNew* r = ref.get()) r->GunButton(n);
        });
        // The row runs past other rifles to this one: the zone waits until it is there.
        button.AlsoOnClick([z = fs::Ref<WeaponColliderCheck>(zone)] {
            if (WeaponColliderCheck* c = z.get()) c->DisablingCollider();
        });
        fs::Object& highlight = FillNode(s, b, "selectedGunsImage" + id);
        Picture(highlight, sp.outline, Orange).raycastTarget = false;
        if (n != 1) highlight.Hide();
        room.selectedGunsImages[static_cast<size_t>(n - 1)] = highlight;
        fs::Object& pic = Node(s, b, "slotPicture" + id, A::Top, {0, 4}, {180, 72});
        fs::Image& img = Picture(pic, content::RiflePicture(n));
        img.preserveAspect = true;
        img.raycastTarget = false;
        TextAt(s, b, "slotName" + id, std::string(Rifle(n)->name), A::Bottom, {0, -6}, {184, 24}, 16, White,
               fs::TextAlign::Center, true);
        if (n >= 2) room.lock[static_cast<size_t>(n)] = Icon(s, b, "lock" + id, sp.lock, A::TopRight, {-6, 6}, 28).object();
    }
}

/// The main panel: the title and back, the slot buttons, the row's scrollbar and the actions.
fs::Popup& MainPanel(fs::Scene& s, fs::Object& canvas, WeaponSelectionSceneNew& room, WeaponColliderCheck& zone) {
    fs::Object& main = FillNode(s, canvas, "mainPanel");
    auto& popup = main.Add<fs::Popup>();
    popup.dimBackground = false;
    room.mainPanel = popup;
    fs::Object& weapons = FillNode(s, main, "weaponsPanel");
    room.weaponsPanel = weapons;
    Handler(s, weapons, room, &WeaponSelectionSceneNew::BackToMain, "BackToMain", "BACK", A::TopLeft, {40, 84},
            {150, 56}, PanelDark, "backButton");
    TextAt(s, weapons, "showroomTitle", "SHOWROOM", A::TopLeft, {214, 84}, {360, 56}, 44, White, fs::TextAlign::Left,
           true);
    SlotButtons(s, weapons, room, zone);

    // The row's bar, far enough above the slot buttons for a finger to take one or the other.
    fs::Object& barObject = Node(s, weapons, "weaponScroll", A::Bottom, {0, -176}, {640, 24});
    auto& bar = barObject.Add<fs::Scrollbar>();
    bar.size = 0.16f;
    bar.SetValue(Slot(1)->scroll);
    room.weaponScroll = bar;

    // The actions for the chosen rifle, down the right side, a finger apart; INSPECT in the same
    // column but outside the rifle panel (the upgrade panel leaves it), the equipped badge under them.
    constexpr fs::Vec2 ColumnAt{-30, -40}, ColumnSize{230, 324};
    fs::Object& actions = Node(s, weapons, "actions", A::Right, ColumnAt, ColumnSize);
    room.equipButton = Handler(s, actions, room, &WeaponSelectionSceneNew::EquipFunction, "EquipFunction", "EQUIP",
                               A::Top, {0, 0}, {230, 64}, Orange, "equipButton")
                           .object();
    room.BuyButton = Handler(s, actions, room, &WeaponSelectionSceneNew::BuyButtonFunction, "BuyButtonFunction", "BUY",
                             A::Top, {0, 0}, {230, 64}, Green, "BuyButton")
                         .object();
    room.upgradeButton = Handler(s, actions, room, &WeaponSelectionSceneNew::UpgradesButton, "UpgradesButton",
                                 "UPGRADE", A::Top, {0, 92}, {230, 64}, Blue, "upgradeButton")
                             .object();
    fs::Object& equipped = Node(s, actions, "equippedImage", A::Top, {0, 284}, {230, 40});
    Picture(equipped, SharedSprites().flat, {214, 132, 0, 255}).raycastTarget = false;
    TextAt(s, equipped, "equippedText", "EQUIPPED", A::Center, {0, 0}, {230, 40}, 20, White, fs::TextAlign::Center,
           true);
    room.equippedImage = equipped;
    fs::Object& inspect = Node(s, main, "inspectColumn", A::Right, ColumnAt, ColumnSize);
    room.animationButton = Handler(s, inspect, room, &WeaponSelectionSceneNew::AnimationButton, "AnimationButton",
                                   "INSPECT", A::Top, {0, 184}, {230, 64}, PanelDark, "animationButton")
                               .object();
    return popup;
}

/// What the inspect view shows: the way out and a word on turning the rifle.
void InspectControls(fs::Scene& s, fs::Object& canvas, WeaponSelectionSceneNew& room) {
    fs::Object& holder = FillNode(s, canvas, "animationCloseButton");
    Handler(s, holder, room, &WeaponSelectionSceneNew::AnimationCloseFunction, "AnimationCloseFunction", "DONE",
            A::BottomRight, {-30, -30}, {200, 64}, Orange, "inspectDoneButton");
    TextAt(s, holder, "inspectHint", "DRAG TO TURN THE RIFLE", A::Bottom, {0, -44}, {560, 32}, 24, White,
           fs::TextAlign::Center, true);
    holder.Hide();
    room.animationCloseButton = holder;
}

/// The buy panel: the rifle's picture, the showroom's title for it, its two prices.
void BuyPanel(fs::Scene& s, fs::Object& canvas, WeaponSelectionSceneNew& room) {
    const Sprites& sp = SharedSprites();
    fs::Object& pop = BleedNode(s, canvas, "buyPanel");
    Picture(pop, nullptr, {0, 0, 0, VeilAlpha});
    auto& popup = pop.Add<fs::Popup>();
    popup.dimBackground = false;
    room.buyPanel = popup;
    fs::Object& card = Card(s, pop, "buyCard", A::Center, {0, -20}, {680, 440});
    TextAt(s, card, "buyCaption", "BUY RIFLE", A::TopLeft, {32, 24}, {300, 26}, 20, Orange.ToColor(),
           fs::TextAlign::Left, true);
    room.BuyTitleText = TextAt(s, card, "BuyTitleText", "", A::TopLeft, {32, 52}, {520, 52}, 42, White,
                               fs::TextAlign::Left, true);
    Handler(s, card, room, &WeaponSelectionSceneNew::BackFromBuy, "BackFromBuy", "X", A::TopRight, {-24, 24},
            {60, 60}, PanelDark, "buyCloseButton");
    fs::Object& picture = Node(s, card, "buyImage", A::Top, {0, 112}, {600, 196});
    fs::Image& img = Picture(picture, content::RiflePicture(2));
    img.preserveAspect = true;
    img.raycastTarget = false;
    room.buyImage = img;
    fs::Object& soon = Node(s, card, "comingSoonImage", A::Top, {0, 300}, {260, 34});
    Picture(soon, sp.flat, Blue).raycastTarget = false;
    TextAt(s, soon, "comingSoonText", "COMING SOON", A::Center, {0, 0}, {260, 34}, 18, White, fs::TextAlign::Center,
           true);
    room.comingSoonImage = soon;
    auto price = [&](const std::string& name, fs::SpriteRef icon, void (WeaponSelectionSceneNew::*buy)(),
                     const char* handler, Vec2 offset, const std::string& textName, fs::Ref<fs::Text>& text) {
        fs::Button& b = Handler(s, card, room, buy, handler, "", A::Bottom, offset, {290, 72}, Green, name);
        Icon(s, b.object(), name + "Icon", std::move(icon), A::Left, {18, 0}, 44);
        text = TextAt(s, b.object(), textName, "", A::Left, {72, 0}, {200, 72}, 30, White, fs::TextAlign::Left,
                      true);
    };
    price("buyForCash", sp.cash, &WeaponSelectionSceneNew::BuyMainFunctionCash, "BuyMainFunctionCash", {-155, -30},
          "cashPrice", room.cashPrice);
    price("buyForGold", sp.gold, &WeaponSelectionSceneNew::BuyMainFunctionGold, "BuyMainFunctionGold", {155, -30},
          "goldPrice", room.goldPrice);
    pop.Hide();

    fs::Object& holder = Node(s, canvas, "cantBuyPanel", A::Bottom, {0, -12}, {680, 100});
    fs::Object& message = Card(s, holder, "cantBuyCard", A::Center, {0, 0}, {640, 76}, {150, 40, 34, 255});
    room.cantBuyText = TextAt(s, message, "cantBuyText", "", A::Center, {0, 0}, {600, 60}, 26, White,
                              fs::TextAlign::Center, true);
    holder.Hide();
    room.cantBuyPanel = holder;
}

}  // namespace

void BuildShowroomScene(fs::Scene& s) {
    fs::Object& holder = s.Create("WeaponSelectionSceneNew");
    auto& room = holder.Add<WeaponSelectionSceneNew>();
    WeaponColliderCheck* zone = nullptr;
    Showroom3D(s, room, zone);
    for (int n = 2; n <= ShowroomSlotCount; ++n) room.gunImg[static_cast<size_t>(n)] = content::RiflePicture(n);

    fs::Object& canvas = MakeCanvas(s, "canvas");
    // The "rot" pad over the whole view, under every panel: a drag (finger or mouse) turns the
    // inspected rifle.
    fs::Object& pad = FillNode(s, canvas, "rot");
    pad.Add<fs::TouchPad>("rot").sensitivity = 4;

    MainPanel(s, canvas, room, *zone);
    InspectControls(s, canvas, room);
    frontend::TopStrip strip = frontend::BuildTopStrip(s, canvas);
    room.cash = strip.cash;
    room.gold = strip.gold;
    if (fs::Object* level = strip.levelChip.get()) level->Hide();
    if (fs::Button* b = strip.getEnergyButton.get()) b->object().Hide();
    if (fs::Button* b = strip.settingsButton.get()) b->object().Hide();
    room.upgradePanel = BuildUpgradePanel(s, canvas, room);
    BuyPanel(s, canvas, room);

    fs::Object& glue = s.Create("showroomRow");
    auto& follow = glue.Add<ShelfFollowsScroll>();
    follow.shelf = s.FindByNameIncludingHidden("shelf");
    follow.scroll = room.weaponScroll;
    auto& rest = glue.Add<ZoneWhileResting>();
    rest.showroom = room;
    rest.zone = zone;
}

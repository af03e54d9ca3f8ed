// Scene 1, the main menu: the next-mission card and the way to the mission list, the strip of
// cash, gold, energy and level, the settings, energy sales, the store links, the quit dialog and
// the welcome gift; and the chapter-1 mission list in `levelsPanel`. Every button clicks.

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/scene_manager.h"

#include "campaign/chapter1_catalogue.h"
#include "campaign/region_selection.h"
#include "frontend/energy_manager.h"
#include "frontend/main_menu.h"
#include "platform/input/input.h"
#include "platform/ui/popup.h"
#include "scenes/daily_panels.h"
#include "scenes/frontend_scenes.h"
#include "scenes/frontend_ui.h"
#include "scenes/region_scenes.h"
#include "state/build_settings.h"

using namespace ui;
using frontend::Icon;
using frontend::Overlay;
using frontend::PopupCard;
using frontend::TextAt;

namespace {

namespace A = fs::anchor;

/// Android's back key is the desktop's Escape: it closes the quit dialog, leaves the mission list,
/// or asks whether to quit.
class MenuBackKey : public fs::Behaviour {
public:
    // StageDialogs fills both references after adding the component. They are looked up again at
    // each press and tested for null before use, so a menu or list that has gone away makes the
    // key do less, not fail.
    fs::Ref<MainMenu> menu;
    fs::Ref<RegionSelection> list;
    /// Panels of their own files that the key closes first.
    std::vector<std::function<bool()>> closeFirst;
    // One press does at most one thing, and the order of the tests decides which. The quit dialog
    // is asked about before the mission list, so with both showing Escape answers the dialog and
    // leaves the list open for the next press.
    void Update() override {
        if (!input().GetKeyDown(fs::Key::Escape)) return;
        // A closer returns true when it has used the press, which ends the search; false lets the
        // next one try. These run before the menu is looked up, so they work without it.
        for (const auto& close : closeFirst)
            if (close()) return;
        MainMenu* m = menu.get();
        if (!m) return;
        // With neither the dialog nor the list showing, the last branch calls the same
        // `Backbutton` that the QUIT entry of the main panel is bound to, so the key and the
        // button cannot drift apart.
        if (fs::Object* exit = m->exitUi.get(); exit && exit->activeInHierarchy())
            m->QuitNobutton();
        else if (RegionSelection* l = list.get(); l && l->object().activeInHierarchy())
            l->Backbutton();
        else
            m->Backbutton();
    }
};

/// The loading overlay of a background load: a veil with the spinner and a caption under it.
void LoadingOverlay(fs::Scene& s, fs::Object& parent, fs::Ref<fs::Object>& panel, fs::Ref<fs::Object>& spinner) {
    // The two results go back through `panel` and `spinner`. The spinner is a child of `parent`
    // and not of the veil, so showing or hiding one leaves the other as it was. Whoever starts a
    // load has to handle both, which is why the spinner is hidden here on its own.
    fs::Object& veil = Veil(s, parent, "loadingPanel", 190);
    TextAt(s, veil, "loadingText", "LOADING...", A::Center, {0, 70}, {400, 40}, 28, White, fs::TextAlign::Center, true);
    fs::Object& spin = Node(s, parent, "loadingImge", A::Center, {0, -10}, {90, 90});
    Picture(spin, SharedSprites().spinner, Orange).raycastTarget = false;
    spin.Hide();
    panel = veil;
    spinner = spin;
}

/// Two offers of one energy point, for cash and for gold, side by side.
void EnergyOffers(fs::Scene& s, fs::Object& card, MainMenu& menu, float y) {
    // Used by both the no-energy panel and the energy shop, so the same node names occur twice in
    // the scene, under different cards. Look them up from the card or box, not from the scene.
    const Sprites& sp = SharedSprites();
    // Builds one offer box centred at `x`. `buy` is the method the button runs and `handler` is
    // the name given for it, so the two have to be changed together.
    auto offer = [&](const std::string& name, fs::SpriteRef icon, const std::string& price, void (MainMenu::*buy)(),
                     const char* handler, float x) {
        fs::Object& box = Node(s, card, name, A::Top, {x, y}, {250, 150});
        Picture(box, sp.flat, {255, 255, 255, 18});
        Icon(s, box, name + "Energy", sp.energy, A::TopLeft, {18, 16}, 46);
        TextAt(s, box, name + "Amount", "+1 ENERGY", A::TopLeft, {72, 24}, {170, 30}, 22, White, fs::TextAlign::Left,
               true);
        // The label is left empty because the price icon and price text are laid on the button
        // instead. The button is then found again by name and dereferenced at once, so the name
        // passed here and the one in `FindChild` must stay the same.
        Handler(s, box, menu, buy, handler, "", A::Bottom, {0, -16}, {210, 56}, Green, name + "Button");
        fs::Object& button = *box.FindChild(name + "Button");
        Icon(s, button, name + "PriceIcon", std::move(icon), A::Left, {16, 0}, 34);
        TextAt(s, button, name + "Price", price, A::Left, {58, 0}, {140, 56}, 24, White, fs::TextAlign::Left, true);
    };
    // The prices are printed from the constants in `MainMenu`, so a changed constant shows up here
    // by itself. The boxes are 250 wide and centred at -135 and 135, which leaves a gap of 20
    // between them.
    offer("energyForCash", sp.cash, std::to_string(MainMenu::EnergyCashPrice), &MainMenu::EnergyOnCash, "EnergyOnCash",
          -135);
    offer("energyForGold", sp.gold, std::to_string(MainMenu::EnergyGoldPrice), &MainMenu::EnergyOnGold, "EnergyOnGold",
          135);
}

// --- the main panel ------------------------------------------------------------------------------

/// The next mission's card: its title, objective, reward and the campaign's progress.
void NextMissionCard(fs::Scene& s, fs::Object& column, MainMenu& menu, float top) {
    // Builds the card at height `top` in the column and stores the changing parts in `menu`. The
    // literals "1/30", "500" and "50" are starting texts, which the menu can replace through those
    // references; the captions are not kept, as they stay the same.
    const Sprites& sp = SharedSprites();
    fs::Object& card = Card(s, column, "missionCard", A::TopLeft, {0, top}, {560, 300});
    TextAt(s, card, "nextCaption", "NEXT MISSION", A::TopLeft, {28, 22}, {300, 24}, 18, Orange.ToColor(),
           fs::TextAlign::Left, true);
    menu.missionNumber = TextAt(s, card, "missionNumber", "1/30", A::TopRight, {-28, 16}, {160, 36}, 30, White,
                                fs::TextAlign::Right, true);
    menu.primaryTitle =
        TextAt(s, card, "primaryTitle", "", A::TopLeft, {28, 52}, {504, 52}, 40, White, fs::TextAlign::Left, true);
    TextAt(s, card, "objectiveCaption", "OBJECTIVE", A::TopLeft, {28, 114}, {300, 22}, 16, Muted, fs::TextAlign::Left,
           true);
    menu.ObjectiveText =
        TextAt(s, card, "ObjectiveText", "", A::TopLeft, {28, 138}, {504, 34}, 22, White, fs::TextAlign::Left, true);
    TextAt(s, card, "rewardCaption", "REWARD", A::TopLeft, {28, 194}, {88, 32}, 16, Muted, fs::TextAlign::Left, true);
    Icon(s, card, "cashRewardIcon", sp.cash, A::TopLeft, {120, 186}, 44);
    menu.cashReward =
        TextAt(s, card, "cashReward", "500", A::TopLeft, {170, 192}, {100, 36}, 26, White, fs::TextAlign::Left, true);
    Icon(s, card, "goldRewardIcon", sp.gold, A::TopLeft, {270, 186}, 44);
    menu.goldReward =
        TextAt(s, card, "goldReward", "50", A::TopLeft, {320, 192}, {100, 36}, 26, White, fs::TextAlign::Left, true);
    TextAt(s, card, "campaignCaption", "CAMPAIGN", A::BottomLeft, {28, -36}, {200, 20}, 14, Muted, fs::TextAlign::Left,
           true);
    menu.missionBar = frontend::ProgressBar(s, card, "missionBar", A::BottomLeft, {28, -20}, {504, 12});
}

// Has to run before `MissionList`, which copies `menu.mainObject` into the list. The strip along
// the top is built by a later stage, but its height is already allowed for here.
void MainPanel(fs::Scene& s, fs::Object& canvas, MainMenu& menu) {
    fs::Object& main = FillNode(s, canvas, "mainObject");
    menu.mainObject = main;
    // Two columns centred in the space under the strip: the title, the next mission and PLAY on
    // the left, the other ways on along the right edge.
    constexpr float ColumnHeight = 576, Below = frontend::StripHeight / 2;
    // The node is anchored to the middle of the left edge, so moving it down by half the strip's
    // height centres it in the space that remains. Its height of 576 is the sum of its contents:
    // the card runs from 150 to 450, and PLAY from 476 to 576.
    fs::Object& column = Node(s, main, "menuColumn", A::Left, {56, Below}, {560, ColumnHeight});
    TextAt(s, column, "title", "FARSHOT", A::TopLeft, {-2, 0}, {560, 104}, 84, White, fs::TextAlign::Left, true);
    TextAt(s, column, "subtitle", "CHAPTER <color=orange>1</color>  ·  THIRTY MISSIONS OVER ONE TOWN", A::TopLeft,
           {2, 104}, {600, 30}, 20, Muted, fs::TextAlign::Left, true);
    NextMissionCard(s, column, menu, 150);
    Handler(s, column, menu, &MainMenu::PlayFunction, "PlayFunction", "PLAY", A::TopLeft, {0, 476}, {560, 100},
            Orange, "playButton");

    // One row of the button table. `name` serves twice: as the name of the handler and, with
    // "Button" added, as the name of the node, so `ArmoryFunction` gives "ArmoryFunctionButton".
    struct Entry {
        const char* text;
        void (MainMenu::*handler)();
        const char* name;
        Color32 color;
    };
    const Entry entries[] = {
        {"ARMORY", &MainMenu::ArmoryFunction, "ArmoryFunction", Blue},
        {"BARRACKS", &MainMenu::BarracksFunction, "BarracksFunction", Blue},
        {"SETTINGS", &MainMenu::Settings, "Settings", PanelDark},
        {"RATE US", &MainMenu::RateUsFunction, "RateUsFunction", PanelDark},
        {"MORE GAMES", &MainMenu::MoreFunction, "MoreFunction", PanelDark},
        {"PRIVACY POLICY", &MainMenu::PrivacyButton, "PrivacyButton", PanelDark},
        {"QUIT", &MainMenu::Backbutton, "Backbutton", Red},
    };
    // A finger's width (88) from one button's middle to the next.
    constexpr float Pitch = 88, ButtonHeight = 66;
    // Seven buttons have six steps between them, so the height is 88 * 6 + 66 = 594: the last
    // button starts at 528 and ends at 594. The 6 does not follow the table; another entry needs
    // it raised, or the block is no longer centred.
    fs::Object& buttons = Node(s, main, "menuButtons", A::Right, {-56, Below}, {280, Pitch * 6 + ButtonHeight});
    float y = 0;
    for (const Entry& e : entries) {
        Handler(s, buttons, menu, e.handler, e.name, e.text, A::TopLeft, {0, y}, {280, ButtonHeight}, e.color,
                std::string(e.name) + "Button");
        y += Pitch;
    }
}

// --- the mission list -------------------------------------------------------------------------------

/// Thirty cards in one row across the list; the bar below shows where the row stands (the
/// catalogue's scroll positions are fitted to this row). The row follows a drag and the wheel.
void MissionRow(fs::Scene& s, fs::Object& body, fs::Object& panel, RegionSelection& list, float top) {
    // Fills the per-mission arrays of `list` while it lays out the cards. One card takes 168 + 14
    // = 182 of the row, and the stored scroll positions depend on that, so a change to the cell
    // size, spacing, padding or number of cards means fitting them again.
    const Sprites& sp = SharedSprites();
    fs::Object& view = RowNode(s, body, "missionView", 0, 0, top, 196);
    auto& scroll = view.Add<fs::ScrollView>();
    scroll.vertical = false;
    fs::Object& content = Node(s, view, "missionList", A::TopLeft, {0, 0}, {100, 196});
    auto& row = content.Add<fs::LayoutGroup>();
    row.direction = fs::LayoutDirection::Horizontal;
    row.cellSize = {168, 186};
    row.spacing = {14, 14};
    // With 5 above and below, a cell of 186 fills the view's height of 196 exactly.
    row.padding = 5;
    // The next-mission marker of index 0 is never shown; it still has to exist.
    fs::Object& noMarker = s.Create("currentLevel0", &panel);
    noMarker.Hide();
    list.currentLevel[0] = noMarker;
    // Missions count from 1 and the arrays are indexed by that number, so `mission` and
    // `currentLevel` need a slot at `Chapter1MissionCount` itself, one more than the count.
    for (int n = 1; n <= Chapter1MissionCount; ++n) {
        // The catalogue returns a pointer, which is dereferenced here without a test: it must hold
        // an entry for every number from 1 to the count.
        const Chapter1Mission& m = *Chapter1Catalogue(n);
        const std::string id = std::to_string(n);
        fs::Object& cardObject = s.Create("mission" + id, &content);
        // The card object's own picture is the rim, and it also carries the button. The list keeps
        // this image, not the face, because the tint that marks the selection belongs on the rim.
        fs::Image& rim = Picture(cardObject, sp.panel, RegionSelection::UnselectedTint);
        list.mission[static_cast<size_t>(n)] = rim;
        char handler[16];
        std::snprintf(handler, sizeof handler, "Mission%02d", n);
        // The number is captured by value, so the card keeps its own mission after the loop has
        // moved on. The list is held by a reference that is tested at the click.
        cardObject.Add<fs::Button>().OnClick(handler, [l = fs::Ref<RegionSelection>(list), n] {
            if (RegionSelection* r = l.get()) r->SelectMission(n);
        });
        // The face sits inside the tinted rim, so the selected card shows a white frame.
        fs::Object& face = FillNode(s, cardObject, "face" + id, 5);
        // The face covers most of the card, so its picture must not take the pointer; otherwise
        // presses would stop here instead of reaching the button on the card object. The marker,
        // lock and play mark below give it up for the same reason.
        Picture(face, sp.flat, {24, 30, 42, 255}).raycastTarget = false;
        char number[8];
        std::snprintf(number, sizeof number, "%02d", n);
        TextAt(s, face, "number" + id, number, A::Top, {0, 20}, {150, 54}, 46, White, fs::TextAlign::Center, true);
        fs::Text& name = TextAt(s, face, "name" + id, std::string(m.title), A::Bottom, {0, -8}, {146, 52}, 16, Muted,
                                fs::TextAlign::Center, true);
        name.verticalAlign = fs::VerticalAlign::Top;
        // The marker of the mission to play next sits on the card's top edge, above the number.
        fs::Object& next = Node(s, cardObject, "currentLevel" + id, A::Top, {0, -4}, {84, 24});
        Picture(next, sp.panel, Orange).raycastTarget = false;
        TextAt(s, next, "nextLabel" + id, "NEXT", A::Center, {0, 0}, {84, 24}, 14, White, fs::TextAlign::Center, true);
        // Every marker starts hidden and is stored under its mission number, so the list can show
        // the one that applies.
        next.Hide();
        list.currentLevel[static_cast<size_t>(n)] = next;
        // Mission 1 gets neither a lock nor a play mark, so its `lock` slot is left unset here.
        // From mission 2 on the lock starts visible and the play mark hidden: a card looks locked
        // until the list says otherwise.
        if (n >= 2) {
            fs::Object& lock = Node(s, face, "lock" + id, A::Top, {0, 70}, {50, 50});
            Picture(lock, sp.lock).preserveAspect = true;
            lock.Get<fs::Image>()->raycastTarget = false;
            list.lock[static_cast<size_t>(n)] = lock;
            // Open, not yet played: a play mark, which reads as "go" rather than "done".
            fs::Object& open = Node(s, face, "open" + id, A::TopRight, {-8, 8}, {28, 28});
            Picture(open, sp.play).preserveAspect = true;
            open.Get<fs::Image>()->raycastTarget = false;
            open.Hide();
            // This array starts at mission 2, unlike the others: mission 2 goes to slot 0 and
            // mission 30 to slot 28. Code that pairs it with `lock`, which is indexed by the
            // mission number, must allow for the shift of two.
            list.availableSprite[static_cast<size_t>(n - 2)] = open;
        }
    }
    fs::Object& bar = RowNode(s, body, "chutiyapa", 0, 0, top + 204, 10);
    auto& scrollbar = bar.Add<fs::Scrollbar>();
    // The bar only shows the position; the row itself is what the player drags.
    scrollbar.interactable = false;
    scroll.content = content;
    // The view and the list are given the same scrollbar, so the list has a hold on the row's
    // position without knowing the view.
    scroll.scrollbar = scrollbar;
    list.chutiyapa = scrollbar;
}

/// The selected mission: its title, briefing and objective, and what it pays and needs.
void MissionDetails(fs::Scene& s, fs::Object& body, RegionSelection& list, fs::Ref<fs::Text>& secondEnergy,
                    float top) {
    // Lays out the card with blank texts and stores them in `list`, to be filled for the selected
    // mission. `secondEnergy` is handed back separately because it belongs to the energy display
    // of the top strip, which a later stage builds.
    const Sprites& sp = SharedSprites();
    constexpr float NeedsWidth = 330;
    fs::Object& details = Card(s, body, "detailsCard", A::TopLeft, {0, top}, {1200, 244});
    StretchAcross(details);  // as wide as the list
    // Space kept free on the right of the text rows: the requirements box of 330, its margin of 24
    // and a gap of 32, together 386. The rows stretch with the card, so without it long briefings
    // would run under the box.
    const float textRight = NeedsWidth + 24 + 32;
    list.missionName = frontend::TextIn(s, RowNode(s, details, "missionName", 32, textRight, 18, 50), "", 38, White,
                                        fs::TextAlign::Left, true);
    fs::Text& about = frontend::TextIn(s, RowNode(s, details, "missionDetails", 32, textRight, 70, 84), "", 22, Muted,
                                       fs::TextAlign::Left);
    about.verticalAlign = fs::VerticalAlign::Top;
    list.missionDetails = about;
    TextAt(s, details, "objectiveCaption", "OBJECTIVE", A::TopLeft, {32, 160}, {300, 22}, 16, Orange.ToColor(),
           fs::TextAlign::Left, true);
    list.mainObjective = frontend::TextIn(s, RowNode(s, details, "mainObjective", 32, textRight, 184, 40), "", 28,
                                          White, fs::TextAlign::Left, true);
    fs::Object& needs = Node(s, details, "requirements", A::TopRight, {-24, 22}, {NeedsWidth, 200});
    Picture(needs, sp.flat, {255, 255, 255, 16});
    TextAt(s, needs, "rewardCaption", "REWARD", A::TopLeft, {18, 14}, {120, 22}, 15, Muted, fs::TextAlign::Left, true);
    Icon(s, needs, "cashIcon", sp.cash, A::TopLeft, {16, 38}, 40);
    list.cashReward = TextAt(s, needs, "cashReward", "", A::TopLeft, {62, 42}, {90, 32}, 24, White, fs::TextAlign::Left,
                             true);
    Icon(s, needs, "goldIcon", sp.gold, A::TopLeft, {160, 38}, 40);
    list.goldReward = TextAt(s, needs, "goldReward", "", A::TopLeft, {206, 42}, {90, 32}, 24, White, fs::TextAlign::Left,
                             true);
    TextAt(s, needs, "energyCaption", "ENERGY", A::TopLeft, {18, 92}, {120, 22}, 15, Muted, fs::TextAlign::Left, true);
    Icon(s, needs, "energyIcon", sp.energy, A::TopLeft, {16, 116}, 40);
    list.energyRequired = TextAt(s, needs, "energyRequired", "", A::TopLeft, {62, 120}, {40, 32}, 24, White,
                                 fs::TextAlign::Left, true);
    // The energy strip's second display, beside the energy a mission needs.
    secondEnergy = TextAt(s, needs, "regionEnergy", "", A::TopLeft, {110, 122}, {200, 30}, 18, Muted,
                          fs::TextAlign::Left, true);
    list.weaponRequired = TextAt(s, needs, "weaponRequired", "", A::TopLeft, {18, 164}, {300, 26}, 17, Muted,
                                 fs::TextAlign::Left, true);
}

/// Not enough energy to start: buy some here, or close and wait for the refill.
void NoEnergyPanel(fs::Scene& s, fs::Object& panel, MainMenu& menu, RegionSelection& list) {
    // `Overlay` returns the whole overlay, which is what gets shown and hidden, and passes back
    // through `card` the node that the contents go on.
    fs::Object* card = nullptr;
    fs::Object& noEnergy = Overlay(s, panel, "noEnergyPanel", {640, 420}, &card);
    TextAt(s, *card, "noEnergyTitle", "OUT OF <color=orange>ENERGY</color>", A::Top, {0, 26}, {580, 48}, 38, White,
           fs::TextAlign::Center, true);
    TextAt(s, *card, "noEnergyText", "A mission costs one energy point. Energy refills one point every three minutes.",
           A::Top, {0, 80}, {560, 56}, 20, Muted, fs::TextAlign::Center);
    // The purchases run on the menu, while CLOSE below runs on the list, which is why this
    // function needs both. The offers fill 150 to 300 of the card's 420, and CLOSE starts at 344.
    EnergyOffers(s, *card, menu, 150);
    Handler(s, *card, list, &RegionSelection::EnergyBack, "EnergyBack", "CLOSE", A::Bottom, {0, -24}, {220, 52},
            PanelDark, "energyBackButton");
    list.noEnergyPanel = noEnergy;
}

// Builds the whole mission list under one panel, stores that panel in the menu and returns the
// component that runs it. `MainPanel` must have run first, since `menu.mainObject` is copied here
// and would otherwise be empty.
RegionSelection& MissionList(fs::Scene& s, fs::Object& canvas, MainMenu& menu, fs::Ref<fs::Text>& secondEnergy) {
    const Sprites& sp = SharedSprites();
    fs::Object& panel = FillNode(s, canvas, "levelsPanel");
    menu.levelsPanel = panel;
    // The component sits on the panel itself, so asking whether its object is active, as
    // `MenuBackKey` does, tells whether the list is open.
    auto& list = panel.Add<RegionSelection>();
    list.levelsObject = panel;
    list.mainObject = menu.mainObject;

    // One block as wide as the screen less its margins, centred in the space under the strip: the
    // heading, the row of missions, the selected mission, and BACK and START in its bottom corners.
    constexpr float BodyHeight = 636;
    // This node is set up by hand because it stretches in one direction only. The horizontal
    // anchors span the parent, so the width of -80 means 40 less on each side: 1200 on a canvas
    // 1280 wide. The vertical anchors meet in the middle, so the height is the plain 636.
    fs::Object& body = s.Create("listBody", &panel);
    fs::UiRect& br = body.Add<fs::UiRect>();
    br.anchorMin = {0, 0.5f};
    br.anchorMax = {1, 0.5f};
    br.position = {0, frontend::StripHeight / 2};
    br.size = {-80, BodyHeight};
    TextAt(s, body, "listCaption", "CHAPTER 1", A::TopLeft, {22, 0}, {300, 22}, 16, Orange.ToColor(),
           fs::TextAlign::Left, true);
    TextAt(s, body, "listTitle", "SELECT A <color=orange>MISSION</color>", A::TopLeft, {20, 20}, {700, 44}, 34, White,
           fs::TextAlign::Left, true);
    // The parts stack by fixed offsets from the body's top: the cards take 72 to 268, the
    // scrollbar 276 to 286, the details 298 to 542, and the bottom buttons start at 570. Making
    // one taller means moving those below it.
    MissionRow(s, body, panel, list, 72);
    MissionDetails(s, body, list, secondEnergy, 298);

    Handler(s, body, list, &RegionSelection::Backbutton, "Backbutton", "BACK", A::BottomLeft, {0, 0}, {220, 66},
            PanelDark, "listBackButton");
    list.startMissionButton = Handler(s, body, list, &RegionSelection::StartMissionButton, "StartMissionButton",
                                      "START", A::BottomRight, {0, 0}, {320, 66}, Green, "startMissionButton");
    // The energy icon hangs on the button's label node, found by the button's name with "Label"
    // added. The result is dereferenced at once, so renaming the button here means changing this
    // name too.
    fs::Object& costIcon = Node(s, *list.startMissionButton->object().FindChild("startMissionButtonLabel"), "startCost",
                                A::Right, {-30, 0}, {34, 34});
    Picture(costIcon, sp.energy).preserveAspect = true;
    costIcon.Get<fs::Image>()->raycastTarget = false;

    NoEnergyPanel(s, panel, menu, list);
    LoadingOverlay(s, panel, list.loadingPanel, list.loadingImge);
    // The region cards are given the loading panel and spinner that `LoadingOverlay` has just
    // stored in the list, so these two calls cannot change places.
    RegionCards(s, body, list.loadingPanel, list.loadingImge);
    // The list starts closed, with the main panel showing.
    panel.Hide();
    return list;
}

// --- the panels over the menu ----------------------------------------------------------------------

void SettingsPanel(fs::Scene& s, fs::Object& canvas, MainMenu& menu) {
    const Sprites& sp = SharedSprites();
    fs::Object* card = nullptr;
    fs::Object& panel = Overlay(s, canvas, "SettingsPanel", {1040, 560}, &card);
    menu.SettingsPanel = panel;
    TextAt(s, *card, "settingsTitle", "SETTINGS", A::Top, {0, 22}, {600, 50}, 38, White, fs::TextAlign::Center, true);
    // Two columns of three rows, each a caption over its controls; a finger's width apart.
    constexpr float Left = 48, Right = 560, Rows[] = {100, 210, 320}, Under = 32, Tall = 60;
    // The caption's text also forms its node name, so two captions on this card should not share a
    // text.
    auto caption = [&](const std::string& text, float x, float y) {
        TextAt(s, *card, text + "Caption", text, A::TopLeft, {x + 2, y}, {300, 26}, 20, Muted, fs::TextAlign::Left, true);
    };
    // Adds the small orange bar at the bottom of a button that marks the chosen setting, and
    // returns its image for the menu to keep. Every mark is made the same way here; which of them
    // show is left to the menu.
    auto mark = [&](fs::Button& b, const std::string& name) -> fs::Image& {
        return Picture(Node(s, b.object(), name, A::Bottom, {0, -5}, {56, 6}), sp.flat, Orange);
    };

    caption("QUALITY", Left, Rows[0]);
    const char* qualities[] = {"LOW", "MEDIUM", "HIGH"};
    void (MainMenu::*qualityHandlers[])() = {&MainMenu::LowQuality, &MainMenu::MediumQuality, &MainMenu::HighQuality};
    const char* qualityNames[] = {"LowQuality", "MediumQuality", "HighQuality"};
    // Pointers to the menu's fields let the loop fill three separate members. The four arrays run
    // in parallel, so an entry must have the same place in each of them, from low to high.
    fs::Ref<fs::Image>* marks[] = {&menu.qualityLevel1, &menu.qualityLevel2, &menu.qualityLevel3};
    // The buttons are 142 wide and 156 apart, so they start at 48, 204 and 360 and end at 502,
    // clear of the right column at 560.
    for (int i = 0; i < 3; ++i) {
        fs::Button& b = Handler(s, *card, menu, qualityHandlers[i], qualityNames[i], qualities[i], A::TopLeft,
                                {Left + 156.0f * i, Rows[0] + Under}, {142, Tall}, PanelDark);
        *marks[i] = mark(b, "qualityLevel" + std::to_string(i + 1));
    }

    // Builds a row of minus, slider and plus, and stores the slider in `field`. The parts span 48
    // to 108, 138 to 412 and 442 to 502, the same width as the quality buttons above. Only the
    // slider's limits are set here, not its value.
    auto stepped = [&](const std::string& text, float y, const std::string& name, float lo, float hi,
                       void (MainMenu::*down)(), const char* downName, void (MainMenu::*up)(), const char* upName,
                       fs::Ref<fs::Slider>& field) {
        caption(text, Left, y);
        Handler(s, *card, menu, down, downName, "-", A::TopLeft, {Left, y + Under}, {60, Tall}, PanelDark);
        fs::Object& o = Node(s, *card, name, A::TopLeft, {Left + 90, y + Under + 10}, {274, 40});
        auto& slider = o.Add<fs::Slider>();
        slider.minValue = lo;
        slider.maxValue = hi;
        field = slider;
        Handler(s, *card, menu, up, upName, "+", A::TopLeft, {Left + 394, y + Under}, {60, Tall}, PanelDark);
    };
    stepped("VOLUME", Rows[1], "volumeBar", 0, 1, &MainMenu::DecreaseVolume, "DecreaseVolume",
            &MainMenu::IncreaseVolume, "IncreaseVolume", menu.volumeBar);
    // The range starts at 0.5 and not at zero, so the slider's low end still stands for some
    // movement of the view.
    stepped("LOOK SPEED", Rows[2], "sensitivitybar", 0.5f, 10, &MainMenu::SensitivityDown, "SensitivityDown",
            &MainMenu::SensitivityUp, "SensitivityUp", menu.sensitivitybar);

    // Builds an ON and OFF pair as two buttons with a mark each, not one switch. The node names
    // are chosen by comparing the caption with "MUSIC"; any other caption gets the sound names, so
    // a third pair would need names of its own.
    auto toggle = [&](const std::string& text, float y, void (MainMenu::*on)(), const char* onName,
                      void (MainMenu::*off)(), const char* offName, fs::Ref<fs::Image>& onMark,
                      fs::Ref<fs::Image>& offMark) {
        caption(text, Right, y);
        onMark = mark(Handler(s, *card, menu, on, onName, "ON", A::TopLeft, {Right, y + Under}, {200, Tall}, PanelDark),
                      text == "MUSIC" ? "musicOn" : "soundOn");
        offMark = mark(Handler(s, *card, menu, off, offName, "OFF", A::TopLeft, {Right + 216, y + Under}, {200, Tall},
                               PanelDark),
                       text == "MUSIC" ? "musicOf" : "soundOf");
    };
    toggle("MUSIC", Rows[0], &MainMenu::MusicOn, "MusicOn", &MainMenu::MusicOf, "MusicOf", menu.musicOn, menu.musicOf);
    toggle("SOUND", Rows[1], &MainMenu::SoundOn, "SoundOn", &MainMenu::SoundOf, "SoundOf", menu.soundOn, menu.soundOf);

    caption("NAME", Right, Rows[2]);
    fs::Object& field = Node(s, *card, "nameInput", A::TopLeft, {Right, Rows[2] + Under}, {416, Tall});
    auto& input = field.Add<fs::InputField>();
    input.placeholder = "Sniper name...";
    // Runs when editing ends and not at each key. The handler can outlive this function, so it
    // holds a reference to the menu that is tested before use.
    input.onEndEdit = [m = fs::Ref<MainMenu>(menu)](const std::string& name) {
        if (MainMenu* mm = m.get()) mm->GetInput(name);
    };
    Handler(s, *card, menu, &MainMenu::CloseSettings, "CloseSettings", "CLOSE", A::Bottom, {0, -28}, {260, 64}, Green,
            "closeSettingsButton");
}

// `opener` is the energy button of the top strip, so the strip has to exist first. Opening and
// closing touch nothing but this overlay, so they are small handlers here and not methods of the
// menu.
void EnergyShop(fs::Scene& s, fs::Object& canvas, MainMenu& menu, fs::Button& opener) {
    fs::Object* card = nullptr;
    fs::Object& shop = Overlay(s, canvas, "energyShop", {640, 380}, &card);
    TextAt(s, *card, "shopTitle", "GET <color=orange>ENERGY</color>", A::Top, {0, 26}, {580, 48}, 38, White,
           fs::TextAlign::Center, true);
    TextAt(s, *card, "shopText", "Energy holds ten points; each mission costs one.", A::Top, {0, 80}, {560, 30}, 20,
           Muted, fs::TextAlign::Center);
    EnergyOffers(s, *card, menu, 126);
    // Both handlers copy this reference, as the local names are gone by the time a button is
    // clicked.
    fs::Ref<fs::Object> ref(shop);
    fs::Button& close = MakeButton(s, *card, "closeShopButton", "CLOSE", A::Bottom, {0, -22}, {220, 52}, PanelDark);
    close.OnClick("CloseEnergyShop", [ref] {
        if (fs::Object* o = ref.get()) o->Hide();
    });
    opener.OnClick("OpenEnergyShop", [ref] {
        if (fs::Object* o = ref.get()) o->Show();
    });
}

void Dialogs(fs::Scene& s, fs::Object& canvas, MainMenu& menu) {
    fs::Object* card = nullptr;
    fs::Object& offline = Overlay(s, canvas, "noInternetPanel", {600, 300}, &card);
    TextAt(s, *card, "noInternetTitle", "NO <color=orange>INTERNET</color>", A::Top, {0, 28}, {540, 48}, 38, White,
           fs::TextAlign::Center, true);
    TextAt(s, *card, "noInternetText", "Connect to the internet to open this page, then try again.", A::Top, {0, 92},
           {520, 60}, 22, Muted, fs::TextAlign::Center);
    Handler(s, *card, menu, &MainMenu::OkButton, "OkButton", "OK", A::Bottom, {0, -28}, {220, 58}, Orange, "okButton");
    menu.noInternetPanel = offline;

    // `card` is used again and now points at the quit dialog's card. Anything meant for the
    // no-internet card has to be added above this line.
    fs::Object& quit = Overlay(s, canvas, "exitUi", {560, 280}, &card);
    TextAt(s, *card, "exitTitle", "LEAVE <color=orange>FARSHOT</color>?", A::Top, {0, 34}, {500, 48}, 38, White,
           fs::TextAlign::Center, true);
    TextAt(s, *card, "exitText", "Your progress is kept.", A::Top, {0, 96}, {500, 30}, 22, Muted, fs::TextAlign::Center);
    Handler(s, *card, menu, &MainMenu::QuitNobutton, "QuitNobutton", "NO", A::Bottom, {-120, -30}, {200, 58}, Green,
            "quitNoButton");
    Handler(s, *card, menu, &MainMenu::QuitYesbutton, "QuitYesbutton", "YES", A::Bottom, {120, -30}, {200, 58}, Red,
            "quitYesButton");
    // `MenuBackKey` reads this field to tell whether the dialog is open, and then calls the same
    // method as the NO button.
    menu.exitUi = quit;
}

void Popups(fs::Scene& s, fs::Object& canvas, MainMenu& menu) {
    const Sprites& sp = SharedSprites();
    const fs::Color ink{0.12f, 0.14f, 0.18f, 1}, softInk{0.3f, 0.33f, 0.38f, 1};
    fs::Object* body = nullptr;
    fs::Object& welcome = PopupCard(s, canvas, "welcomePanel", {520, 380}, &body).object();
    TextAt(s, *body, "welcomeTitle", "WELCOME, SNIPER", A::Top, {0, 24}, {480, 44}, 34, ink, fs::TextAlign::Center, true)
        .shadow = false;
    TextAt(s, *body, "welcomeText", "A gift to start your first mission with.", A::Top, {0, 72}, {460, 30}, 20, softInk,
           fs::TextAlign::Center)
        .shadow = false;
    Icon(s, *body, "welcomeCash", sp.cash, A::Center, {-70, -6}, 100);
    Icon(s, *body, "welcomeGold", sp.gold, A::Center, {70, -6}, 100);
    // The amounts are written out as text and not read from anywhere, so a change to the gift has
    // to be made here as well.
    TextAt(s, *body, "welcomeGift", "500 CASH, 5 GOLD", A::Center, {0, 70}, {460, 34}, 26, ink, fs::TextAlign::Center,
           true)
        .shadow = false;
    Handler(s, *body, menu, &MainMenu::claimRewardFunction, "claimRewardFunction", "CLAIM", A::Bottom, {0, -24},
            {240, 62}, Green, "claimButton");
    menu.welcomePanel = welcome.Get<fs::Popup>();

    // From here on `body` points at the reward popup, so the welcome popup must be complete by
    // now.
    fs::Object& reward = PopupCard(s, canvas, "rewardPanel", {480, 360}, &body).object();
    fs::Text& title = TextAt(s, *body, "rewardTitle", "", A::Top, {0, 24}, {440, 44}, 34, ink, fs::TextAlign::Center, true);
    title.shadow = false;
    menu.rewardTitle = title;
    // The picture starts without a sprite, and the title and text start empty. The menu holds all
    // three, so one popup can announce different rewards.
    fs::Image& picture = Icon(s, *body, "rewardImg", nullptr, A::Center, {0, -14}, 120);
    menu.rewardImg = picture;
    menu.welcomeRewardImage = sp.cash;
    fs::Text& text = TextAt(s, *body, "rewardtext", "", A::Center, {0, 66}, {440, 34}, 26, ink, fs::TextAlign::Center, true);
    text.shadow = false;
    menu.rewardtext = text;
    // The menu's own close operation does nothing; the popup closes itself.
    fs::Button& ok = MakeButton(s, *body, "rewardOkButton", "GREAT!", A::Bottom, {0, -24}, {220, 60}, Orange);
    ok.OnClick("CloseRewardPopup", [p = fs::Ref<fs::Popup>(reward.Get<fs::Popup>())] {
        if (fs::Popup* popup = p.get()) popup->Close();
    });
    menu.rewardPanel = reward.Get<fs::Popup>();
}

/// What the menu's build stages hand on to each other.
class MenuBuild : public fs::Component {
public:
    // `StageMainPanel` sets `menu` and `canvas`; `StageMissionList` sets `list` and
    // `secondEnergy`. The later stages only read them.
    fs::Ref<MainMenu> menu;
    fs::Ref<fs::Object> canvas;
    fs::Ref<RegionSelection> list;
    fs::Ref<fs::Text> secondEnergy;
};

// Finds the state that the first stage left in the scene, since a stage is given nothing but the
// scene. The result is not tested: `StageMainPanel` must have run, and its object must keep the
// name "MainMenu".
MenuBuild& Shared(fs::Scene& s) { return *s.FindByNameIncludingHidden("MainMenu")->Get<MenuBuild>(); }

// --- the build stages (a background load builds one a frame, so its bar climbs) -------------------

/// The menu, its sounds, the backdrop and the main panel.
void StageMainPanel(fs::Scene& s) {
    const Sounds& snd = SharedSounds();
    // The name is what `Shared` searches for. The object also carries `MenuBuild`, so the state
    // lasts from one frame's stage to the next.
    fs::Object& menuObject = s.Create("MainMenu");
    auto& menu = menuObject.Add<MainMenu>();
    MenuBuild& build = menuObject.Add<MenuBuild>();
    build.menu = menu;
    menu.rateUrl = BuildSettings::rateUrl;
    menu.moreGamesUrl = BuildSettings::moreGamesUrl;
    menu.privacyUrl = BuildSettings::privacyUrl;
    menu.probeUrl = BuildSettings::probeUrl;
    fs::Object& music = s.Create("Music", &menuObject);
    music.Add<fs::AudioSource>(fs::AudioSourceDef{
        .clip = snd.menuMusic,
        .loop = true,
        .playOnAwake = true,
        .volume = 0.4f,
    });
    menu.Music = music;
    fs::Object& click = s.Create("buttonSound", &menuObject);
    auto& clickSource = click.Add<fs::AudioSource>();
    clickSource.clip = snd.click;
    clickSource.SetVolume(0.7f);
    menu.buttonSound = clickSource;

    fs::Object& canvas = MakeCanvas(s, "canvas");
    build.canvas = canvas;
    frontend::Backdrop(s, canvas, 60);
    MainPanel(s, canvas, menu);
}

// Passes the stored `secondEnergy` by reference, so the text made deep inside the details card
// ends up in the shared state for `StageTopStrip`.
void StageMissionList(fs::Scene& s) {
    MenuBuild& build = Shared(s);
    build.list = MissionList(s, *build.canvas, *build.menu, build.secondEnergy);
}

/// The strip along the top, over both panels, and the settings and the energy shop it opens.
void StageTopStrip(fs::Scene& s) {
    MenuBuild& build = Shared(s);
    MainMenu& menu = *build.menu;
    fs::Object& canvas = *build.canvas;
    frontend::TopStrip strip = frontend::BuildTopStrip(s, canvas);
    menu.cash = strip.cash;
    menu.gold = strip.gold;
    menu.experienceText = strip.experienceText;
    menu.xpBar = strip.xpBar;
    menu.getEnergyButton = strip.getEnergyButton;
    strip.settingsButton->Bind(menu, &MainMenu::Settings, "Settings");
    // Links the strip's energy display to the text in the mission details. That text comes from
    // `StageMissionList`; if this stage ran earlier, an empty reference would be copied and the
    // second display would stay blank.
    strip.energy->regionEnergy = build.secondEnergy;
    SettingsPanel(s, canvas, menu);
    EnergyShop(s, canvas, menu, *strip.getEnergyButton);
}

/// The dialogs and popups over everything, the back key, and a click on every button.
void StageDialogs(fs::Scene& s) {
    MenuBuild& build = Shared(s);
    MainMenu& menu = *build.menu;
    fs::Object& canvas = *build.canvas;
    Dialogs(s, canvas, menu);
    Popups(s, canvas, menu);
    DailyPanels daily = BuildDailyPanels(s, canvas, menu);
    // This is the menu's own overlay, on the canvas; the mission list has another one inside its
    // panel. Being made after the panels and popups, it can cover them.
    LoadingOverlay(s, canvas, menu.loadingPanel, menu.loadingImge);

    auto& back = menu.object().Add<MenuBackKey>();
    back.menu = menu;
    back.list = build.list;
    // The daily panels supply their own closers, so the back key can shut them without knowing
    // their types. The vector is moved out, so `daily.closeOnBack` should not be read after this.
    back.closeFirst = std::move(daily.closeOnBack);

    // The sweep comes last because it reaches only buttons that exist by now; one created later
    // has to be given its click sound separately. Passing `true` takes in hidden objects too,
    // which matters because the mission list is hidden at this point.
    std::vector<fs::Button*> buttons;
    canvas.GetAllInChildren(buttons, true);
    for (fs::Button* b : buttons)
        b->AlsoOnClick([m = fs::Ref<MainMenu>(menu)] {
            if (MainMenu* mm = m.get()) mm->PlayButtonSound();
        });
}

}  // namespace

// The order is fixed in two ways. Each stage reads what earlier ones stored: the list needs the
// menu and canvas, the strip needs the second energy text, and the dialogs need the list. It also
// sets what lies on top, as the strip must cover both panels and the dialogs must cover the strip.
std::vector<fs::SceneStage> MainMenuStages() { return {StageMainPanel, StageMissionList, StageTopStrip, StageDialogs}; }

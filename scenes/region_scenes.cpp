// Scenes 5 and 9: the region level screen and the loader that takes its start to the region level.
// Objects are named after the fields that refer to them, so scripts and tests find them by those names.

#include "scenes/region_scenes.h"

#include <cstdio>
#include <string>

#include "campaign/levels_handler.h"
#include "campaign/region_catalogue.h"
#include "characters/scene_behaviours.h"
#include "frontend/loading.h"
#include "frontend/main_menu.h"
#include "platform/ui/interface.h"
#include "platform/core/engine.h"
#include "platform/store/preference_store.h"
#include "scenes/frontend_scenes.h"
#include "scenes/frontend_ui.h"
#include "state/keys.h"
#include "state/scenes.h"

using namespace ui;
using frontend::Icon;
using frontend::Overlay;
using frontend::TextAt;
using frontend::TextIn;

namespace {

namespace A = fs::anchor;

// --- the region level screen --------------------------------------------------------------------

/// The region's name above its levels.
void Heading(fs::Scene& s, fs::Object& body, LevelsHandler& h) {
    TextAt(s, body, "regionCaption", "REGION", A::TopLeft, {22, 0}, {300, 22}, 16, Orange.ToColor(), fs::TextAlign::Left,
           true);
    // Built empty and handed to the handler by reference, as are the other texts that depend on
    // the chosen region or level. The caption above it never changes, so no reference to it is
    // kept.
    h.regionTitleText = TextAt(s, body, "regionTitleText", "", A::TopLeft, {20, 20}, {460, 44}, 34, White,
                               fs::TextAlign::Left, true);
    fs::Text& how = TextIn(s, Node(s, body, "regionHint", A::TopLeft, {22, 78}, {440, 60}),
                           "Choose a level. Winning one opens the next.", 20, Muted, fs::TextAlign::Left);
    how.wrap = true;
    how.verticalAlign = fs::VerticalAlign::Top;
}

/// Fifteen level buttons in two rows, each with the current level's marker, an open level's mark
/// and a padlock; the buttons past the region's last level are not shown. They stand a finger's
/// width apart.
void LevelButtons(fs::Scene& s, fs::Object& body, LevelsHandler& h, int levelCount, float top) {
    const Sprites& sp = SharedSprites();
    // The grid has room for two rows of eight, sixteen places. If `MarkedLevels` went above 16, a
    // third row would fall below the grid's height and towards the level card.
    constexpr int PerRow = 8;
    constexpr float Cell = 80, Pitch = fs::Interface::MinTouchTarget;
    fs::Object& grid = Node(s, body, "levelButtons", A::TopRight, {0, top}, {PerRow * Pitch, 2 * Pitch});
    // Every marked level gets a cell, whatever the region's own count, so each slot of the
    // handler's three arrays refers to a real object. Level numbers start at 1 and array slots at
    // 0, hence `i`.
    for (int n = 1; n <= LevelsHandler::MarkedLevels; ++n) {
        const std::string id = std::to_string(n);
        const size_t i = static_cast<size_t>(n - 1);
        // Both divisions are on whole numbers, before `Pitch` turns the result into a float. Level
        // 8 gives column 7 of row 0; level 9 gives 8 % 8 = 0 and 8 / 8 = 1, the start of the
        // second row.
        const float x = ((n - 1) % PerRow) * Pitch, y = ((n - 1) / PerRow) * Pitch;
        fs::Object& cell = Node(s, grid, "level" + id, A::TopLeft, {x, y}, {Cell, Cell});
        // The current level's marker is an orange rim round the face.
        fs::Object& selected = FillNode(s, cell, "region1Selected" + id);
        // The rim fills the whole cell but takes no touches; the button is on the face.
        Picture(selected, sp.panel, Orange).raycastTarget = false;
        selected.Hide();
        h.region1Selected[i] = selected;
        // Made after the rim and inset by 4, so it covers all of the rim but a 4 unit border.
        // Making it first would put the rim over the number and the marks.
        fs::Object& face = FillNode(s, cell, "levelFace" + id, 4);
        Picture(face, sp.panel, {24, 30, 42, 255});
        // The longest name, "Level15Func", needs 12 bytes with its terminator; `snprintf` would
        // cut a longer one short instead of writing past the buffer.
        char handler[16];
        std::snprintf(handler, sizeof handler, "Level%dFunc", n);
        // The click holds a reference that is checked on use, so a press after the handler is gone
        // does nothing. `n` is captured by value, since the loop variable has moved on by the time
        // anyone presses.
        face.Add<fs::Button>().OnClick(handler, [l = fs::Ref<LevelsHandler>(h), n] {
            if (LevelsHandler* lh = l.get()) lh->LevelFunc(n);
        });
        TextAt(s, face, "levelNumber" + id, id, A::Top, {0, 6}, {64, 40}, 32, White, fs::TextAlign::Center, true);
        // This mark and the padlock below take almost the same place at the foot of the face, so
        // they are meant to be shown one at a time. Both begin hidden, and the handler is given a
        // reference to each.
        fs::Object& open = Node(s, face, "region1Unlocked" + id, A::Bottom, {0, -6}, {26, 26});
        Picture(open, sp.play).preserveAspect = true;
        // The mark lies over the button's face, so it is left out of raycasts and a touch on it
        // counts as one on the face. The padlock is treated the same way.
        open.Get<fs::Image>()->raycastTarget = false;
        open.Hide();
        h.region1Unlocked[i] = open;
        fs::Object& lock = Node(s, face, "region1Locked" + id, A::Bottom, {0, -4}, {30, 30});
        Picture(lock, sp.lock).preserveAspect = true;
        lock.Get<fs::Image>()->raycastTarget = false;
        lock.Hide();
        h.region1Locked[i] = lock;
        // Hidden, not skipped, so the handler's references stay valid. With a count of 10, cells
        // 11 to 15 are hidden; with 0, as when no region is found, all of them are.
        if (n > levelCount) cell.Hide();
    }
}

/// The current level: the arrows round its counter, its title, briefing and objective, what it pays
/// and needs, and the padlock while it is locked.
void LevelCard(fs::Scene& s, fs::Object& body, LevelsHandler& h, float top) {
    const Sprites& sp = SharedSprites();
    constexpr float NeedsWidth = 330, Height = 320;
    fs::Object& card = Card(s, body, "levelCard", A::TopLeft, {0, top}, {1200, Height});
    StretchAcross(card);
    // The right inset of the text rows: the requirements box's width, its 24 margin from the
    // card's edge and a 32 gap, 386 in all. The rows are set by their insets from both sides, so a
    // wider card gives them more room and they still stop short of the box.
    const float textRight = NeedsWidth + 24 + 32;
    Handler(s, card, h, &LevelsHandler::LevelPreviousButton, "LevelPreviousButton", "<", A::TopLeft, {24, 18}, {56, 48},
            PanelDark, "previousLevelButton");
    h.numberOfLevels = TextAt(s, card, "numberOfLevels", "", A::TopLeft, {90, 22}, {120, 40}, 26, White,
                              fs::TextAlign::Center, true);
    Handler(s, card, h, &LevelsHandler::LevelNextButton, "LevelNextButton", ">", A::TopLeft, {220, 18}, {56, 48},
            PanelDark, "nextLevelButton");
    // The first row of the card is laid out by hand: arrow 24 to 80, counter 90 to 210, arrow 220
    // to 276, then this badge from 296 to 446. Widening one means moving those to its right.
    fs::Object& locked = Node(s, card, "lockedImage", A::TopLeft, {296, 18}, {150, 48});
    Picture(locked, sp.flat, {0, 0, 0, 120}).raycastTarget = false;
    Icon(s, locked, "lockedIcon", sp.lock, A::Left, {8, 0}, 36);
    TextAt(s, locked, "lockedText", "LOCKED", A::Left, {50, 0}, {94, 30}, 18, Orange.ToColor(), fs::TextAlign::Left, true);
    locked.Hide();
    h.lockedImage = locked;
    // The rows below are stacked by fixed offsets: title 76 to 122, description 124 to 216,
    // caption 222 to 244, objective 246 to 304, inside a height of 320. A text that needs more
    // lines does not push the next one down, so a taller row needs the later offsets changed too.
    h.missionText = TextIn(s, RowNode(s, card, "missionText", 32, textRight, 76, 46), "", 34, White,
                           fs::TextAlign::Left, true);
    fs::Text& about = TextIn(s, RowNode(s, card, "descriptionText", 32, textRight, 124, 92), "", 19, Muted,
                             fs::TextAlign::Left);
    about.verticalAlign = fs::VerticalAlign::Top;
    about.wrap = true;
    h.descriptionText = about;
    TextAt(s, card, "objectiveCaption", "OBJECTIVE", A::TopLeft, {32, 222}, {300, 22}, 16, Orange.ToColor(),
           fs::TextAlign::Left, true);
    fs::Text& objective = TextIn(s, RowNode(s, card, "mainObjective", 32, textRight, 246, 58), "", 22, White,
                                 fs::TextAlign::Left, true);
    objective.wrap = true;
    objective.verticalAlign = fs::VerticalAlign::Top;
    h.mainObjective = objective;
    // Starts 22 from the card's top and is 44 shorter than the card, which leaves the same 22
    // below it.
    fs::Object& needs = Node(s, card, "requirements", A::TopRight, {-24, 22}, {NeedsWidth, Height - 44});
    Picture(needs, sp.flat, {255, 255, 255, 16});
    TextAt(s, needs, "rewardCaption", "REWARD", A::TopLeft, {18, 14}, {120, 22}, 15, Muted, fs::TextAlign::Left, true);
    // The box is a grid of two columns with rows 82 apart: captions at 14, 96 and 178. Each value
    // starts 6 past its 40 wide icon, so 16 + 40 + 6 = 62 on the left and 166 + 40 + 6 = 212 on
    // the right.
    Icon(s, needs, "cashIcon", sp.cash, A::TopLeft, {16, 38}, 40);
    h.cashReward = TextAt(s, needs, "cashReward", "", A::TopLeft, {62, 42}, {96, 32}, 24, White, fs::TextAlign::Left, true);
    Icon(s, needs, "goldIcon", sp.gold, A::TopLeft, {166, 38}, 40);
    h.goldReward = TextAt(s, needs, "goldReward", "", A::TopLeft, {212, 42}, {96, 32}, 24, White, fs::TextAlign::Left, true);
    TextAt(s, needs, "energyCaption", "ENERGY", A::TopLeft, {18, 96}, {120, 22}, 15, Muted, fs::TextAlign::Left, true);
    Icon(s, needs, "energyIcon", sp.energy, A::TopLeft, {16, 120}, 40);
    h.energyRequired = TextAt(s, needs, "energyRequired", "", A::TopLeft, {62, 124}, {60, 32}, 24, White,
                              fs::TextAlign::Left, true);
    TextAt(s, needs, "xpCaption", "LEVEL", A::TopLeft, {166, 96}, {120, 22}, 15, Muted, fs::TextAlign::Left, true);
    Icon(s, needs, "xpIcon", sp.star, A::TopLeft, {164, 120}, 40);
    h.xpRequired = TextAt(s, needs, "xpRequired", "", A::TopLeft, {212, 124}, {60, 32}, 24, White, fs::TextAlign::Left,
                          true);
    TextAt(s, needs, "weaponCaption", "RIFLE", A::TopLeft, {18, 178}, {120, 22}, 15, Muted, fs::TextAlign::Left, true);
    h.weaponRequired = TextAt(s, needs, "weaponRequired", "", A::TopLeft, {18, 202}, {294, 30}, 20, White,
                              fs::TextAlign::Left, true);
}

/// Why a level cannot start, with its button to close it.
void ErrorPanel(fs::Scene& s, fs::Object& canvas, LevelsHandler& h) {
    // `Overlay` returns the whole panel and gives the card inside it through the pointer. The
    // contents go on the card, while the handler gets the panel, so that showing or hiding it
    // takes the card along.
    fs::Object* card = nullptr;
    fs::Object& panel = Overlay(s, canvas, "errorPanel", {660, 320}, &card);
    TextAt(s, *card, "errorTitle", "NOT <color=orange>YET</color>", A::Top, {0, 26}, {600, 48}, 38, White,
           fs::TextAlign::Center, true);
    fs::Text& text = TextIn(s, RowNode(s, *card, "errorText", 40, 40, 92, 110), "", 22, Muted, fs::TextAlign::Center);
    text.wrap = true;
    text.verticalAlign = fs::VerticalAlign::Top;
    h.errorText = text;
    Handler(s, *card, h, &LevelsHandler::CloseError, "CloseError", "CLOSE", A::Bottom, {0, -26}, {240, 58}, Orange,
            "closeErrorButton");
    h.errorPanel = panel;
}

/// Energy for cash or gold, two points at a time, as the top bar sells it.
void EnergyPanel(fs::Scene& s, fs::Object& canvas, LevelsHandler& h, TopBar& bar) {
    const Sprites& sp = SharedSprites();
    fs::Object* card = nullptr;
    fs::Object& panel = Overlay(s, canvas, "getEnergyPanel", {640, 400}, &card);
    TextAt(s, *card, "getEnergyTitle", "GET <color=orange>ENERGY</color>", A::Top, {0, 26}, {580, 48}, 38, White,
           fs::TextAlign::Center, true);
    TextAt(s, *card, "getEnergyText", "Energy refills one point every three minutes.", A::Top,
           {0, 80}, {580, 30}, 18, Muted, fs::TextAlign::Center);
    // Builds one offer: a box with the amount, and a button with its price. The purchase is bound
    // to the top bar's own method, not to the level handler. The "+2" is plain text, so it must be
    // kept in step with what those methods give, while the price shown is read from the menu's
    // constants.
    auto offer = [&](const std::string& name, fs::SpriteRef icon, int price, void (TopBar::*buy)(), const char* handler,
                     float x) {
        fs::Object& box = Node(s, *card, name, A::Top, {x, 126}, {250, 150});
        Picture(box, sp.flat, {255, 255, 255, 18});
        Icon(s, box, name + "Energy", sp.energy, A::TopLeft, {18, 16}, 46);
        TextAt(s, box, name + "Amount", "+2 ENERGY", A::TopLeft, {72, 24}, {170, 30}, 22, White, fs::TextAlign::Left, true);
        // The button's own label is left empty because the price icon and the number are placed on
        // it instead.
        fs::Button& b = Handler(s, box, bar, buy, handler, "", A::Bottom, {0, -16}, {210, 56}, Green, name + "Button");
        Icon(s, b.object(), name + "PriceIcon", std::move(icon), A::Left, {16, 0}, 34);
        TextAt(s, b.object(), name + "Price", std::to_string(price), A::Left, {58, 0}, {140, 56}, 24, White,
               fs::TextAlign::Left, true);
    };
    // The offsets are from the card's middle: boxes 250 wide centred at -135 and 135 span -260 to
    // -10 and 10 to 260, leaving 20 between them and 60 to each edge of the 640 wide card.
    offer("energyForCash", sp.cash, MainMenu::EnergyCashPrice, &TopBar::EnergyOnCash, "EnergyOnCash", -135);
    offer("energyForGold", sp.gold, MainMenu::EnergyGoldPrice, &TopBar::EnergyOnGold, "EnergyOnGold", 135);
    // Closing goes to the level handler, which holds the panel, while the two purchases above go
    // to the bar.
    Handler(s, *card, h, &LevelsHandler::CloseGetEnergyButton, "CloseGetEnergyButton", "CLOSE", A::Bottom, {0, -22},
            {220, 52}, PanelDark, "closeEnergyButton");
    h.getEnergyPanel = panel;
}

}  // namespace

void BuildRegionLoadingScene(fs::Scene& s) {
    fs::Object& card = LoadingCard(s, "LOADING LEVEL");
    // The level about to start, from the region's catalogue (the loader itself only shows the bar).
    const fs::PreferenceStore& prefs = s.engine().services().prefs;
    // Null when the stored number names no region; the lookup below allows for that.
    const Region* r = RegionOf(prefs.Get(keys::selectedregion));
    const int n = prefs.Get(keys::levelnumber);
    std::string title = "THE LEVEL", objective;
    // Without a region, or without that level in it, the card keeps "THE LEVEL" and an empty
    // objective, and the loader is still built. With region "TRAIN YARD" and level 3, the title
    // begins "TRAIN YARD 3", followed by an orange dot and the level's own title.
    if (const RegionLevel* l = r ? r->Level(n) : nullptr) {
        title = std::string(r->title) + " " + std::to_string(n) + "  <color=orange>·</color>  " + std::string(l->title);
        objective = std::string(l->objective);
    }
    TextAt(s, card, "loadingMission", title, A::TopLeft, {32, 60}, {936, 50}, 38, White, fs::TextAlign::Left, true);
    TextAt(s, card, "loadingObjective", objective, A::TopLeft, {32, 114}, {936, 36}, 24, Muted, fs::TextAlign::Left);
    fs::Object& holder = s.Create("Loading");
    auto& loading = holder.Add<Loading>();
    loading.loadingBar = frontend::ProgressBar(s, card, "loadingBar", A::Bottom, {0, -30}, {936, 20});
}

void BuildRegionLevelsScene(fs::Scene& s) {
    const RegionPictures& pictures = SharedRegionPictures();
    fs::Object& canvas = MakeCanvas(s, "canvas");
    fs::Object& root = s.Create("LevelsHandler");
    // The handler is made before the interface because every builder below takes it by reference
    // and stores in its fields the objects it makes.
    auto& h = root.Add<LevelsHandler>();
    // The four regions' backgrounds; the screen shows the chosen region's.
    h.area69 = frontend::Backdrop(s, canvas, 90, pictures.area69, "area69");
    h.city = frontend::Backdrop(s, canvas, 90, pictures.city, "city");
    h.desert = frontend::Backdrop(s, canvas, 90, pictures.desert, "desert");
    h.zombified = frontend::Backdrop(s, canvas, 90, pictures.zombified, "zombified");
    // All four start hidden, so none shows until one is picked.
    for (fs::Object* b : {h.area69.get(), h.city.get(), h.desert.get(), h.zombified.get()}) b->Hide();

    // One block under the strip, as the mission list's: the region, its levels, the current
    // level, and BACK and START in its bottom corners.
    constexpr float BodyHeight = 636;
    fs::Object& body = s.Create("levelsBody", &canvas);
    fs::UiRect& br = body.Add<fs::UiRect>();
    // Anchored to both sides at mid height, so the width follows the canvas: -80 means 80 less
    // than the canvas, 40 free on each side. The shift down by half the strip's height centres the
    // block in the space left under the strip.
    br.anchorMin = {0, 0.5f};
    br.anchorMax = {1, 0.5f};
    br.position = {0, frontend::StripHeight / 2};
    br.size = {-80, BodyHeight};
    // May be null on a store with no valid region; the level buttons are then built with a count
    // of 0.
    const Region* region = RegionOf(s.engine().services().prefs.Get(keys::selectedregion));
    Heading(s, body, h);
    LevelButtons(s, body, h, region ? region->levelCount() : 0, 0);
    // The card reaches from 196 to 516 of the body's 636, and the 66 high BACK and START begin at
    // 570. The two rows of level buttons have to fit in the 196 above it.
    LevelCard(s, body, h, 196);
    Handler(s, body, h, &LevelsHandler::backbutton, "backbutton", "BACK", A::BottomLeft, {0, 0}, {220, 66}, PanelDark,
            "levelsBackButton");
    fs::Button& start = Handler(s, body, h, &LevelsHandler::NextButton, "NextButton", "START", A::BottomRight, {0, 0},
                                {320, 66}, Green, "nextButton");
    h.nextButton = start;
    // The label is found by name, the button's name followed by "Label", and used without a check.
    // Renaming "nextButton" means changing this name as well.
    fs::Object& costIcon = Node(s, *start.object().FindChild("nextButtonLabel"), "startCost", A::Right, {-30, 0}, {34, 34});
    Picture(costIcon, SharedSprites().energy).preserveAspect = true;
    costIcon.Get<fs::Image>()->raycastTarget = false;

    // The strip comes before the panels: the energy panel needs its bar to bind the purchases, and
    // the panels, made later, lie over it.
    frontend::TopStrip strip = frontend::BuildTopStrip(s, canvas);
    TopBar& bar = frontend::AddTopBarWithLevel(strip);
    // On this screen the strip's energy button calls the level handler, which holds the energy
    // panel built below.
    strip.getEnergyButton->Bind(h, &LevelsHandler::GetEnergyButton, "GetEnergyButton");
    if (fs::Button* settings = strip.settingsButton.get()) settings->object().Hide();  // the settings are the menu's
    ErrorPanel(s, canvas, h);
    EnergyPanel(s, canvas, h, bar);

    fs::Object& veil = Veil(s, canvas, "loadingPanel", 190);
    TextAt(s, veil, "loadingText", "LOADING...", A::Center, {0, 70}, {400, 40}, 28, White, fs::TextAlign::Center, true);
    // The spinner is a child of the canvas, not of the veil, so it has to be shown and hidden on
    // its own, and the handler gets both. It spans -55 to 35 around the middle, clear of the text,
    // which starts at 50.
    fs::Object& spinner = Node(s, canvas, "loadingImage", A::Center, {0, -10}, {90, 90});
    Picture(spinner, SharedSprites().spinner, Orange).raycastTarget = false;
    spinner.Hide();
    h.loadingPanel = veil;
    h.loadingImage = spinner;
}

void RegisterRegionScenes(fs::SceneManager& manager) {
    // The loader and the region level are registered under the name the manager gives their
    // number, while the level screen brings its own. The last field is the list of build stages:
    // one function for each of the two screens, five for the region level.
    manager.Register({scenes::RegionLoading, manager.NameOf(scenes::RegionLoading), {BuildRegionLoadingScene}});
    manager.Register({scenes::RegionLevel, manager.NameOf(scenes::RegionLevel), RegionLevelSceneStages()});
    manager.Register({scenes::RegionLevels, "RegionLevels", {BuildRegionLevelsScene}});
}

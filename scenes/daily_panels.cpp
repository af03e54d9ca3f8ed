// The main menu's daily bonus, wheel of fortune, promotion banners and share button: their
// buttons in a column between the menu's two, and their panels over everything but the loading
// overlay. Objects are named after the fields that refer to them, so scripts and tests find them.

#include "scenes/daily_panels.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/sprites.h"
#include "frontend/daily_bonus.h"
#include "frontend/main_menu.h"
#include "frontend/share_game.h"
#include "frontend/spinning_reward_system.h"
#include "frontend/video_banner_handler.h"
#include "frontend/wheel_of_fortune.h"
#include "platform/ui/popup.h"
#include "scenes/frontend_ui.h"
#include "scenes/ui_builder.h"
#include "state/build_settings.h"

using namespace ui;
using frontend::Icon;
using frontend::Overlay;
using frontend::PopupCard;
using frontend::TextAt;

namespace {

namespace A = fs::anchor;

// Dark ink for words on the light cards; the dark panels use White and Muted.
constexpr fs::Color Ink{0.12f, 0.14f, 0.18f, 1};
constexpr fs::Color SoftInk{0.3f, 0.33f, 0.38f, 1};

/// The promoted games: their titles and what each is, for the banners' captions.
struct PromotedGame {
    const char* title;
    const char* tagline;
};
// The order is fixed by index: `Banner` takes entry 0, 1 or 2 from here and the picture of the
// same index from `DailyPanelSprites::banners`, and `MenuColumn` pairs that index with the handler
// that opens the game. A game moved here must move in those places too.
constexpr PromotedGame PromotedGames[3] = {
    {"DUNE CONVOY", "Drive the last convoy across the desert"},
    {"NIGHT HARBOR", "One night, one harbour, one heist"},
    {"STORM PILOTS", "Fly rescue through the storm"},
};

/// The wheel's slices, as its face draws them: each sector where the table puts it (up to 360,
/// where the wheel's angles end) and, from 0 to the first sector, the wedge that spins again.
constexpr uint32_t SectorColours[WheelSectorCount] = {0x2faa55, 0x59606e, 0x2f7fe0, 0xf0b020,
                                                      0x1f8a45, 0x59606e, 0xe8a018, 0x3a6ad0};
// Not part of `SectorColours`, since the wedge that spins again has no entry in `WheelSectors`;
// its slice is added by hand after the sectors.
constexpr uint32_t AgainColour = 0x9a3aa8;

// Goes through `TextAt` and then turns the shadow off, as dark words on a light card need none.
// The text is centred in its box whatever the caller passes.
fs::Text& InkText(fs::Scene& s, fs::Object& parent, const std::string& name, const std::string& text, Vec2 where,
                  Vec2 offset, Vec2 size, float fontSize, fs::Color color = Ink, bool bold = true) {
    fs::Text& t = TextAt(s, parent, name, text, where, offset, size, fontSize, color, fs::TextAlign::Center, bold);
    t.shadow = false;
    return t;
}

/// A button that shows or hides `target`.
void ShowsOnClick(fs::Button& b, const std::string& handler, fs::Object& target, bool show) {
    // The handler keeps a `Ref`, not a plain reference, because the button may still be clicked
    // after the target is gone; the click then does nothing.
    b.OnClick(handler, [t = fs::Ref<fs::Object>(target), show] {
        if (fs::Object* o = t.get()) o->SetActive(show);
    });
}

// Answers true when it found the object on screen and closed it, which is what `closeOnBack`
// expects of its entries. `activeInHierarchy` also counts an object under a hidden parent as
// closed. A popup goes through its own `Close`, anything else is simply hidden.
bool CloseIfShown(const fs::Ref<fs::Object>& o) {
    fs::Object* obj = o.get();
    if (!obj || !obj->activeInHierarchy()) return false;
    if (fs::Popup* p = obj->Get<fs::Popup>())
        p->Close();
    else
        obj->Hide();
    return true;
}

// --- the daily bonus ------------------------------------------------------------------------------

void BonusStep(fs::Scene& s, fs::Object& card, DailyBonus& bonus, int k) {
    const Sprites& sp = SharedSprites();
    // `k` counts from 0 and indexes the table and the bonus's arrays, while object names and the
    // day shown count from 1: k = 0 makes "bonusStep1" with "DAY 1".
    const DailyBonusStep& step = DailyBonusSteps[static_cast<size_t>(k)];
    const std::string id = std::to_string(k + 1);
    const bool cash = step.currency == BonusCurrency::Cash;
    // Boxes 150 wide stand 170 apart, which leaves a gap of 20. The row is centred on k = 2: k = 0
    // lands at -340 and k = 4 at 340, so five steps fit evenly in the card's 900. Another number
    // of steps needs another middle.
    fs::Object& box = Node(s, card, "bonusStep" + id, A::Top, {(k - 2) * 170.0f, 124}, {150, 224});
    Picture(box, sp.flat, {255, 255, 255, 20});
    // The highlight of the step paid next: an orange rim and a warm glow behind the picture.
    fs::Object& glow = FillNode(s, box, "glow" + id, -4);
    // The rim and the glow are decoration, so they take no part in hit tests and cannot catch a
    // click meant for something else.
    Picture(glow, sp.outline, Orange).raycastTarget = false;
    fs::Object& warm = Node(s, glow, "glowLight" + id, A::Center, {0, -8}, {190, 190});
    Picture(warm, sp.glow, {255, 190, 60, 150}).raycastTarget = false;
    glow.Hide();
    // Slot `k` must be the step's own index, as the bonus finds the highlight by it. The glow
    // starts hidden, and its light goes with it as its child.
    bonus.glow[static_cast<size_t>(k)] = glow;

    TextAt(s, box, "bonusDayCaption" + id, "DAY " + id, A::Top, {0, 12}, {140, 26}, 20, Muted, fs::TextAlign::Center,
           true);
    Icon(s, box, "bonusIcon" + id, cash ? sp.cash : sp.gold, A::Center, {0, -6}, 84);
    TextAt(s, box, "bonusAmount" + id, std::to_string(step.amount), A::Bottom, {0, -40}, {140, 34}, 30, White,
           fs::TextAlign::Center, true);
    TextAt(s, box, "bonusCurrency" + id, cash ? "CASH" : "GOLD", A::Bottom, {0, -14}, {140, 22}, 16, Muted,
           fs::TextAlign::Center, true);

    // Made after the icon and the captions so that it lies over them, sticking out of the box's
    // corner by 10. Like the highlight it starts hidden and is handed to the bonus by index.
    fs::Image& tick = Icon(s, box, "checkmark" + id, sp.check, A::TopRight, {10, -10}, 46);
    tick.object().Hide();
    bonus.checkmarks[static_cast<size_t>(k)] = tick.object();
}

DailyBonus& DailyBonusPanel(fs::Scene& s, fs::Object& canvas, MainMenu& menu, DailyPanels& panels) {
    const Sprites& sp = SharedSprites();
    // The component lives under the menu's object, not in the panel it opens, so hiding the panel
    // does not switch it off.
    auto& bonus = s.Create("DailyBonus", &menu.object()).Add<DailyBonus>();
    bonus.cashimg = sp.cash;
    bonus.goldimg = sp.gold;

    fs::Object* card = nullptr;
    fs::Object& panel = Overlay(s, canvas, "dailyBonusPanel", {900, 470}, &card);
    bonus.panel = panel;
    TextAt(s, *card, "bonusTitle", "DAILY <color=orange>BONUS</color>", A::Top, {0, 22}, {840, 48}, 40, White,
           fs::TextAlign::Center, true);
    TextAt(s, *card, "bonusText", "A reward every day you come back. Days missed never reset the cycle.", A::Top,
           {0, 76}, {840, 28}, 20, Muted, fs::TextAlign::Center);
    // The steps fill `bonus.glow` and `bonus.checkmarks`, so both need room for
    // `DailyBonusStepCount` entries.
    for (int k = 0; k < DailyBonusStepCount; ++k) BonusStep(s, *card, bonus, k);

    fs::Button& close = MakeButton(s, *card, "closeBonusButton", "CLOSE", A::Bottom, {-170, -26}, {220, 60}, PanelDark);
    close.Bind(bonus, &DailyBonus::ClosePanel, "ClosePanel");
    bonus.claimButton = Handler(s, *card, bonus, &DailyBonus::ClaimButton, "ClaimButton", "CLAIM", A::Bottom,
                                {150, -26}, {300, 60}, Green, "bonusClaimButton")
                            .object();
    // The claim button and the note below share one place and both start hidden, so the two are
    // meant to be shown in turn. CLOSE is clear of either: it ends at x = -60, the note begins at
    // -40 and the button at 0.
    bonus.claimButton->Hide();
    fs::Text& later = TextAt(s, *card, "comeBackNote", "COME BACK TOMORROW FOR THE NEXT DAY", A::Bottom, {150, -26},
                             {380, 60}, 18, Muted, fs::TextAlign::Center, true);
    later.object().Hide();
    bonus.comeBackNote = later.object();

    fs::Object* body = nullptr;
    // The title, picture and line are built empty here and handed to the bonus, which knows the
    // reward. One card therefore serves every step.
    fs::Popup& reward = PopupCard(s, canvas, "bonusRewardPanel", {480, 360}, &body);
    bonus.rewardTitle = InkText(s, *body, "bonusRewardTitle", "", A::Top, {0, 24}, {440, 44}, 34);
    bonus.rewardImg = Icon(s, *body, "bonusRewardImg", nullptr, A::Center, {0, -14}, 120);
    bonus.rewardText = InkText(s, *body, "bonusRewardText", "", A::Center, {0, 66}, {440, 34}, 26);
    fs::Button& ok = MakeButton(s, *body, "bonusRewardOkButton", "GREAT!", A::Bottom, {0, -24}, {220, 60}, Orange);
    // Closes through the popup's own `Close`, the same way `CloseIfShown` does for the back key,
    // so both ways out behave alike.
    ok.OnClick("CloseBonusReward", [p = fs::Ref<fs::Popup>(reward)] {
        if (fs::Popup* popup = p.get()) popup->Close();
    });
    bonus.rewardPanel = reward;

    // It never opens by itself over the welcome gift, its reward, the mission list or a dialog.
    for (const fs::Ref<fs::Object>& other : {menu.levelsPanel, menu.SettingsPanel, menu.exitUi, menu.noInternetPanel})
        bonus.waitFor.push_back(other);
    // These two are popups while `waitFor` holds objects, so the object behind each is taken. A
    // popup that does not exist yet gives null and is left out, which is why the menu must build
    // them before this runs.
    for (const fs::Ref<fs::Popup>& gift : {menu.welcomePanel, menu.rewardPanel})
        if (fs::Popup* p = gift.get()) bonus.waitFor.emplace_back(p->object());
    // The reward card lies over the panel, so its closer goes in first: one press of back takes
    // away the card, the next the panel.
    panels.closeOnBack.push_back([r = fs::Ref<fs::Object>(reward.object())] { return CloseIfShown(r); });
    panels.closeOnBack.push_back([p = fs::Ref<fs::Object>(panel)] { return CloseIfShown(p); });
    return bonus;
}

// --- the wheel of fortune -------------------------------------------------------------------------

/// The middle of a sector, clockwise from the top of the wheel's face.
float Middle(float from, float to) { return (from + std::min(to, 360.0f)) / 2; }

/// A label on the face at `angle` (clockwise from the top), `radius` from the middle, turned to
/// read upright when its sector stands under the pointer. Its box is square, so it holds its
/// words at any turn.
fs::Object& OnFace(fs::Scene& s, fs::Object& wheel, const std::string& name, float angle, float radius, Vec2 size) {
    // Degrees to radians for `sin` and `cos`; the turn below stays in degrees.
    const float a = angle * 3.14159265f / 180;
    // Offsets grow to the right and downwards, hence the minus on the cosine: angle 0 gives (0,
    // -radius), the top, and angle 90 gives (radius, 0), the right-hand side.
    fs::Object& o = Node(s, wheel, name, A::Center, {radius * std::sin(a), -radius * std::cos(a)}, size);
    // A positive turn is anticlockwise, so the label leans clockwise with its sector. When the
    // wheel is turned by +angle to bring the sector to the top, the two cancel and the words stand
    // upright.
    o.SetLocalEulerAngles({0, 0, -angle});
    return o;
}

// Writes the words and pictures from the same `WheelSectors` table that the face is drawn from, so
// a changed table moves both together. The labels are children of the wheel and turn with it.
void WheelFaceLabels(fs::Scene& s, fs::Object& wheel, float radius) {
    const Sprites& sp = SharedSprites();
    for (size_t k = 0; k < WheelSectors.size(); ++k) {
        const WheelSector& sector = WheelSectors[k];
        const float mid = Middle(sector.from, sector.to);
        const std::string id = std::to_string(k + 1);
        // A sector without a prize has words but no amount or picture, so the rest of the loop is
        // skipped.
        if (sector.prize == WheelPrize::None) {
            Label(OnFace(s, wheel, "sectorText" + id, mid, radius * 0.62f, {100, 100}), "NO\nLUCK", 22, White,
                  fs::TextAlign::Center, true)
                .shadow = true;
            continue;
        }
        const bool energy = sector.prize == WheelPrize::Energy;
        // Energy is written as a gain, such as "+5"; cash and gold show the bare number. The sign
        // counts as a character when the font size is picked below.
        const std::string amount = (energy ? "+" : "") + std::to_string(sector.amount);
        // A narrow sector (the last ends at 360) keeps its label nearer the rim, where it is wide.
        const float at = sector.to - sector.from < 30 ? 0.72f : 0.66f;
        // More than three characters, such as "1000" or "+100", drop from size 32 to 28 to stay
        // inside the 90 box.
        Label(OnFace(s, wheel, "sectorText" + id, mid, radius * at, {90, 90}), amount, amount.size() > 3 ? 28 : 32,
              White, fs::TextAlign::Center, true)
            .shadow = true;
        // The picture sits 0.24 of the radius nearer the middle than the amount. With the radius
        // of 215 passed by `WheelPanel`, a wide sector has its amount at about 142 and its picture
        // at about 90.
        fs::Object& icon = OnFace(s, wheel, "sectorIcon" + id, mid, radius * (at - 0.24f), {58, 58});
        // Whatever is neither cash nor gold gets the energy picture; `None` has already left the
        // loop above. A new kind of prize needs its own case here.
        fs::Image& img = Picture(icon, sector.prize == WheelPrize::Cash   ? sp.cash
                                       : sector.prize == WheelPrize::Gold ? sp.gold
                                                                          : sp.energy);
        img.preserveAspect = true;
        img.raycastTarget = false;
    }
    // The wedge before the first sector is not in the table, so the loop does not reach it and its
    // label is added here.
    Label(OnFace(s, wheel, "sectorTextAgain", Middle(0, WheelSectors.front().from), radius * 0.72f, {72, 72}),
          "SPIN\nAGAIN", 15, White, fs::TextAlign::Center, true)
        .shadow = true;
}

/// The wheel's panel and its timer, whose outside label the menu's button carries.
struct Wheel {
    // References, so a `Wheel` is bound once when made and must not outlive the scene's objects it
    // points to.
    fs::Object& panel;
    WheelOfFortune& timer;
};

// Builds the wheel on the left, the texts and buttons on the right and the reward card over both,
// then hands the spinner its parts. The timer leaves here with one of its two labels; `MenuColumn`
// gives it the other.
Wheel WheelPanel(fs::Scene& s, fs::Object& canvas, MainMenu& menu, DailyPanels& panels) {
    const Sprites& sp = SharedSprites();
    const DailyPanelSprites& art = SharedDailyPanelSprites();
    fs::Object* card = nullptr;
    fs::Object& panel = Overlay(s, canvas, "wheelPanel", {1000, 600}, &card);

    // The timer is kept outside the panel, under the menu's object, because it also serves the
    // label on the menu's button while the panel is closed.
    auto& timerObject = s.Create("WheelOfFortune", &menu.object());
    auto& timer = timerObject.Add<WheelOfFortune>();

    constexpr float Diameter = 500;
    // The wheel turns about its own middle, so it sits in the middle of a holder.
    fs::Object& holder = Node(s, *card, "wheelHolder", A::Left, {36, 12}, {Diameter, Diameter});
    fs::Object& wheel = Node(s, holder, "wheel", A::Center, {0, 0}, {Diameter, Diameter});
    Picture(wheel, art.wheel).raycastTarget = false;
    // At rest the pointer shows the first sector's middle, not the wedge that spins again.
    wheel.SetLocalEulerAngles({0, 0, Middle(WheelSectors[0].from, WheelSectors[0].to)});
    WheelFaceLabels(s, wheel, Diameter * 0.43f);
    // A child of the card, not of the wheel, so it stays still while the wheel turns. The holder's
    // middle is at 36 + 250 = 286; the pointer is 52 wide, so its left edge goes 26 before that,
    // at 260.
    fs::Object& pointer = Node(s, *card, "wheelPointer", A::TopLeft, {36 + Diameter / 2 - 26, 28}, {52, 70});
    Picture(pointer, art.pointer).raycastTarget = false;
    // Put on the wheel's own object rather than the holder, since that is the object that turns.
    auto& spinner = wheel.Add<SpinningRewardSystem>();
    spinner.cashRewardImage = sp.cash;
    spinner.goldRewardImage = sp.gold;
    spinner.energyRewardImage = sp.energy;

    fs::Object& side = Node(s, *card, "wheelSide", A::Right, {-36, 0}, {400, 540});
    TextAt(s, side, "wheelTitle", "WHEEL OF <color=orange>FORTUNE</color>", A::Top, {0, 10}, {400, 48}, 30, White,
           fs::TextAlign::Center, true);
    // The hours and the price are plain words here, while the paid button takes its number from
    // `SpinPrice`; change them together.
    fs::Text& about = TextAt(s, side, "wheelText", "A free spin every 11 hours, or spin any time for 10 gold.",
                             A::Top, {0, 64}, {380, 56}, 20, Muted, fs::TextAlign::Center);
    about.verticalAlign = fs::VerticalAlign::Top;
    TextAt(s, side, "freeSpinCaption", "FREE SPIN", A::Top, {0, 148}, {380, 24}, 18, Orange.ToColor(),
           fs::TextAlign::Center, true);
    timer.inPanelTime =
        TextAt(s, side, "inPanelTime", "", A::Top, {0, 174}, {380, 48}, 38, White, fs::TextAlign::Center, true);

    spinner.freeSpinButton = Handler(s, side, spinner, &SpinningRewardSystem::SpinFunction, "SpinFunction",
                                     "FREE SPIN", A::Top, {0, 262}, {360, 76}, Orange, "freeSpinButton");
    // The caption is empty because the words and the gold picture are placed on the button
    // separately, the words shifted left by 24 to leave room for the picture.
    fs::Button& paid = Handler(s, side, spinner, &SpinningRewardSystem::VipSpin, "VipSpin", "", A::Top, {0, 356},
                               {360, 76}, Blue, "paidSpinButton");
    TextAt(s, paid.object(), "paidSpinText", "SPIN FOR " + std::to_string(SpinningRewardSystem::SpinPrice), A::Center,
           {-24, 0}, {260, 76}, 30, White, fs::TextAlign::Center, true);
    Icon(s, paid.object(), "paidSpinGold", sp.gold, A::Right, {-34, 0}, 44);
    spinner.paidSpinButton = paid;
    fs::Button& close = MakeButton(s, side, "closeWheelButton", "CLOSE", A::Bottom, {0, 0}, {360, 60}, PanelDark);
    ShowsOnClick(close, "CloseWheel", panel, false);
    spinner.closeButton = close;

    // The reward panel over the wheel: the sector's picture and line on a veil of its own.
    fs::Object& reward = Veil(s, panel, "CashReward_Panel", 120);
    // Over the side, so the sector under the pointer stays in sight.
    fs::Object& inner = Node(s, reward, "wheelRewardCard", A::Center, {250, 0}, {440, 380});
    Picture(inner, sp.panel, PanelLight);
    Picture(Node(s, inner, "wheelRewardGlow", A::Top, {0, -40}, {260, 260}), sp.glow, {255, 210, 80, 170})
        .raycastTarget = false;
    InkText(s, inner, "wheelRewardCaption", "YOU WON", A::Top, {0, 24}, {400, 40}, 32);
    spinner.rewardImage = Icon(s, inner, "wheelRewardImage", nullptr, A::Center, {0, -14}, 120);
    spinner.rewardText = InkText(s, inner, "wheelRewardText", "", A::Center, {0, 70}, {400, 34}, 26);
    fs::Button& collect = MakeButton(s, inner, "collectButton", "COLLECT", A::Bottom, {0, -24}, {220, 60}, Green);
    ShowsOnClick(collect, "CloseWheelReward", reward, false);
    spinner.CashReward_Panel = reward;

    // The reward before the panel, for the same reason as with the bonus: what lies on top closes
    // first.
    panels.closeOnBack.push_back([r = fs::Ref<fs::Object>(reward)] { return CloseIfShown(r); });
    // Not `CloseIfShown`, because an open panel must answer true even when it stays open. During a
    // spin the key is used up here and nothing closes; otherwise the menu would go on to act on it
    // behind the wheel.
    panels.closeOnBack.push_back([p = fs::Ref<fs::Object>(panel), w = fs::Ref<SpinningRewardSystem>(spinner)] {
        fs::Object* o = p.get();
        if (!o || !o->activeInHierarchy()) return false;
        // A turning wheel is seen to its stop.
        if (SpinningRewardSystem* sys = w.get(); !sys || !sys->spin) o->Hide();
        return true;
    });
    return {panel, timer};
}

// --- the buttons on the main panel, the banners and sharing --------------------------------------------

fs::Object& Banner(fs::Scene& s, fs::Object& column, VideoBannerHandler& handler, int game, void (VideoBannerHandler::*open)(),
                   const char* openName, const char* name) {
    // `game` indexes this table and the banner pictures alike and must be 0, 1 or 2.
    const PromotedGame& g = PromotedGames[game];
    // The banners share one place in the column and start hidden, so showing one never moves the
    // buttons below it.
    fs::Object& banner = Node(s, column, name, A::Top, {0, 158}, {296, 74});
    Picture(banner, SharedDailyPanelSprites().banners[game]);
    banner.Add<fs::Button>().Bind(handler, open, openName);
    // Its caption comes and goes with it: offline, no banner and no caption.
    TextAt(s, banner, std::string(name) + "Caption", "MORE FROM THE MAKERS", A::TopLeft, {0, -22}, {296, 18}, 13, Muted,
           fs::TextAlign::Left, true);
    TextAt(s, banner, std::string(name) + "Title", g.title, A::TopLeft, {12, 8}, {200, 28}, 22, White,
           fs::TextAlign::Left, true);
    TextAt(s, banner, std::string(name) + "Tagline", g.tagline, A::TopLeft, {12, 34}, {170, 32}, 12, White,
           fs::TextAlign::Left);
    // The chip only looks like a button: with its picture out of the hit test, a click on it
    // reaches the banner, which has the handler.
    fs::Object& chip = Node(s, banner, std::string(name) + "Get", A::TopRight, {-8, 8}, {70, 24});
    Picture(chip, SharedSprites().panel, Green).raycastTarget = false;
    Label(Node(s, chip, std::string(name) + "GetLabel", A::Center, {0, 1}, {70, 24}), "FREE", 14, White,
          fs::TextAlign::Center, true);
    banner.Hide();
    return banner;
}

// Fills the column from the top down with gaps of 20: banner 158 to 232, bonus 252 to 324, wheel
// 344 to 440, share 460 to 522. The note ends at 570, inside the column's 576, so a taller button
// means moving what is under it. `menu.mainObject` must be set before the call.
void MenuColumn(fs::Scene& s, MainMenu& menu, DailyBonus& bonus, const Wheel& wheelPanel) {
    const Sprites& sp = SharedSprites();
    fs::Object& column = Node(s, *menu.mainObject, "dailyColumn", A::Center, {140, 32}, {296, 576});

    auto& banners = s.Create("VideoBannerHandler", &menu.object()).Add<VideoBannerHandler>();
    banners.firstPackage = BuildSettings::promoFirstPackage;
    banners.secondPackage = BuildSettings::promoSecondPackage;
    banners.thirdPackage = BuildSettings::promoThirdPackage;
    banners.firstUrl = BuildSettings::promoFirstUrl;
    banners.secondUrl = BuildSettings::promoSecondUrl;
    banners.thirdUrl = BuildSettings::promoThirdUrl;
    // The letters do not follow the games' order: D holds the first, B the second and E the third.
    // The index, the method and the field must agree in each line.
    banners.promoPanelD = Banner(s, column, banners, 0, &VideoBannerHandler::PromoFirst, "PromoFirst", "promoPanelD");
    banners.promoPanelB = Banner(s, column, banners, 1, &VideoBannerHandler::PromoSecond, "PromoSecond", "promoPanelB");
    banners.promoPanelE = Banner(s, column, banners, 2, &VideoBannerHandler::PromoThird, "PromoThird", "promoPanelE");

    fs::Button& daily = Handler(s, column, bonus, &DailyBonus::OpenPanel, "OpenPanel", "", A::Top, {0, 252}, {296, 72},
                                Green, "DailyBonusButton");
    Icon(s, daily.object(), "dailyBonusIcon", sp.gold, A::Left, {14, 0}, 46);
    TextAt(s, daily.object(), "dailyBonusText", "DAILY BONUS", A::Left, {72, 1}, {210, 72}, 26, White,
           fs::TextAlign::Left, true);

    fs::Button& wheel = MakeButton(s, column, "WheelButton", "", A::Top, {0, 344}, {296, 96}, Blue);
    // Showing the panel is enough to open the wheel, whereas the bonus opens through its own
    // `OpenPanel`.
    ShowsOnClick(wheel, "OpenWheel", wheelPanel.panel, true);
    Icon(s, wheel.object(), "wheelIcon", SharedDailyPanelSprites().wheel, A::Left, {10, 0}, 62);
    TextAt(s, wheel.object(), "wheelButtonText", "WHEEL OF FORTUNE", A::TopLeft, {80, 16}, {208, 28}, 17, White,
           fs::TextAlign::Left, true);
    // The timer's second label. The `Wheel` is const here, but its member is a reference, so the
    // timer itself can still be changed.
    wheelPanel.timer.hrstime = TextAt(s, wheel.object(), "hrstime", "", A::TopLeft, {80, 48}, {208, 32}, 24,
                                      Orange.ToColor(), fs::TextAlign::Left, true);

    auto& share = s.Create("ShareGame", &menu.object()).Add<ShareGame>();
    Handler(s, column, share, &ShareGame::shareText, "shareText", "SHARE THE GAME", A::Top, {0, 460}, {296, 62},
            PanelDark, "ShareButton");
    // The desktop's note that the link is on the clipboard, under the button.
    fs::Object& note = Node(s, column, "shareNote", A::Top, {0, 530}, {296, 40});
    Picture(note, sp.flat, {255, 255, 255, 24}).raycastTarget = false;
    // `ShareGame` gets the text and its frame separately: one to write in, the other to show and
    // hide.
    share.note = TextAt(s, note, "shareNoteText", "", A::Center, {0, 1}, {288, 40}, 14, White, fs::TextAlign::Center,
                        true);
    note.Hide();
    share.notePanel = note;
}

}  // namespace

// The pictures are drawn on the first call, when the static is initialised; later calls return the
// same object, so the references stay good for the whole run.
const DailyPanelSprites& SharedDailyPanelSprites() {
    static const DailyPanelSprites sprites = [] {
        DailyPanelSprites p;
        std::vector<content::WheelSlice> slices;
        // Colours are matched to sectors by position, so reordering `WheelSectors` means
        // reordering `SectorColours`. An end beyond 360 is cut to 360, as in `Middle`, which keeps
        // the labels centred on the drawn slices.
        for (size_t k = 0; k < WheelSectors.size(); ++k)
            slices.push_back({WheelSectors[k].from, std::min(WheelSectors[k].to, 360.0f), SectorColours[k]});
        slices.push_back({0, WheelSectors.front().from, AgainColour});
        p.wheel = content::WheelFace(slices, 512);
        p.pointer = content::WheelPointer();
        p.banners[0] = content::ConvoyBanner();
        p.banners[1] = content::HarborBanner();
        p.banners[2] = content::StormBanner();
        return p;
    }();
    return sprites;
}

// The returned closers are in the order bonus reward, bonus panel, wheel reward, wheel panel. They
// hold `Ref`s and nothing of the local `panels`, so returning it by value is fine.
DailyPanels BuildDailyPanels(fs::Scene& s, fs::Object& canvas, MainMenu& menu) {
    DailyPanels panels;
    // The panels first (the column's buttons open them), each over the one before.
    DailyBonus& bonus = DailyBonusPanel(s, canvas, menu, panels);
    const Wheel wheel = WheelPanel(s, canvas, menu, panels);
    MenuColumn(s, menu, bonus, wheel);
    return panels;
}

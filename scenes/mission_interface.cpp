// The mission scene's interface and its controller: the look pad, the HUD, the cross-hair and the
// scope overlays, the aiming controls, the banners, the panels, the intro's dialog box and camera
// flights, and the tutorial's hints. Objects are named after the fields that refer to them.

#include <algorithm>
#include <string>

#include "characters/scene_behaviours.h"
#include "characters/tutorial_script.h"
#include "content/cutscene.h"
#include "content/sprites.h"
#include "mission/cut_scene.h"
#include "mission/desktop_controls.h"
#include "mission/general.h"
#include "mission/player_controller.h"
#include "platform/anim/animation.h"
#include "platform/audio/audio.h"
#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/render/components.h"
#include "platform/ui/touch_pad.h"
#include "scenes/mission_parts_local.h"
#include "scenes/ui_builder.h"

using fs::Vec2;
using fs::Vec3;
using namespace ui;

namespace {

namespace A = fs::anchor;

/// The panel canvas sits in camera space behind the result and pause panels, else over the view.
class PanelCanvasCheck : public fs::Behaviour {
public:
    void LateUpdate() override {
        if (General* g = General::Instence.get()) g->CanvasCheck();
    }
};

/// Keeps the scope's lens round on any screen: the overlay is a square as tall as the view, centred,
/// and black bars close the sides it leaves open (a stretched lens reads as a squashed world).
class RoundLens : public fs::Behaviour {
public:
    fs::Ref<fs::UiRect> view, lens, left, right;

    void LateUpdate() override {
        fs::UiRect *v = view.get(), *l = lens.get(), *a = left.get(), *b = right.get();
        if (!v || !l || !a || !b) return;
        const float h = v->rect.height > 0 ? v->rect.height : 720, w = v->rect.width > 0 ? v->rect.width : 1280;
        l->size = {h, h};
        // The bars overlap the lens's black corners by a pixel so no seam of the world shows.
        const float side = std::max(0.0f, (w - h) / 2) + 1;
        a->size.x = b->size.x = side;
    }
};

/// Calls the tutorial's steps from what the player does: a look-around drag that ends, the zoom
/// slider moved, the fire button pressed.
class TutorialHooks : public fs::Behaviour {
public:
    fs::Ref<fs::TouchPad> pad;
    void Update() override {
        fs::TouchPad* p = pad.get();
        if (!p) return;
        const bool dragging = glm::length(p->drag()) > 0.01f;
        if (wasDragging_ && !dragging)
            if (TutorialScript* t = TutorialScript::instance.get()) t->DraggingStop();
        wasDragging_ = dragging;
    }

private:
    bool wasDragging_ = false;
};

fs::Object& Panel(fs::Scene& s, fs::Object& canvas, const std::string& name) {
    fs::Object& p = FillNode(s, canvas, name);
    // A dim veil over the frozen scene behind the panel.
    Picture(p, nullptr, {0, 0, 0, 120});
    p.Hide();
    return p;
}

fs::Text& TextNode(fs::Scene& s, fs::Object& parent, const std::string& name, const std::string& text, Vec2 where,
                   Vec2 offset, Vec2 size, float fontSize, fs::Color color = White,
                   fs::TextAlign align = fs::TextAlign::Center, bool bold = false) {
    fs::Object& o = Node(s, parent, name, where, offset, size);
    fs::Text& t = Label(o, text, fontSize, color, align, bold);
    t.shadow = true;
    return t;
}

/// One row of the completion panel: a caption and a figure with its icon.
fs::Text& Figure(fs::Scene& s, fs::Object& card, const std::string& name, const std::string& caption,
                 fs::SpriteRef icon, Vec2 offset) {
    TextNode(s, card, name + "Caption", caption, A::TopLeft, offset, {200, 34}, 22, Muted, fs::TextAlign::Left);
    fs::Object& i = Node(s, card, name + "Icon", A::TopLeft, offset + Vec2(205, -2), {36, 36});
    Picture(i, std::move(icon)).preserveAspect = true;
    return TextNode(s, card, name, "0", A::TopLeft, offset + Vec2(248, 0), {120, 34}, 24, White, fs::TextAlign::Left, true);
}

}  // namespace

void StageMissionInterface(fs::Scene& s, const MissionSceneParts& parts) {
    const Sprites& sp = SharedSprites();
    const MissionSprites& big = SharedMissionSprites();
    const Sounds& snd = SharedSounds();

    fs::Object& controllerObject = s.Create("gameController");
    General& g = controllerObject.Add<General>();
    DesktopControls& desktop = controllerObject.Add<DesktopControls>();
    g.levels = parts.levels;
    g.player = parts.controller;
    g.m25 = parts.m25;
    g.m29_1 = parts.m29_1;
    g.m29_2 = parts.m29_2;
    Player_Controller* pc = parts.controller.get();

    // --- the mission's sounds ---------------------------------------------------------------------
    auto source = [&](const std::string& name, fs::ClipRef clip, float volume, bool loop) -> fs::AudioSource& {
        fs::Object& o = s.Create(name, &controllerObject);
        auto& a = o.Add<fs::AudioSource>();
        a.clip = std::move(clip);
        a.SetVolume(volume);
        a.loop = loop;
        return a;
    };
    g.endAudio = source("endAudio", nullptr, 0.9f, false);
    g.completedClip = snd.completed;
    g.failedClip = snd.failed;
    g.attackClip = snd.attack;
    g.damageClip = snd.playerHit;
    g.shootingSound = source("shootingSound", snd.gunfire, 0.55f, true);
    fs::Object& music = s.Create("Music", &controllerObject);
    g.Music = music;
    auto& calm = music.Add<fs::AudioSource>();
    calm.clip = snd.calmMusic;
    calm.loop = true;
    calm.SetVolume(0.35f);
    g.bgSoundCalm = calm;
    fs::Object& chaosMusic = s.Create("alarmMusic", &music);
    auto& chaos = chaosMusic.Add<fs::AudioSource>();
    chaos.clip = snd.alarmMusic;
    chaos.loop = true;
    chaos.SetVolume(0.4f);
    g.bgSoundChaos = chaos;
    g.syrenSound = source("syrenSound", snd.siren, General::SirenVolume, true);
    g.zoomSound = source("zoomSound", nullptr, 0.6f, false);
    g.zoomIn = snd.zoomIn;

    // --- the canvas ---------------------------------------------------------------------------------
    fs::Object& canvasObject = MakeCanvas(s, "canvas");
    canvasObject.SetTag("canvas");
    g.thisCanvas = canvasObject.Get<fs::Canvas>();
    if (parts.camera) g.thisCanvas->camera = parts.camera;

    // [0] The look pad over the whole view ("touch": the bullet camera hides it).
    fs::Object& look = FillNode(s, canvasObject, "cam");
    look.SetTag("touch");
    auto& pad = look.Add<fs::TouchPad>("cam");
    pad.mouseLook = true;
    pad.gamepadLook = true;
    g.cameraMover = pad;

    // [1] The blood of a hit, under the scope so that a scoped player sees it on the glass.
    fs::Object& blood = FillNode(s, canvasObject, "bloodUi");
    Picture(blood, big.blood).raycastTarget = false;
    blood.Hide();
    g.bloodUi = blood;

    // [2] The cross-hair and the scope (the bullet camera looks for the cross-hair as the first
    // child of this, the canvas's third child).
    fs::Object& crosshair = FillNode(s, canvasObject, "crosshairPanel");
    g.crosshairPanel = crosshair;
    fs::Object& noScope = Node(s, crosshair, "noScopePanel", A::Center, {0, 0}, {56, 56});
    {
        const Color32 tick{255, 255, 255, 230};
        for (auto [pos, size] : {std::pair{Vec2(0, -18), Vec2(3, 14)}, std::pair{Vec2(0, 18), Vec2(3, 14)},
                                 std::pair{Vec2(-18, 0), Vec2(14, 3)}, std::pair{Vec2(18, 0), Vec2(14, 3)}}) {
            fs::Object& t = Node(s, noScope, "tick", A::Center, pos, size);
            Picture(t, nullptr, tick).raycastTarget = false;
        }
        fs::Object& dot = Node(s, noScope, "dot", A::Center, {0, 0}, {5, 5});
        Picture(dot, sp.disc, {255, 80, 60, 255}).raycastTarget = false;
    }
    fs::Object& scope = FillNode(s, crosshair, "scopePanel");
    g.scopePanel = scope;
    fs::Object& gpScope = Node(s, scope, "gpScope", A::Center, {0, 0}, {720, 720});
    fs::Image& scopeImage = Picture(gpScope, big.scopes[0]);
    // The lens is a picture over the view: the look pad under it keeps the pointer.
    scopeImage.raycastTarget = false;
    auto& round = scope.Add<RoundLens>();
    round.view = scope.Get<fs::UiRect>();
    round.lens = gpScope.Get<fs::UiRect>();
    for (auto [name, where] : {std::pair{"lensLeft", A::Left}, std::pair{"lensRight", A::Right}}) {
        fs::Object& bar = Node(s, scope, name, where, {0, 0}, {280, 0});
        fs::UiRect& r = *bar.Get<fs::UiRect>();
        r.anchorMin = {where.x, 0};
        r.anchorMax = {where.x, 1};
        Picture(bar, nullptr, {0, 0, 0, 255}).raycastTarget = false;
        (where.x == 0 ? round.left : round.right) = r;
    }
    auto& scopes = scope.Add<ScopeController>();
    scopes.gpScope = scopeImage;
    for (int k = 0; k < 8; ++k) {
        scopes.scopeList.push_back(big.scopes[k]);
        // A small maker's mark under the reticle says which scope is mounted.
        fs::Object& mark = Node(s, scope, "scope" + std::to_string(k), A::Bottom, {0, -40}, {300, 28});
        Label(mark, content::ScopeName(k), 16, {1, 1, 1, 0.55f}, fs::TextAlign::Center);
        mark.Hide();
        scopes.scopes.push_back(mark);
    }
    scope.Hide();

    // [3] The HUD, over the scope: health, level and pause stay in sight through the lens.
    fs::Object& hud = FillNode(s, canvasObject, "hud");
    fs::Object& healthBack = Node(s, hud, "healthBar", A::TopLeft, {24, 20}, {300, 26});
    // The HUD's pictures let the pointer through to the look pad; only the pause button takes it.
    Picture(healthBack, sp.flat, {0, 0, 0, 140}).raycastTarget = false;
    fs::Object& healthFill = FillNode(s, healthBack, "heathFg", 3);
    fs::Image& health = Picture(healthFill, sp.flat, {220, 60, 50, 255});
    health.raycastTarget = false;
    health.filled = true;
    g.heathFg = health;
    TextNode(s, healthBack, "healthLabel", "HEALTH", A::Left, {10, 0}, {120, 26}, 16, White, fs::TextAlign::Left, true);
    fs::Text& levelLabel = TextNode(s, hud, "current_Level", "", A::Top, {0, 16}, {360, 40}, 30, White,
                                    fs::TextAlign::Center, true);
    g.current_Level = levelLabel;
    fs::Button& pauseButton = MakeButton(s, hud, "pauseButton", "II", A::TopRight, {-24, 16}, {64, 64}, PanelDark);
    pauseButton.Bind(g, &General::PauseFunction, "PauseFunction");
    desktop.pauseButton = pauseButton;

    // [4] The aiming controls: the fire button and the scope toggle first (the shot locks them),
    // then the zoom slider.
    fs::Object& controls = FillNode(s, canvasObject, "PlayerControles");
    g.PlayerControles = controls;
    fs::Button& fire = MakeButton(s, controls, "fireButton", "FIRE", A::BottomRight, {-150, -40}, {150, 150}, Red);
    fire.Bind(g, &General::Shoot, "Shoot");
    fs::Button& scopeToggle = MakeButton(s, controls, "scopeButton", "SCOPE", A::BottomRight, {-330, -60}, {120, 64},
                                         PanelDark);
    if (pc) scopeToggle.Bind(*pc, &Player_Controller::ScopeInFunction, "ScopeInFunction");
    fs::Object& zoomNode = Node(s, controls, "zoomer", A::Right, {-40, -40}, {56, 360});
    auto& zoom = zoomNode.Add<fs::Slider>();
    zoom.vertical = true;
    zoom.minValue = 30;  // fully out at the bottom
    zoom.maxValue = 5;   // 10 X at the top
    // Continuous: the read-out rounds, the gauge steps, and the scope keeps its state between 28 and 29.
    zoom.wholeNumbers = false;
    zoom.wheelStep = -1;
    zoom.SetValue(30);
    g.zoomer = zoom;
    fs::Object& gaugeBack = Node(s, controls, "zoomGauge", A::Right, {-108, -40}, {14, 360});
    Picture(gaugeBack, sp.flat, {0, 0, 0, 120}).raycastTarget = false;
    fs::Object& gaugeFill = FillNode(s, gaugeBack, "zoomFiller", 2);
    fs::Image& gauge = Picture(gaugeFill, sp.flat, Orange);
    gauge.raycastTarget = false;
    gauge.filled = true;
    gauge.fillMethod = fs::FillMethod::Vertical;
    gauge.SetFillAmount(0);
    fs::Text& zoomText = TextNode(s, controls, "zoomX", "0 X", A::Right, {-30, -250}, {90, 40}, 28, White,
                                  fs::TextAlign::Center, true);
    g.zoomX = zoomText;
    if (pc) {
        pc->zoomSlide = zoom;
        pc->zoomFiller = gauge;
        pc->scopePanel = scope;
        pc->noScopePanel = noScope;
    }

    // [5] The head-shot banner.
    fs::Object& headShot = Node(s, canvasObject, "headShot", A::Top, {0, 110}, {420, 70});
    Picture(headShot, sp.panel, {200, 40, 30, 230}).raycastTarget = false;
    Label(headShot, "HEAD SHOT!", 40, White, fs::TextAlign::Center, true).shadow = true;
    headShot.Hide();
    g.headShot = headShot;

    // --- the intro (drawn under the panels, which cover it once the mission ends) ----------------------
    // The dialog box: the briefing panel is its first child, the objective panel its second. It
    // slides between BoxShownY and BoxHiddenY (below the screen's bottom edge).
    constexpr float BoxShownY = -24, BoxHiddenY = 260, BoxHeight = 190, ObjectiveY = 100;
    fs::Object& dialogBox = Node(s, canvasObject, "dialogBox", A::Bottom, {0, BoxShownY}, {900, BoxHeight});
    g.dialogBox = dialogBox;
    // The intro types into the first text under each panel, so the texts come before their captions.
    fs::Object& briefing = Node(s, dialogBox, "briefingPanel", A::Center, {0, 0}, {900, BoxHeight});
    Picture(briefing, sp.flat, PanelDark).sliceScale = 1.2f;
    fs::Text& briefingText = TextNode(s, briefing, "missionDetails", "", A::TopLeft, {28, 52}, {720, 120}, 26, White,
                                      fs::TextAlign::Left);
    briefingText.wrap = true;
    briefingText.verticalAlign = fs::VerticalAlign::Top;
    TextNode(s, briefing, "briefingTitle", "BRIEFING", A::TopLeft, {28, 16}, {300, 30}, 22, {1, 0.65f, 0, 1},
             fs::TextAlign::Left, true);
    briefing.Hide();
    // The objective rides far above the box: as the box slides out at the bottom, it drops in under
    // the level label and stays there as the mission's reminder.
    const float aboveBox = ObjectiveY - (720 + BoxHiddenY - BoxHeight / 2);
    fs::Object& objective = Node(s, dialogBox, "objectivePanel", A::Center, {0, aboveBox}, {600, 66});
    Picture(objective, sp.flat, PanelDark).raycastTarget = false;
    TextNode(s, objective, "mainObjective", "", A::Left, {150, 0}, {440, 40}, 24, White, fs::TextAlign::Left, true);
    TextNode(s, objective, "objectiveTitle", "OBJECTIVE", A::Left, {20, 0}, {130, 30}, 18, {1, 0.65f, 0, 1},
             fs::TextAlign::Left, true);
    objective.Hide();
    auto& slide = dialogBox.Add<fs::Animator>(content::DialogBoxSlides(
        [](fs::Object& box, float y) {
            if (auto* r = box.Get<fs::UiRect>()) r->position.y = y;
        },
        BoxHiddenY, BoxShownY));
    g.DiologBoxAnim = slide;

    // --- the panels -------------------------------------------------------------------------------------
    // Pause.
    fs::Object& pauseUi = Panel(s, canvasObject, "pauseUi");
    g.pauseUi = pauseUi;
    {
        fs::Object& card = Card(s, pauseUi, "pauseCard", A::Center, {0, 0}, {420, 420});
        TextNode(s, card, "pauseTitle", "PAUSED", A::Top, {0, 24}, {380, 50}, 38, White, fs::TextAlign::Center, true);
        Handler(s, card, g, &General::Resumefunction, "Resumefunction", "RESUME", A::Top, {0, 100}, {300, 64}, Green);
        Handler(s, card, g, &General::RestartFunction, "RestartFunction", "RESTART", A::Top, {0, 176}, {300, 64}, Orange,
                "pauseRestartButton");
        Handler(s, card, g, &General::SettingsFunction, "SettingsFunction", "SETTINGS", A::Top, {0, 252}, {300, 64}, Blue);
        Handler(s, card, g, &General::MainMenuFunction, "MainMenuFunction", "MAIN MENU", A::Top, {0, 328}, {300, 64},
                PanelDark, "pauseMainMenuButton");
    }
    // Settings.
    fs::Object& settingsUi = Panel(s, canvasObject, "settingsUi");
    g.settingsUi = settingsUi;
    {
        fs::Object& card = Card(s, settingsUi, "settingsCard", A::Center, {0, 0}, {620, 500});
        TextNode(s, card, "settingsTitle", "SETTINGS", A::Top, {0, 22}, {500, 50}, 36, White, fs::TextAlign::Center, true);
        TextNode(s, card, "volumeCaption", "VOLUME", A::TopLeft, {40, 100}, {200, 30}, 22, Muted, fs::TextAlign::Left);
        fs::Object& vol = Node(s, card, "volumeBar", A::TopLeft, {220, 100}, {340, 30});
        auto& volume = vol.Add<fs::Slider>();
        g.volumeBar = volume;
        TextNode(s, card, "sensitivityCaption", "LOOK SPEED", A::TopLeft, {40, 160}, {200, 30}, 22, Muted,
                 fs::TextAlign::Left);
        fs::Object& sens = Node(s, card, "sensitivitybar", A::TopLeft, {220, 160}, {340, 30});
        auto& sensitivity = sens.Add<fs::Slider>();
        sensitivity.minValue = 0.5f;
        sensitivity.maxValue = 10;
        g.sensitivitybar = sensitivity;
        TextNode(s, card, "qualityCaption", "QUALITY", A::TopLeft, {40, 226}, {200, 30}, 22, Muted, fs::TextAlign::Left);
        const char* qualities[] = {"LOW", "MEDIUM", "HIGH"};
        void (General::*qualityHandlers[])() = {&General::LowQuality, &General::MediumQuality, &General::HighQuality};
        const char* qualityNames[] = {"LowQuality", "MediumQuality", "HighQuality"};
        fs::Ref<fs::Image>* marks[] = {&g.qualityLevel1, &g.qualityLevel2, &g.qualityLevel3};
        for (int i = 0; i < 3; ++i) {
            fs::Button& b = Handler(s, card, g, qualityHandlers[i], qualityNames[i], qualities[i], A::TopLeft,
                                    {220 + 116.0f * i, 218}, {108, 48}, PanelDark);
            fs::Object& mark = Node(s, b.object(), "qualityLevel" + std::to_string(i + 1), A::Bottom, {0, -4}, {60, 6});
            *marks[i] = Picture(mark, sp.flat, Orange);
        }
        auto toggle = [&](const std::string& caption, float y, void (General::*on)(), const char* onName,
                          void (General::*off)(), const char* offName, fs::Ref<fs::Image>& onMark,
                          fs::Ref<fs::Image>& offMark) {
            TextNode(s, card, caption + "Caption", caption, A::TopLeft, {40, y + 8}, {200, 30}, 22, Muted,
                     fs::TextAlign::Left);
            fs::Button& bOn = Handler(s, card, g, on, onName, "ON", A::TopLeft, {220, y}, {108, 48}, PanelDark);
            fs::Button& bOff = Handler(s, card, g, off, offName, "OFF", A::TopLeft, {336, y}, {108, 48}, PanelDark);
            onMark = Picture(Node(s, bOn.object(), std::string(onName) + "Mark", A::Bottom, {0, -4}, {60, 6}), sp.flat, Orange);
            offMark = Picture(Node(s, bOff.object(), std::string(offName) + "Mark", A::Bottom, {0, -4}, {60, 6}), sp.flat, Orange);
        };
        toggle("MUSIC", 290, &General::MusicOn, "MusicOn", &General::MusicOf, "MusicOf", g.musicOn, g.musicOf);
        toggle("SOUND", 354, &General::SoundOn, "SoundOn", &General::SoundOf, "SoundOf", g.soundOn, g.soundOf);
        Handler(s, card, g, &General::SettingsClose, "SettingsClose", "CLOSE", A::Bottom, {0, -24}, {240, 56}, Green);
    }
    // Loading.
    fs::Object& loadingUi = Panel(s, canvasObject, "loadingUi");
    g.loadingUi = loadingUi;
    {
        fs::Object& spinner = Node(s, loadingUi, "loadingSpinner", A::Center, {0, -20}, {90, 90});
        Picture(spinner, sp.arrow, Orange);
        spinner.Add<RotateLoading>();
        TextNode(s, loadingUi, "loadingText", "LOADING...", A::Center, {0, 60}, {400, 40}, 28, White,
                 fs::TextAlign::Center, true);
    }
    // Complete.
    fs::Object& completePanel = Panel(s, canvasObject, "completePanel");
    g.completePanel = completePanel;
    {
        fs::Object& card = Card(s, completePanel, "completeCard", A::Center, {0, 0}, {760, 520});
        TextNode(s, card, "completeTitle", "MISSION <color=orange>COMPLETE</color>", A::Top, {0, 22}, {700, 56}, 42,
                 White, fs::TextAlign::Center, true);
        g.xpLevel = TextNode(s, card, "xpLevel", "Level 0", A::Top, {0, 78}, {300, 30}, 22, Muted);
        g.basicCash = Figure(s, card, "basicCash", "REWARD", sp.cash, {60, 130});
        g.basicGold = Figure(s, card, "basicGold", "", sp.gold, {400, 130});
        g.cashBonus = Figure(s, card, "cashBonus", "HEAD SHOT", sp.cash, {60, 176});
        g.goldBonus = Figure(s, card, "goldBonus", "", sp.gold, {400, 176});
        g.combinedCash = Figure(s, card, "combinedCash", "TOTAL", sp.cash, {60, 222});
        g.combinedGold = Figure(s, card, "combinedGold", "", sp.gold, {400, 222});
        // The double-reward offer.
        fs::Object& offer = Node(s, card, "doubleOffer", A::Top, {0, 286}, {640, 80});
        Picture(offer, sp.flat, {255, 255, 255, 20});
        TextNode(s, offer, "offerText", "WATCH A VIDEO TO DOUBLE", A::Left, {20, -14}, {360, 30}, 20, Muted,
                 fs::TextAlign::Left);
        g.tempText = TextNode(s, offer, "tempText", "0", A::Left, {20, 16}, {120, 34}, 28, White, fs::TextAlign::Left, true);
        TextNode(s, offer, "offerArrow", ">", A::Left, {130, 16}, {30, 34}, 28, Orange.ToColor());
        g.doubleMoneyText = TextNode(s, offer, "doubleMoneyText", "0", A::Left, {166, 16}, {140, 34}, 30, Orange.ToColor(),
                                     fs::TextAlign::Left, true);
        fs::Button& claim = Handler(s, offer, g, &General::DoubleReward, "DoubleReward", "DOUBLE", A::Right,
                                    {-16, 0}, {200, 60}, Green, "claimButton");
        g.claimButton = claim;
        Handler(s, card, g, &General::StartNextMission, "StartNextMission", "REPLAY", A::Bottom, {-240, -28},
                {200, 64}, Blue, "replayButton");
        Handler(s, card, g, &General::MainMenuFunction, "MainMenuFunction", "MENU", A::Bottom, {0, -28}, {200, 64},
                PanelDark, "completeMainMenuButton");
        Handler(s, card, g, &General::NextFunction, "NextFunction", "NEXT", A::Bottom, {240, -28}, {200, 64}, Orange,
                "nextButton");
    }
    // Failed.
    fs::Object& failedUi = Panel(s, canvasObject, "failedUi");
    g.failedUi = failedUi;
    {
        fs::Object& card = Card(s, failedUi, "failedCard", A::Center, {0, 0}, {720, 440});
        TextNode(s, card, "failedTitle", "MISSION <color=orange>FAILED</color>", A::Top, {0, 26}, {660, 56}, 42, White,
                 fs::TextAlign::Center, true);
        g.failReason = TextNode(s, card, "failReason", "The Mission Was Lost", A::Top, {0, 100}, {640, 40}, 26,
                                {1, 0.82f, 0.75f, 1});
        fs::Object& skip = Node(s, card, "skipOffer", A::Top, {0, 170}, {600, 90});
        Picture(skip, sp.flat, {255, 255, 255, 20});
        TextNode(s, skip, "skipText", "WATCH A VIDEO TO SKIP THIS MISSION", A::Left, {20, 0}, {360, 60}, 20, Muted,
                 fs::TextAlign::Left);
        Handler(s, skip, g, &General::SkipButton, "SkipButton", "SKIP", A::Right, {-16, 0}, {180, 60}, Green,
                "skipButton");
        Handler(s, card, g, &General::RestartFunction, "RestartButton", "RESTART", A::Bottom, {-130, -32}, {220, 64},
                Orange, "restartButton");
        Handler(s, card, g, &General::MainMenuFunction, "MainMenuFunction", "MENU", A::Bottom, {130, -32}, {220, 64},
                PanelDark, "failedMainMenuButton");
    }

    fs::Object& cut = s.Create("CutScene");
    auto& intro = cut.Add<CutScene>();
    intro.General = g;
    intro.Player_Controller = parts.controller;
    intro.touchControls = look;
    fs::Object& flightCamera = s.Create("cutSceneCamera", &cut);
    auto& flightCam = flightCamera.Add<fs::Camera>();
    flightCam.fieldOfView = 50;
    flightCam.depth = 2;
    std::vector<std::vector<content::FlightKey>> flights(30);
    for (int n = 1; n <= 30; ++n) {
        auto it = parts.intros.find(n);
        if (it == parts.intros.end()) continue;
        for (const IntroKey& k : it->second) flights[static_cast<size_t>(n - 1)].push_back({k.time, k.position, k.lookAt});
    }
    auto& flight = flightCamera.Add<fs::Animator>(content::CutSceneFlights(flights));
    flight.BindEvent("CutSceneEnded", intro, &CutScene::CutSceneEnded);
    intro.cutSceneFlight = flight;
    fs::Object& typing = s.Create("TypingSound", &cut);
    auto& tick = typing.Add<fs::AudioSource>();
    tick.clip = snd.typing;
    tick.loop = true;
    tick.playOnAwake = true;
    tick.SetVolume(0.5f);
    typing.Hide();
    intro.TypingSound = typing;
    fs::Button& skipIntro = MakeButton(s, dialogBox, "skipDialogButton", "SKIP", A::TopRight, {-14, 14}, {110, 46},
                                       PanelDark);
    skipIntro.Bind(intro, &CutScene::SkipMissionDialog, "SkipMissionDialog");

    // --- the tutorial of mission 1 -----------------------------------------------------------------------
    fs::Object& tutorialRoot = FillNode(s, canvasObject, "tutorial");
    tutorialRoot.Add<fs::UiGroup>().blocksPointer = false;
    // The tutorial's behaviour sits on a shown object: one on the hidden overlay would never wake,
    // and the intro would find no tutorial to start.
    auto& tutorial = s.Create("TutorialScript").Add<TutorialScript>();
    tutorial.tutorial = tutorialRoot;
    auto hint = [&](const std::string& name, const std::string& text, Vec2 where, Vec2 offset) -> fs::Object& {
        fs::Object& h = Node(s, tutorialRoot, name, where, offset, {420, 70});
        Picture(h, sp.panel, {16, 22, 31, 200}).raycastTarget = false;
        Label(h, text, 26, White, fs::TextAlign::Center, true).shadow = true;
        h.Hide();
        return h;
    };
    tutorial.draggingUi = hint("draggingUi", "DRAG TO LOOK AROUND", A::Center, {0, 140});
    tutorial.draggingUi->Show();
    tutorial.zoomUi = hint("zoomUi", "SLIDE UP TO ZOOM IN", A::Right, {-160, -40});
    tutorial.AimUi = hint("AimUi", "PUT THE CROSS ON THE TARGET", A::Center, {0, 140});
    tutorial.shootUi = hint("shootUi", "NOW SHOOT!", A::BottomRight, {-340, -70});
    tutorialRoot.Hide();
    fire.AlsoOnClick([t = fs::Ref<TutorialScript>(tutorial)] {
        if (TutorialScript* ts = t.get()) ts->ShootingStop();
    });
    zoom.onValueChanged = [t = fs::Ref<TutorialScript>(tutorial)](float) {
        if (TutorialScript* ts = t.get()) ts->ZoomingStop();
    };
    controllerObject.Add<TutorialHooks>().pad = pad;
    canvasObject.Add<PanelCanvasCheck>();
}

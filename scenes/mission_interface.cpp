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
#include "platform/ui/shown.h"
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
    // Asks the controller to place the canvas again each frame, so a panel opened or closed by
    // whatever route is picked up without an event. The null test covers a frame in which no
    // General is registered.
    void LateUpdate() override {
        if (General* g = General::Instence.get()) g->CanvasCheck();
    }
};

/// Keeps the scope's lens round on any screen: the overlay is a square as tall as the view, centred,
/// and black bars close the sides it leaves open (a stretched lens reads as a squashed world).
class RoundLens : public fs::Behaviour {
public:
    // Filled in by StageMissionInterface: view is the scope panel's own rect and gives the current
    // screen size, lens is the square picture, left and right are the side bars.
    fs::Ref<fs::UiRect> view, lens, left, right;

    void LateUpdate() override {
        fs::UiRect *v = view.get(), *l = lens.get(), *a = left.get(), *b = right.get();
        // The four rects are laid out together; with one of them gone nothing is touched and the
        // last layout stays.
        if (!v || !l || !a || !b) return;
        // Height and width fall back separately, to 720 and 1280, while the view's rect still
        // reads zero, so the lens is not squeezed to nothing.
        const float h = v->rect.height > 0 ? v->rect.height : 720, w = v->rect.width > 0 ? v->rect.width : 1280;
        l->size = {h, h};
        // The bars overlap the lens's black corners by a pixel so no seam of the world shows.
        const float side = std::max(0.0f, (w - h) / 2) + 1;
        // On a 1280 by 720 view each bar is (1280 - 720) / 2 + 1 = 281 wide. On a view narrower
        // than it is tall the difference is negative, so max gives 0 and only the one-pixel
        // overlap remains. The height is left alone because the bars' anchors already stretch it.
        a->size.x = b->size.x = side;
    }
};

/// Calls the tutorial's steps from what the player has done, by whatever means: a look-around
/// that ends (finger, mouse, locked pointer or stick), the scope up (slider, wheel or keys, even
/// before the zoom hint showed), and any shot (the fire button, a click on the view, a key). Each
/// step is called only while its own hint shows, so a later look around never brings the zoom
/// hint back beside the next one.
class TutorialHooks : public fs::Behaviour {
public:
    fs::Ref<fs::TouchPad> pad;
    fs::Ref<Player_Controller> sniper;

    void Update() override {
        TutorialScript* t = TutorialScript::instance.get();
        fs::TouchPad* p = pad.get();
        if (!t || !p) return;
        const bool dragging = glm::length(p->drag()) > 0.01f;
        if (wasDragging_ && !dragging && fs::Shown(t->draggingUi)) t->DraggingStop();
        wasDragging_ = dragging;
        if (const Player_Controller* s = sniper.get(); s && s->zoomed && fs::Shown(t->zoomUi)) t->ZoomingStop();
    }
    void LateUpdate() override {
        // A shot is published after the trigger's delay and taken by the next physics step: seen
        // here, after the routines, in the frame it was fired.
        TutorialScript* t = TutorialScript::instance.get();
        if (t && Player_Controller::shootNow && fs::Shown(t->tutorial)) t->ShootingStop();
    }

private:
    // The pad's state in the previous frame. It starts false, so the first frame cannot report the
    // end of a drag.
    bool wasDragging_ = false;
};

/// A panel: a veil that dims the frozen scene behind it and takes every touch (hidden).
fs::Object& Panel(fs::Scene& s, fs::Object& canvas, const std::string& name) { return Veil(s, canvas, name); }

/// Drops a panel in from above the screen whenever it is shown, on the unscaled clock (the intro
/// may run the game slowly): the objective arriving as the briefing leaves. A panel that only
/// came back with its canvas (after the bullet camera) stays where it is.
class DropIn : public fs::Behaviour {
public:
    float seconds = 0.45f;
    void OnEnable() override {
        if (!hiddenWithParent_) startedAt_ = -1;
        hiddenWithParent_ = false;
    }
    void OnDisable() override { hiddenWithParent_ = object().activeSelf(); }
    void LateUpdate() override {
        fs::UiRect* r = object().Get<fs::UiRect>();
        if (!r) return;
        if (startedAt_ < 0) {
            restY_ = restKnown_ ? restY_ : r->position.y;
            restKnown_ = true;
            startedAt_ = time().unscaledTime();
        }
        const float t = std::clamp(static_cast<float>(time().unscaledTime() - startedAt_) / seconds, 0.0f, 1.0f);
        const float ease = 1 - (1 - t) * (1 - t) * (1 - t);
        r->position.y = restY_ - (1 - ease) * (restY_ + r->size.y + 20);
    }

private:
    double startedAt_ = -1;
    float restY_ = 0;
    bool restKnown_ = false;
    bool hiddenWithParent_ = false;
};

// Puts a shadowed label on a node of its own. Callers that change the text later store the
// returned reference in a field; for fixed captions it is dropped and the object simply stays in
// the scene.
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
    // The row runs from left to right: a caption 200 wide, the icon from 205 to 241, and the
    // number from 248. The caption may be empty, as in the gold column, which shares its row's
    // caption with the cash column.
    TextNode(s, card, name + "Caption", caption, A::TopLeft, offset, {200, 34}, 22, Muted, fs::TextAlign::Left);
    fs::Object& i = Node(s, card, name + "Icon", A::TopLeft, offset + Vec2(205, -2), {36, 36});
    Picture(i, std::move(icon)).preserveAspect = true;
    // Only the number is returned, because the caption and the icon do not change. It reads 0
    // until something is written to it.
    return TextNode(s, card, name, "0", A::TopLeft, offset + Vec2(248, 0), {120, 34}, 24, White, fs::TextAlign::Left, true);
}

// --- the mission's sounds ---------------------------------------------------------------------------

void MissionSounds(fs::Scene& s, fs::Object& controllerObject, General& g) {
    const Sounds& snd = SharedSounds();
    auto source = [&](const std::string& name, fs::ClipRef clip, float volume, bool loop) -> fs::AudioSource& {
        fs::Object& o = s.Create(name, &controllerObject);
        return o.Add<fs::AudioSource>(fs::AudioSourceDef{.clip = std::move(clip), .loop = loop, .volume = volume});
    };
    g.endAudio = source("endAudio", nullptr, 0.9f, false);
    g.completedClip = snd.completed;
    g.failedClip = snd.failed;
    g.attackClip = snd.attack;
    g.damageClip = snd.playerHit;
    g.shootingSound = source("shootingSound", snd.gunfire, 0.55f, true);
    fs::Object& music = s.Create("Music", &controllerObject);
    g.Music = music;
    g.bgSoundCalm = music.Add<fs::AudioSource>(fs::AudioSourceDef{.clip = snd.calmMusic, .loop = true, .volume = 0.35f});
    fs::Object& chaosMusic = s.Create("alarmMusic", &music);
    g.bgSoundChaos =
        chaosMusic.Add<fs::AudioSource>(fs::AudioSourceDef{.clip = snd.alarmMusic, .loop = true, .volume = 0.4f});
    g.syrenSound = source("syrenSound", snd.siren, General::SirenVolume, true);
    g.zoomSound = source("zoomSound", nullptr, 0.6f, false);
    g.zoomIn = snd.zoomIn;
}

// --- the view: look pad, blood, cross-hair and scope, HUD ---------------------------------------------

/// [0] The look pad over the whole view ("touch": the bullet camera hides it).
fs::TouchPad& LookPad(fs::Scene& s, fs::Object& canvas, General& g) {
    fs::Object& look = BleedNode(s, canvas, "cam");
    look.SetTag("touch");
    auto& pad = look.Add<fs::TouchPad>("cam");
    pad.mouseLook = true;
    pad.gamepadLook = true;
    g.cameraMover = pad;
    return pad;
}

/// [1] The blood of a hit, under the scope so that a scoped player sees it on the glass.
void BloodOverlay(fs::Scene& s, fs::Object& canvas, General& g) {
    fs::Object& blood = BleedNode(s, canvas, "bloodUi");
    Picture(blood, SharedMissionSprites().blood).raycastTarget = false;
    blood.Hide();
    g.bloodUi = blood;
}

/// The unscoped cross-hair: four ticks round a red dot.
fs::Object& HipCrosshair(fs::Scene& s, fs::Object& crosshair) {
    const Sprites& sp = SharedSprites();
    fs::Object& noScope = Node(s, crosshair, "noScopePanel", A::Center, {0, 0}, {56, 56});
    const Color32 tick{255, 255, 255, 230};
    for (auto [pos, size] : {std::pair{Vec2(0, -18), Vec2(3, 14)}, std::pair{Vec2(0, 18), Vec2(3, 14)},
                             std::pair{Vec2(-18, 0), Vec2(14, 3)}, std::pair{Vec2(18, 0), Vec2(14, 3)}}) {
        fs::Object& t = Node(s, noScope, "tick", A::Center, pos, size);
        Picture(t, nullptr, tick).raycastTarget = false;
    }
    fs::Object& dot = Node(s, noScope, "dot", A::Center, {0, 0}, {5, 5});
    Picture(dot, sp.disc, {255, 80, 60, 255}).raycastTarget = false;
    return noScope;
}

/// The scope: the lens kept round by black bars either side, and the reticle the armory chose.
fs::Object& Scope(fs::Scene& s, fs::Object& crosshair) {
    const MissionSprites& big = SharedMissionSprites();
    fs::Object& scope = FillNode(s, crosshair, "scopePanel");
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
        // The mount of each scope; the reticle itself is the lens's picture, and nothing is
        // written over the view.
        fs::Object& mount = FillNode(s, scope, "scope" + std::to_string(k));
        mount.Hide();
        scopes.scopes.push_back(mount);
    }
    scope.Hide();
    return scope;
}

/// [2] The cross-hair and the scope (the bullet camera looks for the cross-hair as the first
/// child of this, the canvas's third child). They centre on the whole picture, where the view's
/// camera looks, whatever the safe area leaves out.
void CrosshairPanel(fs::Scene& s, fs::Object& canvas, General& g, Player_Controller* pc) {
    fs::Object& crosshair = BleedNode(s, canvas, "crosshairPanel");
    g.crosshairPanel = crosshair;
    fs::Object& noScope = HipCrosshair(s, crosshair);
    fs::Object& scope = Scope(s, crosshair);
    g.scopePanel = scope;
    if (pc) {
        pc->scopePanel = scope;
        pc->noScopePanel = noScope;
    }
}

/// [3] The HUD, over the scope: health, level and pause stay in sight through the lens.
void Hud(fs::Scene& s, fs::Object& canvas, General& g) {
    const Sprites& sp = SharedSprites();
    fs::Object& hud = FillNode(s, canvas, "hud");
    fs::Object& healthBack = Node(s, hud, "healthBar", A::TopLeft, {24, 20}, {300, 26});
    // The HUD's pictures let the pointer through to the look pad; only the pause button takes it.
    Picture(healthBack, sp.flat, {0, 0, 0, 140}).raycastTarget = false;
    // Fills are plain bars: a rounded picture would be squeezed, not cut, as it empties.
    fs::Object& healthFill = FillNode(s, healthBack, "heathFg", 4);
    fs::Image& health = Picture(healthFill, nullptr, {220, 60, 50, 255});
    health.raycastTarget = false;
    health.filled = true;
    g.heathFg = health;
    TextNode(s, healthBack, "healthLabel", "HEALTH", A::Left, {10, 0}, {120, 26}, 16, White, fs::TextAlign::Left, true);
    fs::Text& levelLabel = TextNode(s, hud, "current_Level", "", A::Top, {0, 12}, {360, 44}, 30, White,
                                    fs::TextAlign::Center, true);
    g.current_Level = levelLabel;
    fs::Button& pauseButton = MakeButton(s, hud, "pauseButton", "II", A::TopRight, {-20, 14}, {72, 72}, PanelDark);
    pauseButton.Bind(g, &General::PauseFunction, "PauseFunction");
    // A desktop's Escape presses it too.
    if (DesktopControls* desktop = g.object().Get<DesktopControls>()) desktop->pauseButton = pauseButton;
}

/// The two controls the tutorial listens to.
struct AimingControls {
    fs::Button* fire = nullptr;
    fs::Slider* zoom = nullptr;
};

/// [4] The aiming controls: the fire button and the scope toggle first (the shot locks them),
/// then the zoom slider with its gauge and read-out.
AimingControls AimingPanel(fs::Scene& s, fs::Object& canvas, General& g, Player_Controller* pc) {
    const Sprites& sp = SharedSprites();
    fs::Object& controls = FillNode(s, canvas, "PlayerControles");
    g.PlayerControles = controls;
    // Along the bottom-right corner, under the right thumb: FIRE in the corner, SCOPE beside it,
    // the zoom slider above FIRE with its gauge and read-out to its left.
    fs::Button& fire = MakeButton(s, controls, "fireButton", "FIRE", A::BottomRight, {-40, -40}, {160, 160}, Red);
    fire.Bind(g, &General::Shoot, "Shoot");
    fs::Button& scopeToggle = MakeButton(s, controls, "scopeButton", "SCOPE", A::BottomRight, {-232, -60}, {130, 72},
                                         PanelDark);
    if (pc) scopeToggle.Bind(*pc, &Player_Controller::ScopeInFunction, "ScopeInFunction");
    fs::Object& zoomNode = Node(s, controls, "zoomer", A::BottomRight, {-44, -232}, {60, 336});
    auto& zoom = zoomNode.Add<fs::Slider>();
    zoom.vertical = true;
    zoom.minValue = 30;  // fully out at the bottom
    zoom.maxValue = 5;   // 10 X at the top
    // Continuous: the read-out rounds, the gauge steps, and the scope keeps its state between 28 and 29.
    zoom.wholeNumbers = false;
    zoom.wheelStep = -1;
    zoom.SetValue(30);
    g.zoomer = zoom;
    fs::Object& gaugeBack = Node(s, controls, "zoomGauge", A::BottomRight, {-118, -232}, {14, 336});
    Picture(gaugeBack, sp.flat, {0, 0, 0, 120}).raycastTarget = false;
    fs::Object& gaugeFill = FillNode(s, gaugeBack, "zoomFiller", 2);
    fs::Image& gauge = Picture(gaugeFill, nullptr, Orange);
    gauge.raycastTarget = false;
    gauge.filled = true;
    gauge.fillMethod = fs::FillMethod::Vertical;
    gauge.SetFillAmount(0);
    fs::Text& zoomText = TextNode(s, controls, "zoomX", "0 X", A::BottomRight, {-140, -528}, {96, 40}, 28, White,
                                  fs::TextAlign::Right, true);
    g.zoomX = zoomText;
    if (pc) {
        pc->zoomSlide = zoom;
        pc->zoomFiller = gauge;
    }
    return {&fire, &zoom};
}

/// [5] The head-shot banner.
void HeadShotBanner(fs::Scene& s, fs::Object& canvas, General& g) {
    // Under the level and the objective, clear of the HUD's corners.
    fs::Object& headShot = Node(s, canvas, "headShot", A::Top, {0, 156}, {420, 70});
    Picture(headShot, SharedSprites().panel, {200, 40, 30, 230}).raycastTarget = false;
    Label(headShot, "HEAD SHOT!", 40, White, fs::TextAlign::Center, true).shadow = true;
    headShot.Hide();
    g.headShot = headShot;
}

// --- the intro's dialog box -------------------------------------------------------------------------

/// The dialog box: the briefing panel is its first child, the objective panel its second. It
/// slides between BoxShownY and BoxHiddenY (below the screen's bottom edge) along the bottom
/// left, clear of the aiming controls. Drawn under the panels, which cover it once the mission
/// ends.
fs::Object& DialogBox(fs::Scene& s, fs::Object& canvas, General& g) {
    const Sprites& sp = SharedSprites();
    constexpr float BoxShownY = -24, BoxHiddenY = 260, BoxWidth = 860, BoxHeight = 190;
    fs::Object& dialogBox = Node(s, canvas, "dialogBox", A::BottomLeft, {40, BoxShownY}, {BoxWidth, BoxHeight});
    g.dialogBox = dialogBox;
    // The intro types into the first text under each panel, so the texts come before their captions.
    fs::Object& briefing = FillNode(s, dialogBox, "briefingPanel");
    Picture(briefing, sp.flat, CardDark).sliceScale = 1.2f;
    fs::Text& briefingText = TextNode(s, briefing, "missionDetails", "", A::TopLeft, {28, 52}, {700, 126}, 26, White,
                                      fs::TextAlign::Left);
    briefingText.wrap = true;
    briefingText.verticalAlign = fs::VerticalAlign::Top;
    TextNode(s, briefing, "briefingTitle", "BRIEFING", A::TopLeft, {28, 16}, {300, 30}, 22, {1, 0.65f, 0, 1},
             fs::TextAlign::Left, true);
    briefing.Hide();
    // The objective is the box's second panel, yet it lands at the top of the screen under the
    // level: it drops in there as the box slides out, and stays as the mission's reminder.
    fs::Object& objective = Node(s, dialogBox, "objectivePanel", A::Top, {0, 66}, {760, 64});
    objective.Get<fs::UiRect>()->space = fs::UiSpace::SafeArea;
    Picture(objective, sp.flat, CardDark).raycastTarget = false;
    TextNode(s, objective, "mainObjective", "", A::Left, {150, 0}, {594, 40}, 24, White, fs::TextAlign::Left, true);
    TextNode(s, objective, "objectiveTitle", "OBJECTIVE", A::Left, {20, 0}, {130, 30}, 18, {1, 0.65f, 0, 1},
             fs::TextAlign::Left, true);
    objective.Add<DropIn>();
    objective.Hide();
    auto& slide = dialogBox.Add<fs::Animator>(content::DialogBoxSlides(
        [](fs::Object& box, float y) {
            if (auto* r = box.Get<fs::UiRect>()) r->position.y = y;
        },
        BoxHiddenY, BoxShownY));
    g.DiologBoxAnim = slide;
    return dialogBox;
}

// --- the panels -------------------------------------------------------------------------------------

void PausePanel(fs::Scene& s, fs::Object& canvas, General& g) {
    fs::Object& pauseUi = Panel(s, canvas, "pauseUi");
    g.pauseUi = pauseUi;
    fs::Object& card = Card(s, pauseUi, "pauseCard", A::Center, {0, 0}, {440, 476});
    TextNode(s, card, "pauseTitle", "PAUSED", A::Top, {0, 24}, {380, 50}, 38, White, fs::TextAlign::Center, true);
    // A finger's width from one button's middle to the next.
    constexpr float Top = 100, Pitch = 88;
    const Vec2 size{320, 68};
    Handler(s, card, g, &General::Resumefunction, "Resumefunction", "RESUME", A::Top, {0, Top}, size, Green);
    Handler(s, card, g, &General::RestartFunction, "RestartFunction", "RESTART", A::Top, {0, Top + Pitch}, size, Orange,
            "pauseRestartButton");
    Handler(s, card, g, &General::SettingsFunction, "SettingsFunction", "SETTINGS", A::Top, {0, Top + 2 * Pitch}, size,
            Blue);
    Handler(s, card, g, &General::MainMenuFunction, "MainMenuFunction", "MAIN MENU", A::Top, {0, Top + 3 * Pitch}, size,
            PanelDark, "pauseMainMenuButton");
}

void SettingsPanel(fs::Scene& s, fs::Object& canvas, General& g) {
    const Sprites& sp = SharedSprites();
    fs::Object& settingsUi = Panel(s, canvas, "settingsUi");
    g.settingsUi = settingsUi;
    fs::Object& card = Card(s, settingsUi, "settingsCard", A::Center, {0, 0}, {1000, 560});
    TextNode(s, card, "settingsTitle", "SETTINGS", A::Top, {0, 22}, {500, 50}, 36, White, fs::TextAlign::Center, true);
    // Two columns of rows, each a caption over its controls; a finger's width apart.
    constexpr float Left = 48, Right = 560, Rows[] = {100, 210, 320}, Under = 32, Tall = 60;
    auto caption = [&](const std::string& name, const std::string& text, float x, float y) {
        TextNode(s, card, name, text, A::TopLeft, {x + 2, y}, {300, 26}, 20, Muted, fs::TextAlign::Left, true);
    };
    auto mark = [&](fs::Button& b, const std::string& name) -> fs::Image& {
        return Picture(Node(s, b.object(), name, A::Bottom, {0, -5}, {56, 6}), sp.flat, Orange);
    };
    caption("volumeCaption", "VOLUME", Left, Rows[0]);
    auto& volume = Node(s, card, "volumeBar", A::TopLeft, {Left, Rows[0] + Under + 10}, {440, 40}).Add<fs::Slider>();
    g.volumeBar = volume;
    caption("sensitivityCaption", "LOOK SPEED", Left, Rows[1]);
    auto& sensitivity =
        Node(s, card, "sensitivitybar", A::TopLeft, {Left, Rows[1] + Under + 10}, {440, 40}).Add<fs::Slider>();
    sensitivity.minValue = 0.5f;
    sensitivity.maxValue = 10;
    g.sensitivitybar = sensitivity;

    caption("qualityCaption", "QUALITY", Left, Rows[2]);
    const char* qualities[] = {"LOW", "MEDIUM", "HIGH"};
    void (General::*qualityHandlers[])() = {&General::LowQuality, &General::MediumQuality, &General::HighQuality};
    const char* qualityNames[] = {"LowQuality", "MediumQuality", "HighQuality"};
    fs::Ref<fs::Image>* marks[] = {&g.qualityLevel1, &g.qualityLevel2, &g.qualityLevel3};
    for (int i = 0; i < 3; ++i) {
        fs::Button& b = Handler(s, card, g, qualityHandlers[i], qualityNames[i], qualities[i], A::TopLeft,
                                {Left + 152.0f * i, Rows[2] + Under}, {136, Tall}, PanelDark);
        *marks[i] = mark(b, "qualityLevel" + std::to_string(i + 1));
    }
    auto toggle = [&](const std::string& text, float y, void (General::*on)(), const char* onName,
                      void (General::*off)(), const char* offName, fs::Ref<fs::Image>& onMark,
                      fs::Ref<fs::Image>& offMark) {
        caption(text + "Caption", text, Right, y);
        fs::Button& bOn = Handler(s, card, g, on, onName, "ON", A::TopLeft, {Right, y + Under}, {190, Tall}, PanelDark);
        fs::Button& bOff =
            Handler(s, card, g, off, offName, "OFF", A::TopLeft, {Right + 206, y + Under}, {190, Tall}, PanelDark);
        onMark = mark(bOn, std::string(onName) + "Mark");
        offMark = mark(bOff, std::string(offName) + "Mark");
    };
    toggle("MUSIC", Rows[0], &General::MusicOn, "MusicOn", &General::MusicOf, "MusicOf", g.musicOn, g.musicOf);
    toggle("SOUND", Rows[1], &General::SoundOn, "SoundOn", &General::SoundOf, "SoundOf", g.soundOn, g.soundOf);
    Handler(s, card, g, &General::SettingsClose, "SettingsClose", "CLOSE", A::Bottom, {0, -28}, {260, 64}, Green);
}

void LoadingPanel(fs::Scene& s, fs::Object& canvas, General& g) {
    fs::Object& loadingUi = Panel(s, canvas, "loadingUi");
    g.loadingUi = loadingUi;
    fs::Object& spinner = Node(s, loadingUi, "loadingSpinner", A::Center, {0, -20}, {90, 90});
    Picture(spinner, SharedSprites().spinner, Orange);
    spinner.Add<RotateLoading>();
    TextNode(s, loadingUi, "loadingText", "LOADING...", A::Center, {0, 60}, {400, 40}, 28, White, fs::TextAlign::Center,
             true);
}

void CompletePanel(fs::Scene& s, fs::Object& canvas, General& g) {
    const Sprites& sp = SharedSprites();
    fs::Object& completePanel = Panel(s, canvas, "completePanel");
    g.completePanel = completePanel;
    fs::Object& card = Card(s, completePanel, "completeCard", A::Center, {0, 0}, {760, 520});
    TextNode(s, card, "completeTitle", "MISSION <color=orange>COMPLETE</color>", A::Top, {0, 22}, {700, 56}, 42, White,
             fs::TextAlign::Center, true);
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
    fs::Button& claim = Handler(s, offer, g, &General::DoubleReward, "DoubleReward", "DOUBLE", A::Right, {-16, 0},
                                {200, 60}, Green, "claimButton");
    g.claimButton = claim;
    Handler(s, card, g, &General::StartNextMission, "StartNextMission", "REPLAY", A::Bottom, {-240, -28}, {200, 64},
            Blue, "replayButton");
    Handler(s, card, g, &General::MainMenuFunction, "MainMenuFunction", "MENU", A::Bottom, {0, -28}, {200, 64},
            PanelDark, "completeMainMenuButton");
    Handler(s, card, g, &General::NextFunction, "NextFunction", "NEXT", A::Bottom, {240, -28}, {200, 64}, Orange,
            "nextButton");
}

void FailedPanel(fs::Scene& s, fs::Object& canvas, General& g) {
    const Sprites& sp = SharedSprites();
    fs::Object& failedUi = Panel(s, canvas, "failedUi");
    g.failedUi = failedUi;
    fs::Object& card = Card(s, failedUi, "failedCard", A::Center, {0, 0}, {720, 440});
    TextNode(s, card, "failedTitle", "MISSION <color=orange>FAILED</color>", A::Top, {0, 26}, {660, 56}, 42, White,
             fs::TextAlign::Center, true);
    g.failReason = TextNode(s, card, "failReason", "The Mission Was Lost", A::Top, {0, 100}, {640, 40}, 26,
                            {1, 0.82f, 0.75f, 1});
    fs::Object& skip = Node(s, card, "skipOffer", A::Top, {0, 170}, {600, 90});
    Picture(skip, sp.flat, {255, 255, 255, 20});
    TextNode(s, skip, "skipText", "WATCH A VIDEO TO SKIP THIS MISSION", A::Left, {20, 0}, {360, 60}, 20, Muted,
             fs::TextAlign::Left);
    Handler(s, skip, g, &General::SkipButton, "SkipButton", "SKIP", A::Right, {-16, 0}, {180, 60}, Green, "skipButton");
    Handler(s, card, g, &General::RestartFunction, "RestartButton", "RESTART", A::Bottom, {-130, -32}, {220, 64},
            Orange, "restartButton");
    Handler(s, card, g, &General::MainMenuFunction, "MainMenuFunction", "MENU", A::Bottom, {130, -32}, {220, 64},
            PanelDark, "failedMainMenuButton");
}

// --- the intro and the tutorial ------------------------------------------------------------------------

/// The cut-scene: its camera flights ("Level-1" to "Level-30"), the typing sound and the dialog's
/// skip button.
void Intro(fs::Scene& s, const MissionSceneParts& parts, General& g, fs::TouchPad& look, fs::Object& dialogBox) {
    fs::Object& cut = s.Create("CutScene");
    auto& intro = cut.Add<CutScene>();
    intro.General = g;
    intro.Player_Controller = parts.controller;
    intro.touchControls = look.object();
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
    typing.Add<fs::AudioSource>(
        fs::AudioSourceDef{.clip = SharedSounds().typing, .loop = true, .playOnAwake = true, .volume = 0.5f});
    typing.Hide();
    intro.TypingSound = typing;
    // On the briefing, after its texts; it goes with the briefing.
    fs::Button& skipIntro = MakeButton(s, *dialogBox.child(0), "skipDialogButton", "SKIP", A::TopRight, {-14, 14},
                                       {116, 52}, PanelDark);
    skipIntro.Bind(intro, &CutScene::SkipMissionDialog, "SkipMissionDialog");
}

/// The tutorial of mission 1: its four hints and what ends their steps. The hints lie under the
/// panels, clear of every control but the one each points at.
void Tutorial(fs::Scene& s, fs::Object& canvas, fs::Object& controllerObject, const AimingControls& controls,
              fs::TouchPad& pad, Player_Controller* pc) {
    const Sprites& sp = SharedSprites();
    fs::Object& tutorialRoot = FillNode(s, canvas, "tutorial");
    tutorialRoot.Add<fs::UiGroup>().blocksPointer = false;
    // The tutorial's behaviour sits on a shown object: one on the hidden overlay would never wake,
    // and the intro would find no tutorial to start.
    auto& tutorial = s.Create("TutorialScript").Add<TutorialScript>();
    tutorial.tutorial = tutorialRoot;
    // A hint with an arrow on its right end where it points at a control on its right.
    auto hint = [&](const std::string& name, const std::string& text, Vec2 where, Vec2 offset, float width,
                    bool arrow) -> fs::Object& {
        fs::Object& h = Node(s, tutorialRoot, name, where, offset, {width, 68});
        Picture(h, sp.panel, {16, 22, 31, 220}).raycastTarget = false;
        fs::Object& label = Node(s, h, name + "Text", A::Left, {arrow ? 18.0f : 0.0f, 0}, {width - (arrow ? 72 : 0), 68});
        Label(label, text, 26, White, arrow ? fs::TextAlign::Left : fs::TextAlign::Center, true).shadow = true;
        if (arrow) Picture(Node(s, h, name + "Arrow", A::Right, {-14, 0}, {44, 44}), sp.arrow, Orange).raycastTarget = false;
        h.Hide();
        return h;
    };
    tutorial.draggingUi = hint("draggingUi", "DRAG TO LOOK AROUND", A::Center, {0, 150}, 420, false);
    tutorial.draggingUi->Show();
    // Beside the zoom slider's middle, and left of FIRE: the hint reads towards its control.
    tutorial.zoomUi = hint("zoomUi", "SLIDE UP TO ZOOM IN", A::BottomRight, {-144, -366}, 400, true);
    tutorial.AimUi = hint("AimUi", "PUT THE CROSS ON THE TARGET", A::Center, {0, 150}, 480, false);
    tutorial.shootUi = hint("shootUi", "NOW SHOOT!", A::BottomRight, {-232, -152}, 300, true);
    tutorialRoot.Hide();
    controls.fire->AlsoOnClick([t = fs::Ref<TutorialScript>(tutorial)] {
        if (TutorialScript* ts = t.get()) ts->ShootingStop();
    });
    controls.zoom->onValueChanged = [t = fs::Ref<TutorialScript>(tutorial)](float) {
        if (TutorialScript* ts = t.get()) ts->ZoomingStop();
    };
    auto& hooks = controllerObject.Add<TutorialHooks>();
    hooks.pad = pad;
    hooks.sniper = pc;
}

}  // namespace

void StageMissionInterface(fs::Scene& s, const MissionSceneParts& parts) {
    fs::Object& controllerObject = s.Create("gameController");
    General& g = controllerObject.Add<General>();
    controllerObject.Add<DesktopControls>();
    g.levels = parts.levels;
    g.player = parts.controller;
    g.m25 = parts.m25;
    g.m29_1 = parts.m29_1;
    g.m29_2 = parts.m29_2;
    Player_Controller* pc = parts.controller.get();
    MissionSounds(s, controllerObject, g);

    fs::Object& canvas = MakeCanvas(s, "canvas");
    canvas.SetTag("canvas");
    g.thisCanvas = canvas.Get<fs::Canvas>();
    if (parts.camera) g.thisCanvas->camera = parts.camera;

    // The canvas's children, in drawing order; the bullet camera counts on the first three.
    fs::TouchPad& look = LookPad(s, canvas, g);
    BloodOverlay(s, canvas, g);
    CrosshairPanel(s, canvas, g, pc);
    Hud(s, canvas, g);
    const AimingControls controls = AimingPanel(s, canvas, g, pc);
    HeadShotBanner(s, canvas, g);
    fs::Object& dialogBox = DialogBox(s, canvas, g);
    // The hints over the HUD, and every panel over the hints.
    Tutorial(s, canvas, controllerObject, controls, look, pc);

    PausePanel(s, canvas, g);
    SettingsPanel(s, canvas, g);
    LoadingPanel(s, canvas, g);
    CompletePanel(s, canvas, g);
    FailedPanel(s, canvas, g);

    Intro(s, parts, g, look, dialogBox);
    canvas.Add<PanelCanvasCheck>();
}

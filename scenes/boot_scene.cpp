// Scene 0, the first thing the player sees: the town at dusk, the title, the boot bar, and the
// update prompt when this build is older than the newest one. It also makes the objects every
// later scene reaches (analytics, adverts), once its first frame is up. Everything here is drawn
// from the light pictures, so the first frame does not wait for the shared interface set.

#include <string>

#include "frontend/splash.h"
#include "frontend/version_check.h"
#include "scenes/frontend_scenes.h"
#include "scenes/frontend_ui.h"
#include "scenes/scene_registry.h"
#include "state/build_settings.h"
#include "state/frontend_state.h"

using namespace ui;
using frontend::TextAt;

namespace {

namespace A = fs::anchor;

/// The objects every scene reaches (analytics, adverts and the advert card) are made just after
/// the boot screen's first picture: the player sees it sooner, and nothing needs them before the
/// interstitial at eight seconds.
class ServiceObjectsAfterFirstFrame : public fs::Behaviour {
public:
    void Start() override { StartRoutine(Make()); }

private:
    fs::Routine Make() {
        co_await fs::NextFrame();
        BuildServiceObjects(scene());
    }
};

fs::Button& BootButton(fs::Scene& s, fs::Object& parent, const std::string& name, const std::string& text, Vec2 where,
                       Vec2 offset, Vec2 size, Color32 color) {
    fs::Object& o = Node(s, parent, name, where, offset, size);
    Picture(o, frontend::BootSprites().panel, color);
    auto& b = o.Add<fs::Button>();
    TextAt(s, o, name + "Label", text, A::Center, {0, 1}, size, std::min(size.y * 0.42f, 28.0f), White,
           fs::TextAlign::Center, true);
    return b;
}

void VersionPrompt(fs::Scene& s, fs::Object& canvas) {
    const frontend::LightSprites& sp = frontend::BootSprites();
    fs::Object& holder = s.Create("VersionCheck");
    auto& check = holder.Add<VersionCheck>();
    check.currentVersion = BuildSettings::currentVersion;
    check.newVersion = BuildSettings::newVersion;
    check.storeUrl = BuildSettings::storeUrl;

    fs::Object& panel = FillNode(s, canvas, "versionPanel");
    Picture(panel, nullptr, {0, 0, 0, 150});
    fs::Object& shadow = Node(s, panel, "versionShadow", A::Center, {0, 6}, {656, 356});
    Picture(shadow, sp.shadow).raycastTarget = false;
    fs::Object& card = Node(s, panel, "versionCard", A::Center, {0, 0}, {620, 320});
    Picture(card, sp.flat, PanelDark).sliceScale = 1.2f;
    TextAt(s, card, "versionTitle", "UPDATE <color=orange>AVAILABLE</color>", A::Top, {0, 28}, {560, 50}, 38, White,
           fs::TextAlign::Center, true);
    TextAt(s, card, "versionText",
           "A newer build of Farshot is out, with the latest missions and fixes. Update now, or carry on with this one.",
           A::Top, {0, 96}, {540, 90}, 22, Muted, fs::TextAlign::Center);
    BootButton(s, card, "continueButton", "CONTINUE", A::Bottom, {-140, -34}, {240, 64}, Blue)
        .Bind(check, &VersionCheck::ContimueButton, "ContimueButton");
    BootButton(s, card, "updateButton", "UPDATE", A::Bottom, {140, -34}, {240, 64}, Green)
        .Bind(check, &VersionCheck::UpdateButton, "UpdateButton");
    panel.Hide();
    check.versionPanel = panel;
}

}  // namespace

void BuildBootScene(fs::Scene& s) {
    s.Create("ServiceObjects").Add<ServiceObjectsAfterFirstFrame>();
    fs::Object& canvas = MakeCanvas(s, "canvas");
    frontend::Backdrop(s, canvas, 30);

    TextAt(s, canvas, "title", "FARSHOT", A::Center, {0, -150}, {1000, 130}, 110, White, fs::TextAlign::Center, true);
    TextAt(s, canvas, "tagline", "ONE TOWN  <color=orange>·</color>  THIRTY TARGETS  <color=orange>·</color>  ONE SHOT EACH",
           A::Center, {0, -62}, {1000, 40}, 24, Muted, fs::TextAlign::Center, true);
    TextAt(s, canvas, "buildVersion", "build " + std::to_string(BuildSettings::currentVersion), A::BottomRight,
           {-24, -16}, {200, 28}, 16, Muted, fs::TextAlign::Right);

    // Back from the armory, the player has seen the splash and its advert once this run already.
    const bool reduced = BuildSettings::quickBoot || SplashState::played;
    fs::Object& boot = s.Create(reduced ? "LoadingScript" : "Splash");
    if (reduced) {
        // The reduced boot screen: no bar, no advert, the menu after five seconds.
        boot.Add<LoadingScript>();
        TextAt(s, canvas, "loadingText", "LOADING...", A::Bottom, {0, -120}, {400, 40}, 26, White,
               fs::TextAlign::Center, true);
    } else {
        auto& splash = boot.Add<Splash>();
        TextAt(s, canvas, "loadingText", "LOADING", A::Bottom, {0, -140}, {400, 30}, 20, Muted, fs::TextAlign::Center,
               true);
        splash.bar = frontend::ProgressBar(s, canvas, "bar", A::Bottom, {0, -108}, {640, 20});
    }
    VersionPrompt(s, canvas);
}

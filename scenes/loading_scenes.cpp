// Scenes 2 and 4: light screens that show a bar while a heavy scene loads behind them. Scene 2
// names the mission about to be played; scene 4 is the way back from a mission to the menu.

#include <string>

#include "campaign/chapter1_catalogue.h"
#include "characters/scene_behaviours.h"
#include "frontend/loading.h"
#include "frontend/loading_between_scenes.h"
#include "platform/core/engine.h"
#include "platform/store/preference_store.h"
#include "scenes/frontend_scenes.h"
#include "scenes/frontend_ui.h"
#include "state/build_settings.h"
#include "state/keys.h"

using namespace ui;
using frontend::TextAt;

namespace {
namespace A = fs::anchor;
}  // namespace

/// The backdrop, a card low on the screen with a caption and a spinner; returns the card.
fs::Object& LoadingCard(fs::Scene& s, const std::string& caption) {
    const Sprites& sp = SharedSprites();
    fs::Object& canvas = MakeCanvas(s, "canvas");
    frontend::Backdrop(s, canvas, 80);
    fs::Object& card = Card(s, canvas, "loadingCard", A::Bottom, {0, -60}, {1000, 230});
    TextAt(s, card, "loadingCaption", caption, A::TopLeft, {32, 22}, {600, 30}, 20, Orange.ToColor(),
           fs::TextAlign::Left, true);
    fs::Object& spinner = Node(s, card, "loadingSpinner", A::TopRight, {-30, 22}, {44, 44});
    // It turns about its middle, not about the corner it is placed by.
    fs::UiRect& turn = *spinner.Get<fs::UiRect>();
    turn.pivot = {0.5f, 0.5f};
    turn.position += fs::Vec2(-22, 22);
    Picture(spinner, sp.spinner, Orange).raycastTarget = false;
    spinner.Add<RotateLoading>();
    return card;
}

void BuildLoadingScene(fs::Scene& s) {
    fs::Object& card = LoadingCard(s, "LOADING MISSION");
    // The mission about to start, from the catalogue (the loader itself only shows the bar).
    const int n = s.engine().services().prefs.Get(keys::currentmission);
    std::string title = "THE MISSION", objective;
    if (const Chapter1Mission* m = Chapter1Catalogue(n)) {
        title = "MISSION " + std::to_string(n) + "  <color=orange>·</color>  " + std::string(m->title);
        objective = std::string(m->objective);
    }
    TextAt(s, card, "loadingMission", title, A::TopLeft, {32, 60}, {936, 50}, 38, White, fs::TextAlign::Left, true);
    TextAt(s, card, "loadingObjective", objective, A::TopLeft, {32, 114}, {936, 36}, 24, Muted, fs::TextAlign::Left);
    fs::Object& holder = s.Create("Loading");
    auto& loading = holder.Add<Loading>();
    loading.loadingBar = frontend::ProgressBar(s, card, "loadingBar", A::Bottom, {0, -30}, {936, 20});
}

void BuildLoadingBetweenScenes(fs::Scene& s) {
    fs::Object& card = LoadingCard(s, "PLEASE WAIT");
    TextAt(s, card, "loadingTitle", "BACK TO <color=orange>BASE</color>", A::TopLeft, {32, 60}, {936, 50}, 38, White,
           fs::TextAlign::Left, true);
    TextAt(s, card, "loadingHint", "A head shot pays 100 cash and 10 gold more.", A::TopLeft, {32, 114}, {936, 36}, 22,
           Muted, fs::TextAlign::Left);
    fs::Object& holder = s.Create("LoadingBetweenScenesScript");
    auto& loader = holder.Add<LoadingBetweenScenesScript>();
    loader.loadingTimer = BuildSettings::loadingTimer;
    loader.loadingFillBar = frontend::ProgressBar(s, card, "loadingFillBar", A::Bottom, {0, -30}, {936, 20});
}

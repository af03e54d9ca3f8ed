#pragma once
// What brings a player back to the main menu every day: the daily bonus (`DailyBonus`), the
// wheel of fortune (`WheelOfFortune`, `SpinningRewardSystem`), the banners of the maker's other
// games (`VideoBannerHandler`) and the share button (`ShareGame`), with their buttons on the
// menu's main panel and their panels over the menu.

#include <functional>
#include <vector>

#include "platform/ui/widgets.h"

class MainMenu;

namespace fs {
class Object;
class Scene;
}  // namespace fs

/// The pictures of these panels (the wheel's face and pointer, the three banners), drawn once for
/// the whole run; quick to ask for again.
struct DailyPanelSprites {
    fs::SpriteRef wheel, pointer;
    fs::SpriteRef banners[3];  ///< promoted games one, two and three
};
const DailyPanelSprites& SharedDailyPanelSprites();

/// What the menu's back key closes first: each call closes one panel and answers true when one
/// was open.
struct DailyPanels {
    std::vector<std::function<bool()>> closeOnBack;
};

/// Builds the buttons on `menu`'s main panel and the panels over `canvas`; the menu's own
/// popups (the welcome gift and its reward) must already be built, so the bonus can wait for them.
DailyPanels BuildDailyPanels(fs::Scene& s, fs::Object& canvas, MainMenu& menu);

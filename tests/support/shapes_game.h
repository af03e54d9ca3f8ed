#pragma once
// The game as the runner makes it, headless, on a store of its own, for the tests that lay a
// screen out at the shapes players bring: a 16:9 window, a 20:9 phone, a 4:3 tablet, a phone held
// upright and a 21:9 monitor. Headless: the layout and the fonts' measures need no GL.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/app.h"
#include "tests/support/layout_check.h"
#include "tests/support/test_game.h"

namespace test {

inline constexpr fs::Vec2 Window{1280, 720}, Phone{2400, 1080}, Tablet{1024, 768}, Upright{800, 1280},
    Wide{2560, 1080};
inline constexpr fs::Vec2 Shapes[] = {Window, Phone, Tablet, Upright, Wide};

class ShapesGame {
public:
    /// Opens `scene` (the mission or region level given, if any) at the window's shape, offline
    /// unless told, with seed 3.
    explicit ShapesGame(int scene, std::optional<int> mission = std::nullopt, std::optional<LevelChoice> level = {},
                        bool offline = true);

    App& app() { return *app_; }
    fs::PreferenceStore& prefs() { return app_->prefs(); }

    /// Script lines, as a player's script would run them; fails the test on an error.
    void Run(const std::string& lines);
    /// Puts `text` in the named object's text, the longest a screen may have to show, say.
    void SetText(const std::string& name, std::string_view text);
    bool Shown(const std::string& name);
    /// Steps frames until the named object shows; fails the test if it never does.
    void Until(const std::string& name, int maxFrames = 4000);
    /// The screen as it stands, laid out at every shape (touch targets checked on the phone), then
    /// back at the window's.
    void ExpectWhole(const std::string& screen, LayoutRules rules = {});

private:
    TempDir dir_;
    std::unique_ptr<App> app_;
};

}  // namespace test

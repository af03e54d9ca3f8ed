#pragma once
// The game's own scenes on a headless engine with a fake clock and the widget kit's layout: the
// store can be written before the first scene opens, buttons are pressed by name as a player
// would (hidden or disabled ones refuse), and the front end's cross-scene fields and build
// settings start as at launch and are put back afterwards.

#include <functional>
#include <string>

#include "platform/ui/interface.h"
#include "tests/support/test_game.h"

namespace fs {
class Object;
class PreferenceStore;
class Text;
}  // namespace fs

namespace test {

class FrontEnd {
public:
    explicit FrontEnd(const std::function<void(fs::HostSettings&)>& adjust = {});
    ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    TestGame& game() { return game_; }
    fs::Engine& engine() { return game_.engine(); }
    fs::PreferenceStore& prefs() { return game_.prefs(); }
    fs::Interface& ui() { return ui_; }

    /// Opens one of the game's scenes before the next frame (the service objects are made first,
    /// as the boot scene would have).
    void Open(int scene);
    void Frames(int n = 1) { game_.Frames(n); }
    void Seconds(double s) { game_.Seconds(s); }
    /// Runs frames until `done` holds (at most `maxFrames`); true when it held.
    bool Until(const std::function<bool()>& done, int maxFrames = 4000);
    /// The number of the scene the player sees.
    int scene();

    /// The object of that name (a shown one first), or nullptr.
    fs::Object* Find(const std::string& name);
    bool Shown(const std::string& name);
    std::string Text(const std::string& name);
    /// True when the button (by object name or handler name) is shown and can be pressed.
    bool CanPress(const std::string& name);
    /// Clicks the button; a hidden or disabled one fails the test and clicks nothing.
    void Press(const std::string& name);

private:
    TestGame game_;
    fs::Interface ui_;
};

}  // namespace test

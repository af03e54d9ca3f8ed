#pragma once
// The real mission scene, headless, on one mission: opened through the same App the runner uses,
// stepped frame by frame, aimed and fired with the game's own controls, read back from the store.

#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "app/app.h"
#include "tests/support/test_game.h"

class CharacterGenericHandler;
class General;
class Player_Controller;

namespace fs {
class Object;
}

namespace test {

class MissionRun {
public:
    /// Opens scene 3 on `mission` with a fresh store; `setup` may write to the store first.
    explicit MissionRun(int mission, const std::function<void(fs::PreferenceStore&)>& setup = {});
    /// Opens scene 6 on a region's level the same way.
    explicit MissionRun(LevelChoice level, const std::function<void(fs::PreferenceStore&)>& setup = {});
    ~MissionRun();

    App& app() { return *app_; }
    fs::PreferenceStore& prefs() { return app_->prefs(); }
    General& general();
    Player_Controller& sniper();
    /// The K-th completion target (from 1) of the mission (or region level) being played.
    CharacterGenericHandler& target(int k);
    /// Game seconds since the start.
    double gameTime();

    /// Runs script lines in-process ("aim target 1 head", "press Shoot" ...); fails the test on an error.
    void Run(const std::string& lines);
    void Frames(int n) { app_->Step(n); }
    /// Runs frames until `done` holds or `maxFrames` ran; true when it held.
    bool Until(const std::function<bool()>& done, int maxFrames = 20000);
    /// Runs frames until `seconds` more of game time have passed.
    void GameSeconds(double seconds);
    /// Waits out the mission's intro until the aiming controls are shown.
    void SkipIntro();
    /// True when the object of that name is shown.
    bool Shown(const std::string& name);
    /// The text of the object of that name.
    std::string Text(const std::string& name);
    /// Presses the button whose object or handler has that name.
    void Press(const std::string& name) { Run("press " + name); }
    std::string output() const { return out_.str(); }

private:
    void Open(Options o, const std::function<void(fs::PreferenceStore&)>& setup);
    TempDir dir_;
    std::unique_ptr<App> app_;
    std::ostringstream out_;
};

}  // namespace test

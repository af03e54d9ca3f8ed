// The input script, driving a small scene in-process through the same App the runner uses.

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "app/app.h"
#include "app/script.h"
#include "app/script_view.h"
#include "platform/clock/clock.h"
#include "platform/core/scene_manager.h"
#include "platform/core/behaviour.h"
#include "platform/ui/widgets.h"
#include "tests/support/test_game.h"

namespace {

// The handlers and the key check only count, so a test can tell how often a script got through to
// the game.
class Panel : public fs::Behaviour {
public:
    void PlayFunction() { ++plays; }
    void Secret() { ++secrets; }
    void Update() override {
        if (input().GetKeyDown(fs::Key::Space)) ++spaces;
    }
    int plays = 0, secrets = 0, spaces = 0;
};

// Members are destroyed in reverse order, so the app goes before the folder it stores in. panel
// and slider point into the app's scene and are valid only while that scene is loaded.
struct Fixture {
    test::TempDir dir;
    Options options;
    std::unique_ptr<App> app;
    Panel* panel = nullptr;
    fs::Slider* slider = nullptr;
    std::ostringstream out;

    Fixture() {
        options.headless = true;
        options.dataDir = dir.path();
        app = std::make_unique<App>(options);
        // The builder captures this, so a Fixture must stay where it was made. claimButton calls
        // Secret but is bound under the name DoubleReward, so "press Secret" finds only
        // hiddenButton, and a press that got through to either button would show up in secrets.
        app->engine().scenes().Register({50, "Buttons", {[this](fs::Scene& s) {
                                              panel = &s.Create("controller").Add<Panel>();
                                              s.Create("playButton").Add<fs::Button>().Bind(*panel, &Panel::PlayFunction, "PlayFunction");
                                              fs::Object& hidden = s.Create("hiddenButton");
                                              hidden.Add<fs::Button>().Bind(*panel, &Panel::Secret, "Secret");
                                              hidden.Hide();
                                              auto& claim = s.Create("claimButton").Add<fs::Button>();
                                              claim.Bind(*panel, &Panel::Secret, "DoubleReward");
                                              claim.SetInteractable(false);
                                              s.Create("zoomX").Add<fs::Text>().SetText("10 X");
                                              slider = &s.Create("volumeBar").Add<fs::Slider>();
                                          }}});
        app->engine().scenes().LoadFirst(50);
    }
    // Each call makes a new Script, so only the app and the text in out carry over from one call
    // to the next. The name "test" is what errors put before the line number, as in "test:2: ".
    int Run(const std::string& text) {
        Script script(*app, out);
        return script.Run(text, "test");
    }
};

TEST(Script, PressesButtonsByNameOrHandler) {
    Fixture f;
    EXPECT_EQ(f.Run("press playButton\npress PlayFunction\n# a comment\n\n"), 0);
    EXPECT_EQ(f.panel->plays, 2);
}

TEST(Script, PressingAHiddenOrDisabledButtonFails) {
    struct Case {
        const char* line;
        const char* error;
    };
    const Case cases[] = {{"press hiddenButton", "the button is hidden"},
                          {"press Secret", "the button is hidden"},
                          {"press claimButton", "the button is disabled"},
                          {"press nothingHere", "no button is named so"},
                          {"jump 3", "unknown command jump"},
                          {"set-string name \"open", "not closed"}};
    for (const Case& c : cases) {
        // A new game for each row, so the console holds no message from an earlier one.
        Fixture f;
        // The leading frame puts the line under test second, which is what "test:2: " checks.
        EXPECT_EQ(f.Run(std::string("frames 1\n") + c.line + "\n"), 1) << c.line;
        EXPECT_TRUE(f.app->console().Contains("test:2: ")) << "the error names its line";
        EXPECT_TRUE(f.app->console().Contains(c.error)) << c.line;
        EXPECT_EQ(f.panel->secrets, 0);
    }
}

TEST(Script, PrintsWhatTheGameShows) {
    Fixture f;
    // The script itself reads set-string name "Ann \"A\"" and stores Ann "A". Printing adds outer
    // quotes without escaping the inner ones, which gives "Ann "A"". A key that is not set prints
    // as (not set) and does not fail the run.
    ASSERT_EQ(f.Run("set-int cash 500\nset-float volume 0.5\nset-string name \"Ann \\\"A\\\"\"\n"
                    "slider volumeBar 0.25\nprint pref cash\nprint pref volume\nprint pref name\nprint pref none\n"
                    "print text zoomX\nprint shown hiddenButton\nprint enabled claimButton\nprint enabled playButton\n"
                    "print scene\n"),
              0);
    EXPECT_EQ(f.out.str(),
              "pref cash = 500\npref volume = 0.5\npref name = \"Ann \"A\"\"\npref none = (not set)\n"
              "text zoomX = \"10 X\"\nshown hiddenButton = false\nenabled claimButton = false\n"
              "enabled playButton = true\nscene = 50 Buttons\n");
    EXPECT_FLOAT_EQ(f.slider->value(), 0.25f);
}

TEST(Script, WaitRunsUnscaledFramesAndKeysArriveInTheNextOne) {
    Fixture f;
    // With game time stopped, a wait counted in scaled time would never end.
    f.app->engine().time().SetTimeScale(0);
    const int64_t before = f.app->engine().time().frameCount();
    ASSERT_EQ(f.Run("wait 0.5\nkey Space\nframes 1\n"), 0);
    // Half a second is 20 frames at 40 a second, and "frames 1" makes 21: the key command runs no
    // frame of its own.
    EXPECT_EQ(f.app->engine().time().frameCount() - before, 21);
    EXPECT_EQ(f.panel->spaces, 1);
}

TEST(Script, UntilPlaysOnTillAnObjectShowsOrGoesAndFailsWhenItDoesNotInTime) {
    Fixture f;
    fs::Object* hidden = f.app->engine().scenes().FindByNameIncludingHidden("hiddenButton");
    ASSERT_NE(hidden, nullptr);
    // The button shows after one second, about 40 frames, well inside the script's limit of 2
    // seconds.
    f.panel->Invoke([hidden] { hidden->Show(); }, 1.0);
    const int64_t before = f.app->engine().time().frameCount();
    EXPECT_EQ(f.Run("until shown hiddenButton 2\n"), 0) << f.out.str();
    EXPECT_NEAR(static_cast<double>(f.app->engine().time().frameCount() - before), 40, 2);
    // playButton stays shown, so the half second runs out. The next two runs fail on a name no
    // object has and on the word visible, which until does not take.
    EXPECT_EQ(f.Run("until hidden playButton 0.5\n"), 1);
    EXPECT_EQ(f.Run("until shown nothingOfThatName\n"), 1);
    EXPECT_EQ(f.Run("until visible playButton\n"), 1);
}

// --clock sets the game's clock, which then runs with the frames (a script's walk through timers
// that run from stored times).
TEST(Script, TheSetClockRunsWithTheFrames) {
    test::TempDir dir;
    Options o;
    o.headless = true;
    o.dataDir = dir.path();
    o.clock = fs::DateTime{2026, 12, 22, 9, 0, 0, 0};
    App app(o);
    ASSERT_TRUE(app.ok());
    // 3600 frames of a fortieth of a second are 90 seconds, which takes 9:00:00 to 9:01:30.
    app.Step(40 * 90);
    EXPECT_EQ(fs::FormatDateTime(app.host().services().clock.Now()), "12/22/2026 9:01:30 AM");
    std::string error;
    EXPECT_FALSE(ParseOptions({"--clock", "22.12.2026 09:00"}, error).has_value());
    EXPECT_NE(error.find("--clock needs a local time"), std::string::npos) << error;
}

}  // namespace

TEST(Script, PrintsWhereAnObjectIsDrawnAndTapsItOnAnyShape) {
    test::TempDir dir;
    Options o;
    o.headless = true;
    o.offline = true;
    o.dataDir = dir.path();
    o.scene = 1;
    o.width = 2400;  // a long phone: 1600x720 of layout at 1.5 pixels each
    o.height = 1080;
    App app(o);
    ASSERT_TRUE(app.ok());
    std::ostringstream out;
    Script script(app, out);
    // The view commands are added to this one Script, so it serves the later runs as well.
    AddViewCommands(script, app);
    ASSERT_EQ(script.Run("wait 1\npress claimRewardFunction\nwait 1\npress rewardOkButton\npress PlayFunction\n"
                         "frames 1\nprint rect startMissionButton\n",
                         "test"),
              0)
        << out.str();
    int left = 0, top = 0, width = 0, height = 0;
    // All four numbers must be read, or the zeros above would be measured instead.
    ASSERT_EQ(std::sscanf(out.str().c_str(), "rect startMissionButton = %d %d %d %d", &left, &top, &width, &height), 4)
        << out.str();
    // At 1.5 pixels a unit the button is 320 by 66 units. The 40 units at the right edge are 60
    // pixels, so it spans 1860 to 2340.
    EXPECT_EQ(width, 480);
    EXPECT_EQ(height, 99);
    EXPECT_EQ(left + width, 2400 - 60) << "40 reference pixels in from the right edge";
    EXPECT_LE(top + height, 1080);
    // A tap on an object by name lands on it whatever the shape; a hidden one says so.
    out.str("");
    EXPECT_EQ(script.Run("tap listBackButton\nframes 1\nprint shown levelsPanel\n", "test"), 0) << out.str();
    EXPECT_EQ(out.str(), "shown levelsPanel = false\n");
    // The tap has closed the panel, so the button no longer shows and asking for its rectangle
    // fails the run.
    EXPECT_EQ(script.Run("print rect startMissionButton\n", "test"), 1);
}

// What a player does to a mission besides aiming, in the real scene, headless: the pause and the
// settings behind it.

#include <gtest/gtest.h>

#include <string>

#include "mission/general.h"
#include "platform/core/engine.h"
#include "tests/mission/mission_run.h"

namespace {

using test::MissionRun;

float TimeScale(MissionRun& run) { return run.app().engine().time().timeScale(); }

TEST(MissionInput, SettingsOpenedFromThePauseCloseBackToThePausedMission) {
    struct Case {
        const char* what;
        bool fromPause;
        const char* close;  // script lines
    };
    const Case cases[] = {
        {"from the pause, closed with CLOSE", true, "press SettingsClose"},
        {"from the pause, closed with Escape", true, "key Escape\nframes 1"},
        {"on their own, closed with CLOSE", false, "press SettingsClose"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MissionRun run(2);
        run.SkipIntro();
        if (c.fromPause) {
            run.Press("PauseFunction");
            run.Frames(10);
            ASSERT_EQ(TimeScale(run), 0);
            run.Press("SettingsFunction");
        } else {
            run.general().SettingsFunction();
        }
        run.Frames(2);
        ASSERT_TRUE(run.Shown("settingsUi"));
        run.Run(c.close);
        run.Frames(5);
        EXPECT_FALSE(run.Shown("settingsUi"));
        EXPECT_EQ(run.Shown("pauseUi"), c.fromPause);
        EXPECT_EQ(General::pause, c.fromPause);
        EXPECT_EQ(TimeScale(run), c.fromPause ? 0 : 1);
        const double before = run.gameTime();
        run.Frames(40);
        EXPECT_EQ(run.gameTime() > before, !c.fromPause) << "behind the pause panel the mission stands still";
        if (!c.fromPause) continue;
        run.Press("Resumefunction");
        run.Frames(2);
        EXPECT_EQ(TimeScale(run), 1);
        EXPECT_FALSE(run.Shown("pauseUi"));
    }
}

}  // namespace

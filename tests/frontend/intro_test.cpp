// The mission intro in the real mission scene: the slowed flight named after the mission, the
// briefing typed letter by letter with its sound, the skip, the objective, and the hand-over of
// the controls; and the tutorial's steps on a small screen of hint panels.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "campaign/chapter1_catalogue.h"
#include "campaign/region_selection.h"
#include "characters/tutorial_script.h"
#include "mission/cut_scene.h"
#include "mission/player_controller.h"
#include "platform/anim/animation.h"
#include "platform/core/engine.h"
#include "platform/render/components.h"
#include "platform/store/preference_store.h"
#include "platform/ui/widgets.h"
#include "state/keys.h"
#include "state/scenes.h"
#include "tests/frontend/front_end.h"

namespace {

using test::FrontEnd;

// Builds the real mission scene for one mission and reads back what the player would see. The text
// helpers use what they find without a check, so the scene must hold missionDetails and
// mainObjective, each with a Text.
struct Intro {
    FrontEnd f;
    /// `before` runs after the launch's fields are set and before the scene is built.
    explicit Intro(int mission, const std::function<void()>& before = {}) {
        f.prefs().Set(keys::currentmission, mission);
        if (before) before();
        f.Open(scenes::Mission);
    }
    // Game time, which slow motion stretches: at scale 0.1 a frame of 0.025 s moves it by only
    // 0.0025 s. Real durations are taken from unscaledTime instead.
    double t() { return f.engine().time().time(); }
    float scale() { return f.engine().time().timeScale(); }
    std::string briefing() { return f.Find("missionDetails")->Get<fs::Text>()->text(); }
    std::string objective() { return f.Find("mainObjective")->Get<fs::Text>()->text(); }
    CutScene& cut() { return *f.engine().scenes().FindObjectOfType<CutScene>(); }
};

TEST(Intro, TheBriefingIsTypedInSlowMotionWithItsSound) {
    Intro in(1);
    const std::string text(Chapter1Catalogue(1)->description);
    // Each moment is recorded once, with -1 for not seen yet, so an event that never comes fails
    // its range check after the loop. The cap of 800 frames is 20 s of real time.
    double firstLetter = -1, lastLetter = -1, objectiveAt = -1, slowFrom = -1, slowUntil = -1;
    double realFirst = -1, realLast = -1;
    size_t typed = 0;
    for (int frame = 0; frame < 800 && objectiveAt < 0; ++frame) {
        in.f.Frames(1);
        const double t = in.t();
        const size_t now = in.briefing().size();
        if (in.scale() < 0.5f && slowFrom < 0) slowFrom = t;
        // Full speed counts as the end only after a slow frame was seen; otherwise the ordinary
        // speed before 0.3 s would be taken for it.
        if (in.scale() > 0.5f && slowFrom >= 0 && slowUntil < 0) slowUntil = t;
        if (now > 0 && firstLetter < 0) {
            firstLetter = t;
            realFirst = in.f.engine().time().unscaledTime();
        }
        if (now > typed) {
            EXPECT_EQ(in.briefing(), text.substr(0, now)) << "letters in order, none twice";
        }
        // The frame that completes the text is left out, so the sound may be on or off in it.
        if (now < text.size()) {
            EXPECT_EQ(in.f.Shown("TypingSound"), now > 0) << "the typing sound plays while letters come";
        }
        if (now == text.size() && lastLetter < 0) {
            lastLetter = t;
            realLast = in.f.engine().time().unscaledTime();
        }
        // The margin leaves the sound about two slowed frames to stop after the last letter.
        if (lastLetter >= 0 && t > lastLetter + 0.005) {
            EXPECT_FALSE(in.f.Shown("TypingSound"));
        }
        if (in.f.Shown("objectivePanel") && objectiveAt < 0) objectiveAt = t;
        typed = now;
    }
    // A wait ends at the first frame after it is over, so each letter takes its 0.006 s of game
    // time and at most one frame more (at 40 frames a second, 0.0025 s of game time at 0.1).
    const double step = 0.0025;
    // Timing starts at the first letter, so a text of 101 letters has 100 waits: between 0.6 s and
    // 0.85 s of game time.
    const double letters = static_cast<double>(text.size() - 1);
    EXPECT_NEAR(slowFrom, 0.3, 0.03) << "slow motion from 0.3 s after the scene starts";
    EXPECT_NEAR(firstLetter, 0.4, step * 2) << "after the box has slid in";
    EXPECT_GE(lastLetter - firstLetter, 0.006 * letters - 1e-6);
    EXPECT_LE(lastLetter - firstLetter, (0.006 + step) * letters);
    const double realPerLetter = (realLast - realFirst) / letters;
    EXPECT_GE(realPerLetter, 0.06 - 1e-6) << "ten times as long in real time";
    EXPECT_LE(realPerLetter, 0.06 + 0.025);
    // The change is noticed only on a frame, and a full-speed frame is 0.025 s long, hence the
    // wider tolerance.
    EXPECT_NEAR(slowUntil, lastLetter + 0.01, 0.03) << "full speed again once the typing is done";
    EXPECT_NEAR(objectiveAt, lastLetter + 0.01 + 0.8, 0.05);
    EXPECT_EQ(in.objective(), Chapter1Catalogue(1)->objective);
    EXPECT_EQ(in.cut().cutSceneFlight->currentState(), "Level-1");
}

TEST(Intro, ASkipShowsTheWholeBriefingAtOnceAndTheObjectiveFollows) {
    for (double skipAt : {0.1, 0.45}) {  // before the typing begins, and in the middle of it
        Intro in(2);
        SCOPED_TRACE("skipped at " + std::to_string(skipAt));
        const std::string text(Chapter1Catalogue(2)->description);
        ASSERT_TRUE(in.f.Until([&] { return in.t() >= skipAt; }));
        // Typing starts at about 0.4 s, so this proves that the second case really interrupts it.
        if (skipAt > 0.4) {
            ASSERT_GT(in.briefing().size(), 0u);
        }
        in.f.Press("SkipMissionDialog");
        EXPECT_EQ(in.briefing(), text);
        const double skipped = in.t();
        // The check sits inside the condition so that it runs on each frame up to the objective,
        // not just at the end.
        ASSERT_TRUE(in.f.Until([&] {
            EXPECT_EQ(in.briefing(), text) << "no letter is added again, and nothing clears it";
            return in.f.Shown("objectivePanel");
        }));
        // In mid-typing one letter's wait is still running, which gives 0.816 s. Before the
        // typing, the rest of the 0.4 s lead-in comes first: skipped at 0.1 s, that is 0.3 + 0.81
        // = 1.11 s.
        const double wait = skipAt > 0.4 ? 0.006 + 0.01 + 0.8 : (0.4 - skipped) + 0.01 + 0.8;
        EXPECT_NEAR(in.t() - skipped, wait, 0.05);
        EXPECT_EQ(in.objective(), Chapter1Catalogue(2)->objective);
    }
}

TEST(Intro, TheBriefingIsWhatTheMissionListShowedLast) {
    // Mission 1 is played while the shared fields hold mission 5's texts, so the two sources can
    // be told apart. The fields must be written in this callback, because constructing the
    // FrontEnd sets them to their launch state.
    Intro in(1, [] {
        RegionSelection::shownDetails = std::string(Chapter1Catalogue(5)->description);
        RegionSelection::shownObjective = std::string(Chapter1Catalogue(5)->objective);
    });
    in.f.Press("SkipMissionDialog");
    EXPECT_EQ(in.briefing(), Chapter1Catalogue(5)->description);
    ASSERT_TRUE(in.f.Until([&] { return in.f.Shown("objectivePanel"); }));
    EXPECT_EQ(in.objective(), Chapter1Catalogue(5)->objective);
}

TEST(Intro, TheFlightEndsByHandingOverTheControlsAndStartsTheTutorialInMissionOne) {
    // Mission 1 is the one with a tutorial; mission 12 shows the same hand-over without it.
    for (int mission : {1, 12}) {
        Intro in(mission);
        SCOPED_TRACE("mission " + std::to_string(mission));
        in.f.Frames(1);
        EXPECT_EQ(in.cut().cutSceneFlight->currentState(), "Level-" + std::to_string(mission));
        Player_Controller* sniper = in.f.engine().scenes().FindObjectOfType<Player_Controller>();
        ASSERT_NE(sniper, nullptr);
        EXPECT_FALSE(sniper->Camera->object().activeInHierarchy()) << "the flight's camera shows";
        EXPECT_FALSE(in.f.Shown("PlayerControles"));
        EXPECT_FALSE(in.f.Shown("cam"));
        // The controls appearing mark the end of the flight; the cameras and the tutorial are
        // checked on that same frame.
        ASSERT_TRUE(in.f.Until([&] { return in.f.Shown("PlayerControles"); }));
        EXPECT_TRUE(sniper->Camera->object().activeInHierarchy());
        EXPECT_FALSE(in.f.Shown("cutSceneCamera"));
        EXPECT_TRUE(in.f.Shown("cam"));
        EXPECT_EQ(in.f.Shown("tutorial"), mission == 1);
        EXPECT_EQ(in.f.Shown("draggingUi"), mission == 1);
    }
}

// --- the tutorial --------------------------------------------------------------------------------------

struct Tutorial {
    // The tutorial script on a hand-built scene with bare objects for its panels. The script
    // belongs to that scene, so the pointer is good only while the scene is open.
    FrontEnd f;
    TutorialScript* script = nullptr;
    explicit Tutorial(int mission) {
        f.prefs().Set(keys::currentmission, mission);
        f.game().Open(72, [this](fs::Scene& s) {
            fs::Object& root = s.Create("tutorial");
            // The script sits on an object of its own, outside the root, so hiding the panels does
            // not hide it too.
            script = &s.Create("TutorialScript").Add<TutorialScript>();
            script->tutorial = root;
            script->draggingUi = s.Create("draggingUi", &root);
            script->zoomUi = s.Create("zoomUi", &root);
            script->AimUi = s.Create("AimUi", &root);
            script->shootUi = s.Create("shootUi", &root);
            // The drag hint is left on, so showing the root alone is enough to give "xx...", the
            // first step.
            for (auto* hint : {&script->zoomUi, &script->AimUi, &script->shootUi}) (*hint)->Hide();
            root.Hide();
        });
        f.Frames(1);
    }
    /// Which of tutorial, drag, zoom, aim and shoot show: "x" shown, "." hidden.
    std::string shown() {
        std::string s;
        for (const char* name : {"tutorial", "draggingUi", "zoomUi", "AimUi", "shootUi"}) s += f.Shown(name) ? "x" : ".";
        return s;
    }
};

TEST(Tutorial, LookZoomAimShoot) {
    Tutorial t(1);
    ASSERT_EQ(TutorialScript::instance.get(), t.script);
    t.script->Start_();
    EXPECT_EQ(t.shown(), "xx...");
    EXPECT_EQ(TutorialScript::aimed, 0);
    t.script->ZoomingStop();  // not while the zoom hint is hidden
    // Half a second is longer than the zoom step's delay, so a step wrongly begun would show by
    // now.
    t.f.Seconds(0.5);
    EXPECT_EQ(t.shown(), "xx...");

    t.script->DraggingStop();
    EXPECT_EQ(t.shown(), "x.x..");
    TutorialScript::aimed = 3;  // aiming at a target during the zoom hint does not skip the zoom step
    t.f.Frames(1);
    t.script->ZoomingStop();
    // With the next 0.1 s this brackets the delay: the aim hint comes later than 0.2 s and by 0.3
    // s after the zoom stops.
    t.f.Seconds(0.2);
    EXPECT_EQ(t.shown(), "x.x..");
    t.f.Seconds(0.1);
    EXPECT_EQ(t.shown(), "x..x.");
    EXPECT_EQ(TutorialScript::aimed, 1) << "the aim step waits for the aim to be reported again";
    // Twice the time the aim step needs once a target is reported, so time alone does not finish
    // it.
    t.f.Seconds(2);
    EXPECT_EQ(t.shown(), "x..x.");

    TutorialScript::aimed = 3;
    // The shoot hint is due about 1 s after the aim is reported: not yet at 0.95 s, but there at
    // 1.05 s.
    t.f.Seconds(0.95);
    EXPECT_EQ(t.shown(), "x..x.");
    t.f.Seconds(0.1);
    EXPECT_EQ(t.shown(), "x...x");
    t.script->ShootingStop();
    EXPECT_EQ(t.shown(), ".....");
}

TEST(Tutorial, TheShotEndsItFromAnyStepAndOutsideMissionOneNothingHappens) {
    {
        Tutorial t(1);
        t.script->Start_();
        t.script->ShootingStop();
        EXPECT_FALSE(t.f.Shown("tutorial"));
    }
    Tutorial t(2);
    // Even with every hint up, the steps belong to mission 1 alone.
    for (const char* name : {"tutorial", "zoomUi", "AimUi", "shootUi"}) t.f.Find(name)->Show();
    // The root must be up as well, or the hints under it would not count as shown.
    const std::string before = t.shown();
    ASSERT_EQ(before, "xxxxx");
    t.script->DraggingStop();
    t.script->ZoomingStop();
    t.f.Seconds(0.5);
    TutorialScript::aimed = 3;
    // Longer than the 1 s aim delay, so a step started here would have changed the panels.
    t.f.Seconds(1.5);
    t.script->ShootingStop();
    EXPECT_EQ(t.shown(), before);
}

}  // namespace

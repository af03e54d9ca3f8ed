// Mission 1's hints in the real scene, played with a desktop's and a gamepad's inputs rather than
// the touch controls: each hint ends when its step is done by any of them, a step done early is
// not asked for again, only one hint shows at a time, and the hints lie under the pause panel.

#include <gtest/gtest.h>

#include <string>

#include "mission/player_controller.h"
#include "platform/input/input.h"
#include "platform/ui/interface.h"
#include "tests/mission/mission_run.h"

namespace {

/// Which of the tutorial, the drag, zoom, aim and shoot hints show: "x" shown, "." hidden.
std::string Hints(test::MissionRun& m) {
    std::string s;
    for (const char* name : {"tutorial", "draggingUi", "zoomUi", "AimUi", "shootUi"}) s += m.Shown(name) ? "x" : ".";
    return s;
}

/// Looks around with the right mouse button held for a few frames, then lets go.
void MouseLook(test::MissionRun& m) {
    for (int i = 0; i < 4; ++i) {
        m.app().NextFrameInput([](fs::Input& in) {
            in.SetRightButton(true);
            in.MouseMove({700, 360}, {12, 0});
        });
        m.Frames(1);
    }
    m.app().NextFrameInput([](fs::Input& in) { in.SetRightButton(false); });
    m.Frames(2);
}

void Wheel(test::MissionRun& m, float notches) {
    m.app().NextFrameInput([notches](fs::Input& in) {
        in.MouseMove({900, 360}, {0, 0});
        in.AddWheel(notches);
    });
    m.Frames(1);
}

struct TutorialHints : ::testing::Test {
    test::MissionRun m{1};
    void SetUp() override {
        m.SkipIntro();
        ASSERT_TRUE(m.Until([&] { return m.Shown("tutorial"); })) << "the tutorial never started";
        ASSERT_EQ(Hints(m), "xx...");
    }
};

TEST_F(TutorialHints, TheMouseAndTheWheelWalkTheStepsOneHintAtATime) {
    MouseLook(m);
    EXPECT_EQ(Hints(m), "x.x..") << "a look around with the mouse ends the drag step";
    Wheel(m, 8);
    m.GameSeconds(0.4);
    EXPECT_EQ(Hints(m), "x..x.") << "the wheel's zoom ends the zoom step";
    MouseLook(m);
    EXPECT_EQ(Hints(m), "x..x.") << "looking around again does not bring the zoom hint back";
}

TEST_F(TutorialHints, AZoomMadeBeforeItsHintIsNotAskedForAgain) {
    Wheel(m, 8);
    m.GameSeconds(0.5);
    ASSERT_TRUE(m.sniper().zoomed);
    EXPECT_EQ(Hints(m), "xx...") << "the drag step still comes first";
    MouseLook(m);
    m.GameSeconds(0.4);
    EXPECT_EQ(Hints(m), "x..x.") << "the scope is already up: the zoom hint goes again at once";
}

TEST(TutorialShot, AShotByAKeyOrAClickOnTheViewEndsIt) {
    struct Way {
        const char* name;
        void (*fire)(test::MissionRun&);
    };
    const Way ways[] = {
        {"the A key", [](test::MissionRun& r) { r.app().NextFrameInput([](fs::Input& in) { in.TapKey(fs::Key::A); }); }},
        {"a click on the view", [](test::MissionRun& r) {
             r.app().NextFrameInput([](fs::Input& in) {
                 in.FingerDown(fs::Input::MouseFinger, {640, 300});
                 in.FingerUp(fs::Input::MouseFinger, {640, 300});
             });
         }},
    };
    for (const Way& w : ways) {
        test::MissionRun run(1);
        run.SkipIntro();
        ASSERT_TRUE(run.Until([&] { return run.Shown("tutorial"); }));
        w.fire(run);
        run.Frames(1);
        run.GameSeconds(Player_Controller::TriggerDelay + 0.1);
        EXPECT_EQ(Hints(run), ".....") << w.name;
    }
}

TEST_F(TutorialHints, TheHintsLieUnderThePausePanel) {
    m.Press("PauseFunction");
    m.Frames(1);
    const auto& placed = m.app().ui().placed();
    auto at = [&](const std::string& name) {
        for (size_t k = 0; k < placed.size(); ++k)
            if (placed[k].object->name() == name) return static_cast<int>(k);
        return -1;
    };
    ASSERT_GE(at("draggingUi"), 0);
    EXPECT_LT(at("draggingUi"), at("pauseUi"));
    EXPECT_LT(at("draggingUi"), at("pauseMainMenuButton"));
}

}  // namespace

// Timed routines: waits in game time, ordering, ending with the object, runaways.

#include <gtest/gtest.h>

#include <vector>

#include "platform/console/console.h"
#include "platform/core/behaviour.h"
#include "tests/support/test_game.h"

namespace {

// Its routines note the game time at each step in marks, so a test can tell from the number of
// entries how far they got.
class Host : public fs::Behaviour {
public:
    std::vector<double> marks;  // game time of each step

    // The first mark is made inside StartRoutine, the second after one wait and the third after
    // two.
    fs::Routine Steps(double wait) {
        marks.push_back(time().time());
        co_await fs::Wait(wait);
        marks.push_back(time().time());
        co_await fs::Wait(wait);
        marks.push_back(time().time());
    }
    fs::Routine Forever() {
        for (;;) {
            co_await fs::Wait(0.1);
            marks.push_back(time().time());
        }
    }
    fs::Routine UntilFlag() {
        co_await fs::WaitUntil([this] { return flag; });
        marks.push_back(time().time());
    }
    // StartRoutine runs a routine up to its first wait, so each copy starts the next before
    // reaching its own and the nesting deepens until the engine ends it.
    fs::Routine Runaway() {
        // Starts a copy of itself before its first wait, endlessly.
        StartRoutine(Runaway());
        co_await fs::NextFrame();
    }
    bool flag = false;
};

struct Fixture {
    test::TestGame game;
    Host* host = nullptr;
    // The builder has run by the time Open returns, so host is set for the test.
    Fixture() {
        game.Open(1, [this](fs::Scene& s) { host = &s.Create("host").Add<Host>(); });
    }
};

TEST(Routine, RunsAtOnceThenWaitsInGameTime) {
    Fixture f;
    f.host->StartRoutine(f.host->Steps(0.2));
    ASSERT_EQ(f.host->marks.size(), 1u);  // the part before the first wait ran inside StartRoutine
    f.game.Frames(7);                     // 175 ms
    EXPECT_EQ(f.host->marks.size(), 1u);
    f.game.Frames(1);  // 200 ms
    ASSERT_EQ(f.host->marks.size(), 2u);
    // The mark lands on the frame that completes the wait, at 8 × 25 ms from a start at 0.
    EXPECT_NEAR(f.host->marks[1], 0.2, 1e-9);
}

TEST(Routine, ScaleZeroHaltsAndHalfScaleDoublesRealTime) {
    Fixture f;
    f.game.engine().time().SetTimeScale(0);
    f.host->StartRoutine(f.host->Steps(1));
    // Ten seconds of frames without game time: the first mark was made at the start, and the wait
    // of 1 s makes no headway.
    f.game.Frames(400);
    EXPECT_EQ(f.host->marks.size(), 1u);
    f.game.engine().time().SetTimeScale(0.5f);
    f.game.Frames(79);  // 1.975 s real = 0.9875 s game
    EXPECT_EQ(f.host->marks.size(), 1u);
    f.game.Frames(1);  // 2 s real = 1 s game
    EXPECT_EQ(f.host->marks.size(), 2u);
}

TEST(Routine, EndsWhenItsObjectIsHiddenAndNeverComesBack) {
    Fixture f;
    fs::RoutineId id = f.host->StartRoutine(f.host->Forever());
    f.game.Frames(8);
    const size_t before = f.host->marks.size();
    EXPECT_GT(before, 0u);
    f.host->object().Hide();
    // Checked before any frame runs: hiding ends the routine at once, not at the next update.
    EXPECT_FALSE(f.host->IsRoutineRunning(id));
    f.game.Frames(20);
    f.host->object().Show();
    f.game.Frames(20);
    EXPECT_EQ(f.host->marks.size(), before);
}

TEST(Routine, DisablingTheBehaviourKeepsItsRoutines) {
    Fixture f;
    f.host->StartRoutine(f.host->Forever());
    f.host->SetEnabled(false);
    f.game.Frames(8);
    // Eight frames are 200 ms, so two waits of 0.1 s have passed although the behaviour is
    // disabled.
    EXPECT_EQ(f.host->marks.size(), 2u);
}

TEST(Routine, StopOneAndStopAll) {
    Fixture f;
    fs::RoutineId a = f.host->StartRoutine(f.host->Forever());
    fs::RoutineId b = f.host->StartRoutine(f.host->Forever());
    f.host->StopRoutine(a);
    // StopRoutine also clears the caller's id to 0, so a stale id is not left behind.
    EXPECT_EQ(a, 0u);
    EXPECT_TRUE(f.host->IsRoutineRunning(b));
    f.game.Frames(4);  // 100 ms: one step of the survivor
    // Both routines write to the same list, so a single entry shows that just one of them was
    // still running.
    EXPECT_EQ(f.host->marks.size(), 1u);
    f.host->StopAllRoutines();
    f.game.Frames(8);
    EXPECT_EQ(f.host->marks.size(), 1u);
}

TEST(Routine, WaitUntilIsTestedOncePerFrame) {
    Fixture f;
    f.host->StartRoutine(f.host->UntilFlag());
    f.game.Frames(5);
    EXPECT_TRUE(f.host->marks.empty());
    // Nothing is signalled by setting the flag; the routine sees it when its condition is tested
    // in the next frame.
    f.host->flag = true;
    f.game.Frames(1);
    EXPECT_EQ(f.host->marks.size(), 1u);
}

TEST(Routine, InvokeCallsLaterUnlessTheObjectIsHidden) {
    Fixture f;
    int calls = 0;
    f.host->Invoke([&] { ++calls; }, 0.1);
    f.game.Frames(4);
    EXPECT_EQ(calls, 1);
    f.host->Invoke([&] { ++calls; }, 0.1);
    // Hidden while the second call is still pending. Ten frames are 250 ms, well past its 0.1 s,
    // so the call was dropped and not just late.
    f.host->object().Hide();
    f.game.Frames(10);
    EXPECT_EQ(calls, 1);
}

TEST(Routine, ARunawayIsLoggedAndStopped) {
    Fixture f;
    f.host->StartRoutine(f.host->Runaway());
    EXPECT_TRUE(f.game.console().Contains("Host on host"));
    f.game.Frames(3);  // the game goes on
    // The chain of copies must have been cut off, which leaves a bounded number of routines on the
    // host.
    EXPECT_LT(f.game.scene().routines().CountFor(*f.host), 400);
}

}  // namespace

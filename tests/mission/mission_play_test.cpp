// Missions played in the real scene, headless: aimed and fired with the game's controls, their
// timelines read in game time, their outcome read from the panels, the store and the event log.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/script_physics.h"
#include "characters/character_generic_handler.h"
#include "mission/action_bullet.h"
#include "mission/general.h"
#include "mission/player_controller.h"
#include "mission/raycasting.h"
#include "platform/analytics/analytics.h"
#include "platform/core/engine.h"
#include "platform/store/preference_store.h"
#include "platform/ui/widgets.h"
#include "state/keys.h"
#include "tests/mission/mission_run.h"

namespace {

using test::MissionRun;

bool Logged(MissionRun& run, const std::string& event) {
    // The name is searched for with its quotes, so "CompleteLevel1" is not found inside
    // "CompleteLevel10".
    for (const std::string& line : run.app().host().appAnalytics().log().SentLines())
        if (line.find("\"" + event + "\"") != std::string::npos) return true;
    return false;
}

/// Points the rifle down at the vantage roof: a shot that meets scenery.
void AimAtTheRoof(MissionRun& run) {
    Player_Controller& p = run.sniper();
    // Changes the pitch and clears the roll; the heading stays as the mission set it.
    p.object().SetRotation(fs::Euler(70, p.object().eulerAngles().y, 0));
}

/// Presses fire and returns the game time of the press.
double Fire(MissionRun& run) {
    // Read before the press, since pressing may itself take frames. The times expected for sounds
    // and alarms are measured from here.
    const double at = run.gameTime();
    run.Press("Shoot");
    return at;
}

/// Fires at a moving target as a player would: keeps the cross-hair on it through the trigger's delay.
void FireTracking(MissionRun& run, int target, const std::string& part) {
    const std::string aim = "aim target " + std::to_string(target) + " " + part;
    run.Run(aim + "\nframes 1");
    Fire(run);
    // shootNow is false both before the trigger's delay has run out and after the shot is
    // resolved. Remembering that it was once true tells the two apart: false, then true, then
    // false again means the shot is done. If the live state is never seen, the loop simply ends
    // after its twenty rounds.
    bool pending = false;
    for (int i = 0; i < 20; ++i) {
        pending = pending || Player_Controller::shootNow;
        if (pending && !Player_Controller::shootNow) return;  // resolved: the bullet camera may have taken over
        // Aims again before each frame, because the target keeps walking until the shot is
        // resolved.
        run.Run(aim + "\nframes 1");
    }
}

// After a shot both the rifle and its button are locked for a while. A press before both are free
// would fire nothing, so the button must be active and interactable as well as the rifle ready.
void WaitUntilReady(MissionRun& run) {
    ASSERT_TRUE(run.Until([&] {
        const fs::Object* fire = FindNamed(run.app().engine(), "fireButton");
        const fs::Button* b = fire ? fire->Get<fs::Button>() : nullptr;
        return run.sniper().ready && b && b->isActiveAndEnabled() && b->interactable();
    }));
}

TEST(MissionPlay, MissionOneHeadShotIsFlownPaidAndUnlocksMissionTwo) {
    // Starts from a purse that is not empty, which shows that the pay is added to it and does not
    // replace it: 1000 + 350 = 1350 in cash and 20 + 110 = 130 in gold.
    MissionRun run(1, [](fs::PreferenceStore& p) {
        p.Set(keys::cash, 1000);
        p.Set(keys::gold, 20);
    });
    run.SkipIntro();
    FireTracking(run, 1, "head");
    CharacterGenericHandler& terrorist = run.target(1);
    float slowest = 1, fastest = 0;
    ASSERT_TRUE(run.Until([&] {
        const float s = run.app().engine().time().timeScale();
        slowest = std::min(slowest, s);
        // Before the shot the scale is 1, which would hide the flight's top speed, so the maximum
        // counts only after the near stop. With scales of 1, 0.001 and 0.5 in turn, fastest goes
        // 0, 0.001, 0.5.
        if (slowest < 0.01f) fastest = std::max(fastest, s);  // from the frozen start of the flight on
        return terrorist.dead;
    }));
    // The bullet camera flew: the flight starts almost frozen and speeds up to half speed.
    EXPECT_LE(slowest, 0.001f);
    EXPECT_FLOAT_EQ(fastest, 0.5f);
    const double hit = run.gameTime();
    ASSERT_TRUE(run.Until([&] { return run.Shown("completePanel"); }));
    // Measured from the hit in game time, so the slow motion after the hit does not stretch the
    // figure.
    EXPECT_NEAR(run.gameTime() - hit, 5.5, 0.15);
    // The controller's own object carries no sound source, so its end-of-mission sting plays.
    EXPECT_TRUE(run.app().audio().FindPlay("completion_sting", hit + 1, 0.1));
    // The mission's 250 plus 100 for the head shot; without the bonus the panel would show 250.
    EXPECT_EQ(run.Text("combinedCash"), "350");
    EXPECT_EQ(run.Text("combinedGold"), "110");
    EXPECT_EQ(run.prefs().Get(keys::cash), 1350);
    EXPECT_EQ(run.prefs().Get(keys::gold), 130);
    EXPECT_EQ(run.prefs().Get(keys::xp), 15);
    EXPECT_EQ(run.prefs().Get(keys::mission(2)), 1);
    EXPECT_EQ(run.prefs().Get(keys::nextmission), 2);
    EXPECT_TRUE(Logged(run, "CompleteLevel1"));
    EXPECT_FALSE(run.Shown("failedUi"));
}

// Checks the hand-back from both sides, because a timer that ran in real time or was polled too
// coarsely would miss the window of one slowed frame.
TEST(MissionPlay, TheBulletCameraHandsTheViewBackTwoSecondsOfGameTimeAfterTheHitToTheFrame) {
    MissionRun run(1);
    run.SkipIntro();
    FireTracking(run, 1, "body");
    ASSERT_TRUE(run.Until([] { return Action_Bullet::trueHit; }, 400)) << "the bullet never hit";
    const double hit = run.gameTime();
    // While the bullet flies, both the player's view and the look pad are put away; the end of the
    // test checks that both return.
    EXPECT_FALSE(run.Shown("MainCamera"));
    EXPECT_FALSE(run.Shown("cam"));
    ASSERT_TRUE(run.Until([&] { return run.Shown("MainCamera"); }, 2000));
    // At half speed a frame is 12.5 ms of game time: the view is back on the first frame that
    // reaches 2 s after the hit, not a frame earlier and not a second later.
    const double frame = Action_Bullet::HalfSpeed * run.app().frameNs() * 1e-9;
    // The 1e-9 takes up rounding in the summed game time, which may fall a hair short of 2.
    EXPECT_GE(run.gameTime() - hit, 2.0 - 1e-9);
    EXPECT_LT(run.gameTime() - hit, 2.0 + frame + 1e-9);
    EXPECT_TRUE(run.Shown("cam")) << "the look pad comes back with the view";
}

TEST(MissionPlay, AShotIsHeardAfterTheTriggerReloadsAndRaisesTheAlarmTwoSecondsLater) {
    MissionRun run(2);
    run.SkipIntro();
    AimAtTheRoof(run);
    run.Frames(2);
    const double pressed = Fire(run);
    // The alarm comes about 2.2 s after the press: the trigger's delay, then two seconds. Looking
    // at 2.1 s and again at 2.3 s brackets it.
    run.GameSeconds(2.1);
    EXPECT_FALSE(Player_Controller::chaosNow) << "a shot into the roof is cleared at once";
    run.GameSeconds(0.2);
    EXPECT_TRUE(Player_Controller::chaosNow);
    const fs::Audio& audio = run.app().audio();
    EXPECT_TRUE(audio.FindPlay("rifle_shot", pressed + Player_Controller::TriggerDelay));
    // The shot must not be heard within 0.1 s of the press, which shows that the sound belongs to
    // the end of the trigger's delay and not to the button.
    EXPECT_FALSE(audio.FindPlay("rifle_shot", pressed, 0.1));
    EXPECT_TRUE(audio.FindPlay("rifle_reload", pressed + 1.2));
}

// A shot that meets nothing behaves unlike one into scenery: the alarm does not wait its two
// seconds, and the shot is not cleared but stays live until the cross-hair meets something.
TEST(MissionPlay, AShotIntoTheSkyRaisesTheAlarmAtOnceAndHitsWhatTheCrossHairCrossesNext) {
    MissionRun run(3);
    run.SkipIntro();
    run.Run("aim sky\nframes 1");
    Fire(run);
    run.GameSeconds(0.25);
    EXPECT_TRUE(Player_Controller::chaosNow);
    EXPECT_TRUE(Player_Controller::shootNow) << "the shot stays live while it meets nothing";
    // No second press: bringing the cross-hair onto the target is enough, since the earlier shot
    // is still live.
    run.Run("aim target 2 body\nframes 1");
    run.Frames(2);
    EXPECT_TRUE(run.target(2).dead);
    EXPECT_EQ(Raycasting::numberOfTargets, 2);
}

TEST(MissionPlay, ThreeTargetsTheFirstTwoDieAtOnceTheLastFliesTheBulletCamera) {
    MissionRun run(3);
    run.SkipIntro();
    // Counts the bullets instead of asking whether there is one, so that the last kill can be
    // shown to fly exactly one camera.
    const auto bullets = [&] {
        std::vector<Action_Bullet*> found;
        run.app().engine().scenes().active().FindAllOfType(found);
        return found.size();
    };
    struct Shot {
        int target;
        const char* part;
        bool headShot;
    };
    // Holds the first two kills alone; the third ends the mission and takes another path, through
    // the bullet camera.
    const Shot shots[] = {{1, "body", false}, {2, "head", true}};
    for (const Shot& s : shots) {
        FireTracking(run, s.target, s.part);
        ASSERT_TRUE(run.Until([&] { return run.target(s.target).dead; }, 40)) << "target " << s.target;
        // Checked after each kill: the body shot leaves the bonus off, the head shot turns it on.
        // The last kill, a body shot, does not take it away again, as the pay at the end shows.
        EXPECT_EQ(General::Instence->bonus, s.headShot) << "target " << s.target;
        EXPECT_EQ(bullets(), 0u);
        // The next press would be lost while the rifle is still reloading.
        WaitUntilReady(run);
    }
    EXPECT_EQ(Raycasting::numberOfTargets, 1);
    FireTracking(run, 3, "body");
    ASSERT_TRUE(run.Until([&] { return bullets() == 1; }, 40));
    ASSERT_TRUE(run.Until([&] { return run.target(3).dead; }));
    ASSERT_TRUE(run.Until([&] { return run.Shown("completePanel"); }));
    EXPECT_EQ(Raycasting::numberOfTargets, 0);
    EXPECT_EQ(run.Text("combinedCash"), "350") << "the head shot of the second kill pays the bonus";
}

TEST(MissionPlay, MissionTwoWaitedOutFails) {
    MissionRun run(2);
    run.SkipIntro();
    // Up to 6000 frames, 150 s at normal speed, because nothing but the mission's own course ends
    // it here.
    ASSERT_TRUE(run.Until([&] { return run.Shown("failedUi"); }, 6000));
    EXPECT_TRUE(General::fail);
    EXPECT_TRUE(Logged(run, "FAilLevel2"));
    EXPECT_EQ(run.prefs().Get(keys::mission(3)), 0);
}

/// Health over game time once the alarm is up: the moments it fell and by how much.
struct Hits {
    // Parallel lists: by[i] is the health lost at the game time at[i], so both have one entry for
    // each fall.
    std::vector<double> at;
    std::vector<float> by;
};

Hits WatchHealth(MissionRun& run, double seconds) {
    Hits h;
    float last = run.general().health;
    const double end = run.gameTime() + seconds;
    // Uses Until as a loop over frames and ignores its result. Each frame compares the health with
    // that of the frame before: 100 followed by 85 is noted as a hit of 15. The watch ends when
    // its time is up or the failure panel shows, whichever comes first.
    run.Until([&] {
        const float now = run.general().health;
        if (now < last) {
            h.at.push_back(run.gameTime());
            h.by.push_back(last - now);
        }
        last = now;
        return run.gameTime() >= end || run.Shown("failedUi");
    }, 100000);
    return h;
}

// Starting from a health of 100, hits of 15 need seven to bring it to zero or below (six leave
// 10), and hits of 52 need two (one leaves 48).
TEST(MissionPlay, EnemyFireHitsEveryFourSecondsAfterSixAndShootsThePlayerDown) {
    struct Case {
        int mission;
        float damage;
        int hitsToDie;
    };
    for (const Case c : {Case{3, 15, 7}, Case{14, 52, 2}}) {
        SCOPED_TRACE("mission " + std::to_string(c.mission));
        MissionRun run(c.mission);
        run.SkipIntro();
        AimAtTheRoof(run);
        run.Frames(1);
        const double pressed = Fire(run);
        ASSERT_TRUE(run.Until([] { return Player_Controller::chaosNow; }));
        // Taken on the first frame that shows the alarm, since the enemy's timing runs from the
        // alarm and not from the shot.
        const double alarm = run.gameTime();
        EXPECT_NEAR(alarm - pressed, 2.2, 0.05);
        // Forty seconds are enough for the longer case: its seventh hit falls at 6 + 4 × 6 = 30 s,
        // and the panel follows half a second later.
        const Hits hits = WatchHealth(run, 40);
        ASSERT_EQ(hits.at.size(), static_cast<size_t>(c.hitsToDie));
        for (size_t i = 0; i < hits.at.size(); ++i) {
            EXPECT_NEAR(hits.at[i] - alarm, 6.0 + 4.0 * static_cast<double>(i), 0.1) << "hit " << i + 1;
            // This holds for the last hit too, so health is not stopped at zero: seven hits of 15
            // take 100 down to -5.
            EXPECT_FLOAT_EQ(hits.by[i], c.damage);
        }
        ASSERT_TRUE(run.Shown("failedUi"));
        // The watch stopped on the frame that showed the panel, so the clock still reads that
        // moment.
        EXPECT_NEAR(run.gameTime() - hits.at.back(), 0.5, 0.05);
    }
}

TEST(MissionPlay, KillingTheGunnersEndsTheEnemyFire) {
    using Handlers = std::vector<CharacterGenericHandler*>;
    // The picker is a function because the handlers belong to a scene that does not exist until
    // the row's mission is running.
    struct Row {
        int mission;
        Handlers (*pick)(General&);
        bool fireEnds;
    };
    // Mission 29 appears twice: with one of its two gunners dead the fire must go on, and it must
    // end once both are.
    const Row rows[] = {
        {25, [](General& g) { return Handlers{g.m25.get()}; }, true},
        {29, [](General& g) { return Handlers{g.m29_1.get()}; }, false},
        {29, [](General& g) { return Handlers{g.m29_1.get(), g.m29_2.get()}; }, true},
    };
    for (const Row& r : rows) {
        MissionRun run(r.mission);
        run.SkipIntro();
        // Raises the alarm without a shot, so the fire can start while nobody has been hit.
        Player_Controller::chaosNow = true;
        run.Frames(1);
        const Handlers dying = r.pick(run.general());
        SCOPED_TRACE("mission " + std::to_string(r.mission) + ", " + std::to_string(dying.size()) + " killed");
        for (CharacterGenericHandler* c : dying) {
            ASSERT_NE(c, nullptr);
            c->dead = true;
        }
        // Twelve seconds would hold the hits due at 6 s and 10 s, so an empty list means that the
        // fire has really ended.
        const Hits hits = WatchHealth(run, 12);
        EXPECT_EQ(hits.at.empty(), r.fireEnds);
        // Rules out a won mission as the reason for the silence.
        EXPECT_FALSE(General::complete);
    }
}

TEST(MissionPlay, ScopeOpensAfterItsDelayAndTheSliderKeepsItBetween28And29) {
    MissionRun run(1);
    run.SkipIntro();
    run.Run("slider zoomer 20");
    // Looks at 0.25 s and again at 0.35 s, which brackets the delay before the scope opens.
    run.GameSeconds(0.25);
    EXPECT_FALSE(run.Shown("scopePanel"));
    run.GameSeconds(0.1);
    EXPECT_TRUE(run.Shown("scopePanel"));
    EXPECT_EQ(run.Text("zoomX"), "4 X");
    // The two visits to 28.5 expect opposite answers, since the outcome there depends on where the
    // slider came from. This gap keeps the scope from flickering when the slider rests near the
    // limit.
    struct Step {
        float slider;
        bool scoped;
    };
    // 28.5 keeps whatever the scope was doing; 29 closes it at once, 28 opens it again.
    for (const Step s : {Step{28.5f, true}, Step{29, false}, Step{28.5f, false}, Step{28, true}}) {
        run.Run("slider zoomer " + std::to_string(s.slider));
        // Longer than the opening delay, so a scope that stays shut is not merely late.
        run.GameSeconds(0.4);
        EXPECT_EQ(run.Shown("scopePanel"), s.scoped) << s.slider;
    }
}

// The click, the tap on the locked button and the two presses of Escape share one run, so the
// count at the end shows that just the first of them fired.
TEST(MissionPlay, OnADesktopAClickOnTheViewFiresAndEscapePausesAndResumes) {
    MissionRun run(2);
    run.SkipIntro();
    AimAtTheRoof(run);
    const double clicked = run.gameTime();
    run.Run("click 420 360\nframes 1");
    run.GameSeconds(0.4);
    EXPECT_TRUE(run.app().audio().FindPlay("rifle_shot", clicked + Player_Controller::TriggerDelay, 0.05));
    run.Run("tap fireButton\nframes 1");  // on the fire button itself, locked by the shot: nothing more
    run.GameSeconds(0.4);
    run.Run("key Escape\nframes 3");
    EXPECT_TRUE(run.Shown("pauseUi"));
    EXPECT_TRUE(General::pause);
    run.Run("key Escape\nframes 3");
    EXPECT_FALSE(run.Shown("pauseUi"));
    EXPECT_FALSE(General::pause);
    int shots = 0;
    for (const fs::PlayRecord& p : run.app().audio().played()) shots += p.clip == "rifle_shot";
    EXPECT_EQ(shots, 1);
}

TEST(MissionPlay, ThroughTheScopeAClickOnTheViewStillFires) {
    // The lens, the cross-hair and the HUD's bars are pictures over the view: they must not take
    // the pointer from the look pad under them.
    struct Case {
        const char* where;
        const char* click;
    };
    for (const Case c : {Case{"the cross-hair", "click 640 360"}, Case{"the health bar", "click 170 33"},
                         Case{"the lens's black side", "click 120 600"}}) {
        SCOPED_TRACE(c.where);
        MissionRun run(2);
        run.SkipIntro();
        AimAtTheRoof(run);
        run.Run("slider zoomer 10");
        run.GameSeconds(0.5);
        ASSERT_TRUE(run.Shown("scopePanel"));
        // The shot is timed from the click, so nothing that happened while the scope opened can
        // pass for it.
        const double clicked = run.gameTime();
        run.Run(std::string(c.click) + "\nframes 1");
        run.GameSeconds(0.4);
        EXPECT_TRUE(run.app().audio().FindPlay("rifle_shot", clicked + Player_Controller::TriggerDelay, 0.05));
    }
}

// --- the outcome and its pay ----------------------------------------------------------------------

TEST(MissionPlay, RewardAndUnlockByMissionNumber) {
    // One run serves all the rows, because the pay and unlock methods are called directly and what
    // they read and write is reset for each row.
    MissionRun run(1);
    struct Case {
        int mission;
        int unlocked;  // the mission entry written, 0 for none
        int next;      // "nextmission" afterwards (0 = not written)
        int cash;
    };
    // Mission 30 still writes an entry for 31 but sends the player back to mission 1. The numbers
    // 0 and 31 lie outside the list, so they unlock nothing and pay nothing.
    const Case cases[] = {{1, 2, 2, 250}, {29, 30, 30, 250}, {30, 31, 1, 250}, {0, 0, 0, 0}, {31, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("mission " + std::to_string(c.mission));
        fs::PreferenceStore& p = run.prefs();
        // Set to 0 first, so that a 0 afterwards proves that nothing was written.
        p.Set(keys::nextmission, 0);
        for (int m = 1; m <= 31; ++m) p.Set(keys::mission(m), 0);
        p.Set(keys::currentmission, c.mission);
        General& g = run.general();
        g.bonus = false;
        // Cleared for each row; otherwise the pay of earlier rows could be carried into the
        // expected 250.
        g.completionCash = g.totalCash = 0;
        g.CompletionPrefs();
        g.LevelCompletionRewards();
        // Checks all 31 entries, so an unlock written to the wrong mission shows up as well as one
        // that was not written.
        for (int m = 1; m <= 31; ++m) EXPECT_EQ(p.Get(keys::mission(m)), m == c.unlocked ? 1 : 0) << m;
        EXPECT_EQ(p.Get(keys::nextmission), c.next);
        EXPECT_EQ(g.totalCash, c.cash);
    }
}

TEST(MissionPlay, AMissionBothWonAndLostIsLostAndNotPaid) {
    MissionRun run(2);
    run.SkipIntro();
    // Both flags are set between two frames, so the mission sees them together and has to choose.
    General::complete = true;
    General::fail = true;
    ASSERT_TRUE(run.Until([&] { return run.Shown("failedUi"); }, 2000));
    // Gives a late completion time to show itself before its absence is checked.
    run.Frames(100);
    EXPECT_FALSE(run.Shown("completePanel"));
    EXPECT_EQ(run.prefs().Get(keys::cash), 0);
    EXPECT_EQ(run.prefs().Get(keys::mission(3)), 0);
    EXPECT_FALSE(Logged(run, "CompleteLevel2"));
}

TEST(MissionPlay, TheDoubleRewardAdvertPaysTheMissionsCashOnce) {
    MissionRun run(1);
    run.SkipIntro();
    General::complete = true;
    ASSERT_TRUE(run.Until([&] { return run.Shown("completePanel"); }, 2000));
    const int paid = run.prefs().Get(keys::cash);
    // The win was set by flag, with no head shot, so this is the plain 250 without the bonus.
    EXPECT_EQ(paid, 250);
    run.Press("DoubleReward");
    ASSERT_TRUE(run.Until([&] { return run.Shown("advertCard"); }, 200)) << "the rewarded advert never showed";
    // A search that may match at position 0 alone, so the text has to begin with these words
    // whatever number follows.
    EXPECT_EQ(run.Text("advertCountdown").rfind("Reward in ", 0), 0u) << run.Text("advertCountdown");
    EXPECT_EQ(run.prefs().Get(keys::cash), paid) << "nothing is paid before the advert's countdown ends";
    ASSERT_TRUE(run.Until([&] { return run.prefs().Get(keys::cash) != paid; }, 4000)) << "the advert never paid";
    EXPECT_EQ(run.prefs().Get(keys::cash), 500);
    // Two hundred more frames would reveal a second payment; the total must stay at 250 + 250 =
    // 500.
    run.Frames(200);
    EXPECT_EQ(run.prefs().Get(keys::cash), 500);
    EXPECT_FALSE(run.Shown("advertCard"));
    EXPECT_TRUE(Logged(run, "DoubleReward1"));
}

// A skip moves the player on exactly as a win would, opening mission 3 and pointing to it as the
// next one, but the purse stays empty.
TEST(MissionPlay, TheSkipAdvertUnlocksTheNextMissionWithoutPay) {
    MissionRun run(2);
    run.SkipIntro();
    General::fail = true;
    ASSERT_TRUE(run.Until([&] { return run.Shown("failedUi"); }, 2000));
    run.Press("SkipButton");
    ASSERT_TRUE(run.Until([&] { return run.prefs().Get(keys::mission(3)) == 1; }, 4000)) << "the skip never unlocked";
    EXPECT_EQ(run.prefs().Get(keys::nextmission), 3);
    EXPECT_EQ(run.prefs().Get(keys::cash), 0);
    EXPECT_TRUE(General::nextBool) << "the menu opens on the mission list";
}

}  // namespace

// The first-person rifle and the state machines for the intro: markers, clips that end, flights.

#include <gtest/gtest.h>

#include "content/cutscene.h"
#include "content/rifle.h"
#include "platform/anim/animation.h"
#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "tests/support/test_game.h"

namespace {

using fs::Vec3;

TEST(SniperRifle, CarriesItsMarkersAndClips) {
    test::TestGame game;
    fs::Object* rifle = nullptr;
    game.Open(1, [&](fs::Scene& s) { rifle = &content::BuildSniperRifle(s, {.model = 6}); });
    game.Frames(1);
    // The tag is searched for in the whole scene, so the parent check below confirms that the
    // marker found belongs to this rifle.
    const fs::Object* eye = game.scene().FindWithTag("scopepoint");
    ASSERT_NE(eye, nullptr);
    EXPECT_TRUE(eye->IsChildOf(*rifle));
    // The eye sits behind the scope, above the bore; the muzzle far ahead of it.
    const fs::Object& muzzle = *rifle->FindChild(content::rifle::Muzzle);
    EXPECT_GT(eye->localPosition().y, 0.05f);
    EXPECT_LT(eye->localPosition().z, 0);
    EXPECT_GT(muzzle.localPosition().z, 0.9f);

    fs::Animation& anim = *rifle->Get<fs::Animation>();
    EXPECT_TRUE(anim.IsPlaying("idle"));
    struct Case {
        const char* clip;
        float length;
    };
    // Each clip is checked at its midpoint and 0.1 s past its end: "shoot" still plays at 0.225 s
    // and has stopped by 0.55 s, "reload" at 0.6 s and 1.3 s.
    for (const Case c : {Case{"shoot", 0.45f}, Case{"reload", 1.2f}}) {
        ASSERT_TRUE(anim.Play(c.clip));
        game.Seconds(c.length * 0.5f);
        EXPECT_TRUE(anim.IsPlaying(c.clip)) << c.clip;
        EXPECT_NE(rifle->FindChild(content::rifle::Gun)->localPosition(), Vec3(0)) << c.clip << " moves the gun";
        game.Seconds(c.length * 0.5f + 0.1f);
        EXPECT_FALSE(anim.isPlaying()) << c.clip << " plays once";  // the sniper controller then plays "idle"
        // The gun is back at its rest position, so the next clip can start without a jump.
        EXPECT_NEAR(glm::length(rifle->FindChild(content::rifle::Gun)->localPosition()), 0, 1e-4f) << c.clip;
    }
    // Working the bolt pulls it back.
    anim.Play("reload");
    // Just past the middle of the 1.2 s clip, while the bolt is still drawn back.
    game.Seconds(0.65);
    EXPECT_LT(rifle->FindChild(content::rifle::Bolt)->localPosition().z, -0.1f);
}

// Receives the animator's event. It counts the calls, so an event fired twice would show.
class CutScene : public fs::Behaviour {
public:
    void CutSceneEnded() { ++ended; }
    int ended = 0;
};

TEST(Intro, TheFlightOfTheMissionEndsInCutSceneEnded) {
    test::TestGame game;
    fs::Animator* flight = nullptr;
    CutScene* cut = nullptr;
    game.Open(1, [&](fs::Scene& s) {
        fs::Object& o = s.Create("CutScene");
        cut = &o.Add<CutScene>();
        std::vector<std::vector<content::FlightKey>> flights;
        // Flight m becomes state "Level-m", counted from 1. Each has two keys, at 0 s and 3 s,
        // holding a camera position and the point it looks at.
        for (int m = 1; m <= 30; ++m)
            flights.push_back({{0, {0, 60, -100}, {0, 0, 0}}, {3, {m * 5.0f, 30, -40}, {m * 5.0f, 0, 0}}});
        flight = &o.Add<fs::Animator>(content::CutSceneFlights(flights));
        flight->BindEvent("CutSceneEnded", *cut, &CutScene::CutSceneEnded);
    });
    EXPECT_TRUE(flight->HasState("Level-30"));
    EXPECT_FALSE(flight->HasState("Level-31"));
    flight->Play("Level-12");
    // 2.9 s is just short of the last key and 3.1 s just past it, so the event must fire at the
    // end of the flight, once.
    game.Seconds(2.9);
    EXPECT_EQ(cut->ended, 0);
    game.Seconds(0.2);
    EXPECT_EQ(cut->ended, 1);
    const fs::Object& cam = *game.scene().FindByName("CutScene");
    // For m = 12 the flight ends at x = 12 * 5 = 60. From (60, 30, -40) to (60, 0, 0) is (0, -30,
    // 40), of length 50, which gives the direction (0, -0.6, 0.8).
    EXPECT_NEAR(cam.position().x, 60, 1e-3f);
    EXPECT_NEAR(cam.forward().y, -0.6f, 1e-3f);  // looking down at its mark in the town
    EXPECT_NEAR(cam.forward().z, 0.8f, 1e-3f);
}

TEST(Intro, TheDialogBoxSlidesInAndOut) {
    test::TestGame game;
    float offset = 0;
    fs::Animator* box = nullptr;
    game.Open(1, [&](fs::Scene& s) {
        // The slides hand their value to this setter, so the test reads the offset without a real
        // widget.
        box = &s.Create("dialogBox").Add<fs::Animator>(
            content::DialogBoxSlides([&offset](fs::Object&, float v) { offset = v; }, -400, 0, 0.4f));
    });
    box->Play("SlideDialogBox");
    game.Frames(1);
    // `offset` began at 0, so this also shows that the very first frame already places the box
    // near its hidden end at -400.
    EXPECT_LT(offset, -200);
    game.Seconds(0.5);
    EXPECT_FLOAT_EQ(offset, 0);
    box->Play("SlideDialogBox -");
    // Half of the 0.4 s slide; the box must be more than halfway out by then. The 0.3 s that
    // follow take it past the end, where it stays at -400.
    game.Seconds(0.2);
    EXPECT_LT(offset, -200);
    game.Seconds(0.3);
    EXPECT_FLOAT_EQ(offset, -400);
}

}  // namespace

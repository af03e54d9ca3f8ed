// The first-person rifle and the state machines for the intro: markers, clips that end, flights.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/cutscene.h"
#include "content/rifle.h"
#include "content/rifle_picture.h"
#include "platform/anim/animation.h"
#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "tests/support/test_game.h"

namespace {

using fs::Vec3;

// Checks the markers by their local positions, where +Z runs towards the muzzle, then samples each
// clip halfway through and again just after its end.
TEST(SniperRifle, CarriesItsMarkersAndClips) {
    test::TestGame game;
    fs::Object* rifle = nullptr;
    game.Open(1, [&](fs::Scene& s) { rifle = &content::BuildSniperRifle(s, {.model = 6}); });
    game.Frames(1);
    // The tag is looked up in the whole scene, so the parent check below is what ties the marker
    // to this rifle.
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
    for (const Case c : {Case{"shoot", 0.45f}, Case{"reload", 1.2f}}) {
        ASSERT_TRUE(anim.Play(c.clip));
        // Half the clip first, then the other half plus 0.1 s: "shoot" is sampled at 0.225 s and
        // 0.55 s, "reload" at 0.6 s and 1.3 s.
        game.Seconds(c.length * 0.5f);
        EXPECT_TRUE(anim.IsPlaying(c.clip)) << c.clip;
        EXPECT_NE(rifle->FindChild(content::rifle::Gun)->localPosition(), Vec3(0)) << c.clip << " moves the gun";
        game.Seconds(c.length * 0.5f + 0.1f);
        EXPECT_FALSE(anim.isPlaying()) << c.clip << " plays once";  // the sniper controller then plays "idle"
        // A clip has to bring the gun back to its rest position, or the offset would carry over
        // into whatever plays next.
        EXPECT_NEAR(glm::length(rifle->FindChild(content::rifle::Gun)->localPosition()), 0, 1e-4f) << c.clip;
    }
    // Working the bolt pulls it back.
    anim.Play("reload");
    // Just past the middle of the 1.2 s clip, when the bolt is drawn back; towards the shooter is
    // negative Z.
    game.Seconds(0.65);
    EXPECT_LT(rifle->FindChild(content::rifle::Bolt)->localPosition().z, -0.1f);
}

// Nine models, each its own: different lengths and outlines, each with its eye on its own scope's
// axis behind the scope, and a picture drawn from the model itself that differs from every other.
TEST(SniperRifle, EachOfTheNineIsItsOwnAndItsPictureIsDrawnFromIt) {
    // Keeps the earlier pictures so that each new one can be compared with all of them.
    std::vector<fs::SpriteRef> pictures;
    for (int n = 1; n <= content::RifleModelCount; ++n) {
        SCOPED_TRACE("rifle " + std::to_string(n));
        const content::RifleMeshes& m = content::SniperRifleMeshes(n);
        EXPECT_GT(m.gun->triangleCount(), 100u);
        EXPECT_GT(m.muzzle.z, m.gun->boundsMax.z - 0.05f) << "the muzzle is at the front";
        EXPECT_LT(m.scopePoint.z, 0) << "the eye is behind the grip";
        EXPECT_GT(m.scopePoint.y, 0.08f) << "and above the bore";
        // Looking only at lower numbers compares each pair once.
        for (int k = 1; k < n; ++k) {
            const content::RifleMeshes& o = content::SniperRifleMeshes(k);
            // Two rifles count as alike only if both corners of the bounds and the triangle count
            // agree; a difference in one of these is enough.
            EXPECT_FALSE(m.gun->boundsMin == o.gun->boundsMin && m.gun->boundsMax == o.gun->boundsMax &&
                         m.gun->triangleCount() == o.gun->triangleCount())
                << "looks like rifle " << k;
        }
        const fs::SpriteRef pic = content::RiflePicture(n, 192, 72);
        // Four bytes a pixel, 55296 in all, with alpha as the fourth; byte 3 is therefore the
        // alpha of the first pixel.
        ASSERT_EQ(pic->rgba.size(), 192u * 72 * 4);
        EXPECT_EQ(pic->rgba[3], 0) << "a clear background";
        size_t covered = 0;
        // Steps from alpha to alpha and counts the nearly opaque pixels; more than 1382 of the
        // 13824 must be covered.
        for (size_t i = 3; i < pic->rgba.size(); i += 4) covered += pic->rgba[i] > 200;
        EXPECT_GT(covered, 192u * 72 / 10) << "the rifle fills its picture";
        // This compares the references, so a second request of the same size must return the same
        // sprite; the loop below compares the pixels themselves.
        EXPECT_EQ(content::RiflePicture(n, 192, 72), pic) << "drawn once";
        for (size_t k = 0; k < pictures.size(); ++k) EXPECT_NE(pictures[k]->rgba, pic->rgba) << "the same as rifle " << k + 1;
        pictures.push_back(pic);
    }
}

// Receives the event at the end of a flight and counts the calls, so that a missing event and a
// repeated one both show.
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
        // A key holds a time, a camera position and the point looked at. Flight m ends at 3 s at x
        // = 5m, so each level has an end of its own and playing the wrong one would show.
        for (int m = 1; m <= 30; ++m)
            flights.push_back({{0, {0, 60, -100}, {0, 0, 0}}, {3, {m * 5.0f, 30, -40}, {m * 5.0f, 0, 0}}});
        flight = &o.Add<fs::Animator>(content::CutSceneFlights(flights));
        flight->BindEvent("CutSceneEnded", *cut, &CutScene::CutSceneEnded);
    });
    EXPECT_TRUE(flight->HasState("Level-30"));
    EXPECT_FALSE(flight->HasState("Level-31"));
    flight->Play("Level-12");
    // The samples at 2.9 s and 3.1 s lie on either side of the last key.
    game.Seconds(2.9);
    EXPECT_EQ(cut->ended, 0);
    game.Seconds(0.2);
    EXPECT_EQ(cut->ended, 1);
    const fs::Object& cam = *game.scene().FindByName("CutScene");
    // Level 12 ends at (60, 30, -40) looking at (60, 0, 0): the direction (0, -30, 40) has length
    // 50, which gives (0, -0.6, 0.8).
    EXPECT_NEAR(cam.position().x, 60, 1e-3f);
    EXPECT_NEAR(cam.forward().y, -0.6f, 1e-3f);  // looking down at its mark in the town
    EXPECT_NEAR(cam.forward().z, 0.8f, 1e-3f);
}

TEST(Intro, TheDialogBoxSlidesInAndOut) {
    test::TestGame game;
    float offset = 0;
    fs::Animator* box = nullptr;
    game.Open(1, [&](fs::Scene& s) {
        // The slides hand their value to the callback, so the test reads the offset without any
        // real dialog box: -400 is hidden, 0 is in place, and a slide takes 0.4 s.
        box = &s.Create("dialogBox").Add<fs::Animator>(
            content::DialogBoxSlides([&offset](fs::Object&, float v) { offset = v; }, -400, 0, 0.4f));
    });
    box->Play("SlideDialogBox");
    game.Frames(1);
    // The variable starts at 0, so this also proves that the first frame wrote a value from the
    // hidden side.
    EXPECT_LT(offset, -200);
    game.Seconds(0.5);
    EXPECT_FLOAT_EQ(offset, 0);
    box->Play("SlideDialogBox -");
    // Halfway through the time the box must already be past the middle of its way out; 0.3 s later
    // the slide is over and holds its end value.
    game.Seconds(0.2);
    EXPECT_LT(offset, -200);
    game.Seconds(0.3);
    EXPECT_FLOAT_EQ(offset, -400);
}

}  // namespace

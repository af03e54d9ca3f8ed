// Animation: sampling, cross-fades, stopping, clips that end, state machines and their events.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animation.h"
#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "tests/support/test_game.h"

namespace {

using fs::Distance;
using fs::Vec3;

/// A clip that holds the joint "arm" at x = `x` and turned `yaw` degrees.
fs::AnimationClipRef Hold(const std::string& name, float x, float yaw, fs::WrapMode wrap = fs::WrapMode::Loop) {
    auto c = std::make_shared<fs::AnimationClip>();
    c->name = name;
    c->length = 1;
    c->wrap = wrap;
    // Both rotation keys are equal and there is a single position key, so the pose is the same at
    // every time of the clip.
    c->joints.push_back({"arm", {{0, fs::Euler(0, yaw, 0)}, {1, fs::Euler(0, yaw, 0)}}, {{0, Vec3(x, 0, 0)}}});
    return c;
}

/// A clip that slides "arm" from x = 0 to x = 2 over 2 seconds.
fs::AnimationClipRef Slide(const std::string& name, fs::WrapMode wrap) {
    auto c = std::make_shared<fs::AnimationClip>();
    c->name = name;
    c->length = 2;
    c->wrap = wrap;
    c->joints.push_back({"arm", {}, {{0, Vec3(0)}, {2, Vec3(2, 0, 0)}}});
    return c;
}

// A body with one child named as the clips' joint, so that their tracks find it. The tests step
// frames of 0.025 seconds, 40 to the second.
struct Rig {
    test::TestGame game;
    fs::Object* arm = nullptr;
    fs::Animation* anim = nullptr;
    Rig() {
        game.Open(1, [this](fs::Scene& s) {
            fs::Object& body = s.Create("body");
            arm = &s.Create("arm", &body);
            // A rest pose that none of the clips contains: y = 5 shows whether the arm still
            // stands where it was or has been moved by a clip.
            arm->SetLocalPosition({0, 5, 0});
            anim = &body.Add<fs::Animation>();
            anim->AddClip(Hold("left", 0, 0));
            anim->AddClip(Hold("right", 1, 90));
            anim->AddClip(Slide("once", fs::WrapMode::Once));
            anim->AddClip(Slide("loop", fs::WrapMode::Loop));
        });
    }
    float x() const { return arm->localPosition().x; }
};

TEST(Animation, SamplingInterpolatesAndHoldsTheEnds) {
    const std::vector<fs::Keyframe<float>> keys{{1, 10}, {3, 30}};
    struct Case {
        float t, expect;
    };
    // Times before the first key and after the last take the nearest key's value. Between them the
    // value is linear: at 2.5, three quarters of the way from 1 to 3, it is 10 + 0.75 * 20 = 25.
    for (const Case c : {Case{0, 10}, Case{1, 10}, Case{2, 20}, Case{2.5f, 25}, Case{3, 30}, Case{9, 30}})
        EXPECT_FLOAT_EQ(fs::SampleKeys(keys, c.t), c.expect) << "at " << c.t;
    // No keys at all must give zero and not read past an empty list.
    EXPECT_FLOAT_EQ(fs::SampleKeys(std::vector<fs::Keyframe<float>>{}, 1), 0);
    const std::vector<fs::Keyframe<fs::Quat>> turns{{0, fs::Euler(0, 0, 0)}, {1, fs::Euler(0, 90, 0)}};
    EXPECT_NEAR(fs::EulerAngles(fs::SampleKeys(turns, 0.5f)).y, 45, 1e-3f);
}

TEST(Animation, CrossFadeBlendsThenStopsTheOldClip) {
    Rig r;
    ASSERT_TRUE(r.anim->Play("left"));
    r.game.Frames(2);
    EXPECT_FLOAT_EQ(r.x(), 0);
    r.anim->CrossFade("right", 1.0f);
    r.game.Frames(20);  // half a second of 1
    EXPECT_NEAR(r.anim->Weight("right"), 0.5f, 1e-4f);
    EXPECT_NEAR(r.anim->Weight("left"), 0.5f, 1e-4f);
    // The pose is the weighted sum of both clips: 0.5 * 0 + 0.5 * 1 for x, and halfway between 0
    // and 90 degrees for the turn.
    EXPECT_NEAR(r.x(), 0.5f, 1e-4f);
    EXPECT_NEAR(r.arm->localEulerAngles().y, 45, 0.01f);
    // Asked again every frame, as the game does: the fade still ends on time.
    for (int i = 0; i < 21; ++i) {
        r.anim->CrossFade("right", 1.0f);
        r.game.Frames(1);
    }
    EXPECT_FLOAT_EQ(r.anim->Weight("right"), 1);
    EXPECT_FALSE(r.anim->IsPlaying("left"));
    EXPECT_NEAR(r.x(), 1, 1e-5f);
    EXPECT_NEAR(r.arm->localEulerAngles().y, 90, 0.01f);
}

TEST(Animation, FadingInFromNothingStartsAtTheRestPose) {
    Rig r;
    r.anim->CrossFade("right", 1.0f);
    r.game.Frames(20);
    // Halfway from where the arm stood, (0, 5, 0), to the clip's (1, 0, 0).
    EXPECT_NEAR(r.x(), 0.5f, 1e-4f);
    EXPECT_NEAR(r.arm->localPosition().y, 2.5f, 1e-4f);
}

TEST(Animation, StopAllStopsAndKeepsThePose) {
    Rig r;
    r.anim->Play("loop");
    r.anim->CrossFade("right", 0.5f);
    // A quarter of a second into a half-second fade, so both clips are active when Stop is called.
    r.game.Frames(10);
    ASSERT_TRUE(r.anim->isPlaying());
    const Vec3 pose = r.arm->localPosition();
    r.anim->Stop();
    EXPECT_FALSE(r.anim->isPlaying());
    EXPECT_FALSE(r.anim->IsPlaying("loop"));
    EXPECT_FALSE(r.anim->IsPlaying("right"));
    r.game.Frames(40);
    // Compared exactly: once stopped, nothing may write to the arm, neither a clip nor a return to
    // the rest pose.
    EXPECT_EQ(r.arm->localPosition(), pose);
}

TEST(Animation, OnceClipsEndAndLoopsGoRound) {
    Rig r;
    r.anim->Play("once");
    r.game.Frames(40);  // 1 s of 2
    EXPECT_TRUE(r.anim->IsPlaying("once"));
    // The tolerance is a little more than the 0.025 that the arm slides in one frame.
    EXPECT_NEAR(r.x(), 1, 0.03f);
    // 84 frames in all are 2.1 seconds, past the clip's length of 2.
    r.game.Frames(44);  // past the end
    EXPECT_FALSE(r.anim->isPlaying());
    EXPECT_FLOAT_EQ(r.x(), 2);  // the last frame stays
    ASSERT_TRUE(r.anim->Play("once"));  // played again: from its start
    r.game.Frames(1);
    EXPECT_LT(r.x(), 0.1f);

    r.anim->Play("loop");
    r.game.Frames(100);  // 2.5 s: half a second into the second round
    EXPECT_TRUE(r.anim->IsPlaying("loop"));
    // 2.5 seconds less one full round of 2 leaves 0.5, and the slide moves one unit a second.
    EXPECT_NEAR(r.x(), 0.5f, 0.03f);
    // Play on a clip that is playing goes on; it does not start over.
    r.anim->Play("loop");
    r.game.Frames(1);
    EXPECT_NEAR(r.x(), 0.525f, 0.03f);
}

TEST(Animation, MissingNamesDoNothing) {
    Rig r;
    r.anim->Play("left");
    EXPECT_FALSE(r.anim->Play("Wave"));
    // A fade to an unknown clip must not start fading out the current one, which is why the weight
    // of "left" is checked below.
    r.anim->CrossFade("Wave", 0.25f);
    r.anim->Stop("Wave");
    r.game.Frames(5);
    EXPECT_TRUE(r.anim->IsPlaying("left"));
    EXPECT_FLOAT_EQ(r.anim->Weight("left"), 1);
}

TEST(Animation, FollowsTheScaledFrameTime) {
    Rig r;
    r.anim->Play("once");
    r.game.engine().time().SetTimeScale(0);
    r.game.Frames(40);
    // With the time scale at zero the frames still run, but the clip does not advance.
    EXPECT_FLOAT_EQ(r.anim->Time("once"), 0);
    r.game.engine().time().SetTimeScale(0.5f);
    r.game.Frames(40);
    EXPECT_NEAR(r.anim->Time("once"), 0.5f, 1e-4f);
    r.anim->SetSpeed(2);
    r.game.Frames(40);
    // Clip speed and time scale multiply: 2 * 0.5 over one second adds 1 to the 0.5 reached
    // before. The total stays below the clip's length of 2, so it has not ended.
    EXPECT_NEAR(r.anim->Time("once"), 1.5f, 1e-4f);
}

/// The cut-scene's owner: counts the end of its flight.
class CutSceneOwner : public fs::Behaviour {
public:
    void CutSceneEnded() { ++ended; }
    int ended = 0;
};

// Builds a new controller on each call: two flights named by level, and a panel slide that leads
// on to another state.
fs::ControllerRef Flights() {
    auto c = std::make_shared<fs::AnimatorController>();
    for (int level : {1, 2}) {
        auto clip = std::make_shared<fs::AnimationClip>();
        clip->name = "flight" + std::to_string(level);
        clip->length = 2;
        clip->wrap = fs::WrapMode::Once;
        // Level 1 flies from x = 0 to 10 and level 2 to 20, both in 2 seconds, so the position
        // shows which flight is playing and how far it is.
        clip->joints.push_back({"", {}, {{0, Vec3(0, 50, 0)}, {2, Vec3(level * 10.0f, 50, 0)}}});
        // The event lies exactly at the clip's end, so it has to fire even though a clip that
        // plays once goes no further.
        clip->events.push_back({2, "CutSceneEnded"});
        c->states.push_back({"Level-" + std::to_string(level), clip});
    }
    // A panel that slides in through a setter, then settles into a looping wobble.
    auto slide = std::make_shared<fs::AnimationClip>();
    slide->name = "slide";
    slide->length = 0.5f;
    slide->wrap = fs::WrapMode::Once;
    // Instead of moving a joint, this track hands its value to a function. It writes 1 + v to the
    // x scale, which runs from -299 up to 1, where a test can read it.
    slide->values.push_back({"offset", {{0, -300}, {0.5f, 0}}, [](fs::Object& o, float v) { o.SetLocalScale(Vec3(1, 1, 1) + Vec3(v, 0, 0)); }});
    auto wobble = std::make_shared<fs::AnimationClip>();
    wobble->name = "wobble";
    wobble->length = 1;
    c->states.push_back({"SlideDialogBox", slide, 1, "Wobble"});
    c->states.push_back({"Wobble", wobble});
    return c;
}

TEST(Animator, AStateEndsWithItsEventAndHoldsTheLastFrame) {
    test::TestGame game;
    fs::Animator* flight = nullptr;
    CutSceneOwner* owner = nullptr;
    game.Open(1, [&](fs::Scene& s) {
        fs::Object& rig = s.Create("CutScene");
        owner = &rig.Add<CutSceneOwner>();
        flight = &rig.Add<fs::Animator>(Flights());
        // The clip holds only the event's name; this binding ties it to a method of one particular
        // owner.
        flight->BindEvent("CutSceneEnded", *owner, &CutSceneOwner::CutSceneEnded);
    });
    EXPECT_EQ(flight->currentState(), "");
    ASSERT_TRUE(flight->Play("Level-2"));
    // At 10 units a second, 1.95 seconds bring the flight to x = 19.5, just short of the event.
    game.Frames(78);  // 1.95 s
    EXPECT_EQ(owner->ended, 0);
    EXPECT_NEAR(game.scene().FindByName("CutScene")->position().x, 19.5f, 0.2f);
    // 82 frames are 2.05 seconds, so the end and its event fall within these four.
    game.Frames(4);
    EXPECT_EQ(owner->ended, 1);
    EXPECT_TRUE(flight->stateFinished());
    game.Frames(80);
    EXPECT_EQ(owner->ended, 1);  // once: it holds at the end
    EXPECT_FLOAT_EQ(game.scene().FindByName("CutScene")->position().x, 20);
    EXPECT_EQ(flight->currentState(), "Level-2");
}

TEST(Animator, SpeedUnknownStatesAndNextStates) {
    test::TestGame game;
    fs::Animator* flight = nullptr;
    CutSceneOwner* owner = nullptr;
    fs::Object* panel = nullptr;
    game.Open(1, [&](fs::Scene& s) {
        fs::Object& rig = s.Create("CutScene");
        owner = &rig.Add<CutSceneOwner>();
        flight = &rig.Add<fs::Animator>(Flights());
        flight->BindEvent("CutSceneEnded", *owner, &CutSceneOwner::CutSceneEnded);
        panel = &s.Create("dialogBox");
        panel->Add<fs::Animator>(Flights());
    });
    EXPECT_FALSE(flight->Play("Level-31"));  // no such flight: nothing plays
    // 2.5 seconds is longer than either flight, so one started by mistake would have reached its
    // event by now.
    game.Frames(100);
    EXPECT_EQ(flight->currentState(), "");
    EXPECT_EQ(owner->ended, 0);

    flight->Play("Level-1");
    flight->SetSpeed(0.1f);  // slowed by the intro dialog
    game.Frames(82);         // 2.05 s of real time: 0.2 s of the flight
    EXPECT_EQ(owner->ended, 0);
    // 82 frames of 0.025 seconds at a tenth of the speed give 2.05 * 0.1 = 0.205.
    EXPECT_NEAR(flight->stateTime(), 0.205f, 1e-3f);
    flight->SetSpeed(1);
    // The flight goes on from 0.205, so two more seconds at full speed take it past its end.
    game.Frames(80);
    EXPECT_EQ(owner->ended, 1);

    fs::Animator& slide = *panel->Get<fs::Animator>();
    slide.Play("SlideDialogBox");
    game.Frames(10);  // 0.25 s
    EXPECT_NEAR(slide.stateTime(), 0.25f, 1e-4f);
    // Halfway through the slide the offset is -150, and the setter adds it to 1.
    EXPECT_NEAR(panel->localScale().x, 1 - 150, 1e-3f);
    game.Frames(12);
    EXPECT_EQ(slide.currentState(), "Wobble");
    // The slide's last value, an offset of 0, must have been applied before the change of state,
    // as the wobble clip has no track that would set the scale.
    EXPECT_FLOAT_EQ(panel->localScale().x, 1);
}

TEST(Animation, CopyPoseMatchesPartsByName) {
    test::TestGame game;
    game.Open(1, [](fs::Scene& s) {
        fs::Object& man = s.Create("man");
        // Away from the origin, so that copying local positions in place of world ones would show.
        man.SetPosition({10, 0, 0});
        fs::Object& hips = s.Create("hips", &man);
        hips.SetLocalPosition({0, 1, 0});
        hips.SetLocalEulerAngles({0, 30, 0});
        fs::Object& head = s.Create("head", &hips);
        head.SetLocalPosition({0, 0.7f, 0});
        head.SetLocalEulerAngles({20, 0, 0});
        // The ragdoll keeps its parts side by side, not nested.
        fs::Object& rag = s.Create("ragdoll");
        s.Create("hips", &rag);
        s.Create("head", &rag);
        // The man has no part of this name, so it must be left where it is.
        s.Create("bloodPoint", &rag);
    });
    fs::Scene& s = game.scene();
    fs::Object& rag = *s.FindByName("ragdoll");
    fs::CopyPose(*s.FindByName("man"), rag);
    // Two objects are named "head" here, so each is looked up under its own root. The man's is
    // nested below his hips.
    const fs::Object& head = *s.FindByName("man")->FindChild("head");
    // Compared in world space, because the parents differ: the man's head stands at (10, 1.7, 0)
    // through his hips, while the ragdoll's hangs directly from its root.
    EXPECT_NEAR(Distance(rag.FindChild("head")->position(), head.position()), 0, 1e-5f);
    EXPECT_NEAR(fs::EulerAngles(rag.FindChild("head")->rotation()).x, 20, 1e-3f);
    EXPECT_EQ(rag.FindChild("bloodPoint")->localPosition(), Vec3(0));
}

}  // namespace

// What a frame draws: the camera that draws the world, its culling mask, and what is shown. The
// headless renderer records what the OpenGL one would draw; both decide it the same way.

#include <gtest/gtest.h>

#include "content/shapes.h"
#include "platform/render/components.h"
#include "platform/render/effects.h"
#include "platform/render/renderer.h"
#include "tests/support/test_game.h"

namespace {

// Gives each test its own game with a recording renderer plugged in, so that a test can build a
// scene, run a frame and ask what was drawn.
class RenderTest : public ::testing::Test {
protected:
    // Both members are constructed before this body runs, so the engine receives the address of a
    // finished renderer.
    RenderTest() : renderer(nullptr) { game.engine().SetRenderer(&renderer); }

    // Stands 10 units along z from its parent, or from the origin if it has none. Cam leaves its
    // cameras where they are created, so boxes and cameras are apart.
    fs::Object& Box(fs::Scene& s, const std::string& name, int layer = 0, fs::Object* parent = nullptr) {
        fs::Object& o = s.Create(name, parent);
        o.SetLayer(layer);
        o.SetLocalPosition({0, 0, 10});
        o.Add<fs::MeshRenderer>(content::Share(content::Box({1, 1, 1}, {200, 40, 40, 255})), std::make_shared<fs::Material>());
        return o;
    }
    fs::Camera& Cam(fs::Scene& s, const std::string& name, int depth) {
        auto& c = s.Create(name).Add<fs::Camera>();
        c.depth = depth;
        return c;
    }
    // Runs one frame and hands back the renderer's own record by reference, so read it before
    // running the next. Changes made to the scene show up only after such a frame.
    const fs::FrameRecord& Frame() {
        game.Frames(1);
        return renderer.lastFrame();
    }

    test::TestGame game;
    fs::HeadlessRenderer renderer;
};

// The depths are 5, 0 and -1. Hiding a camera's object and disabling the camera itself must both
// take it out of the choice, and the next highest then draws, even one with a negative depth.
TEST_F(RenderTest, TheShownCameraWithTheHighestDepthDrawsTheWorld) {
    fs::Camera *sniper = nullptr, *bullet = nullptr;
    game.Open(1, [&](fs::Scene& s) {
        Box(s, "target");
        sniper = &Cam(s, "sniperCamera", 0);
        bullet = &Cam(s, "bulletCamera", 5);
        Cam(s, "cutsceneCamera", -1);
    });
    EXPECT_EQ(Frame().camera, "bulletCamera");
    bullet->object().Hide();
    EXPECT_EQ(Frame().camera, "sniperCamera");
    sniper->SetEnabled(false);
    EXPECT_EQ(Frame().camera, "cutsceneCamera");
    bullet->object().Show();
    // The sniper camera is still off here, so the bullet camera wins on being shown again and not
    // on any reset.
    EXPECT_EQ(Frame().camera, "bulletCamera");
    EXPECT_TRUE(renderer.lastFrame().Drew("target"));
}

TEST_F(RenderTest, ACamerasCullingMaskHidesALayer) {
    fs::Camera* cam = nullptr;
    game.Open(1, [&](fs::Scene& s) {
        Box(s, "town", 0);
        Box(s, "rifle", 8);
        Box(s, "scopeOnly", 9);
        cam = &Cam(s, "Camera", 0);
    });
    // The boxes are on layers 0, 8 and 9, and each is drawn when the mask has its layer's bit.
    // With a mask of 0 a frame is still recorded, but it has none of them in it.
    const struct {
        uint32_t mask;
        bool town, rifle, scope;
    } cases[] = {
        {~0u, true, true, true},
        {fs::LayerBit(0), true, false, false},
        {~fs::LayerBit(8), true, false, true},  // zoomed in: the rifle is not drawn
        {fs::LayerBit(8) | fs::LayerBit(9), false, true, true},
        {0, false, false, false},
    };
    for (const auto& c : cases) {
        cam->cullingMask = c.mask;
        const fs::FrameRecord& f = Frame();
        EXPECT_EQ(f.Drew("town"), c.town) << std::hex << c.mask;
        EXPECT_EQ(f.Drew("rifle"), c.rifle) << std::hex << c.mask;
        EXPECT_EQ(f.Drew("scopeOnly"), c.scope) << std::hex << c.mask;
    }
}

TEST_F(RenderTest, AnEffectivelyHiddenObjectIsNotDrawn) {
    fs::Object *level = nullptr, *enemy = nullptr, *ragdoll = nullptr;
    game.Open(1, [&](fs::Scene& s) {
        level = &s.Create("level3");
        enemy = &Box(s, "enemy", 0, level);
        ragdoll = &Box(s, "ragdoll");
        Cam(s, "Camera", 0);
    });
    EXPECT_TRUE(Frame().Drew("enemy"));
    level->Hide();  // the parent hidden: the child is hidden too though its own flag is on
    EXPECT_TRUE(enemy->activeSelf());
    EXPECT_FALSE(Frame().Drew("enemy"));
    level->Show();
    // The parent is showing again, so only the disabled renderer can keep the enemy out of the
    // next frame.
    enemy->Get<fs::MeshRenderer>()->SetEnabled(false);
    EXPECT_FALSE(Frame().Drew("enemy"));
    // Read from the same frame: the other box was drawn, so the enemy's absence is not down to an
    // empty frame.
    EXPECT_TRUE(renderer.lastFrame().Drew("ragdoll"));
    game.scene().Destroy(*ragdoll);
    EXPECT_FALSE(Frame().Drew("ragdoll")) << "destroyed this frame: not drawn";
}

TEST_F(RenderTest, TrailsAndBurstsFollowTheSameRules) {
    fs::ParticleBurst* burst = nullptr;
    fs::Object* bullet = nullptr;
    game.Open(1, [&](fs::Scene& s) {
        bullet = &s.Create("bullet");
        bullet->Add<fs::TrailRenderer>().time = 0.2f;
        fs::Object& impact = s.Create("impact");
        burst = &impact.Add<fs::ParticleBurst>();
        burst->lifetime = 0.5f;
        // Without jitter each particle lives for exactly 0.5 s, so the wait of 0.6 s further down
        // is sure to outlast the burst.
        burst->lifetimeJitter = 0;
        Cam(s, "Camera", 0);
    });
    const fs::FrameRecord& f = Frame();
    EXPECT_EQ(f.trails, 1);
    EXPECT_EQ(f.particleBursts, 1) << "a burst plays as its object is shown";
    // Moves the bullet before each frame, so that the trail gets a new place to record; ten frames
    // are 250 ms, longer than the trail's 0.2 s.
    for (int i = 0; i < 10; ++i) {
        bullet->SetPosition({0, 0, float(i)});
        game.Frames(1);
    }
    // Points older than the trail's time have gone: 0.2 s at 40 frames a second.
    EXPECT_LE(bullet->Get<fs::TrailRenderer>()->points().size(), 10u);
    EXPECT_GE(bullet->Get<fs::TrailRenderer>()->points().size(), 8u);
    game.Seconds(0.6);
    EXPECT_EQ(renderer.lastFrame().particleBursts, 0) << "faded out";
    std::vector<fs::ParticleBurst::Particle> alive;
    burst->Emit();
    // Looks 0.1 s past the new emission, well within the lifetime, so the full count must be
    // alive.
    burst->Evaluate(game.engine().time().time() + 0.1, alive);
    EXPECT_EQ(alive.size(), static_cast<size_t>(burst->count));
}

TEST_F(RenderTest, HeadlessScreenshotsAnswerAClearError) {
    std::string error;
    EXPECT_FALSE(renderer.SaveScreenshot("x.png", error));
    // The message has to name the option that can produce an image, not merely report failure.
    EXPECT_NE(error.find("--offscreen"), std::string::npos) << error;
}

}  // namespace

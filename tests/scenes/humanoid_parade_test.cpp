// Developer scene 11: every role and every clip on show, and a ragdoll at rest with its pool.

#include <gtest/gtest.h>

#include "content/humanoid.h"
#include "platform/anim/animation.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "scenes/scene_registry.h"
#include "state/scenes.h"
#include "tests/support/test_game.h"

namespace {

TEST(HumanoidParade, ShowsEveryClipAndARagdollAtRest) {
    test::TestGame game;
    RegisterGameScenes(game.engine().scenes());
    game.engine().scenes().LoadFirst(scenes::HumanoidParade);
    // The ragdoll needs time to fall and settle before its speeds are measured below.
    game.Seconds(4);
    fs::Scene& s = game.scene();
    for (const fs::AnimationClipRef& clip : content::HumanoidClips()) {
        // Each figure carries the name of the clip it plays, so a clip without a figure shows up
        // as a missing object.
        const fs::Object* figure = s.FindByName(clip->name);
        ASSERT_NE(figure, nullptr) << clip->name;
        EXPECT_TRUE(figure->Get<fs::Animation>()->IsPlaying(clip->name)) << clip->name;
    }
    const fs::Object* blood = s.FindByName("blood");
    ASSERT_NE(blood, nullptr);
    EXPECT_NEAR(blood->position().y, 0.02f, 0.05f);  // shown, flat on the pavement
    std::vector<fs::RigidBody*> bodies;
    s.FindAllOfType(bodies);
    int resting = 0, dynamic = 0;
    for (const fs::RigidBody* b : bodies) {
        // Kinematic bodies are not moved by forces, so they would say nothing about whether the
        // ragdoll has settled.
        if (b->isKinematic()) continue;
        ++dynamic;
        // The comparison adds 1 for a body slower than 0.05 and 0 otherwise.
        resting += glm::length(b->velocity()) < 0.05f;
    }
    EXPECT_EQ(dynamic, 11);
    EXPECT_EQ(resting, dynamic);
}

}  // namespace

// The bullet camera as the player watches it, in the real mission 1, headless: the picture moves
// every quarter of a second from the shot to the hand-back, the nearly frozen start included, and
// the kill shows its wound, its spray, the body thrown back and blood spreading on the ground.

#include <gtest/gtest.h>

#include <vector>

#include "app/script_physics.h"
#include "characters/character_generic_handler.h"
#include "content/humanoid.h"
#include "mission/action_bullet.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "tests/mission/mission_run.h"

namespace {

struct View {
    std::string camera;
    fs::Mat4 pose{1};
};

View Drawn(test::MissionRun& run) {
    View v;
    v.camera = run.app().renderer().lastFrame().camera;
    if (const fs::Object* cam = FindNamed(run.app().engine(), v.camera)) v.pose = cam->worldMatrix();
    return v;
}

bool Moved(const View& a, const View& b) {
    if (a.camera != b.camera) return true;
    float change = 0;
    for (int c = 0; c < 4; ++c) change += glm::length(a.pose[c] - b.pose[c]);
    return change > 1e-3f;
}

Action_Bullet* Bullet(test::MissionRun& run) { return run.app().engine().scenes().FindObjectOfType<Action_Bullet>(); }

void FireTheLastShot(test::MissionRun& run) {
    run.SkipIntro();
    run.Run("slider zoomer 16\nwait 0.6\naim target 1 head\nwait 0.2\naim target 1 head\npress Shoot");
    ASSERT_TRUE(run.Until([&] { return Bullet(run) != nullptr; }, 40)) << "the last kill flies the bullet camera";
}

TEST(BulletCamera, EveryQuarterSecondOfTheFlightShowsAFreshPicture) {
    test::MissionRun run(1);
    FireTheLastShot(run);
    run.Frames(1);
    std::vector<View> views{Drawn(run)};
    int frozen = 0;
    while (Bullet(run)) {
        run.Frames(10);  // a quarter of a second at 40 frames a second
        views.push_back(Drawn(run));
        if (run.app().engine().time().timeScale() < 0.01f) ++frozen;
        ASSERT_LT(views.size(), 200u) << "the flight never ended";
    }
    EXPECT_GE(frozen, 5) << "the scene still starts all but frozen, for more than a second";
    EXPECT_GE(views.size(), 20u);
    for (size_t k = 1; k < views.size(); ++k)
        EXPECT_TRUE(Moved(views[k - 1], views[k])) << "the picture at " << k * 0.25 << " s is the one before it ("
                                                   << views[k].camera << ")";
}

TEST(BulletCamera, TheKillShowsItsWoundItsSprayAndTheBodyThrownAndTheBloodSpreads) {
    test::MissionRun run(1);
    FireTheLastShot(run);
    ASSERT_TRUE(run.Until([&] { return Action_Bullet::trueHit; }, 2000));
    const CharacterGenericHandler& victim = run.target(1);
    ASSERT_TRUE(run.Until([&] { return victim.ragdollBody.get() != nullptr; }, 10));
    run.Frames(2);
    fs::Object& body = *victim.ragdollBody;
    fs::Object* head = body.FindChild(content::joint::Head);
    ASSERT_NE(head, nullptr);
    EXPECT_NE(head->FindChild("wound"), nullptr) << "the wound rides on the part that was hit";
    EXPECT_NE(FindNamed(run.app().engine(), "bloodSpray"), nullptr);
    const fs::Object* player = FindNamed(run.app().engine(), "Player");
    ASSERT_NE(player, nullptr);
    const fs::Vec3 along = glm::normalize(head->position() - player->position());
    const fs::RigidBody* skull = head->Get<fs::RigidBody>();
    ASSERT_NE(skull, nullptr);
    EXPECT_GT(glm::dot(skull->velocity(), along), 0.3f) << "the shot throws the head on along its way";

    // The drops land ahead of the body and run into a patch that grows; the pool follows.
    run.GameSeconds(0.5);
    fs::Object* splat = FindNamed(run.app().engine(), "bloodSplat");
    ASSERT_NE(splat, nullptr);
    const float early = splat->localScale().x;
    run.GameSeconds(1.0);
    EXPECT_GT(splat->localScale().x, early * 2) << "it spreads";
    EXPECT_LE(splat->localScale().x, 1.0f);
    EXPECT_LT(std::abs(splat->position().y - body.position().y), 0.05f) << "on the ground the body stands on";
}

}  // namespace

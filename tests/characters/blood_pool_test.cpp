// The pools of blood under a body: `Ragdoll` shows its pool 1.5 s after the body appears, 0.2
// below its marker; `RagdollHandler` lays its pool flat and shows it after 3 s, at the marker.

#include <gtest/gtest.h>

#include <cmath>

#include "characters/ragdoll.h"
#include "platform/core/math.h"
#include "tests/support/test_game.h"

namespace {

constexpr fs::Vec3 BodyAt{4, 0.5f, 9};
constexpr fs::Vec3 MarkAt{4.6f, 0.3f, 9.8f};  // off the body's own place on every axis

/// A body as a ragdoll template builds it: the hidden pool inside it, tilted as it came, and the
/// marker where the pool belongs.
template <class Pool>
fs::Template Body() {
    return [](fs::Scene& s) -> fs::Object& {
        fs::Object& body = s.Create("body");
        fs::Object& pool = s.Create("blood", &body);
        pool.SetLocalEulerAngles({20, 35, 0});
        pool.Hide();
        fs::Object& mark = s.Create("bloodPoint", &body);
        mark.SetLocalPosition(MarkAt - BodyAt);
        auto& b = body.Add<Pool>();
        b.blood = pool;
        b.bloodPoint = mark;
        return body;
    };
}

bool SameTurn(fs::Quat a, fs::Quat b) { return std::abs(glm::dot(a, b)) > 0.9999f; }

struct Case {
    const char* name;
    fs::Template body;
    double showsAfter;  // seconds of game time
    fs::Vec3 at;        // where the pool lies once shown
    bool flat;          // laid to (90, 0, 0)
};

TEST(BloodPool, ShowsOnceTheBodyHasLainItsTime) {
    const Case cases[] = {
        // x and y from the marker (y 0.2 lower), z from the body's own place.
        {"Ragdoll", Body<Ragdoll>(), 1.5, {MarkAt.x, MarkAt.y - 0.2f, BodyAt.z}, false},
        {"RagdollHandler", Body<RagdollHandler>(), 3.0, MarkAt, true},
    };
    for (const Case& c : cases) {
        test::TestGame game;
        fs::Object* pool = nullptr;
        game.Open(3, [&](fs::Scene& s) { s.Create("street"); });
        game.Frames(1);
        const fs::Object& body = game.scene().Instantiate(c.body, BodyAt, fs::Quat(1, 0, 0, 0));
        (void)body;
        pool = game.scene().FindByNameIncludingHidden("blood");  // it may have left the body already
        const double start = game.engine().time().time();
        if (c.flat) {
            EXPECT_EQ(pool->parent(), nullptr) << c.name << ": the pool leaves the falling body at once";
            EXPECT_TRUE(SameTurn(pool->rotation(), fs::Euler(90, 0, 0))) << c.name << ": lying flat";
        }
        while (!pool->activeInHierarchy() && game.engine().time().time() - start < 10) game.Frames(1);
        const double shown = game.engine().time().time() - start;
        EXPECT_GE(shown, c.showsAfter - 1e-6) << c.name;
        EXPECT_LT(shown, c.showsAfter + 0.025 + 1e-6) << c.name << ": shown in the frame its wait ends";
        EXPECT_NEAR(glm::distance(pool->position(), c.at), 0, 1e-4) << c.name;
        if (!c.flat) {
            EXPECT_TRUE(SameTurn(pool->localRotation(), fs::Euler(20, 35, 0))) << c.name << ": as it came";
        }
    }
}

}  // namespace

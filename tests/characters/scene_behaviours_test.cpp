// Effects that remove themselves: an `AutoDestroy` object lives 1.25 s, an `Effect_AutoDestruct`
// one 0.75 s, although both ask again every frame or step; and the spinners' pace.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "characters/scene_behaviours.h"
#include "tests/support/test_game.h"

namespace {

TEST(SceneBehaviours, SelfDestroyingEffectsLiveTheirTimeFromTheFirstRequest) {
    struct Case {
        const char* name;
        std::function<void(fs::Object&)> add;
        double lifetime;
        double firstRequest;  // game time of the frame of the first Update / FixedUpdate
    };
    const Case cases[] = {
        {"AutoDestroy", [](fs::Object& o) { o.Add<AutoDestroy>(); }, AutoDestroy::Lifetime, 0.025},
        {"Effect_AutoDestruct", [](fs::Object& o) { o.Add<Effect_AutoDestruct>(); }, Effect_AutoDestruct::Lifetime, 0.025},
    };
    for (const Case& c : cases) {
        test::TestGame game;
        fs::Ref<fs::Object> effect;
        game.Open(3, [&](fs::Scene& s) {
            fs::Object& o = s.Create(c.name);
            c.add(o);
            effect = o;
        });
        double goneAt = -1;
        for (int i = 0; i < 200 && goneAt < 0; ++i) {
            game.Frames(1);
            if (!effect) goneAt = game.engine().time().time();
        }
        // Freed at the end of the first frame that reaches the first request's time plus its life.
        EXPECT_GE(goneAt, c.firstRequest + c.lifetime - 1e-6) << c.name;
        EXPECT_LT(goneAt, c.firstRequest + c.lifetime + 0.025 + 1e-6) << c.name;
    }
}

TEST(SceneBehaviours, SpinnersTurnPerFrameOrPerPhysicsStep) {
    // RotateLoading turns 10 degrees a frame whatever the frame's length; SettingsRotate one degree
    // a physics step (50 a second) whatever the frame rate.
    struct Case {
        int64_t frameNs;
        int frames;
        double loading, settings;  // degrees turned
    };
    for (const Case c : {Case{25'000'000, 36, 360, 45}, Case{10'000'000, 36, 360, 18}}) {
        test::TestGame game;
        fs::Object *loading = nullptr, *settings = nullptr;
        game.Open(3, [&](fs::Scene& s) {
            loading = &s.Create("spinner");
            loading->Add<RotateLoading>();
            settings = &s.Create("gear");
            settings->Add<SettingsRotate>();
        });
        double turnedLoading = 0, turnedSettings = 0;
        fs::Quat lastL = loading->rotation(), lastS = settings->rotation();
        for (int i = 0; i < c.frames; ++i) {
            game.Frames(1, c.frameNs);
            turnedLoading += glm::degrees(glm::angle(loading->rotation() * glm::inverse(lastL)));
            turnedSettings += glm::degrees(glm::angle(settings->rotation() * glm::inverse(lastS)));
            lastL = loading->rotation();
            lastS = settings->rotation();
        }
        EXPECT_NEAR(turnedLoading, c.loading, 0.1) << c.frameNs;
        EXPECT_NEAR(turnedSettings, c.settings, 1.01) << c.frameNs;
    }
}

}  // namespace

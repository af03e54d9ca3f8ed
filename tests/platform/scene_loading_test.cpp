// Scenes by number: opening at once, background loads with held activation, kept objects.

#include <gtest/gtest.h>

#include "platform/core/behaviour.h"
#include "platform/core/keep_across_loads.h"
#include "platform/core/scene_manager.h"
#include "tests/support/test_game.h"

namespace {

// Drives the scene manager frame by frame and checks which scene is active, what has woken and
// what outlives a switch. Scenes are registered as lists of stages, small functions that add
// objects; a load requested between frames takes effect only as frames run, so the tests look both
// before and after `Frames`. `Ref` handles tell whether an object was destroyed with its scene,
// while small behaviours record when `Awake` ran or that a routine is still ticking.
class Counter : public fs::Behaviour {
public:
    void Start() override { StartRoutine(Tick()); }
    // Never finishes by itself; since the wait comes before the increment, `ticks` stays 0 until
    // the first 0.1 seconds have passed.
    fs::Routine Tick() {
        for (;;) {
            co_await fs::Wait(0.1);
            ++ticks;
        }
    }
    int ticks = 0;
};

// The name is captured by value because the stage runs later, when the argument is long gone.
fs::SceneStage Named(std::string name) {
    return [name](fs::Scene& s) { s.Create(name); };
}

TEST(SceneLoading, OpenAtOnceSwitchesAtTheStartOfTheNextFrame) {
    test::TestGame game;
    game.engine().scenes().Register({2, "Second", {Named("second")}});
    game.Open(1, Named("first"), "First");
    fs::Ref<fs::Object> first(game.scene().FindByName("first"));
    game.engine().scenes().Load(2);
    // The request alone changes nothing: the old scene is still active until a frame runs.
    EXPECT_EQ(game.engine().scenes().activeNumber(), 1);
    game.Frames(1);
    EXPECT_EQ(game.engine().scenes().activeNumber(), 2);
    EXPECT_EQ(game.engine().scenes().activeName(), "Second");
    // The handle turns false because its object went with the first scene.
    EXPECT_FALSE(first);
    EXPECT_NE(game.scene().FindByName("second"), nullptr);
}

TEST(SceneLoading, UnknownNumberStaysPut) {
    test::TestGame game;
    game.Open(1, Named("first"));
    game.engine().scenes().Load(42);
    game.Frames(1);
    EXPECT_EQ(game.engine().scenes().activeNumber(), 1);
    EXPECT_TRUE(game.console().Contains("scene 42 is not in the build"));
    // The background form reports an unknown number by returning null, so a caller has to test the
    // result before using it.
    EXPECT_EQ(game.engine().scenes().LoadAsync(42), nullptr);
}

TEST(SceneLoading, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
    test::TestGame game;
    bool awoken = false;
    class Flag : public fs::Behaviour {
    public:
        explicit Flag(bool& f) : f_(f) {}
        void Awake() override { f_ = true; }

    private:
        bool& f_;
    };
    game.engine().scenes().Register(
        {4, "Heavy", {Named("a"), Named("b"), [&](fs::Scene& s) { s.Create("c").Add<Flag>(awoken); }}});
    game.Open(1, Named("first"));

    auto load = game.engine().scenes().LoadAsync(4);
    ASSERT_TRUE(load);
    // Must be set before the frames that finish the stages, or the scene would take over by
    // itself.
    load->allowSceneActivation = false;
    std::vector<float> progress;
    // One stage is built per frame and the stages share the first 0.9 of the progress: with three,
    // 0.9 × 1/3 = 0.3, then 0.6, then 0.9.
    for (int i = 0; i < 3; ++i) {
        game.Frames(1);
        progress.push_back(load->progress());
    }
    EXPECT_NEAR(progress[0], 0.3f, 1e-6);
    EXPECT_NEAR(progress[1], 0.6f, 1e-6);
    EXPECT_NEAR(progress[2], 0.9f, 1e-6);
    game.Frames(50);
    EXPECT_NEAR(load->progress(), 0.9f, 1e-6);
    EXPECT_FALSE(load->isDone());
    EXPECT_FALSE(awoken) << "nothing in a staged scene wakes up before it takes over";
    EXPECT_EQ(game.engine().scenes().activeNumber(), 1);

    load->allowSceneActivation = true;
    // With the stages already built, a single frame is enough for the scene to take over, and its
    // `Awake` calls run then.
    game.Frames(1);
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(game.engine().scenes().activeNumber(), 4);
    EXPECT_TRUE(awoken);
    EXPECT_NE(game.scene().FindByName("b"), nullptr);
}

TEST(SceneLoading, KeptObjectsSurviveLoadsWithTheirRoutines) {
    test::TestGame game;
    game.engine().scenes().Register({2, "Second", {Named("second")}});
    Counter* counter = nullptr;
    game.Open(1, [&](fs::Scene& s) {
        fs::Object& root = s.Create("manager");
        root.Add<fs::KeepAcrossLoads>();
        // The counter has no keep component of its own; it survives as a child of the kept root.
        counter = &s.Create("counter", &root).Add<Counter>();
        s.Create("ordinary");
    });
    fs::Ref<Counter> ref(counter);
    game.Frames(10);
    const int before = counter->ticks;
    EXPECT_GT(before, 0);
    game.engine().scenes().Load(2);
    game.Frames(10);
    // Checked before `counter` is compared again, as the raw pointer would dangle had the object
    // been destroyed.
    ASSERT_TRUE(ref);
    EXPECT_GT(ref->ticks, before);
    EXPECT_EQ(game.engine().scenes().FindByName("ordinary"), nullptr);
    EXPECT_NE(game.engine().scenes().FindByName("counter"), nullptr);  // found "in the loaded scenes"
    EXPECT_EQ(game.engine().scenes().FindObjectOfType<Counter>(), counter);
}

TEST(SceneLoading, AKeptTreeKeepsEveryPartWhateverOrderItIsMadeIn) {
    // A service object made by a screen at run time: its root moves away as soon as it wakes,
    // which is before its children exist unless a build scope holds the Awakes back.
    class Tuned : public fs::Behaviour {
    public:
        void Awake() override { seen = setting; }
        int setting = 0;
        // Starts at -1 so that never having woken differs from having woken with the default
        // setting of 0.
        int seen = -1;
    };
    struct Case {
        const char* name;
        bool buildScope;
    };
    for (const Case c : {Case{"made at run time", false}, Case{"made in a build scope", true}}) {
        SCOPED_TRACE(c.name);
        test::TestGame game;
        game.engine().scenes().Register({2, "Second", {Named("second")}});
        game.Open(1, Named("first"));
        fs::Scene& first = game.scene();
        if (c.buildScope) first.BeginBuild();
        fs::Object& root = first.Create("services");
        root.Add<fs::KeepAcrossLoads>();
        // Without a build scope the root has already left for the kept scene here, so a child
        // created through `first` has to follow its parent and not stay in `first`.
        fs::Object& child = first.Create("card", &root);
        Tuned& tuned = first.Create("button", &child).Add<Tuned>();
        tuned.setting = 7;
        if (c.buildScope) first.EndBuild();
        fs::Ref<Tuned> ref(&tuned);

        game.engine().scenes().Load(2);
        game.Frames(2);
        ASSERT_TRUE(ref) << "the part made after the root moved went with the first scene";
        EXPECT_EQ(&ref->scene(), &game.engine().scenes().kept());
        EXPECT_NE(game.engine().scenes().FindByName("card"), nullptr);
        // Only the scoped case promises this: there `Awake` waits for `EndBuild`, by which time
        // `setting` is 7.
        if (c.buildScope) {
            EXPECT_EQ(ref->seen, 7) << "in a build scope Awake sees the fields set after Add";
        }
    }
}

TEST(SceneLoading, InstantiateRunsAwakeAfterTheTemplate) {
    class Part : public fs::Behaviour {
    public:
        void Awake() override { seenColour = colour; }
        int colour = 0;
        int seenColour = -1;
    };
    test::TestGame game;
    game.Open(1, Named("first"));
    fs::Template tmpl = [](fs::Scene& s) -> fs::Object& {
        fs::Object& root = s.Create("ragdoll");
        // The colour is set after `Add` returns, so `Awake` can see 3 only if it is held back
        // until the template is done; run inside `Add`, it would record 0.
        s.Create("leg", &root).Add<Part>().colour = 3;
        return root;
    };
    fs::Object& copy = game.scene().Instantiate(tmpl, {1, 2, 3}, fs::Euler(0, 90, 0));
    EXPECT_NEAR(glm::distance(copy.position(), fs::Vec3(1, 2, 3)), 0, 1e-5);
    EXPECT_EQ(copy.FindChild("leg")->Get<Part>()->seenColour, 3);
}

}  // namespace

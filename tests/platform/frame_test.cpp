// The frame: hook order, fixed steps against the game-time scale, routines, destruction.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "tests/support/test_game.h"

namespace {

using Trace = std::vector<std::string>;

/// Writes every hook it sees into a shared log.
class Recorder : public fs::Behaviour {
public:
    // The log is held by reference and the id is put in front of each entry, so several recorders
    // can share one log and still be told apart. The log has to outlive the object, because
    // OnDisable and OnDestroy write to it too.
    explicit Recorder(Trace& log, std::string id = "r") : log_(log), id_(std::move(id)) {}
    void Awake() override { log_.push_back(id_ + ".Awake"); }
    void OnEnable() override { log_.push_back(id_ + ".OnEnable"); }
    void Start() override {
        log_.push_back(id_ + ".Start");
        // The routine runs up to its first wait and logs nothing yet. That is why the first frame
        // of the order test has no ".routine" entry and the second has one, between Update and the
        // systems' FrameStep.
        StartRoutine(Loop());
    }
    void FixedUpdate() override { log_.push_back(id_ + ".FixedUpdate"); }
    void Update() override { log_.push_back(id_ + ".Update"); }
    void LateUpdate() override { log_.push_back(id_ + ".LateUpdate"); }
    void OnDisable() override { log_.push_back(id_ + ".OnDisable"); }
    void OnDestroy() override { log_.push_back(id_ + ".OnDestroy"); }

    // Waits before it logs, so each pass writes one entry in the frame after the one that
    // suspended it. The loop has no exit of its own.
    fs::Routine Loop() {
        for (;;) {
            co_await fs::NextFrame();
            log_.push_back(id_ + ".routine");
        }
    }

private:
    Trace& log_;
    std::string id_;
};

// A scene system reached by type through the scene, so it can't be handed the log on construction.
// The test must set `log` before the first frame: both steps use the pointer without checking it.
class RecordingSystem : public fs::SceneSystem {
public:
    explicit RecordingSystem(fs::Scene&) {}
    void FixedStep() override { log->push_back("system.FixedStep"); }
    void FrameStep() override { log->push_back("system.FrameStep"); }
    Trace* log = nullptr;
};

// Draws nothing; it only marks the point in the frame where drawing would happen, so the test can
// show that it comes after every LateUpdate.
class RecordingRenderer : public fs::FrameRenderer {
public:
    explicit RecordingRenderer(Trace& log) : log_(log) {}
    void Render(fs::Engine&) override { log_.push_back("render"); }

private:
    Trace& log_;
};

class FixedCounter : public fs::Behaviour {
public:
    void FixedUpdate() override { ++steps; }
    int steps = 0;
};

// Copies the entries from index `from` to the end, which leaves one frame's hooks to compare.
// `from` may equal the log's size, giving an empty list, but must not exceed it.
std::vector<std::string> Since(const Trace& log, size_t from) { return {log.begin() + from, log.end()}; }

TEST(Frame, HooksRunInTheWrittenOrder) {
    Trace log;  // outlives the game: its objects write to it as they go
    RecordingRenderer renderer(log);
    test::TestGame game;
    game.engine().SetRenderer(&renderer);
    game.Open(1, [&](fs::Scene& s) {
        s.Create("recorder").Add<Recorder>(log);
        s.System<RecordingSystem>().log = &log;
    });
    EXPECT_EQ(log, (Trace{"r.Awake", "r.OnEnable"}));  // awake as soon as the scene is built

    // 25 ms frames at scale 1: the first frame holds one fixed step (20 ms of the 25).
    game.Frames(1);
    EXPECT_EQ(Since(log, 2), (Trace{"r.Start", "r.FixedUpdate", "system.FixedStep", "r.Update", "system.FrameStep",
                                  "r.LateUpdate", "render"}));
    // The size before the frame marks where its entries begin. 5 ms were left over from the first
    // frame, so this one has 30 ms to spend: one 20 ms step again, with 10 ms carried on.
    const size_t second = log.size();
    game.Frames(1);
    EXPECT_EQ(Since(log, second), (Trace{"r.FixedUpdate", "system.FixedStep", "r.Update", "r.routine",
                                       "system.FrameStep", "r.LateUpdate", "render"}));
}

TEST(Frame, FixedStepsFollowScaledTime) {
    // Expected steps are frames x 25 ms x scale / 20 ms, rounded down. At 0.0005 a frame adds only
    // 12.5 microseconds: 1599 frames make 19.9875 ms, still no step, and the 1600th reaches 20 ms
    // exactly. Those two rows fail if tiny remainders are dropped or rounded between frames.
    struct Case {
        float scale;
        int frames;
        int expectedSteps;
    };
    // 40 frames of 25 ms are one second of real time: 50 steps of 20 ms at scale 1.
    const Case cases[] = {{1.0f, 40, 50}, {0.5f, 40, 25}, {0.1f, 40, 5}, {0.0f, 400, 0}, {0.0005f, 1599, 0},
                          {0.0005f, 1600, 1}};
    for (const Case& c : cases) {
        // A new game for each row, so no unspent time from the row before can add a step. The
        // scale is set before the first frame, so it covers all the frames counted.
        test::TestGame game;
        FixedCounter* counter = nullptr;
        game.Open(1, [&](fs::Scene& s) { counter = &s.Create("c").Add<FixedCounter>(); });
        game.engine().time().SetTimeScale(c.scale);
        game.Frames(c.frames);
        EXPECT_EQ(counter->steps, c.expectedSteps) << "scale " << c.scale << ", " << c.frames << " frames";
    }
}

TEST(Frame, ObjectsMadeDuringAFrameStartOnTheNext) {
    class Spawner : public fs::Behaviour {
    public:
        explicit Spawner(Trace& log) : log_(log) {}
        void Update() override {
            // Without this flag each frame would spawn another recorder, and the second frame's
            // log would mix several of them.
            if (spawned_) return;
            spawned_ = true;
            scene().Create("late").Add<Recorder>(log_, "late");
        }

    private:
        Trace& log_;
        bool spawned_ = false;
    };
    Trace log;
    test::TestGame game;
    game.Open(1, [&](fs::Scene& s) { s.Create("spawner").Add<Spawner>(log); });
    game.Frames(1);
    EXPECT_EQ(log, (Trace{"late.Awake", "late.OnEnable"}));  // awake at once, no Update in its first frame
    log.clear();
    game.Frames(1);
    // Stops the test here if the log is too short, before the next line indexes into it.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "late.Start");
}

TEST(Frame, AwakeWaitsForTheBuilderAndForTheFirstShow) {
    class Reader : public fs::Behaviour {
    public:
        // Keeps what the field held at the moment of Awake. A `seen` of -1 means Awake has not
        // run, 0 that it ran before the builder set the field, and the set value that it ran
        // afterwards.
        void Awake() override { seen = field; }
        int field = 0;
        int seen = -1;
    };
    test::TestGame game;
    Reader* shown = nullptr;
    Reader* hidden = nullptr;
    fs::Object* hiddenObject = nullptr;
    game.Open(1, [&](fs::Scene& s) {
        shown = &s.Create("shown").Add<Reader>();
        shown->field = 7;  // set after Add, as an editor sets fields before the scene starts
        hiddenObject = &s.Create("hidden");
        // Hidden before the component is added, so the reader never spends a moment on a shown
        // object while the scene is being built.
        hiddenObject->Hide();
        hidden = &hiddenObject->Add<Reader>();
        hidden->field = 9;
    });
    EXPECT_EQ(shown->seen, 7);
    EXPECT_FALSE(hidden->awoken());
    game.Frames(3);
    EXPECT_FALSE(hidden->started());
    // Showing runs Awake within the call, with no frame in between, so the value can be checked on
    // the next line. Start still waits for a frame.
    hiddenObject->Show();
    EXPECT_EQ(hidden->seen, 9);
    game.Frames(1);
    EXPECT_TRUE(hidden->started());
}

TEST(Frame, EffectiveShownFollowsParents) {
    test::TestGame game;
    fs::Object *root = nullptr, *child = nullptr, *grandchild = nullptr;
    game.Open(1, [&](fs::Scene& s) {
        root = &s.Create("root");
        child = &s.Create("child", root);
        grandchild = &s.Create("grandchild", child);
    });
    // Hiding the root leaves the grandchild's own flag alone and changes only the effective one.
    // No frame runs anywhere in this test: the effective state has to be right as soon as Hide or
    // Show returns.
    root->Hide();
    EXPECT_TRUE(grandchild->activeSelf());
    EXPECT_FALSE(grandchild->activeInHierarchy());
    child->Hide();
    root->Show();
    EXPECT_FALSE(grandchild->activeInHierarchy());  // its parent is still hidden itself
    child->Show();
    EXPECT_TRUE(grandchild->activeInHierarchy());
    EXPECT_EQ(game.scene().FindByName("grandchild"), grandchild);
    child->Hide();
    EXPECT_EQ(game.scene().FindByName("grandchild"), nullptr);  // finds see shown objects only
    EXPECT_EQ(game.scene().FindByNameIncludingHidden("grandchild"), grandchild);
}

TEST(Frame, AttachAndDetachKeepTheWorldPlace) {
    test::TestGame game;
    fs::Object *a = nullptr, *b = nullptr;
    game.Open(1, [&](fs::Scene& s) {
        a = &s.Create("a");
        b = &s.Create("b");
    });
    a->SetPosition({10, 0, 0});
    a->SetRotation(fs::Euler(0, 90, 0));
    b->SetPosition({10, 0, 5});
    b->SetParent(a);
    EXPECT_NEAR(glm::distance(b->position(), fs::Vec3(10, 0, 5)), 0, 1e-4);
    // Under a parent turned 90 degrees to the right, +Z of the world is the parent's -X.
    EXPECT_NEAR(glm::distance(b->localPosition(), fs::Vec3(-5, 0, 0)), 0, 1e-4);
    // The parent keeps its turn and moves 10 units along X, so the child's unchanged local (-5, 0,
    // 0) now lands at (0, 0, 5) instead of (10, 0, 5).
    a->SetPosition({0, 0, 0});
    EXPECT_NEAR(glm::distance(b->position(), fs::Vec3(0, 0, 5)), 0, 1e-4);  // follows its parent
    b->SetParent(nullptr);
    a->SetPosition({100, 0, 0});
    EXPECT_NEAR(glm::distance(b->position(), fs::Vec3(0, 0, 5)), 0, 1e-4);  // detached: stays put
}

TEST(Frame, DestroyedObjectReadsEmptyAfterTheFrame) {
    Trace log;
    test::TestGame game;
    fs::Object* victim = nullptr;
    fs::Object* child = nullptr;
    game.Open(1, [&](fs::Scene& s) {
        victim = &s.Create("victim");
        victim->Add<Recorder>(log, "v");
        child = &s.Create("child", victim);
    });
    game.Frames(1);
    // The references are taken while all three targets are alive. They turn empty when the target
    // goes, which a raw pointer can't show, so only they are read after the destroying frame.
    fs::Ref<fs::Object> ref(victim);
    fs::Ref<fs::Object> childRef(child);
    fs::Ref<Recorder> behaviour(victim->Get<Recorder>());
    game.scene().Destroy(*victim);
    EXPECT_TRUE(ref);  // still there until the end of the frame
    game.Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(behaviour);
    // The object still lives through the frame that removes it, so its usual hooks may come first
    // in the log. The check therefore looks from the back: OnDestroy last, OnDisable just before
    // it.
    EXPECT_EQ(log.back(), "v.OnDestroy");
    EXPECT_EQ(log[log.size() - 2], "v.OnDisable");
}

TEST(Frame, DelayedDestroyKeepsTheFirstRequest) {
    class SelfDestruct : public fs::Behaviour {
    public:
        // If a later request replaced the earlier one, the deadline would move on by 25 ms each
        // frame and the object would never go.
        void Update() override { scene().Destroy(object(), 1.25); }  // asked again every frame
    };
    test::TestGame game;
    fs::Object* obj = nullptr;
    game.Open(1, [&](fs::Scene& s) {
        obj = &s.Create("effect");
        obj->Add<SelfDestruct>();
    });
    fs::Ref<fs::Object> ref(obj);
    game.Frames(1);  // first request at 25 ms: gone at 1.275 s
    // That makes 50 frames, 1.25 s, one frame short of the deadline. Two more reach 1.3 s, a frame
    // past it, so the result doesn't hang on how 1.275 s is rounded.
    game.Frames(49);
    EXPECT_TRUE(ref) << "1.25 s after the first request";
    game.Frames(2);
    EXPECT_FALSE(ref);
}

TEST(Frame, DestroyingAComponentLeavesItsObject) {
    Trace log;
    test::TestGame game;
    fs::Object* obj = nullptr;
    game.Open(1, [&](fs::Scene& s) {
        obj = &s.Create("obj");
        obj->Add<Recorder>(log);
    });
    game.Frames(1);
    // Passing the component rather than its object removes just that component, so `obj` is still
    // valid to use after the frame.
    game.scene().Destroy(*obj->Get<Recorder>());
    game.Frames(1);
    EXPECT_EQ(obj->Get<Recorder>(), nullptr);
    EXPECT_TRUE(fs::Ref<fs::Object>(obj));
}

}  // namespace

// Physics: the aiming ray against a town's colliders, and a fixed step of a busy mission.

#include <benchmark/benchmark.h>

#include <vector>

#include "content/humanoid.h"
#include "platform/anim/animation.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "platform/random/random.h"
#include "tests/support/test_game.h"

namespace {

using fs::Vec3;

/// 300 colliders over a 300 × 300 area: buildings, crates, posts, and people's heads and bodies.
void Scatter(fs::Scene& s) {
    // The constant seed repeats the same layout on each run, so that timings of different runs can
    // be compared.
    fs::Random random(11);
    for (int i = 0; i < 300; ++i) {
        fs::Object& o = s.Create("thing" + std::to_string(i));
        o.SetPosition({random.Range(-150.0f, 150.0f), random.Range(0.0f, 20.0f), random.Range(-150.0f, 150.0f)});
        o.SetLocalEulerAngles({0, random.Range(0.0f, 360.0f), 0});
        fs::ColliderDef def;
        // The remainder splits the 300 things evenly into 100 boxes, 100 "head" spheres and 100
        // "body" capsules; thing 4, for example, is a sphere.
        switch (i % 3) {
            case 0: def.shape = fs::Box{{random.Range(1.0f, 20.0f), random.Range(1.0f, 20.0f), random.Range(1.0f, 20.0f)}}; break;
            case 1: def.shape = fs::Sphere{0.12f}, def.tag = "head"; break;
            default: def.shape = fs::Capsule{0.3f, 1.2f}, def.tag = "body"; break;
        }
        o.Add<fs::Collider>(def);
        // Only the spheres and capsules get a kinematic body; the boxes stay plain colliders.
        if (i % 3 != 0) o.Add<fs::RigidBody>(fs::RigidBodyDef{.type = fs::BodyType::Kinematic});
    }
}

void BM_10000RaysAgainst300Colliders(benchmark::State& state) {
    test::TestGame game;
    game.Open(1, Scatter);
    game.Frames(2);
    fs::Random random(3);
    std::vector<Vec3> dirs;
    // The directions are made before the loop, so the timing covers the casts and not the random
    // draws or the normalising. The small y range keeps most rays close to level.
    for (int i = 0; i < 10000; ++i)
        dirs.push_back(glm::normalize(Vec3(random.Range(-1.0f, 1.0f), random.Range(-0.3f, 0.1f), random.Range(-1.0f, 1.0f))));
    fs::Scene& s = game.scene();
    int hits = 0;
    for (auto _ : state) {
        // Reset for each pass, so the counter reports the hits of one pass of 10,000 rays and not
        // a sum that grows with the iteration count.
        hits = 0;
        fs::RaycastHit hit;
        // The origin lies 10 units outside the area of the centres and 5 above the highest one.
        // About half the directions have a negative z and lead away from the area, so misses are
        // timed too.
        for (const Vec3& d : dirs) hits += fs::Physics::Raycast(s, {0, 25, -160}, d, 10000, hit);
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
}
BENCHMARK(BM_10000RaysAgainst300Colliders)->Unit(benchmark::kMillisecond);

/// 40 people walking, running, working and shooting, and 5 dead falling.
struct Busy {
    test::TestGame game;
    // Pointers to objects of the game's scene, which this struct does not own.
    std::vector<fs::Object*> people, ragdolls;
    Busy() {
        game.Open(1, [this](fs::Scene& s) {
            fs::Object& ground = s.Create("ground");
            ground.SetPosition({0, -0.5f, 0});
            ground.Add<fs::Collider>(fs::ColliderDef{.shape = fs::Box{{300, 1, 300}}});
            const char* clips[] = {"walk", "riflewalk", "run", "work", "shoot", "talking", "idle", "kneel"};
            for (int i = 0; i < 40; ++i) {
                fs::Object& man = content::BuildHumanoid(
                    s, {.name = "man" + std::to_string(i), .role = static_cast<content::Role>(i % 6), .variant = i, .startClip = clips[i % 8]});
                // Rows of eight, 4 units apart: man 13 stands at x = 5 * 4 - 16 = 4 and z = 1 * 4
                // = 4. Column and clip both come from i % 8, so a column shares its clip.
                man.SetPosition({(i % 8) * 4.0f - 16, 0, (i / 8) * 4.0f});
                people.push_back(&man);
            }
            for (int i = 0; i < 5; ++i) ragdolls.push_back(&s.Instantiate(content::RagdollTemplate({}), {i * 3.0f - 6, 1, -8}, fs::Quat(1, 0, 0, 0)));
        });
        // Must follow Open, as it needs both lists filled: the pose lookup takes a remainder by
        // the number of people.
        Drop();
    }
    /// Puts the dead back a metre up in a walking pose, to fall again.
    void Drop() {
        for (size_t i = 0; i < ragdolls.size(); ++i) {
            ragdolls[i]->SetPosition({i * 3.0f - 6, 1, -8});
            // The product is taken before the remainder, so the five copy people 0, 7, 14, 21 and
            // 28, whose start clips are walk, kneel, idle, talking and shoot.
            fs::CopyPose(*people[i * 7 % people.size()], *ragdolls[i]);
            // Placing a body again does not undo the speed of its last fall, so each direct child
            // that has a body is stopped.
            for (fs::Object* part : ragdolls[i]->children())
                if (auto* b = part->Get<fs::RigidBody>()) b->SetVelocity({0, 0, 0});
        }
    }
};

void BM_FixedStepOf40CharactersAnd5Ragdolls(benchmark::State& state) {
    Busy b;
    fs::Physics& physics = b.game.scene().System<fs::Physics>();
    fs::AnimationSystem& animation = b.game.scene().System<fs::AnimationSystem>();
    int step = 0;
    for (auto _ : state) {
        // The frame's animation moves every character's colliders; the step synchronises them.
        state.PauseTiming();
        animation.FrameStep();
        // The drop comes after the animation step, so it copies the current poses, and before the
        // timed physics step, which then starts with the bodies in the air.
        if (++step % 100 == 0) b.Drop();  // about two seconds of falling and settling each time
        state.ResumeTiming();
        physics.FixedStep();
    }
}
BENCHMARK(BM_FixedStepOf40CharactersAnd5Ragdolls)->Unit(benchmark::kMicrosecond);

// Here the animation is part of the timing, unlike in the fixed-step benchmark; only the drop is
// left out.
void BM_FrameOf40CharactersAnd5Ragdolls(benchmark::State& state) {
    Busy b;
    int frame = 0;
    for (auto _ : state) {
        b.game.Frames(1, fs::GameTime::FixedStepNs);  // one fixed step and one animation step
        if (++frame % 100 == 0) {
            state.PauseTiming();
            b.Drop();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_FrameOf40CharactersAnd5Ragdolls)->Unit(benchmark::kMicrosecond);

}  // namespace

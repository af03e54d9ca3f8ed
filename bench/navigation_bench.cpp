// Navigation: baking the town the missions use, and a frame of its wanderers.

#include <benchmark/benchmark.h>

#include "platform/nav/navigation.h"
#include "platform/physics/physics.h"
#include "platform/random/random.h"
#include "tests/support/test_game.h"

namespace {

using fs::Vec3;

void Block(fs::Scene& s, Vec3 center, Vec3 size, float yaw = 0) {
    fs::Object& o = s.Create("block");
    o.SetPosition(center);
    o.SetLocalEulerAngles({0, yaw, 0});
    o.Add<fs::Collider>(fs::ColliderDef{.shape = fs::Box{size}});
}

/// A town of 300 × 300 units: ground, a grid of streets with kerbed pavements, 36 buildings,
/// containers, boilers and road blocks.
void Town(fs::Scene& s) {
    Block(s, {0, -0.5f, 0}, {300, 1, 300});
    fs::Random random(7);
    for (int bx = 0; bx < 6; ++bx) {
        for (int bz = 0; bz < 6; ++bz) {
            const Vec3 block(-125 + bx * 50.0f, 0, -125 + bz * 50.0f);
            Block(s, block + Vec3(0, 0.1f, 0), {38, 0.2f, 38});  // the pavement, a kerb high
            const float h = random.Range(6.0f, 30.0f);
            Block(s, block + Vec3(0, h * 0.5f, 0), {random.Range(18.0f, 30.0f), h, random.Range(18.0f, 30.0f)},
                  random.Range(-10.0f, 10.0f));
            Block(s, block + Vec3(22, 1.3f, 5), {2.4f, 2.6f, 6});   // a container in the street
            Block(s, block + Vec3(-22, 0.5f, -8), {1, 1, 3});       // a road block
        }
    }
}

void BM_BakeTownNavMesh(benchmark::State& state) {
    test::TestGame game;
    game.Open(1, Town);
    fs::NavMeshBuildSettings settings;
    settings.cellSize = state.range(0) / 100.0f;
    settings.tileSize = static_cast<int>(state.range(1));
    settings.partition = static_cast<fs::NavPartition>(state.range(2));
    settings.reuseEarlierBake = false;  // the bake itself, every time
    int polygons = 0;
    for (auto _ : state) {
        const fs::NavMeshBuildResult r = fs::BakeNavMesh(game.scene(), settings);
        if (!r.ok) state.SkipWithError(r.error.c_str());
        polygons = r.polygons;
    }
    state.counters["polygons"] = polygons;
}
BENCHMARK(BM_BakeTownNavMesh)
    ->ArgNames({"cm", "tile", "partition"})
    ->Args({30, 128, static_cast<int>(fs::NavPartition::Monotone)})  // the defaults
    ->Args({40, 128, static_cast<int>(fs::NavPartition::Monotone)})
    ->Args({40, 128, static_cast<int>(fs::NavPartition::Watershed)})
    ->Unit(benchmark::kMillisecond);

}  // namespace

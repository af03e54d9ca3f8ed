// What the window costs: a full frame drawn offscreen through OpenGL (llvmpipe on a machine
// without a GPU), and the mixer with sixteen sources.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "content/shapes.h"
#include "content/sounds.h"
#include "content/sprites.h"
#include "platform/audio/audio.h"
#include "platform/render/components.h"
#include "platform/ui/interface.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets.h"
#include "platform/window/window.h"
#include "tests/support/test_game.h"

namespace {

/// 300 lit low-poly objects in view, and a screen of interface: 30 texts and 20 images.
void BuildBusyScene(fs::Scene& s) {
    const fs::MeshRef house = content::Share([] {
        fs::Mesh m = content::Box({6, 5, 6}, {220, 200, 170, 255});
        content::Append(m, content::Cone(4.6f, 3, 4, {170, 70, 50, 255}), {0, 4, 0}, fs::Euler(0, 45, 0));
        return m;
    }());
    const fs::MeshRef tree = content::Share([] {
        fs::Mesh m = content::Cylinder(0.2f, 1.5f, 6, {110, 80, 55, 255});
        content::Append(m, content::Cone(1.4f, 3, 7, {70, 130, 70, 255}), {0, 2, 0});
        return m;
    }());
    const fs::MeshRef person = content::Share(content::Capsule(0.3f, 1.8f, 8, {60, 100, 180, 255}));
    auto mat = std::make_shared<fs::Material>();
    s.Create("ground").Add<fs::MeshRenderer>(content::Share(content::Plane(800, 800, {120, 150, 90, 255})), mat);
    for (int i = 0; i < 299; ++i) {
        fs::Object& o = s.Create("thing" + std::to_string(i));
        const float x = ((i % 20) - 9.5f) * 9, z = 20 + (i / 20) * 9.0f;
        o.SetLocalPosition({x, 0, z});
        o.SetLocalEulerAngles({0, i * 37.0f, 0});
        o.Add<fs::MeshRenderer>(i % 3 == 0 ? house : i % 3 == 1 ? tree : person, mat);
    }
    fs::Object& cam = s.Create("Camera");
    cam.SetLocalPosition({0, 25, -20});
    cam.SetLocalEulerAngles({25, 0, 0});
    cam.Add<fs::Camera>().fieldOfView = 57;

    fs::Object& canvas = s.Create("canvas");
    canvas.Add<fs::Canvas>();

    const fs::SpriteRef panel = content::Panel(), cash = content::CashIcon();
    for (int i = 0; i < 20; ++i) {
        fs::Object& o = s.Create("image" + std::to_string(i), &canvas);
        fs::Place(o, fs::anchor::TopLeft, {20.0f + (i % 5) * 250, 20.0f + (i / 5) * 170}, {230, 60});
        auto& img = o.Add<fs::Image>();
        img.sprite = i % 2 ? panel : cash;
        img.color = {255, 255, 255, 200};
    }
    for (int i = 0; i < 30; ++i) {
        fs::Object& o = s.Create("text" + std::to_string(i), &canvas);
        fs::Place(o, fs::anchor::TopLeft, {20.0f + (i % 5) * 250, 90.0f + (i / 5) * 105}, {230, 40});
        auto& t = o.Add<fs::Text>();
        t.SetText("Level : <color=orange>" + std::to_string(i + 1) + "</color> cash 12,500");
        t.fontSize = 22;
        t.shadow = i % 2 == 0;
    }
}

void BM_OffscreenFrame300ObjectsAndInterface(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    test::TestGame game;
    fs::Interface ui;
    fs::WindowDef def;
    def.offscreen = true;
    auto window = fs::Window::Open(def, ui, game.console());
    if (!window) {
        state.SkipWithError("offscreen OpenGL is not available");
        return;
    }
    game.engine().SetRenderer(&window->renderer());
    game.engine().SetInterface(&ui);
    ui.SetScreenSize(window->drawableSize());
    game.Open(1, BuildBusyScene);
    game.engine().display().qualityLevel = static_cast<int>(state.range(0));
    for (int i = 0; i < 5; ++i) {
        game.Frames(1);
        window->Present();
    }
    for (auto _ : state) {
        game.Frames(1);
        window->Present();  // waits for the picture, as a real frame does
    }
    state.counters["objects"] = static_cast<double>(window->renderer().lastFrame().objects.size());
}
// The argument is the engine quality level: 2 (the game's medium) draws plain edges, 4 (high)
// four samples a pixel.
BENCHMARK(BM_OffscreenFrame300ObjectsAndInterface)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->MinTime(2);

/// One second of sound from sixteen sources playing at once; the counter is the share of one
/// core that mixing in real time would take.
void BM_MixerSixteenSources(benchmark::State& state) {
    fs::Console console;
    auto audio = fs::Audio::OpenMemory(console, 0);
    const fs::ClipRef clips[] = {content::CalmMusic(), content::SirenLoop(), content::EnemyGunfire(), content::RifleShot()};
    for (int i = 0; i < 16; ++i) {
        fs::PlayRecord r;
        r.clip = clips[i % 4]->name;
        audio->Start(clips[i % 4], 0.5f, true, r);
    }
    for (auto _ : state) audio->Update(1.0);
    state.counters["percent_of_one_core"] =
        benchmark::Counter(state.iterations() / 100.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MixerSixteenSources)->Unit(benchmark::kMillisecond);

}  // namespace

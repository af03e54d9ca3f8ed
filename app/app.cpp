#include "app/app.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/host/pacing.h"
#include "platform/paths/paths.h"
#include "scenes/daily_panels.h"
#include "scenes/frontend_ui.h"
#include "scenes/save_notice.h"
#include "scenes/scene_registry.h"
#include "scenes/ui_builder.h"
#include "state/build_settings.h"
#include "state/keys.h"

namespace {

/// The thread that makes the game's shared sounds and pictures, once per process.
struct ContentThread {
    std::thread thread;
    std::atomic<bool> done{false};
    ~ContentThread() {
        if (thread.joinable()) thread.join();
    }
};

ContentThread& TheContentThread() {
    static ContentThread content;
    return content;
}

}  // namespace

bool ContentReady() {
    ContentThread& c = TheContentThread();
    return !c.thread.joinable() || c.done;
}

App::App(const Options& options) : options_(options) {
    // The game's sounds and interface pictures are made once, while the first scene opens; the
    // boot screen's own pictures first, while the window opens.
    ContentThread& content = TheContentThread();
    if (!content.thread.joinable())
        content.thread = std::thread([&content] {
            frontend::BackdropPicture();
            frontend::BootSprites();
            ui::SharedSounds();
            ui::SharedSprites();
            ui::SharedMissionSprites();
            SharedDailyPanelSprites();
            content.done = true;
        });
    if (!options_.logFile.empty()) console_.OpenLogFile(options_.logFile);
    if (!options_.frameTimes.empty()) {
        frameTimes_.open(options_.frameTimes, std::ios::trunc);
        if (!frameTimes_) console_.Log("farshot: cannot write the frame times to " + options_.frameTimes);
    }
    console_.EchoToStdout(options_.console);

    fs::HostSettings host;
    host.dataDir = options_.dataDir.empty() ? fs::DefaultDataDir() : options_.dataDir;
    host.assetDir = options_.assetDir;
    const bool fixedTime = options_.headless || options_.offscreen;
    // A fixed-time run repeats exactly for a seed; a player's game gets a fresh one.
    host.seed = options_.seed.value_or(
        fixedTime ? 1 : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    host.ads.seed = host.seed;
    // A player closes an advert with the card's button; a fixed-time run cannot, so it closes by itself.
    host.ads.autoClose = fixedTime && !options_.advertsWait;
    if (options_.offline) {
        host.network = fs::Reachability::NotReachable;
        host.webAnswer = false;
    }
    if (options_.online) {
        host.network = fs::Reachability::ViaLocalAreaNetwork;
        host.webAnswer = true;
    }
    // Fixed-time runs mix into memory, so what they play is the same on every machine.
    host.soundDevice = !fixedTime;
    host.soundKeepSeconds = 0;
    // A player's window opens links in the browser and shares onto the clipboard; fixed-time runs
    // (scripts, the bot, screenshots) open nothing and only record what they were asked.
    host.desktopBridge = !fixedTime;
    if (options_.clock) setClock_.emplace(*options_.clock);
    host_ = std::make_unique<fs::ServiceHost>(host, setClock_ ? static_cast<fs::Clock&>(*setClock_) : systemClock_,
                                              console_);

    engine_ = std::make_unique<fs::Engine>(host_->services());
    frameNs_ = std::llround(1e9 / options_.fps);
    engine_->SetInterface(&interface_);
    if (options_.headless) {
        headless_ = std::make_unique<fs::HeadlessRenderer>(&interface_);
        engine_->SetRenderer(headless_.get());
        // Nothing is drawn, but the interface is laid out for the picture a window would have.
        interface_.SetScreenSize({static_cast<float>(options_.width), static_cast<float>(options_.height)});
    } else {
        fs::WindowDef def;
        def.width = options_.width;
        def.height = options_.height;
        def.offscreen = options_.offscreen;
        window_ = fs::Window::Open(def, interface_, console_);
        if (!window_) {
            console_.Log(options_.offscreen ? "farshot: cannot draw offscreen (see the lines above)"
                                            : "farshot: cannot open a window (try --offscreen or --headless)");
            return;
        }
        engine_->SetRenderer(&window_->renderer());
        interface_.SetScreenSize(window_->drawableSize());
    }

    if (options_.quickBoot) BuildSettings::quickBoot = true;
    fs::SceneManager& scenes = engine_->scenes();
    RegisterGameScenes(scenes);
    if (!scenes.IsRegistered(options_.scene)) {
        console_.Log("farshot: there is no scene " + std::to_string(options_.scene));
        return;
    }
    if (options_.mission) host_->prefs().Set(keys::currentmission, *options_.mission);
    if (options_.level) {
        host_->prefs().Set(keys::selectedregion, options_.level->region);
        host_->prefs().Set(keys::levelnumber, options_.level->number);
    }
    // The boot scene makes the objects every later scene reaches; starting elsewhere needs them too.
    if (options_.scene != 0) BuildServiceObjects(scenes.kept());
    // Kept from the start: a data folder that cannot be written is said on the very first frame.
    BuildSaveNotice(scenes.kept());
    scenes.LoadFirst(options_.scene);
    ok_ = true;
}

App::~App() {
    // Content still being made is not waited for here: what it makes outlives every App.
    if (engine_) engine_->Shutdown();
}

fs::Renderer& App::renderer() {
    if (window_) return window_->renderer();
    return *headless_;
}

bool App::Screenshot(const std::string& path, std::string& error) { return renderer().SaveScreenshot(path, error); }

void App::Frame(int64_t ns) {
    const auto start = std::chrono::steady_clock::now();
    fs::Input& input = host_->input();
    input.BeginFrame();
    for (fs::Key k : pendingKeys_) input.TapKey(k);
    pendingKeys_.clear();
    for (auto& feed : pendingInput_) feed(input);
    pendingInput_.clear();
    if (window_) {
        if (!window_->PumpEvents(input)) engine_->Quit();
        window_->Apply(engine_->display());
        interface_.SetScreenSize(window_->drawableSize());
    }
    input.SetScreenSize(interface_.screenSize());
    if (setClock_) {
        setClockNs_ += ns;
        setClock_->Advance(fs::TimeSpan{setClockNs_ / 1'000'000});
        setClockNs_ %= 1'000'000;
    }
    // A game behind another window or minimised is not heard, as a phone's in the background; the
    // mission also pauses itself (DesktopControls).
    host_->audio().SetMuted(!input.windowFocused());
    engine_->Frame(ns);
    host_->AfterFrame(ns * 1e-9);
    if (window_) {
        window_->FollowInterface(interface_, input);
        window_->Present();
    }
    if (frameTimes_.is_open()) {
        const auto end = std::chrono::steady_clock::now();
        frameTimes_ << std::chrono::duration_cast<std::chrono::nanoseconds>(end.time_since_epoch()).count() << ' '
                    << std::chrono::duration_cast<std::chrono::microseconds>(end - start).count() << '\n';
    }
}

void App::Step(int64_t count) {
    // Headless and offscreen runs go as fast as they can; in a window each frame keeps to the
    // clock, so a script is seen at the speed it would be played.
    const bool paced = window_ && !options_.headless && !options_.offscreen;
    auto due = std::chrono::steady_clock::now();
    for (int64_t i = 0; i < count && !engine_->quitRequested(); ++i) {
        Frame(frameNs_);
        if (!paced) {
            fs::LetHostRun();
            continue;
        }
        due += std::chrono::nanoseconds(frameNs_);
        fs::SleepUntil(due);
    }
}

void App::RunRealTime(std::optional<int64_t> maxFrames) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (int64_t n = 0; !engine_->quitRequested() && (!maxFrames || n < *maxFrames); ++n) {
        const auto now = Clock::now();
        const int64_t ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now - last).count();
        last = now;
        Frame(n == 0 ? frameNs_ : ns);
        // The game asks for 40 frames a second; sleep off what the frame did not use.
        const int fps = engine_->display().targetFrameRate > 0 ? engine_->display().targetFrameRate : 40;
        fs::SleepUntil(now + std::chrono::nanoseconds(1'000'000'000 / fps));
    }
}

// farshot: the command line, then one of the runners.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/app.h"
#include "app/autoplay.h"
#include "app/options.h"
#include "app/script.h"
#include "app/script_view.h"
#include "state/scenes.h"

namespace {

/// Saves the last frame when --screenshot asked for it.
int SaveScreenshot(App& app, int status) {
    const std::string& path = app.options().screenshot;
    if (path.empty()) return status;
    std::string error;
    if (!app.Screenshot(path, error)) {
        std::cerr << "farshot: " << error << '\n';
        app.console().Log("farshot: " + error);
        return status == 0 ? 1 : status;
    }
    app.console().Log("farshot: saved the last frame to " + path);
    return status;
}

/// Runs the --script text (read and checked at start): its exit status, after the screenshot when
/// one is asked for.
int RunScript(App& app, const std::string& text) {
    Script script(app, std::cout);
    AddViewCommands(script, app);
    return SaveScreenshot(app, script.Run(text, app.options().script));
}

int RunFixedTime(App& app, const std::string& scriptText) {
    const Options& o = app.options();
    if (!o.script.empty()) return RunScript(app, scriptText);
    int64_t frames = 1;
    if (o.frames)
        frames = *o.frames;
    else if (o.seconds)
        frames = std::llround(*o.seconds * o.fps);
    app.Step(frames);
    return SaveScreenshot(app, 0);
}

/// The bot: on the mission scene, and on a store of its own unless --data-dir names one, so that
/// its rewards and unlocks never reach the player's progress.
int RunBot(Options options) {
    // The first scene is the one the first entry plays in; the bot opens a fresh one for each.
    const LevelChoice first = options.autoplay.front();
    if (first.region == 0) {
        options.scene = scenes::Mission;
        options.mission = first.number;
    } else {
        options.scene = scenes::RegionLevel;
        options.level = first;
    }
    std::filesystem::path own;
    if (options.dataDir.empty()) {
        std::error_code ec;
        own = std::filesystem::temp_directory_path(ec) / ("farshot-autoplay-" + std::to_string(::getpid()));
        std::filesystem::create_directories(own, ec);
        options.dataDir = own.string();
    }
    int status = 2;
    {
        App app(options);
        if (!app.ok()) {
            for (const std::string& line : app.console().History()) std::cerr << line << '\n';
        } else {
            status = RunAutoplay(app, std::cout, std::cerr);
            app.host().Flush();
        }
    }
    if (!own.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(own, ec);
    }
    return status;
}

int RunWindowed(App& app, const std::string& scriptText) {
    const Options& o = app.options();
    // A script plays in the window at the fixed frame time, paced to the clock so it can be watched.
    if (!o.script.empty()) return RunScript(app, scriptText);
    std::optional<int64_t> frames = o.frames;
    if (!frames && o.seconds) frames = std::llround(*o.seconds * o.fps);
    app.RunRealTime(frames);
    return SaveScreenshot(app, 0);
}

}  // namespace

/// Ends the process with `status`. Content still being made on its own thread is not waited for:
/// everything that keeps the player's data has been closed by now.
[[noreturn]] void Leave(int status) {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    if (ContentReady()) std::exit(status);
    // Not std::quick_exit: the browser's C library has none, and we register nothing for it.
    std::_Exit(status);
}

int main(int argc, char** argv) {
    std::string error;
    auto options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "farshot: " << error << '\n';
        return 2;
    }
    if (options->help) {
        std::cout << HelpText();
        return 0;
    }
    // The files the run reads and writes are checked before anything opens: a run that would end
    // in "cannot write" minutes later, or play a script that is a folder, stops here.
    if (!CheckOptionPaths(*options, error)) {
        std::cerr << "farshot: " << error << '\n';
        return 2;
    }
    std::string scriptText;
    if (!options->script.empty()) {
        auto text = Script::Load(options->script, error);
        if (!text) {
            std::cerr << "farshot: --script " << error << '\n';
            return 2;
        }
        scriptText = std::move(*text);
    }
    if (!options->autoplay.empty()) Leave(RunBot(*options));
    int status = 0;
    {
        App app(*options);
        if (!app.ok()) {
            for (const std::string& line : app.console().History()) std::cerr << line << '\n';
            status = 2;
        } else {
            status = options->headless || options->offscreen ? RunFixedTime(app, scriptText)
                                                             : RunWindowed(app, scriptText);
        }
    }
    Leave(status);
}

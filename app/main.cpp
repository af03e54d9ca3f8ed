// farshot: the command line, then one of the runners.

#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/options.h"
#include "app/script.h"
#include "app/script_view.h"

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

int RunFixedTime(App& app) {
    const Options& o = app.options();
    if (!o.script.empty()) {
        Script script(app, std::cout);
        AddViewCommands(script, app);
        return SaveScreenshot(app, script.RunFile(o.script));
    }
    int64_t frames = 1;
    if (o.frames)
        frames = *o.frames;
    else if (o.seconds)
        frames = std::llround(*o.seconds * o.fps);
    app.Step(frames);
    return SaveScreenshot(app, 0);
}

int RunWindowed(App& app) {
    const Options& o = app.options();
    std::optional<int64_t> frames = o.frames;
    if (!frames && o.seconds) frames = std::llround(*o.seconds * o.fps);
    app.RunRealTime(frames);
    return SaveScreenshot(app, 0);
}

}  // namespace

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
    App app(*options);
    if (!app.ok()) {
        for (const std::string& line : app.console().History()) std::cerr << line << '\n';
        return 2;
    }
    if (options->headless || options->offscreen) return RunFixedTime(app);
    return RunWindowed(app);
}

// farshot: the command line, then one of the runners.

#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/options.h"
#include "app/script.h"

namespace {

int RunFixedTime(App& app) {
    const Options& o = app.options();
    if (!o.script.empty()) {
        Script script(app, std::cout);
        return script.RunFile(o.script);
    }
    int64_t frames = 1;
    if (o.frames)
        frames = *o.frames;
    else if (o.seconds)
        frames = std::llround(*o.seconds * o.fps);
    app.Step(frames);
    return 0;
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
    if (!options->headless) {
        std::cerr << "farshot: this build runs --headless only for now\n";
        return 2;
    }
    App app(*options);
    if (!app.ok()) return 2;
    return RunFixedTime(app);
}

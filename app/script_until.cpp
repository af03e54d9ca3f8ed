#include "app/script_until.h"

#include <cmath>
#include <cstdlib>

#include "app/app.h"
#include "app/script.h"
#include "app/script_physics.h"

void AddUntilCommands(Script& script, App& app) {
    // Plays frame by frame until OBJECT is shown (or hidden), at most SECONDS (60 when not said);
    // fails when it does not come to that in time, or no object has that name.
    script.AddCommand("until", [&app](const std::vector<std::string>& a) -> std::string {
        if (a.size() < 2 || a.size() > 3 || (a[0] != "shown" && a[0] != "hidden"))
            return "until needs shown or hidden, an object's name and at most a number of seconds";
        double seconds = 60;
        if (a.size() == 3) {
            char* end = nullptr;
            seconds = std::strtod(a[2].c_str(), &end);
            if (end == a[2].c_str() || *end || !std::isfinite(seconds) || seconds <= 0 || seconds > 3600)
                return "until: " + a[2] + " is not a number of seconds up to an hour";
        }
        const bool wantShown = a[0] == "shown";
        auto reached = [&] {
            const fs::Object* o = FindNamed(app.engine(), a[1]);
            return o && o->activeInHierarchy() == wantShown;
        };
        if (!FindNamed(app.engine(), a[1])) return "until " + a[0] + " " + a[1] + ": no object has that name";
        const int64_t frames = std::llround(seconds * 1e9 / static_cast<double>(app.frameNs()));
        for (int64_t i = 0; i < frames && !reached(); ++i) app.Step(1);
        return reached() ? "" : "until " + a[0] + " " + a[1] + ": not so after " + (a.size() == 3 ? a[2] : "60") + " s";
    });
}

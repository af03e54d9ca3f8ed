#include "app/script_adverts.h"

#include <cmath>
#include <cstdlib>

#include "app/app.h"
#include "app/script.h"
#include "platform/ads/ads.h"

void AddAdvertCommands(Script& script, App& app) {
    // Plays on until an advert shows and may close (at most SECONDS, 60 when not said), then
    // presses the close button on its card as a player would, and plays on until it has gone.
    // Fixed-time runs close adverts by themselves unless --adverts-wait is given.
    script.AddCommand("close-advert", [&app, &script](const std::vector<std::string>& a) -> std::string {
        double seconds = 60;
        if (a.size() > 1) return "close-advert takes at most a number of seconds";
        if (a.size() == 1) {
            char* end = nullptr;
            seconds = std::strtod(a[0].c_str(), &end);
            if (end == a[0].c_str() || *end || !std::isfinite(seconds) || seconds <= 0 || seconds > 3600)
                return "close-advert: " + a[0] + " is not a number of seconds up to an hour";
        }
        const fs::ads::Service& ads = app.host().ads();
        const int64_t frames = std::llround(seconds * 1e9 / static_cast<double>(app.frameNs()));
        auto closable = [&] { return ads.Shown() && ads.Shown()->closeAllowed; };
        for (int64_t i = 0; i < frames && !closable(); ++i) app.Step(1);
        if (!closable()) return ads.Shown() ? "close-advert: the advert could not be closed in time" : "close-advert: no advert came";
        app.Step(1);  // the card shows its close button on the frame after it may close
        if (std::string error = script.command("press")({"CloseAdvert"}); !error.empty()) return "close-advert: " + error;
        for (int i = 0; i < 40 && ads.Shown(); ++i) app.Step(1);
        return ads.Shown() ? "close-advert: the advert stayed after its close button" : "";
    });
}

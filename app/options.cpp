/*
 * Turns the program's arguments into a checked Options value, or into nothing plus an error text
 * that main prints after "farshot: ". ParseOptions walks the arguments once and hands structured
 * values to the smaller parsers; rules between options are applied after the walk, so the order of
 * options doesn't matter to them. A play list is cut at its commas, and each part goes to the
 * region parser when it has a colon and to the mission parser otherwise. Parsing opens no files:
 * CheckOptionPaths looks at the disk in a separate call, which main makes once --help has been
 * dealt with.
 */
#include "app/options.h"

#include <charconv>
#include <filesystem>

#include "campaign/region_catalogue.h"
#include "platform/assets/assets.h"

namespace {

// Succeeds only when the whole string is the number: "12" passes, while "12x", " 12", "+12" and an
// empty string fail. A value too large for T fails as well. `out` may have been written even when
// the result is false (12 for "12x"), so callers must go by the result.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

// Cuts at the first 'x', so "1280x720" gives 1280 and 720, and "1280x720x2" fails because "720x2"
// isn't a whole number. Zero and negative sizes are refused. `w` can be changed by a call that
// then fails on the height.
bool ParseSize(const std::string& s, int& w, int& h) {
    const size_t x = s.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(s.substr(0, x), w) && ParseNumber(s.substr(x + 1), h) && w > 0 && h > 0;
}

}  // namespace

// Keeps the order and the duplicates of the text: "4,1-3,4" gives 4, 1, 2, 3, 4. One bad part
// refuses the whole list. A list that is returned has at least one entry, because an empty part is
// an error.
std::optional<std::vector<int>> ParseMissionList(const std::string& text, std::string& error) {
    std::vector<int> out;
    size_t start = 0;
    // `<=` rather than `<`, so that an empty text and the empty part after a trailing comma are
    // still looked at. For "4," the second round starts at 2, the text's size, reads an empty part
    // and fails.
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        const std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const size_t dash = part.find('-');
        int from = 0, to = 0;
        // A single number becomes a range of one: the comma expression copies `from` to `to` and
        // counts as success. For "-3" the dash is at 0, so the part before it is empty and the
        // parse fails.
        const bool ok = dash == std::string::npos
                            ? ParseNumber(part, from) && (to = from, true)
                            : ParseNumber(part.substr(0, dash), from) && ParseNumber(part.substr(dash + 1), to);
        // Testing one bound on each end is enough, since `from > to` is refused too and so both
        // ends lie within 1 to 30.
        if (!ok || from < 1 || to > 30 || from > to) {
            error = "\"" + part + "\" is not a mission or a range of missions from 1 to 30";
            return std::nullopt;
        }
        for (int m = from; m <= to; ++m) out.push_back(m);
        // Must come before the step below: npos + 1 wraps to 0 and the loop would begin again at
        // the first part.
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

namespace {

/// The words of the regions whose levels can be played, "trainyard, ship".
std::string PlayableRegionWords() {
    std::string words;
    // Region numbers are walked from 1 until RegionOf returns null, so a gap in the numbering
    // would end the list early.
    for (int n = 1; RegionOf(n); ++n)
        if (const Region* r = RegionOf(n); r->playable) words += (words.empty() ? "" : ", ") + std::string(r->lockWord);
    return words;
}

/// One part of a list: "trainyard:1-15", "trainyard:3", the region's levels in order.
std::optional<std::vector<LevelChoice>> ParseRegionPart(const std::string& part, std::string& error) {
    // Callers check for the colon first. Without one, the word and the range would both be the
    // whole text.
    const size_t colon = part.find(':');
    const std::string word = part.substr(0, colon), range = part.substr(colon + 1);
    const Region* r = RegionByWord(word);
    if (!r || !r->playable) {
        error = "\"" + word + "\" is not a region whose levels can be played (" + PlayableRegionWords() + ")";
        return std::nullopt;
    }
    const size_t dash = range.find('-');
    int from = 0, to = 0;
    const bool ok = dash == std::string::npos
                        ? ParseNumber(range, from) && (to = from, true)
                        : ParseNumber(range.substr(0, dash), from) && ParseNumber(range.substr(dash + 1), to);
    // The upper limit is the region's own level count, not the 30 of the chapter-1 missions. With
    // `from > to` refused, a successful result holds at least one level.
    if (!ok || from < 1 || to > r->levelCount() || from > to) {
        error = "\"" + part + "\" is not a level" + std::string(dash == std::string::npos ? "" : " or a range of levels") +
                " from 1 to " + std::to_string(r->levelCount());
        return std::nullopt;
    }
    std::vector<LevelChoice> out;
    for (int n = from; n <= to; ++n) out.push_back({r->number, n});
    return out;
}

}  // namespace

std::optional<LevelChoice> ParseRegionLevel(const std::string& text, std::string& error) {
    // With commas and dashes refused here, what reaches ParseRegionPart can only name a single
    // level, so the list it returns has exactly one entry.
    if (text.find(':') == std::string::npos || text.find(',') != std::string::npos || text.find('-') != std::string::npos) {
        error = "\"" + text + "\" is not a region level (like trainyard:3)";
        return std::nullopt;
    }
    auto one = ParseRegionPart(text, error);
    if (!one) return std::nullopt;
    return one->front();
}

// Entries come out in the order they are to be played. "4,trainyard:1-2" gives {0, 4}, then levels
// 1 and 2 with the trainyard's region number. A successful list is never empty, which lets
// ParseOptions and main read an empty `autoplay` as "not asked for".
std::optional<std::vector<LevelChoice>> ParsePlayList(const std::string& text, std::string& error) {
    std::vector<LevelChoice> out;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        const std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (part.find(':') != std::string::npos) {
            auto levels = ParseRegionPart(part, error);
            if (!levels) return std::nullopt;
            out.insert(out.end(), levels->begin(), levels->end());
        } else {
            // The part has no comma left, so this reads one number or range. An empty part also
            // comes here and is refused.
            auto missions = ParseMissionList(part, error);
            if (!missions) return std::nullopt;
            // Region 0 marks a chapter-1 mission; main picks the bot's first scene by it.
            for (int m : *missions) out.push_back({0, m});
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

std::string HelpText() {
    // The defaults and ranges in this text are written by hand, so a change to an option has to be
    // repeated here. The literal ends at the first closing parenthesis followed directly by a
    // double quote, so the text must not contain that pair.
    return R"(farshot - a first-person sniper game

Usage: farshot [options]

Modes (the default opens a window):
  --headless            no window and no graphics; fixed frame time
  --offscreen           real graphics without a window (SDL's offscreen driver); fixed frame time

What to run:
  --scene N             open scene N first (default 0, the boot screen)
  --mission N           store "currentmission" = N (1 to 30) before the first scene opens
  --level REGION:N      store a region level ("selectedregion" and "levelnumber", as trainyard:3)
                        before the first scene opens (scene 6 plays it)
  --quick-boot          the reduced boot screen: no bar and no advert, the menu after 5 s
  --adverts-wait        adverts wait for their close button, as in a window (fixed-time runs
                        otherwise close them by themselves when their time is up)
  --frames K            run K frames, then exit
  --seconds S           run S seconds of frames, then exit
  --fps F               frames per second of the fixed frame time (default 40)
  --script FILE         run an input script (one command a line), then exit
  --screenshot FILE     save the last frame as a PNG (with --offscreen or a window)
  --size WxH            window or picture size, also the layout's with --headless (default 1280x720)
  --autoplay LIST       the bot plays chapter-1 missions (LIST like 1-30 or 4,11) and region
                        levels (trainyard:1-15), each in a fresh scene, and prints how each one
                        ended (with --headless);
                        without --data-dir it plays on a store of its own, not the player's
  --strategy S          what the bot does: kill (every target, head first; the default),
                        wait (fires nothing) or civilian (shoots a civilian first)
  --event-log FILE      write what the bot saw happen, mission by mission

Data and logs:
  --data-dir DIR        keep the preference store and analytics logs in DIR
                        (default $XDG_DATA_HOME/farshot or ~/.local/share/farshot)
  --seed S              seed the random numbers (a seed repeats a fixed-time run exactly)
  --log FILE            append every console line to FILE
  --clock "TIME"        start the game's clock at TIME, a local time in the stored form
                        ("12/22/2026 9:00:00 AM"); it then runs with the frames
  --assets DIR          read the game's own files (the town, the missions' set-ups) from DIR
                        instead of the folder beside the program (level designers' copies)
  --console             also print console lines on standard output
  --frame-times FILE    write one line a frame: when it was shown (the system's monotonic
                        clock, ns) and how long it took (us), for finding hitches
  --offline             behave as if the device had no network (no adverts, no links)
  --online              behave as if the network answered every request, without asking it
                        (the connectivity probe succeeds: the banners and the store links)
  --help                show this text

Script commands:
  wait SECONDS | frames N | press NAME | slider OBJECT VALUE | key NAME
  set-int KEY V | set-float KEY V | set-string KEY "V"
  print pref KEY | print shown OBJECT | print enabled OBJECT | print text OBJECT | print rect OBJECT
  print scene
  look CAMERA OBJECT [head|body] | print hit CAMERA
  screenshot FILE.png | strip FILE.png COUNT SECONDS [COLUMNS]
  drag PAD DX DY | tap X Y | tap OBJECT | print-pad PAD
  until shown|hidden OBJECT [SECONDS]

In the window: F11 or Alt+Enter fullscreen, ` developer console, L lock the pointer,
right mouse button look, wheel zoom.
)";
}

// Expects the arguments without the program's name. The first error ends the parse. An option
// given twice keeps its last value, and a second --autoplay replaces the first list rather than
// adding to it.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The option's value, or std::nullopt when the command line ends first.
        auto next = [&]() -> std::optional<std::string> {
            // Moving `i` on consumes the value, so the loop doesn't read it as an option of its
            // own. It is taken whatever it looks like, even with a leading dash.
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        // Generic, so the type of the target decides what is accepted: whole numbers for the
        // integer ones, fractions for a double.
        auto number = [&](auto& out) {
            auto v = next();
            return v && ParseNumber(*v, out);
        };
        bool ok = true;
        // Each branch that can clear `ok` must also set `need`, because the shared error below
        // appends it to a string and a null pointer there is undefined behaviour.
        const char* need = nullptr;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--offscreen") {
            o.offscreen = true;
        } else if (a == "--console") {
            o.console = true;
        } else if (a == "--offline") {
            o.offline = true;
        } else if (a == "--online") {
            o.online = true;
        } else if (a == "--quick-boot") {
            o.quickBoot = true;
        } else if (a == "--adverts-wait") {
            o.advertsWait = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--scene") {
            ok = number(o.scene) && o.scene >= 0;
            need = "a scene number";
        } else if (a == "--mission") {
            // Read into a plain int because the option itself may be unset. Storing it before `ok`
            // is tested does no harm, since a failure discards all of `o`.
            int m = 0;
            ok = number(m) && m >= 1 && m <= 30;
            o.mission = m;
            need = "a mission number from 1 to 30";
        } else if (a == "--frames") {
            int64_t f = 0;
            ok = number(f) && f >= 0;
            o.frames = f;
            need = "a number of frames";
        } else if (a == "--seconds") {
            // Kept as seconds, not turned into frames here, because --fps may come later on the
            // command line. main multiplies the two: 2.5 s at 40 frames per second is 100 frames.
            double sec = 0;
            ok = number(sec) && sec >= 0;
            o.seconds = sec;
            need = "a number of seconds";
        } else if (a == "--fps") {
            ok = number(o.fps) && o.fps >= 1 && o.fps <= 1000;
            need = "a frame rate from 1 to 1000";
        } else if (a == "--seed") {
            // Unsigned, so a seed with a minus sign is refused instead of wrapping round.
            uint64_t seed = 0;
            ok = number(seed);
            o.seed = seed;
            need = "a whole number";
        } else if (a == "--size") {
            auto v = next();
            ok = v && ParseSize(*v, o.width, o.height);
            need = "WIDTHxHEIGHT";
        } else if (a == "--data-dir" || a == "--log" || a == "--script" || a == "--screenshot" || a == "--event-log" ||
                   a == "--assets" || a == "--frame-times") {
            auto v = next();
            // An empty path is refused because the code that uses these fields takes an empty
            // string to mean that the option wasn't given.
            ok = v.has_value() && !v->empty();
            // The chain picks which field to assign to, and its last arm takes whatever is left. A
            // path option added to the condition above needs an arm of its own here, or its value
            // would land in `screenshot`.
            if (ok)
                (a == "--data-dir"    ? o.dataDir
                 : a == "--log"       ? o.logFile
                 : a == "--script"    ? o.script
                 : a == "--event-log" ? o.eventLog
                 : a == "--assets"    ? o.assetDir
                 : a == "--frame-times" ? o.frameTimes
                                      : o.screenshot) = *v;
            need = "a path";
        } else if (a == "--level") {
            auto v = next();
            std::string why;
            auto level = v ? ParseRegionLevel(*v, why) : std::nullopt;
            // A value that is present but wrong gets the parser's more exact message; a missing
            // one falls through to the general "needs" error.
            if (v && !level) {
                error = a + ": " + why;
                return std::nullopt;
            }
            ok = level.has_value();
            o.level = level;
            need = "a region level (trainyard:3)";
        } else if (a == "--clock") {
            auto v = next();
            const auto t = v ? fs::ParseDateTime(*v) : std::nullopt;
            ok = t.has_value();
            o.clock = t;
            need = "a local time such as \"12/22/2026 9:00:00 AM\"";
        } else if (a == "--autoplay") {
            auto v = next();
            std::string why;
            auto list = v ? ParsePlayList(*v, why) : std::nullopt;
            ok = list.has_value();
            if (ok) o.autoplay = std::move(*list);
            if (!ok && v) {
                error = a + ": " + why;
                return std::nullopt;
            }
            need = "a list of missions (1-30, 4,11)";
        } else if (a == "--strategy") {
            auto v = next();
            // The spelling is checked first, so the last arm of the choice below can only mean
            // "civilian".
            ok = v && (*v == "kill" || *v == "wait" || *v == "civilian");
            if (ok) o.strategy = *v == "kill" ? AutoplayStrategy::Kill : *v == "wait" ? AutoplayStrategy::Wait : AutoplayStrategy::Civilian;
            need = "kill, wait or civilian";
        } else {
            // Bare words end up here too, as there are no positional arguments.
            error = "unknown option " + a + " (see --help)";
            return std::nullopt;
        }
        if (!ok) {
            error = a + " needs " + need;
            return std::nullopt;
        }
    }
    // Checked after the loop so that --headless may stand before or after --autoplay.
    if (!o.autoplay.empty() && !o.headless && !o.offscreen) {
        error = "--autoplay runs at the fixed frame time: add --headless";
        return std::nullopt;
    }
    if (o.online && o.offline) {
        error = "--online and --offline exclude each other";
        return std::nullopt;
    }
    if (o.headless && o.offscreen) {
        error = "--headless and --offscreen exclude each other";
        return std::nullopt;
    }
    return o;
}

// Stops at the first fault. --script isn't checked here, since main loads that file straight
// afterwards and reports its own error.
bool CheckOptionPaths(const Options& o, std::string& error) {
    if (!o.assetDir.empty() && !std::filesystem::is_directory(o.assetDir)) {
        error = "--assets " + o.assetDir + ": not a folder";
        return false;
    }
    // The pairs hold pointers, so the paths aren't copied, and both deduce to the same type, as
    // the braced list requires.
    for (auto [option, path] : {std::pair{"--event-log", &o.eventLog}, std::pair{"--screenshot", &o.screenshot}}) {
        std::string fault;
        if (!path->empty() && !fs::CanWriteFile(*path, fault)) {
            error = std::string(option) + " " + *path + ": " + fault;
            return false;
        }
    }
    return true;
}

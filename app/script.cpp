/*
 * Maps command names to handlers and runs a script's lines through them. Load reads a file and
 * refuses unclosed quotes and bad waits early; Run then takes the text line by line, Split cuts a
 * line into words and Execute passes them to the handler found in commands_. A non-empty string
 * from a handler is an error and ends the run. Handlers act on the app between frames, and time
 * passes when one of them steps it.
 */
#include "app/script.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <sstream>

#include "app/app.h"
#include "app/script_adverts.h"
#include "app/script_mission.h"
#include "app/script_physics.h"
#include "app/script_until.h"
#include "platform/assets/assets.h"
#include "platform/core/engine.h"
#include "platform/ui/interface.h"
#include "platform/ui/widgets.h"

namespace {

// The text must be used up to its end: "12x" stops at the x and fails, as do an empty word, a
// leading space or a number too big for T. A failed call may still have changed out, so test the
// result first.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

/// Every object of the loaded scenes, kept scene first, shown or hidden.
std::vector<fs::Object*> AllObjects(fs::Engine& engine) {
    // The scenes keep ownership of these pointers, so use the list at once and drop it before
    // anything can destroy objects.
    std::vector<fs::Object*> out;
    engine.scenes().ForEachLoaded([&](fs::Scene& s) {
        for (const auto& o : s.objects())
            if (!o->destroyed()) out.push_back(o.get());
    });
    return out;
}

// Escapes the same two characters that Split unescapes, so a"b prints as "a\"b". Line breaks are
// left as they are.
std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

const char* Bool(bool b) { return b ? "true" : "false"; }

/// The seconds of a "wait" line: a finite number from 0 to a day ("inf" and "nan" read as numbers).
std::string CheckWait(const std::vector<std::string>& a, double& seconds) {
    // NaN compares false with both bounds, so the finite check is what keeps it out. ParseNumber
    // must come before the tests that read seconds.
    if (a.size() != 1 || !ParseNumber(a[0], seconds) || !std::isfinite(seconds) || seconds < 0 ||
        seconds > Script::LongestWait)
        return "wait needs a number of seconds from 0 to 86400 (a day)";
    return "";
}

}  // namespace

Script::Script(App& app, std::ostream& out) : app_(app), out_(out) {
    // The handlers below keep this and the engine reference, so the script must stay at its
    // address and the app must outlive it.
    fs::Engine& engine = app.engine();

    auto runFrames = [this](int64_t n) { app_.Step(n); };

    // The time is rounded to whole frames. With a 25 ms frame, "wait 0.5" runs 20 frames, and
    // "wait 0.01" comes to 0.4 and runs none.
    AddCommand("wait", [this, runFrames](const std::vector<std::string>& a) -> std::string {
        double s = 0;
        if (std::string error = CheckWait(a, s); !error.empty()) return error;
        // Unscaled seconds: frames at the fixed frame time, whatever the game-time scale.
        runFrames(std::llround(s * 1e9 / static_cast<double>(app_.frameNs())));
        return "";
    });
    AddCommand("frames", [runFrames](const std::vector<std::string>& a) -> std::string {
        int64_t n = 0;
        if (a.size() != 1 || !ParseNumber(a[0], n) || n < 0) return "frames needs a count";
        runFrames(n);
        return "";
    });
    AddCommand("press", [&engine](const std::vector<std::string>& a) -> std::string {
        if (a.size() != 1) return "press needs the name of a button or of its handler";
        const std::string& name = a[0];
        // By object name first, then by the handler the button calls; a shown, enabled one wins.
        fs::Button* candidate = nullptr;
        // Pass 0 compares object names, pass 1 handler names. The first match that cannot be
        // pressed is kept in candidate, to word the error if no usable one follows.
        for (int pass = 0; pass < 2; ++pass) {
            for (fs::Object* o : AllObjects(engine)) {
                fs::Button* b = o->Get<fs::Button>();
                if (!b) continue;
                if ((pass == 0 ? o->name() : b->handlerName()) != name) continue;
                if (b->isActiveAndEnabled() && b->interactable()) {
                    // A click may change the scenes the list was taken from, so the handler
                    // returns without touching the list again.
                    b->Click();
                    return "";
                }
                if (!candidate) candidate = b;
            }
            // A hidden or disabled button of that name ends the search, so pass 1 cannot press
            // another button whose handler shares the name.
            if (candidate) break;
        }
        if (!candidate) return "press " + name + ": no button is named so and none calls " + name;
        if (!candidate->object().activeInHierarchy()) return "press " + name + ": the button is hidden";
        return "press " + name + ": the button is disabled";
    });
    AddCommand("slider", [&engine](const std::vector<std::string>& a) -> std::string {
        float v = 0;
        if (a.size() != 2 || !ParseNumber(a[1], v)) return "slider needs an object name and a value";
        fs::Object* o = FindNamed(engine, a[0]);
        fs::Slider* s = o ? o->Get<fs::Slider>() : nullptr;
        if (!s) return "slider " + a[0] + ": no slider has that name";
        if (!s->isActiveAndEnabled()) return "slider " + a[0] + ": the slider is hidden";
        if (!s->interactable) return "slider " + a[0] + ": the slider is disabled";
        s->SetValue(v);
        return "";
    });
    // Steps no frame itself; a "frames" or "wait" line after it lets the game see the key.
    AddCommand("key", [this](const std::vector<std::string>& a) -> std::string {
        if (a.size() != 1) return "key needs a key name";
        auto k = fs::KeyFromName(a[0]);
        if (!k) return "key " + a[0] + ": unknown key";
        app_.TapKeyNextFrame(*k);
        return "";
    });
    AddCommand("set-int", [this](const std::vector<std::string>& a) -> std::string {
        int v = 0;
        // "2.5" is refused because parsing stops at the point, and 3000000000 because it does not
        // fit a 32-bit int.
        if (a.size() != 2 || !ParseNumber(a[1], v)) return "set-int needs a key and a whole number";
        app_.prefs().SetInt(a[0], v);
        return "";
    });
    AddCommand("set-float", [this](const std::vector<std::string>& a) -> std::string {
        float v = 0;
        if (a.size() != 2 || !ParseNumber(a[1], v)) return "set-float needs a key and a number";
        app_.prefs().SetFloat(a[0], v);
        return "";
    });
    AddCommand("set-string", [this](const std::vector<std::string>& a) -> std::string {
        if (a.size() != 2) return "set-string needs a key and a \"quoted\" value";
        app_.prefs().SetString(a[0], a[1]);
        return "";
    });
    // AddPhysicsCommands later wraps this handler: it answers "print hit" itself and passes other
    // forms on to here.
    AddCommand("print", [this, &engine](const std::vector<std::string>& a) -> std::string {
        if (a.size() == 1 && a[0] == "scene") {
            out_ << "scene = " << engine.scenes().activeNumber() << ' ' << engine.scenes().activeName() << '\n';
            return "";
        }
        if (a.size() != 2) return "print needs pref KEY, shown OBJECT, enabled OBJECT, text OBJECT, rect OBJECT or scene";
        const std::string& what = a[0];
        const std::string& name = a[1];
        // Handled before the object lookup, because the name is a preference key and need not
        // match an object.
        if (what == "pref") {
            out_ << "pref " << name << " = " << app_.prefs().Describe(name) << '\n';
            return "";
        }
        // A missing object is reported before an unknown kind, since the kind is compared only
        // after this lookup.
        fs::Object* o = FindNamed(engine, name);
        if (!o) return "print " + what + " " + name + ": no object has that name";
        if (what == "shown") {
            out_ << "shown " << name << " = " << Bool(o->activeInHierarchy()) << '\n';
        } else if (what == "enabled") {
            // Buttons and sliders must also be interactable; another object answers for its first
            // component. Whether the object is shown does not enter into it, which is what "print
            // shown" is for.
            bool on;
            if (auto* b = o->Get<fs::Button>())
                on = b->interactable() && b->enabled();
            else if (auto* s = o->Get<fs::Slider>())
                on = s->interactable && s->enabled();
            else if (!o->components().empty())
                on = o->components().front()->enabled();
            else
                return "print enabled " + name + ": it has nothing to enable";
            out_ << "enabled " << name << " = " << Bool(on) << '\n';
        } else if (what == "text") {
            auto* t = o->Get<fs::Text>();
            if (!t) return "print text " + name + ": it shows no text";
            out_ << "text " << name << " = " << Quote(t->text()) << '\n';
        } else if (what == "rect") {
            // Where the last frame laid it out, in window pixels: left, top, width, height.
            const fs::PlacedWidget* p = app_.ui().FindPlaced(*o);
            if (!p) return "print rect " + name + ": it is not laid out (hidden, or not under a canvas)";
            // Edges are rounded to whole pixels for printing, so a left edge of 10.6 prints as 11.
            const fs::Rect r = p->ScreenBounds();
            out_ << "rect " << name << " = " << std::lround(r.x) << ' ' << std::lround(r.y) << ' '
                 << std::lround(r.width) << ' ' << std::lround(r.height) << '\n';
        } else {
            return "print " + what + ": unknown (pref, shown, enabled, text, rect or scene)";
        }
        return "";
    });
    // Must follow the "print" command above: it fetches that handler to wrap it. Called earlier,
    // it would find none, and its own "print" would then be replaced.
    AddPhysicsCommands(*this, app);
    AddMissionCommands(*this, app);
    AddAdvertCommands(*this, app);
    AddUntilCommands(*this, app);
}

// Replacing drops the old handler, so a wrapper must take its copy with command() before adding
// itself.
void Script::AddCommand(std::string name, Command command) { commands_[std::move(name)] = std::move(command); }

Script::Command Script::command(const std::string& name) const {
    auto it = commands_.find(name);
    // Calling an empty std::function throws, so a caller that is unsure of the name must test the
    // result first.
    return it == commands_.end() ? Command() : it->second;
}

bool Script::Split(const std::string& line, std::vector<std::string>& words, std::string& error) {
    // Load and Run reuse one vector for all their lines, so the words of the previous line must
    // go.
    words.clear();
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        // Without this stop, blanks at the end of "wait 1 " would add an empty word and the wait
        // would be refused.
        if (i >= line.size()) break;
        std::string w;
        // A quote counts only at the start of a word: a"b c" gives the words a"b and c". Text
        // right after a closing quote starts a new word.
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                // The next character is taken as it stands, so \n gives the letter n. A backslash
                // that ends the line is kept, and the quote then counts as unclosed.
                if (c == '\\' && i < line.size()) {
                    w += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    w += c;
                }
            }
            if (!closed) {
                error = "a quoted value is not closed";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') w += line[i++];
        }
        // A pair of quotes with nothing between still adds a word, so "set-string" can store an
        // empty value.
        words.push_back(std::move(w));
    }
    return true;
}

std::string Script::Execute(const std::vector<std::string>& words) {
    // Needs at least one word; Run skips blank lines before calling.
    auto it = commands_.find(words[0]);
    if (it == commands_.end()) return "unknown command " + words[0];
    return it->second(std::vector<std::string>(words.begin() + 1, words.end()));
}

std::optional<std::string> Script::Load(const std::string& path, std::string& error) {
    std::string fault;
    std::optional<std::string> text = fs::ReadWholeFile(path, fault);
    if (!text) {
        error = path + ": " + fault;
        return std::nullopt;
    }
    std::istringstream in(*text);
    std::string line;
    std::vector<std::string> words;
    for (int number = 1; std::getline(in, line); ++number) {
        // Files with Windows line ends leave a carriage return here. Split does not treat it as a
        // blank, so "frames 3" would otherwise fail as a bad number.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string bad;
        double seconds = 0;
        // Comment lines are split too, so a word that opens a quote in a comment must also close
        // it.
        if (!Split(line, words, bad)) {
            // the unclosed quote is the fault
        } else if (!words.empty() && words[0] == "wait") {
            // A wait can be judged without the game; faults in other commands come up when Run
            // reaches them. The parsed seconds are not kept.
            bad = CheckWait({words.begin() + 1, words.end()}, seconds);
        }
        if (!bad.empty()) {
            error = path + ":" + std::to_string(number) + ": " + bad;
            return std::nullopt;
        }
    }
    return text;
}

int Script::Run(const std::string& text, const std::string& source) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    std::vector<std::string> words;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so the number matches the line in
        // the file and the one Load reports.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string error;
        if (!Split(line, words, error)) {
            // fallthrough to the error report below
        } else if (words.empty() || words[0].starts_with('#')) {
            // The # makes a comment only at the start of the first word; after a command it is
            // passed on as an argument.
            continue;
        } else {
            error = Execute(words);
        }
        // The first error ends the run, but what earlier lines did to the game and its preferences
        // stays.
        if (!error.empty()) {
            const std::string msg = source + ":" + std::to_string(number) + ": " + error;
            std::cerr << msg << '\n';
            app_.console().Log("script: " + msg);
            return 1;
        }
        // Asked after the error test, so a failing command still returns 1, while a game that
        // quits skips the remaining lines and returns 0.
        if (app_.engine().quitRequested()) break;
    }
    return 0;
}

/*
 * Turns a mission's JSON text into a MissionSetup, or into nothing plus a console warning.
 * LoadMissionSetup finds and reads the file, ParseMissionSetup walks the document, and
 * ReadCharacter and ReadPath handle the nested objects. They all share one Reader, whose fault
 * string stays empty until something is wrong and then keeps the first problem. Reading may carry
 * on for a while after a fault, with fallback values, so a result counts only once the fault
 * string has been checked. Characters are read before everything that refers to them by name.
 */
#include "scenes/mission_setup.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/console/console.h"
#include "platform/paths/paths.h"

using nlohmann::json;

namespace {

/// Reads fields of one JSON object, remembering the first fault with the field's full name.
class Reader {
public:
    // Keeps a reference, so the string must outlive the reader and should start empty: text
    // already in it would count as a fault.
    explicit Reader(std::string& fault) : fault_(fault) {}

    bool ok() const { return fault_.empty(); }
    // Later faults are dropped, since they are often just consequences of the first one.
    void Fail(const std::string& field, const std::string& what) {
        if (fault_.empty()) fault_ = "field \"" + field + "\": " + what;
    }

    // An explicit null counts as absent, so it is a fault only for a required field. The pointer
    // returned points into `obj` and is good only while the document lives. A null result
    // therefore means absent or faulty; ok() tells which.
    const json* Get(const json& obj, const std::string& at, const char* key, bool required) {
        if (!obj.is_object()) {
            Fail(at, "expected an object");
            return nullptr;
        }
        auto it = obj.find(key);
        if (it == obj.end() || it->is_null()) {
            if (required) Fail(Join(at, key), "missing");
            return nullptr;
        }
        return &*it;
    }
    // Builds the full name used in warnings: "characters[2].path" and "speed" give
    // "characters[2].path.speed", while a top-level field, with an empty `at`, is just its key.
    static std::string Join(const std::string& at, const std::string& key) { return at.empty() ? key : at + "." + key; }

    // A value of the wrong type also yields the fallback, but with a fault recorded, so the
    // fallback never reaches a finished set-up.
    std::string String(const json& obj, const std::string& at, const char* key, std::string fallback = "") {
        const json* v = Get(obj, at, key, false);
        if (!v) return fallback;
        if (!v->is_string()) {
            Fail(Join(at, key), "expected text");
            return fallback;
        }
        return v->get<std::string>();
    }
    float Number(const json& obj, const std::string& at, const char* key, float fallback, bool required = false) {
        const json* v = Get(obj, at, key, required);
        if (!v) return fallback;
        if (!v->is_number()) {
            Fail(Join(at, key), "expected a number");
            return fallback;
        }
        return v->get<float>();
    }
    bool Bool(const json& obj, const std::string& at, const char* key, bool fallback) {
        const json* v = Get(obj, at, key, false);
        if (!v) return fallback;
        if (!v->is_boolean()) {
            Fail(Join(at, key), "expected true or false");
            return fallback;
        }
        return v->get<bool>();
    }
    // Exactly three numbers are accepted; whole numbers do as well as fractions.
    std::optional<fs::Vec3> Point(const json& v, const std::string& field) {
        if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) {
            Fail(field, "expected [x, y, z]");
            return std::nullopt;
        }
        return fs::Vec3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
    }
    std::optional<fs::Vec3> Point(const json& obj, const std::string& at, const char* key, bool required) {
        const json* v = Get(obj, at, key, required);
        if (!v) return std::nullopt;
        return Point(*v, Join(at, key));
    }

private:
    std::string& fault_;
};

std::optional<PathSetup> ReadPath(Reader& r, const json& p, const std::string& at) {
    PathSetup path;
    const json* points = r.Get(p, at, "waypoints", true);
    if (!points) return std::nullopt;
    if (!points->is_array() || points->size() < 2) {
        r.Fail(Reader::Join(at, "waypoints"), "expected a list of at least two points");
        return std::nullopt;
    }
    // A bad point is left out of the list, but its fault makes ReadCharacter reject the person, so
    // a shortened path is never used.
    for (size_t i = 0; i < points->size(); ++i)
        if (auto pt = r.Point((*points)[i], Reader::Join(at, "waypoints[" + std::to_string(i) + "]")))
            path.waypoints.push_back(*pt);
    // Passing the member itself as fallback keeps the default in the struct declaration alone.
    path.tangentLengths = r.Number(p, at, "tangentLengths", path.tangentLengths);
    path.reverse = r.Bool(p, at, "reverse", false);
    path.speed = r.Number(p, at, "speed", path.speed);
    path.moving = r.Bool(p, at, "moving", true);
    path.startTime = r.Number(p, at, "startTime", 0);
    return path;
}

std::optional<CharacterSetup> ReadCharacter(Reader& r, const json& c, const std::string& at) {
    CharacterSetup ch;
    ch.name = r.String(c, at, "name");
    // An empty name is refused like an absent one, because elsewhere an empty string means that
    // nobody is named.
    if (ch.name.empty()) r.Fail(Reader::Join(at, "name"), "missing");
    const std::string kind = r.String(c, at, "kind", "target");
    if (kind == "target")
        ch.kind = CharacterSetup::Kind::Target;
    else if (kind == "civilian")
        ch.kind = CharacterSetup::Kind::Civilian;
    else if (kind == "wanderer")
        ch.kind = CharacterSetup::Kind::Wanderer;
    else
        r.Fail(Reader::Join(at, "kind"), "expected target, civilian or wanderer, not \"" + kind + "\"");
    // Read as a float and cut towards zero, so 2.9 becomes 2.
    ch.characterClass = static_cast<int>(r.Number(c, at, "characterClass", 1));
    ch.soldierType = r.String(c, at, "soldierType");
    ch.state = r.String(c, at, "state");
    ch.look = r.String(c, at, "look", "civilian");
    ch.clothes = static_cast<int>(r.Number(c, at, "clothes", 0));
    ch.item = r.String(c, at, "item");
    ch.dropsGun = r.Bool(c, at, "dropsGun", false);
    ch.yaw = r.Number(c, at, "yaw", 0);
    ch.wanderRadius = r.Number(c, at, "wanderRadius", ch.wanderRadius);
    // The path has to be read before the position, which is required only for a person without
    // one.
    if (const json* p = r.Get(c, at, "path", false)) ch.path = ReadPath(r, *p, Reader::Join(at, "path"));
    if (auto pos = r.Point(c, at, "position", !ch.path)) ch.position = *pos;
    // Without a position the person stands at the first waypoint: a path of [4, 0, 9], [10, 0, 9]
    // puts them at (4, 0, 9), even when `reverse` is set.
    if (ch.path && !c.contains("position") && !ch.path->waypoints.empty()) ch.position = ch.path->waypoints.front();
    ch.destination = r.Point(c, at, "destination", false);
    ch.destination2 = r.Point(c, at, "destination2", false);
    ch.lookingDirection = r.Point(c, at, "lookingDirection", false);
    // Looks at the shared fault, so any bad field above, even deep in the path, rejects the whole
    // character.
    if (!r.ok()) return std::nullopt;
    return ch;
}

}  // namespace

// The first match wins if a name occurs twice. The pointer leads into `characters` and goes stale
// when that vector grows or the set-up is destroyed.
const CharacterSetup* MissionSetup::Find(const std::string& name) const {
    for (const auto& c : characters)
        if (c.name == name) return &c;
    return nullptr;
}

std::optional<MissionSetup> ParseMissionSetup(const std::string& text, const std::string& source, fs::Console& console) {
    // With exceptions off, a syntax error comes back as a discarded value instead of being thrown.
    const json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        console.Warning(source, "not readable as JSON; the mission shows no set-up");
        return std::nullopt;
    }
    std::string fault;
    Reader r(fault);
    MissionSetup m;
    // Being the first read, this also catches a document whose top level is not an object.
    m.number = static_cast<int>(r.Number(doc, "", "mission", 0, true));

    // Must come before the targets, the bomb and the car, whose names are looked up among these
    // people. The loop stops at the first fault.
    if (const json* chars = r.Get(doc, "", "characters", true)) {
        if (!chars->is_array()) r.Fail("characters", "expected a list");
        for (size_t i = 0; r.ok() && chars->is_array() && i < chars->size(); ++i)
            if (auto ch = ReadCharacter(r, (*chars)[i], "characters[" + std::to_string(i) + "]"))
                m.characters.push_back(std::move(*ch));
    }
    if (const json* targets = r.Get(doc, "", "completionTargets", true)) {
        if (!targets->is_array()) r.Fail("completionTargets", "expected a list of names");
        for (size_t i = 0; r.ok() && targets->is_array() && i < targets->size(); ++i) {
            const json& t = (*targets)[i];
            const std::string field = "completionTargets[" + std::to_string(i) + "]";
            if (!t.is_string())
                r.Fail(field, "expected a name");
            else if (!m.Find(t.get<std::string>()))
                r.Fail(field, "no character is named \"" + t.get<std::string>() + "\"");
            else
                m.completionTargets.push_back(t.get<std::string>());
        }
    }
    // These three are optional: an absent key leaves the string empty and skips the lookup.
    for (auto [key, out] : {std::pair{"m25", &m.m25}, std::pair{"m29_1", &m.m29_1}, std::pair{"m29_2", &m.m29_2}}) {
        *out = r.String(doc, "", key);
        if (!out->empty() && !m.Find(*out)) r.Fail(key, "no character is named \"" + *out + "\"");
    }
    if (const json* b = r.Get(doc, "", "bomb", false)) {
        BombSetup bomb;
        bomb.worker = r.String(*b, "bomb", "worker");
        // This makes the worker compulsory too: an absent one reads as "", which no character can
        // be called.
        if (!m.Find(bomb.worker)) r.Fail("bomb.worker", "no character is named \"" + bomb.worker + "\"");
        if (auto p = r.Point(*b, "bomb", "crate", true)) bomb.crate = *p;
        bomb.escape = r.Point(*b, "bomb", "escape", false);
        m.bomb = bomb;
    }
    if (const json* c = r.Get(doc, "", "bossCar", false)) {
        BossCarSetup car;
        if (auto p = r.Point(*c, "bossCar", "start", true)) car.start = *p;
        if (auto p = r.Point(*c, "bossCar", "stop", true)) car.stop = *p;
        car.yaw = r.Number(*c, "bossCar", "yaw", 0);
        car.client = r.String(*c, "bossCar", "client");
        if (!m.Find(car.client)) r.Fail("bossCar.client", "no character is named \"" + car.client + "\"");
        m.bossCar = car;
    }
    if (const json* intro = r.Get(doc, "", "intro", false)) {
        if (!intro->is_array()) r.Fail("intro", "expected a list of camera keys");
        // Keys are kept in file order; they are not sorted by time.
        for (size_t i = 0; r.ok() && intro->is_array() && i < intro->size(); ++i) {
            const std::string at = "intro[" + std::to_string(i) + "]";
            IntroKey k;
            k.time = r.Number((*intro)[i], at, "time", 0, true);
            if (auto p = r.Point((*intro)[i], at, "position", true)) k.position = *p;
            if (auto p = r.Point((*intro)[i], at, "lookAt", true)) k.lookAt = *p;
            m.intro.push_back(k);
        }
    }
    // The one place where faults are reported, so a bad set-up gives a single warning however many
    // fields are wrong.
    if (!r.ok()) {
        console.Warning(source, fault + "; the mission shows no set-up");
        return std::nullopt;
    }
    return m;
}

std::optional<MissionSetup> LoadMissionSetup(int mission, fs::Console& console) {
    char name[32];
    // Pads to two digits: mission 7 reads m07.json, mission 12 reads m12.json.
    std::snprintf(name, sizeof name, "m%02d.json", mission);
    const std::string path = fs::AssetDir() + "/missions/" + name;
    std::ifstream in(path);
    if (!in) {
        console.Warning(path, "cannot be read; the mission shows no set-up");
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    auto setup = ParseMissionSetup(ss.str(), path, console);
    // Catches a file saved under another mission's number. If parsing failed, the warning has
    // already been written and the empty result is simply passed on.
    if (setup && setup->number != mission) {
        console.Warning(path, "field \"mission\": says " + std::to_string(setup->number) + ", expected " +
                                  std::to_string(mission) + "; the mission shows no set-up");
        return std::nullopt;
    }
    return setup;
}

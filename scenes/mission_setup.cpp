/*
 * Turns the JSON text of a mission or region level into a checked MissionSetup, or into one
 * console warning and no set-up at all. The Load functions build an asset name, read the text,
 * hand it to ParseMissionSetup, and then compare the numbers inside with the ones asked for.
 * ParseMissionSetup passes a single reader through the helper functions; they note faults in it
 * and mostly carry on, so its ok() decides whether the result may be used. Characters are read
 * before the fields that name them, because those names are looked up in the list built so far.
 * Rules that span several fields wait for CheckComplete, which runs only on a set-up that has read
 * without a fault.
 */
#include "scenes/mission_setup.h"

#include <cstdio>
#include <set>

#include "campaign/region_catalogue.h"
#include "mission/raycasting.h"
#include "platform/assets/assets.h"
#include "platform/console/console.h"
#include "scenes/field_reader.h"

using nlohmann::json;

namespace {

using Reader = FieldReader;

// Reads a walking route. An empty result means that the list was absent, not a list or shorter
// than two points; the caller cannot tell this from a character without a path, so it relies on
// the fault kept in the reader.
std::optional<PathSetup> ReadPath(Reader& r, const json& p, const std::string& at) {
    PathSetup path;
    const json* points = r.Get(p, at, "waypoints", true);
    if (!points) return std::nullopt;
    if (!points->is_array() || points->size() < 2) {
        r.Fail(Reader::Join(at, "waypoints"), "expected a list of at least two points");
        return std::nullopt;
    }
    // A point that cannot be read is left out, so waypoints may end up shorter than the list in
    // the file. That is why ReadCharacter tests for an empty list before it takes the first point.
    for (size_t i = 0; i < points->size(); ++i)
        if (auto pt = r.Point((*points)[i], Reader::Join(at, "waypoints[" + std::to_string(i) + "]")))
            path.waypoints.push_back(*pt);
    // The struct's own initial values serve as the fallbacks here and for speed, so changing a
    // default in PathSetup changes what a file that leaves the field out gets.
    path.tangentLengths = r.Number(p, at, "tangentLengths", path.tangentLengths, ranges::Length);
    path.reverse = r.Bool(p, at, "reverse", false);
    path.speed = r.Number(p, at, "speed", path.speed, {0, 100});
    path.moving = r.Bool(p, at, "moving", true);
    // A waypoint index and a fraction: somewhere along the list.
    path.startTime = r.Number(p, at, "startTime", 0, {0, static_cast<double>(points->size())});
    return path;
}

/// The state words a character plays, and the clips an arrival rule may fade to.
constexpr const char* StateWords[] = {"", "idle", "talking", "running", "walking", "work", "shoot"};
// The comparison is case-sensitive, so "idle" and "Idle" are two separate entries and both are
// accepted. The empty string at the front of each table lets a rule name no state or no clip.
constexpr const char* FadeClips[] = {"", "idle", "Idle", "talking", "walk", "run", "work", "shoot", "kneel",
                                     "rifleidle", "riflewalk", "riflerun"};

// The array is taken by reference so that its length N is deduced; a word added to a table is
// covered without a count to keep in step.
template <size_t N>
bool OneOf(const std::string& word, const char* const (&words)[N]) {
    for (const char* w : words)
        if (word == w) return true;
    return false;
}

// Reads what happens when a character arrives. It returns the rule even when a word was refused;
// the fault stays in the reader, and ReadCharacter drops the whole character because of it.
std::optional<ArrivalSetup> ReadArrival(Reader& r, const json& a, const std::string& at) {
    ArrivalSetup rule;
    rule.radius = r.Number(a, at, "radius", rule.radius, {0, 100}, true);
    rule.stop = r.Bool(a, at, "stop", false);
    rule.fail = r.Bool(a, at, "fail", false);
    rule.state = r.String(a, at, "state");
    if (!OneOf(rule.state, StateWords)) r.Fail(Reader::Join(at, "state"), "\"" + rule.state + "\" is not a state word");
    rule.fadeTo = r.String(a, at, "fadeTo");
    if (!OneOf(rule.fadeTo, FadeClips)) r.Fail(Reader::Join(at, "fadeTo"), "\"" + rule.fadeTo + "\" is not a clip");
    rule.stopClips = r.Bool(a, at, "stopClips", false);
    rule.raisesAlarm = r.Bool(a, at, "raisesAlarm", false);
    return rule;
}

// Reads one entry of the characters list. It works through the fields even after a fault and tests
// the reader once at the end, so a half-read character is never returned. The flag regionLevel
// decides whether the fields reserved for region levels may appear.
std::optional<CharacterSetup> ReadCharacter(Reader& r, const json& c, const std::string& at, bool regionLevel) {
    CharacterSetup ch;
    ch.name = r.String(c, at, "name");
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
    // The file may only say 1 or 2. The value 0 is set further down by the code itself, for bodies
    // that are not humanoid and for the undead.
    ch.characterClass = r.Whole(c, at, "characterClass", 1, {1, 2});
    ch.soldierType = r.String(c, at, "soldierType");
    ch.state = r.String(c, at, "state");
    ch.look = r.String(c, at, "look", "civilian");
    ch.clothes = r.Whole(c, at, "clothes", 0, ranges::Variant);
    ch.item = r.String(c, at, "item");
    ch.dropsGun = r.Bool(c, at, "dropsGun", false);
    ch.yaw = r.Number(c, at, "yaw", 0, ranges::Angle);
    ch.wanderRadius = r.Number(c, at, "wanderRadius", ch.wanderRadius, ranges::Length);
    if (const json* p = r.Get(c, at, "path", false)) ch.path = ReadPath(r, *p, Reader::Join(at, "path"));
    // A position is required only when no path was read. With a path and no position the character
    // starts on its first waypoint; with both, the position given in the file wins.
    if (auto pos = r.Point(c, at, "position", !ch.path)) ch.position = *pos;
    if (ch.path && !c.contains("position") && !ch.path->waypoints.empty()) ch.position = ch.path->waypoints.front();
    ch.destination = r.Point(c, at, "destination", false);
    ch.destination2 = r.Point(c, at, "destination2", false);
    ch.lookingDirection = r.Point(c, at, "lookingDirection", false);
    // What only a region level's characters say; a chapter-1 mission takes them from its tables.
    for (const char* key : {"body", "arrival", "hits", "undead", "blastRadius"})
        if (!regionLevel && c.is_object() && c.contains(key))
            r.Fail(Reader::Join(at, key), "only a region level's set-up says this");
    // A chapter-1 mission that names a body has already been refused above, so a valid one always
    // gets the fallback "humanoid" here, and likewise one hit and no arrival rule.
    const std::string body = r.String(c, at, "body", "humanoid");
    if (body == "barrel")
        ch.body = CharacterSetup::Body::Barrel;
    else if (body == "drone")
        ch.body = CharacterSetup::Body::Drone;
    else if (body == "truck")
        ch.body = CharacterSetup::Body::Truck;
    else if (body == "craneLoad")
        ch.body = CharacterSetup::Body::CraneLoad;
    else if (body != "humanoid")
        r.Fail(Reader::Join(at, "body"), "expected humanoid, barrel, drone, truck or craneLoad, not \"" + body + "\"");
    if (ch.body != CharacterSetup::Body::Humanoid) {
        // No state words for a barrel or a machine: it does what its path says, and dies.
        ch.characterClass = 0;
        // The kind must be known by now, since this rule combines it with the body: a civilian
        // drone, for example, is refused.
        if (ch.kind != CharacterSetup::Kind::Target) r.Fail(Reader::Join(at, "body"), "only a target is a " + body);
    }
    if (const json* a = r.Get(c, at, "arrival", false)) ch.arrival = ReadArrival(r, *a, Reader::Join(at, "arrival"));
    ch.hits = r.Whole(c, at, "hits", 1, {1, 10});
    // The key is tested first so that the fallback of 7 is not written into characters whose file
    // says nothing about a blast; those keep the initial value of the struct.
    if (c.is_object() && c.contains("blastRadius")) {
        ch.blastRadius = r.Number(c, at, "blastRadius", 7, {1, 30});
        if (ch.body != CharacterSetup::Body::Barrel && ch.body != CharacterSetup::Body::Truck)
            r.Fail(Reader::Join(at, "blastRadius"), "only a barrel or a truck blows up");
    }
    if (const json* u = r.Get(c, at, "undead", false)) {
        const std::string where = Reader::Join(at, "undead");
        UndeadSetup undead;
        undead.speed = r.Number(*u, where, "speed", undead.speed, {0.1, 6});
        undead.reach = r.Number(*u, where, "reach", undead.reach, {0.5, 5});
        if (const json* h = r.Get(*u, where, "hunts", false)) {
            if (!h->is_array()) r.Fail(Reader::Join(where, "hunts"), "expected a list of names");
            // The list test is repeated in the loop condition because Fail only records the fault
            // and does not leave the function.
            for (size_t i = 0; h->is_array() && i < h->size(); ++i) {
                if (!(*h)[i].is_string())
                    r.Fail(Reader::Join(where, "hunts[" + std::to_string(i) + "]"), "expected a name");
                else
                    undead.hunts.push_back((*h)[i].get<std::string>());
            }
        }
        // These two rules need kind, body, path and arrival, so the undead block must stay below
        // the lines that read them.
        if (ch.kind != CharacterSetup::Kind::Target || ch.body != CharacterSetup::Body::Humanoid)
            r.Fail(where, "only a target with a body of a man can be one of the undead");
        if (ch.path || ch.arrival) r.Fail(where, "the undead walk the navigation mesh: no path, no arrival rule");
        // No state words: the undead shamble whatever the alarm says.
        ch.characterClass = 0;
        ch.undead = std::move(undead);
    }
    // The one place where faults from all the fields above, and from ReadPath and ReadArrival,
    // turn into a refused character.
    if (!r.ok()) return std::nullopt;
    return ch;
}

/// A set-up the mission can end with: as many completion targets as hit detection counts alive at
/// the start, each one a target (only targets are counted down when they die), none twice, and
/// the marked enemies that end enemy fire in missions 25 and 29 among the targets. A region level
/// counts its own targets: every one of them must be a completion target, since each death counts
/// one down.
void CheckComplete(Reader& r, const MissionSetup& m) {
    // For a chapter-1 mission the expected count comes from hit detection's own table, so the file
    // and that table must agree. For a region level this value is thrown away and counted afresh
    // from the characters.
    int want = Raycasting::TargetsFor(m.number);
    if (m.region != 0) {
        want = 0;
        for (const CharacterSetup& c : m.characters)
            if (c.kind == CharacterSetup::Kind::Target) ++want;
        if (want == 0) r.Fail("characters", "a level with no target could never be won");
    }
    const auto& targets = m.completionTargets;
    // The count alone is not enough. In a region level with targets A, B and C, the list A, B, B
    // has the right length of three, and only the duplicate test below refuses it. Equal length,
    // targets only and no repeats together mean that every target is listed.
    if (static_cast<int>(targets.size()) != want)
        r.Fail("completionTargets", "names " + std::to_string(targets.size()) + " targets, " +
                                        (m.region ? "the level" : "mission " + std::to_string(m.number)) + " has " +
                                        std::to_string(want));
    std::set<std::string> seen;
    for (size_t i = 0; i < targets.size(); ++i) {
        const std::string field = "completionTargets[" + std::to_string(i) + "]";
        // Find is used without a null test because ParseMissionSetup put only names it had found
        // into completionTargets. The same holds for a name that is not empty in the lambda below.
        if (m.Find(targets[i])->kind != CharacterSetup::Kind::Target) r.Fail(field, "\"" + targets[i] + "\" is not a target");
        if (!seen.insert(targets[i]).second) r.Fail(field, "\"" + targets[i] + "\" is named twice");
    }
    // An empty name is a fault only in the mission that needs the mark. A name that is given must
    // be a target in whichever mission or level it appears.
    auto marked = [&](const char* key, const std::string& name, bool needed) {
        if (name.empty()) {
            if (needed) r.Fail(key, "missing");
        } else if (m.Find(name)->kind != CharacterSetup::Kind::Target) {
            r.Fail(key, "\"" + name + "\" is not a target");
        }
    };
    marked("m25", m.m25, m.region == 0 && m.number == 25);
    marked("m29_1", m.m29_1, m.region == 0 && m.number == 29);
    marked("m29_2", m.m29_2, m.region == 0 && m.number == 29);
    // Chapter-1 missions are finished here, as the fields checked below were refused for them
    // while reading.
    if (!r.ok() || m.region == 0) return;
    // A region level's set pieces must be able to play out.
    for (size_t i = 0; i < m.characters.size(); ++i)
        if (m.characters[i].hits > 1 && want != 1)
            // Only the last target goes to the bullet camera; with others alive a hit kills at once.
            r.Fail("characters[" + std::to_string(i) + "].hits", "a target that takes several hits must be the only one");
    // Here want is the number of targets counted above, so a level with two targets and singleShot
    // set is refused.
    if (m.singleShot && want != 1) r.Fail("singleShot", "one shot can only win a level with one target");
    for (size_t i = 0; i < m.characters.size(); ++i)
        if (const auto& u = m.characters[i].undead)
            for (size_t k = 0; k < u->hunts.size(); ++k) {
                // Unlike the completion targets, these names have not been looked up before, so a
                // null result is possible and counts as a fault. The same goes for the
                // helicopter's passenger and crew.
                const CharacterSetup* prey = m.Find(u->hunts[k]);
                if (!prey || prey->kind == CharacterSetup::Kind::Target)
                    r.Fail("characters[" + std::to_string(i) + "].undead.hunts[" + std::to_string(k) + "]",
                           "\"" + u->hunts[k] + "\" is not a person who must live");
            }
    if (m.helicopter) {
        const CharacterSetup* p = m.Find(m.helicopter->passenger);
        if (!p || p->kind != CharacterSetup::Kind::Target)
            r.Fail("helicopter.passenger", "\"" + m.helicopter->passenger + "\" is not a target");
        for (size_t i = 0; i < m.helicopter->crew.size(); ++i) {
            const CharacterSetup* c = m.Find(m.helicopter->crew[i]);
            if (!c || c->kind != CharacterSetup::Kind::Target)
                r.Fail("helicopter.crew[" + std::to_string(i) + "]", "\"" + m.helicopter->crew[i] + "\" is not a target");
        }
    }
}

}  // namespace

// Returns the first character with exactly this name, or null. The pointer leads into the
// characters vector, so it must not be kept across a push_back, which may move the elements.
const CharacterSetup* MissionSetup::Find(const std::string& name) const {
    for (const auto& c : characters)
        if (c.name == name) return &c;
    return nullptr;
}

// Builds the set-up in a fixed order: which mission or level it is, then the characters, then
// everything that refers to them by name. The argument source only labels the warnings.
std::optional<MissionSetup> ParseMissionSetup(const std::string& text, const std::string& source, fs::Console& console) {
    // With exceptions switched off, damaged text gives a discarded value instead of a throw, which
    // the next line tests.
    const json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        console.Warning(source, "not readable as JSON (cut short or damaged); the mission cannot be played");
        return std::nullopt;
    }
    Reader r;
    MissionSetup m;
    // The presence of "region" alone decides which kind of file this is: a region level is
    // numbered by "level" up to that region's own count, a chapter-1 mission by "mission" from 1
    // to 30. From here on, m.region equal to 0 means a chapter-1 mission.
    if (doc.is_object() && doc.contains("region")) {
        const std::string word = r.String(doc, "", "region");
        const Region* region = RegionByWord(word);
        if (!region || region->levelCount() == 0) {
            r.Fail("region", "\"" + word + "\" is not a region with levels");
        } else {
            m.region = region->number;
            m.number = r.Whole(doc, "", "level", 0, {1, static_cast<double>(region->levelCount())}, true);
        }
    } else {
        m.number = r.Whole(doc, "", "mission", 0, {1, 30}, true);
    }
    for (const char* key : {"enemyFire", "hitDamage", "singleShot", "helicopter", "replaces", "brokenCar"})
        if (m.region == 0 && doc.is_object() && doc.contains(key)) r.Fail(key, "only a region level's set-up says this");
    m.enemyFire = r.Bool(doc, "", "enemyFire", false);
    m.hitDamage = r.Number(doc, "", "hitDamage", m.hitDamage, {0, 100});
    m.singleShot = r.Bool(doc, "", "singleShot", false);

    if (const json* chars = r.Get(doc, "", "characters", true)) {
        if (!chars->is_array()) r.Fail("characters", "expected a list");
        // Reading stops at the first faulty character. Otherwise one bad entry would leave its
        // name out of the list, and later references to it would look like faults of their own.
        for (size_t i = 0; r.ok() && chars->is_array() && i < chars->size(); ++i)
            if (auto ch = ReadCharacter(r, (*chars)[i], "characters[" + std::to_string(i) + "]", m.region != 0)) {
                // The look-up must come before the push_back, or each character would find itself
                // and be reported as taken. Unique names are what make Find unambiguous.
                if (m.Find(ch->name)) r.Fail("characters[" + std::to_string(i) + "].name", "\"" + ch->name + "\" is taken");
                m.characters.push_back(std::move(*ch));
            }
    }
    if (const json* targets = r.Get(doc, "", "completionTargets", true)) {
        if (!targets->is_array()) r.Fail("completionTargets", "expected a list of names");
        // The loop does not run after an earlier fault, because the characters list may then be
        // incomplete and good names would seem unknown.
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
    // Each key is paired with a pointer to its member, so the read value is written straight into
    // the set-up. Whether a mark is required, and whether it names a target, is left to
    // CheckComplete.
    for (auto [key, out] : {std::pair{"m25", &m.m25}, std::pair{"m29_1", &m.m29_1}, std::pair{"m29_2", &m.m29_2}}) {
        *out = r.String(doc, "", key);
        if (!out->empty() && !m.Find(*out)) r.Fail(key, "no character is named \"" + *out + "\"");
    }
    if (const json* b = r.Get(doc, "", "bomb", false)) {
        BombSetup bomb;
        bomb.worker = r.String(*b, "bomb", "worker");
        // The worker may be a character of any kind; only the name has to exist. The crate point
        // is required, while escape stays empty when the file does not give it.
        if (!m.Find(bomb.worker)) r.Fail("bomb.worker", "no character is named \"" + bomb.worker + "\"");
        if (auto p = r.Point(*b, "bomb", "crate", true)) bomb.crate = *p;
        bomb.escape = r.Point(*b, "bomb", "escape", false);
        // The key is tested before it is read, so that a chapter-1 file is refused for mentioning
        // it at all, even with the value false.
        if (b->is_object() && b->contains("runsOff")) {
            if (m.region == 0) r.Fail("bomb.runsOff", "only a region level's set-up says this");
            bomb.runsOff = r.Bool(*b, "bomb", "runsOff", false);
        }
        m.bomb = bomb;
    }
    // Passenger and crew are only stored here. CheckComplete makes sure that each of them is a
    // target, which it can do for the whole helicopter at once.
    if (const json* h = r.Get(doc, "", "helicopter", false)) {
        HelicopterSetup heli;
        if (auto p = r.Point(*h, "helicopter", "at", true)) heli.at = *p;
        heli.yaw = r.Number(*h, "helicopter", "yaw", 0, ranges::Angle);
        heli.passenger = r.String(*h, "helicopter", "passenger");
        if (const json* crew = r.Get(*h, "helicopter", "crew", false)) {
            if (!crew->is_array()) r.Fail("helicopter.crew", "expected a list of names");
            for (size_t i = 0; crew->is_array() && i < crew->size(); ++i) {
                if ((*crew)[i].is_string())
                    heli.crew.push_back((*crew)[i].get<std::string>());
                else
                    r.Fail("helicopter.crew[" + std::to_string(i) + "]", "expected a name");
            }
        }
        m.helicopter = heli;
    }
    // These are names of pieces of the world, not of characters, so they are not looked up in this
    // set-up; only their type is checked.
    if (const json* names = r.Get(doc, "", "replaces", false)) {
        if (!names->is_array()) r.Fail("replaces", "expected a list of the world's piece names");
        for (size_t i = 0; names->is_array() && i < names->size(); ++i) {
            if ((*names)[i].is_string())
                m.replaces.push_back((*names)[i].get<std::string>());
            else
                r.Fail("replaces[" + std::to_string(i) + "]", "expected a name");
        }
    }
    if (const json* c = r.Get(doc, "", "brokenCar", false)) {
        BrokenCarSetup car;
        if (auto p = r.Point(*c, "brokenCar", "at", true)) car.at = *p;
        car.yaw = r.Number(*c, "brokenCar", "yaw", 0, ranges::Angle);
        m.brokenCar = car;
    }
    // The boss's car is not among the keys refused above for chapter-1 missions, so both kinds of
    // set-up may have one. Its client must be a character already read.
    if (const json* c = r.Get(doc, "", "bossCar", false)) {
        BossCarSetup car;
        if (auto p = r.Point(*c, "bossCar", "start", true)) car.start = *p;
        if (auto p = r.Point(*c, "bossCar", "stop", true)) car.stop = *p;
        car.yaw = r.Number(*c, "bossCar", "yaw", 0, ranges::Angle);
        car.client = r.String(*c, "bossCar", "client");
        if (!m.Find(car.client)) r.Fail("bossCar.client", "no character is named \"" + car.client + "\"");
        m.bossCar = car;
    }
    if (const json* intro = r.Get(doc, "", "intro", false)) {
        if (!intro->is_array()) r.Fail("intro", "expected a list of camera keys");
        // Camera keys are kept in the order of the file. Each needs a time from 0 to 600, a
        // position and a point to look at.
        for (size_t i = 0; r.ok() && intro->is_array() && i < intro->size(); ++i) {
            const std::string at = "intro[" + std::to_string(i) + "]";
            IntroKey k;
            k.time = r.Number((*intro)[i], at, "time", 0, {0, 600}, true);
            if (auto p = r.Point((*intro)[i], at, "position", true)) k.position = *p;
            if (auto p = r.Point((*intro)[i], at, "lookAt", true)) k.lookAt = *p;
            m.intro.push_back(k);
        }
    }
    // CheckComplete must not run after a fault: it uses some results of Find without a null test
    // and counts characters, and both depend on complete lists.
    if (r.ok()) CheckComplete(r, m);
    if (!r.ok()) {
        console.Warning(source, r.fault() + (m.region ? "; the level cannot be played" : "; the mission cannot be played"));
        return std::nullopt;
    }
    return m;
}

// The number is padded to two digits, so mission 7 gives "missions/m07.json" and mission 12 gives
// "missions/m12.json".
std::string MissionSetupAsset(int mission) {
    char name[32];
    std::snprintf(name, sizeof name, "missions/m%02d.json", mission);
    return name;
}

// Level 3 of a region whose lockWord is "abc" gives "regions/abc/level03.json". An unknown region
// gives a name under "none" instead of a null access.
std::string RegionLevelSetupAsset(int region, int level) {
    const Region* r = RegionOf(region);
    char name[64];
    // The temporary string lives until the end of this full statement, so the pointer from c_str()
    // is still valid while snprintf copies it; storing that pointer in a variable first would
    // leave it dangling.
    std::snprintf(name, sizeof name, "regions/%s/level%02d.json", r ? std::string(r->lockWord).c_str() : "none", level);
    return name;
}

// All levels of a region share this one world file. As with the level names, an unknown region
// falls back to the folder "none".
std::string RegionWorldAsset(int region) {
    const Region* r = RegionOf(region);
    return "regions/" + std::string(r ? r->lockWord : "none") + "/world.json";
}

// Reads and checks one region level. Each failure ends in a warning that carries the path and in
// an empty result, so the caller needs no message of its own.
std::optional<MissionSetup> LoadRegionLevelSetup(int region, int level, const fs::Assets& assets, fs::Console& console) {
    const std::string name = RegionLevelSetupAsset(region, level);
    const std::string path = assets.Where(name);
    std::string fault;
    const std::optional<std::string> text = assets.Read(name, fault);
    if (!text) {
        console.Warning(path, "cannot be read (" + fault + "); the level cannot be played");
        return std::nullopt;
    }
    // Tested before parsing so that the warning speaks of a level; ParseMissionSetup's own message
    // for damaged text speaks of a mission. The price is that good text is scanned twice.
    if (!json::accept(*text)) {
        console.Warning(path, "not readable as JSON (cut short or damaged); the level cannot be played");
        return std::nullopt;
    }
    auto setup = ParseMissionSetup(*text, path, console);
    // A file copied to the wrong name is caught here. If level 4 is asked for and the file says 5,
    // or names another region, the set-up is dropped although it parsed well.
    if (setup && (setup->region != region || setup->number != level)) {
        const Region* r = RegionOf(region);
        console.Warning(path, "says it is not level " + std::to_string(level) + " of the " +
                                  (r ? std::string(r->lockWord) : std::string("region")) +
                                  "; the level cannot be played");
        return std::nullopt;
    }
    return setup;
}

// The chapter-1 counterpart of LoadRegionLevelSetup. It needs no separate test for damaged text,
// since the parser's warning already uses the right word.
std::optional<MissionSetup> LoadMissionSetup(int mission, const fs::Assets& assets, fs::Console& console) {
    const std::string name = MissionSetupAsset(mission);
    const std::string path = assets.Where(name);
    std::string fault;
    const std::optional<std::string> text = assets.Read(name, fault);
    if (!text) {
        console.Warning(path, "cannot be read (" + fault + "); the mission cannot be played");
        return std::nullopt;
    }
    auto setup = ParseMissionSetup(*text, path, console);
    // An empty setup has already been reported by ParseMissionSetup, so it skips this test and is
    // returned as it is, without a second warning.
    if (setup && setup->number != mission) {
        console.Warning(path, "field \"mission\": says " + std::to_string(setup->number) + ", expected " +
                                  std::to_string(mission) + "; the mission cannot be played");
        return std::nullopt;
    }
    return setup;
}

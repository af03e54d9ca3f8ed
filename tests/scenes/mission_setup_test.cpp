// Mission set-ups as data: every shipped file reads, and a damaged one is named with its field:
// of the wrong kind, out of its range, or a set-up the mission could never end with.

#include <gtest/gtest.h>

#include "mission/raycasting.h"
#include "platform/assets/assets.h"
#include "platform/console/console.h"
#include "platform/paths/paths.h"
#include "scenes/mission_setup.h"

namespace {

// Loads missions 1 to 30 through the same loader and the real asset folder, then checks three
// things that have to agree: the number inside the file with the number asked for, the count of
// completion targets with Raycasting's own count, and each listed name with a character of kind
// Target.
TEST(MissionSetup, EveryShippedMissionReads) {
    const fs::FolderAssets assets(fs::AssetDir());
    for (int n = 1; n <= 30; ++n) {
        // A new console for each mission, so the last line quoted on failure comes from this
        // mission's load and not from an earlier one.
        fs::Console console;
        auto m = LoadMissionSetup(n, assets, console);
        // ASSERT leaves the test here because m is dereferenced below; the missions after a
        // failing one are then not tried. The empty() check comes first because back() on an empty
        // list is undefined.
        ASSERT_TRUE(m) << "mission " << n << ": " << (console.AllLines().empty() ? "" : console.AllLines().back());
        EXPECT_EQ(m->number, n);
        // As many completion targets as hit detection counts living targets at the start.
        EXPECT_EQ(static_cast<int>(m->completionTargets.size()), Raycasting::TargetsFor(n)) << "mission " << n;
        for (const auto& t : m->completionTargets) {
            // Find gives a pointer that tests false when no character has the name, so it is
            // asserted before kind is read through it.
            const CharacterSetup* c = m->Find(t);
            ASSERT_TRUE(c) << t;
            EXPECT_EQ(c->kind, CharacterSetup::Kind::Target) << "mission " << n << ": " << t;
        }
    }
}

// Feeds each text straight to the parser, without a file on disk, and expects three things: no
// set-up comes back, the console has a line, and its last line holds both the file name and the
// fault.
TEST(MissionSetup, AMalformedFileNamesTheFieldAndIsRefused) {
    struct Case {
        const char* text;
        const char* fault;
    };
    // The fault is a fragment to be found in the line, so a row may give only the field, as the
    // "dog" row does. Indexes count from 0: with "a" listed twice the fault is at
    // completionTargets[1], which also shows that a character without a kind passes as a target at
    // [0]. Where speed and yaw are both wrong, yaw has to be the one in the last line.
    const Case cases[] = {
        {"{ not json", "not readable as JSON"},
        {R"({"characters": [], "completionTargets": []})", "field \"mission\": missing"},
        {R"({"mission": 1, "characters": [{"name": "a", "position": [1, 2]}], "completionTargets": []})",
         "field \"characters[0].position\": expected [x, y, z]"},
        {R"({"mission": 1, "characters": [{"name": "a", "kind": "dog", "position": [1, 2, 3]}], "completionTargets": []})",
         "field \"characters[0].kind\""},
        {R"({"mission": 1, "characters": [{"name": "a", "path": {"waypoints": [[0,0,0]]}}], "completionTargets": []})",
         "field \"characters[0].path.waypoints\": expected a list of at least two points"},
        {R"({"mission": 1, "characters": [{"name": "a", "position": [0,0,0]}], "completionTargets": ["b"]})",
         "field \"completionTargets[0]\": no character is named \"b\""},
        {R"({"mission": 1, "characters": [{"name": "a", "position": [0,0,0], "speed": "fast", "yaw": "north"}],
             "completionTargets": ["a"]})",
         "field \"characters[0].yaw\": expected a number"},
        {"[]", "expected an object at the top of the file"},
        // Numbers out of the range the game gives them, before they become whole numbers or angles.
        {R"({"mission": 31, "characters": [], "completionTargets": []})", "field \"mission\": 31 is outside 1 to 30"},
        {R"({"mission": 1.5, "characters": [], "completionTargets": []})", "field \"mission\": 1.5 is not a whole number"},
        {R"({"mission": 1, "characters": [{"name": "a", "position": [0, 1e39, 0]}], "completionTargets": ["a"]})",
         "field \"characters[0].position\": 1e+39 is outside -10000 to 10000"},
        {R"({"mission": 1, "characters": [{"name": "a", "yaw": 1e300, "position": [0,0,0]}], "completionTargets": ["a"]})",
         "field \"characters[0].yaw\": 1e+300 is outside -360 to 360"},
        {R"({"mission": 1, "characters": [{"name": "a", "path": {"waypoints": [[0,0,0], [1,0,0]], "startTime": 1e20}}],
             "completionTargets": ["a"]})",
         "field \"characters[0].path.startTime\": 1e+20 is outside 0 to 2"},
        // Set-ups the mission could never end with.
        {R"({"mission": 1, "characters": [{"name": "a", "kind": "civilian", "position": [0,0,0]}], "completionTargets": ["a"]})",
         "field \"completionTargets[0]\": \"a\" is not a target"},
        {R"({"mission": 7, "characters": [{"name": "a", "position": [0,0,0]}], "completionTargets": ["a", "a"]})",
         "field \"completionTargets[1]\": \"a\" is named twice"},
        {R"({"mission": 1, "characters": [{"name": "a", "position": [0,0,0]}, {"name": "a", "position": [1,0,0]}],
             "completionTargets": ["a"]})",
         "field \"characters[1].name\": \"a\" is taken"},
        {R"({"mission": 25, "characters": [{"name": "a", "position": [0,0,0]}, {"name": "b", "position": [1,0,0]}],
             "completionTargets": ["a", "b"]})",
         "field \"m25\": missing"},
    };
    for (const Case& c : cases) {
        // One console per row; a shared one could let an earlier row's line stand in for a missing
        // one.
        fs::Console console;
        EXPECT_FALSE(ParseMissionSetup(c.text, "m01.json", console)) << c.text;
        // Fatal, unlike the check above it, because back() needs at least one line.
        ASSERT_FALSE(console.AllLines().empty());
        const std::string line = console.AllLines().back();
        EXPECT_NE(line.find("m01.json"), std::string::npos) << line;
        EXPECT_NE(line.find(c.fault), std::string::npos) << line;
    }
}

}  // namespace

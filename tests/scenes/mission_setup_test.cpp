// Mission set-ups as data: every shipped file reads, and a damaged one is named with its field.

#include <gtest/gtest.h>

#include "mission/raycasting.h"
#include "platform/console/console.h"
#include "scenes/mission_setup.h"

namespace {

TEST(MissionSetup, EveryShippedMissionReads) {
    for (int n = 1; n <= 30; ++n) {
        fs::Console console;
        auto m = LoadMissionSetup(n, console);
        // A failed load returns nothing and explains itself in the console, so the last line there
        // becomes the failure message. The check for an empty console keeps back() from being
        // called on an empty list.
        ASSERT_TRUE(m) << "mission " << n << ": " << (console.AllLines().empty() ? "" : console.AllLines().back());
        EXPECT_EQ(m->number, n);
        // As many completion targets as hit detection counts living targets at the start.
        EXPECT_EQ(static_cast<int>(m->completionTargets.size()), Raycasting::TargetsFor(n)) << "mission " << n;
        for (const auto& t : m->completionTargets) {
            // Completion targets are names. Each must lead to a character of this set-up, and to
            // one of the target kind.
            const CharacterSetup* c = m->Find(t);
            ASSERT_TRUE(c) << t;
            EXPECT_EQ(c->kind, CharacterSetup::Kind::Target) << "mission " << n << ": " << t;
        }
    }
}

// Each text goes through the parser under the file name m01.json. The result must be empty, and
// the last console line must contain both that name and the expected fragment.
TEST(MissionSetup, AMalformedFileNamesTheFieldAndShowsNothing) {
    struct Case {
        const char* text;
        const char* fault;
    };
    // The fragments are searched for inside the line, so a case may give only the field where the
    // rest of the wording does not matter. Indexes count from 0: characters[0] is the first
    // character. In the last case both "speed" and "yaw" have the wrong type, and the last line
    // must be the one about "yaw".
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
    };
    for (const Case& c : cases) {
        fs::Console console;
        EXPECT_FALSE(ParseMissionSetup(c.text, "m01.json", console)) << c.text;
        // This has to be an ASSERT, because back() on an empty list is undefined.
        ASSERT_FALSE(console.AllLines().empty());
        const std::string line = console.AllLines().back();
        EXPECT_NE(line.find("m01.json"), std::string::npos) << line;
        EXPECT_NE(line.find(c.fault), std::string::npos) << line;
    }
}

}  // namespace

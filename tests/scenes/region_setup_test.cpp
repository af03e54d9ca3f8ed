// Region level set-ups as data: every playable region's level files and its world read whole, and
// a damaged one is named with its field, including what only a region level may say and set pieces
// that could never play out.

#include <gtest/gtest.h>

#include "campaign/region_catalogue.h"
#include "platform/assets/assets.h"
#include "platform/console/console.h"
#include "platform/paths/paths.h"
#include "scenes/mission_setup.h"

namespace {

// Walks the region catalogue and each playable region's levels, loading every set-up from the real
// asset folder, then pins a few facts about particular regions that the walk alone would not
// notice changing.
TEST(RegionSetup, EveryLevelOfEveryPlayableRegionReadsWithEveryTargetCounted) {
    const fs::FolderAssets assets(fs::AssetDir());
    // The condition both fetches the region and ends the loop, when RegionOf gives null. Region
    // numbers therefore have to run from 1 without a gap: a missing number would end the walk
    // early and leave later regions untested without any failure.
    for (int region = 1; const Region* r = RegionOf(region); ++region) {
        if (!r->playable) continue;
        SCOPED_TRACE(std::string(r->lockWord));
        std::string fault;
        // Only checks that the world file can be read; its contents are not parsed here. The
        // reason for a failed read is left in fault and printed.
        EXPECT_TRUE(assets.Read(RegionWorldAsset(region), fault)) << fault;
        for (int n = 1; n <= r->levelCount(); ++n) {
            SCOPED_TRACE("level " + std::to_string(n));
            fs::Console console;
            auto m = LoadRegionLevelSetup(region, n, assets, console);
            // A level that fails to load ends the whole test, later regions included, since m is
            // dereferenced below.
            ASSERT_TRUE(m) << (console.AllLines().empty() ? "" : console.AllLines().back());
            EXPECT_EQ(m->region, region);
            EXPECT_EQ(m->number, n);
            EXPECT_FALSE(m->intro.empty());
            int targets = 0;
            // The comparison adds 1 for a target and 0 for anyone else. The sum must equal the
            // length of the completion list, so a level with three targets and two listed names
            // fails. Names are not compared here, only counts.
            for (const CharacterSetup& c : m->characters) targets += c.kind == CharacterSetup::Kind::Target;
            EXPECT_EQ(static_cast<int>(m->completionTargets.size()), targets);
        }
    }
    // The loop above skips a region that is not playable without failing, so these two lines keep
    // the ship and the destroyed city from dropping out of the test unnoticed.
    EXPECT_TRUE(RegionOf(region::Ship)->playable);
    EXPECT_TRUE(RegionOf(region::DestroyedCity)->playable);
    // The destroyed city's nine: the undead among them, every one of them hunting someone who is there.
    int undead = 0;
    // The nine levels are written out instead of taken from levelCount(), to match the nine terms
    // of the sum checked below.
    for (int n = 1; n <= 9; ++n) {
        fs::Console console;
        auto m = LoadRegionLevelSetup(region::DestroyedCity, n, assets, console);
        ASSERT_TRUE(m) << (console.AllLines().empty() ? "" : console.AllLines().back());
        for (const CharacterSetup& c : m->characters) undead += c.undead ? 1 : 0;
    }
    // The terms add up to 33. Only the total is compared: moving one of the undead from one level
    // to another still passes, while adding or removing one means changing this sum.
    EXPECT_EQ(undead, 3 + 1 + 3 + 2 + 10 + 4 + 3 + 6 + 1);
    // A region without levels has no files to play.
    fs::Console console;
    // Only the refusal is checked; what the console says about it is left open.
    EXPECT_FALSE(LoadRegionLevelSetup(region::Abandoned, 1, assets, console));
}

// Builds damaged level files from shared pieces of JSON and expects the parser to refuse each one,
// with the file name and the fault in the console's last line.
TEST(RegionSetup, AMalformedLevelNamesTheFieldAndIsRefused) {
    // A whole character with no kind, which the parser counts as a target: the row listing only
    // "a" out of the pair below expects "the level has 2".
    const char* const a = R"({"name": "a", "position": [0, 0, 0]})";
    // Already a complete list with its brackets, while rows that use the single character add
    // their own.
    const std::string two = std::string("[") + a + R"(, {"name": "b", "position": [1, 0, 0]}])";
    // Opens a valid level and ends in a comma, so a row puts "{" before it and must add at least
    // one more field after it.
    const std::string level = R"("region": "trainyard", "level": 2, )";
    // Each row is the text, then the fault. They are std::string because most texts are joined at
    // run time. A row has to be sound up to the fault it is about: the singleShot row lists both
    // "a" and "b" so that the target count agrees, and the crew row has the target "a" as
    // passenger so that the crew member "p" is the one refused. The last rows carry "mission" in
    // place of "region" and "level"; there even an empty "replaces" list is refused, so its
    // presence counts, not its content.
    const std::string cases[][2] = {
        {R"({"region": "moon", "level": 1, "characters": [], "completionTargets": []})", "field \"region\": \"moon\""},
        {R"({"region": "trainyard", "level": 16, "characters": [], "completionTargets": []})",
         "field \"level\": 16 is outside 1 to 15"},
        {"{" + level + R"("characters": [], "completionTargets": []})", "a level with no target could never be won"},
        {"{" + level + R"("characters": )" + two + R"(, "completionTargets": ["a"]})",
         "field \"completionTargets\": names 1 targets, the level has 2"},
        {"{" + level + R"("characters": [{"name": "a", "body": "tank", "position": [0,0,0]}], "completionTargets": ["a"]})",
         "field \"characters[0].body\": expected humanoid, barrel, drone, truck or craneLoad"},
        {"{" + level + R"("characters": [{"name": "a", "kind": "civilian", "body": "barrel", "position": [0,0,0]}],
             "completionTargets": []})",
         "field \"characters[0].body\": only a target is a barrel"},
        {"{" + level + R"("characters": [{"name": "a", "position": [0,0,0], "arrival": {"radius": 1, "state": "dance"}}],
             "completionTargets": ["a"]})",
         "field \"characters[0].arrival.state\": \"dance\" is not a state word"},
        {"{" + level + R"("characters": [{"name": "a", "position": [0,0,0], "arrival": {"stop": true}}],
             "completionTargets": ["a"]})",
         "field \"characters[0].arrival.radius\": missing"},
        {"{" + level + R"("characters": [{"name": "a", "position": [0,0,0], "hits": 3}, {"name": "b", "position": [1,0,0]}],
             "completionTargets": ["a", "b"]})",
         "field \"characters[0].hits\": a target that takes several hits must be the only one"},
        {"{" + level + R"("singleShot": true, "characters": )" + two + R"(, "completionTargets": ["a", "b"]})",
         "field \"singleShot\": one shot can only win a level with one target"},
        {"{" + level + R"("characters": [)" + a + R"(, {"name": "p", "kind": "civilian", "position": [1,0,0]}],
             "helicopter": {"at": [0,0,0], "passenger": "p"}, "completionTargets": ["a"]})",
         "field \"helicopter.passenger\": \"p\" is not a target"},
        {"{" + level + R"("characters": [)" + a + R"(, {"name": "p", "kind": "civilian", "position": [1,0,0]}],
             "helicopter": {"at": [0,0,0], "passenger": "a", "crew": ["p"]}, "completionTargets": ["a"]})",
         "field \"helicopter.crew[0]\": \"p\" is not a target"},
        {"{" + level + R"("replaces": "craneLoad", "characters": [)" + a + R"(], "completionTargets": ["a"]})",
         "field \"replaces\": expected a list of the world's piece names"},
        // The undead: only a target, walking the mesh, hunting people who must live.
        {"{" + level + R"("characters": [{"name": "a", "kind": "civilian", "position": [0,0,0], "undead": {}},
             {"name": "b", "position": [1,0,0]}], "completionTargets": ["b"]})",
         "field \"characters[0].undead\": only a target with a body of a man can be one of the undead"},
        {"{" + level + R"("characters": [{"name": "a", "position": [0,0,0], "undead": {"hunts": ["nobody"]}}],
             "completionTargets": ["a"]})",
         "field \"characters[0].undead.hunts[0]\": \"nobody\" is not a person who must live"},
        {"{" + level + R"("characters": [{"name": "a", "position": [0,0,0], "undead": {"speed": 40}}],
             "completionTargets": ["a"]})",
         "field \"characters[0].undead.speed\": 40 is outside 0.1 to 6"},
        {"{" + level + R"("characters": [{"name": "a", "position": [0,0,0], "blastRadius": 9}], "completionTargets": ["a"]})",
         "field \"characters[0].blastRadius\": only a barrel or a truck blows up"},
        // What only a region level says is refused in a chapter-1 mission's file.
        {R"({"mission": 1, "characters": [{"name": "a", "position": [0,0,0], "arrival": {"radius": 1}}],
             "completionTargets": ["a"]})",
         "field \"characters[0].arrival\": only a region level's set-up says this"},
        {R"({"mission": 1, "enemyFire": true, "characters": [{"name": "a", "position": [0,0,0]}], "completionTargets": ["a"]})",
         "field \"enemyFire\": only a region level's set-up says this"},
        {R"({"mission": 1, "replaces": [], "characters": [{"name": "a", "position": [0,0,0]}], "completionTargets": ["a"]})",
         "field \"replaces\": only a region level's set-up says this"},
    };
    // Binds the two strings of a row by reference, without copying them.
    for (const auto& [text, fault] : cases) {
        fs::Console console;
        // Not fatal, so a text that is wrongly accepted still has its console checked below. The
        // chapter-1 rows go under the same file name, which serves here as the label to look for.
        EXPECT_FALSE(ParseMissionSetup(text, "level02.json", console)) << text;
        ASSERT_FALSE(console.AllLines().empty()) << text;
        // Faults are looked for in the last line only, so a parser that wrote something more after
        // the fault would fail here.
        const std::string line = console.AllLines().back();
        EXPECT_NE(line.find("level02.json"), std::string::npos) << line;
        EXPECT_NE(line.find(fault), std::string::npos) << line;
    }
}

}  // namespace

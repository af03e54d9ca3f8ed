// A mission whose files are damaged (the town's layout or its set-up cut short, missing, or with a
// field of the wrong kind or out of its range) is refused: one console line names the file and the
// fault, the mission scene shows the message instead of the mission, and BACK returns to the
// menu's mission list. Played in the real scenes on a copy of the game's assets.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "frontend/main_menu.h"
#include "mission/general.h"
#include "platform/console/console.h"
#include "platform/core/engine.h"
#include "platform/paths/paths.h"
#include "platform/store/preference_store.h"
#include "state/keys.h"
#include "state/scenes.h"
#include "tests/frontend/front_end.h"

namespace {

using test::FrontEnd;
namespace stdfs = std::filesystem;

using DamagedAssets = test::AssetCopy;

/// The game on those assets.
FrontEnd OnAssets(const DamagedAssets& assets) {
    // Each test declares its asset copy before the FrontEnd, so the game is destroyed first and
    // the copy outlives it.
    return FrontEnd([&](fs::HostSettings& h) { h.assetDir = assets.path(); });
}

// `file` is the full path inside the copy, as `assets.File` gives it. The warning prefix must open
// the line and the fault must stand later in that same line, so a fault reported for another file
// does not count.
bool Said(FrontEnd& f, const std::string& file, const std::string& fault) {
    for (const std::string& line : f.game().console().AllLines())
        if (line.find("warning: " + file + ": ") == 0 && line.find(fault) != std::string::npos) return true;
    return false;
}

// Each row damages one file, opens mission 7 on it and follows the refusal from the console line
// through the panel back to the mission list.
TEST(DamagedFiles, AMissionWhoseFilesAreDamagedIsRefusedWithTheFileNamedAndBackLeadsToTheList) {
    struct Case {
        const char* what;
        const char* file;
        std::function<void(const DamagedAssets&)> damage;
        const char* fault;
    };
    // Declared ahead of the table because the lambdas for the set-up rows capture it by reference.
    const std::string m07 = "missions/m07.json";
    // The numbers sit on different sides of the integer limits: 1e9 fits in 32 bits and is only
    // out of the field's range, 1e10 needs more than 32 bits, and 1e20 more than 64. The expected
    // texts also pin how the value is printed, 10000000000 in full but 1e+20 with its exponent.
    // Where a row edits text, EXPECT_TRUE makes an edit that reports false fail the row, so it
    // cannot pass on an unchanged file.
    const Case cases[] = {
        {"the town cut in half", "world.json", [](auto& a) { a.CutInHalf("world.json"); },
         "not readable as JSON (cut short or damaged); the town is not built"},
        {"the town missing", "world.json", [](auto& a) { stdfs::remove(a.File("world.json")); },
         "cannot be read (no such file)"},
        {"a building's seed of -1", "world.json", [](auto& a) { EXPECT_TRUE(a.Replace("world.json", "\"seed\": 5305", "\"seed\": -1")); },
         "field \"buildings[0].seed\": -1 is outside 0 to 2147483647"},
        {"a building's style a number", "world.json",
         [](auto& a) { EXPECT_TRUE(a.Replace("world.json", "\"style\": \"tower\"", "\"style\": 5")); },
         "field \"buildings[0].style\": expected text"},
        {"the set-up cut in half", "missions/m07.json", [&](auto& a) { a.CutInHalf(m07); },
         "not readable as JSON (cut short or damaged); the mission cannot be played"},
        {"the set-up missing", "missions/m07.json", [&](auto& a) { stdfs::remove(a.File(m07)); },
         "cannot be read (no such file)"},
        {"a mission number of 1e10", "missions/m07.json", [&](auto& a) { EXPECT_TRUE(a.Replace(m07, "\"mission\": 7", "\"mission\": 1e10")); },
         "field \"mission\": 10000000000 is outside 1 to 30"},
        {"a character class of 1e20", "missions/m07.json",
         [&](auto& a) { EXPECT_TRUE(a.Replace(m07, "\"characterClass\": 2", "\"characterClass\": 1e20")); },
         "field \"characters[0].characterClass\": 1e+20 is outside 1 to 2"},
        {"a clothes value of 1e9", "missions/m07.json", [&](auto& a) { EXPECT_TRUE(a.Replace(m07, "\"clothes\": 0", "\"clothes\": 1e9")); },
         "field \"characters[0].clothes\": 1000000000 is outside 0 to 99"},
        {"a completion target left out", "missions/m07.json",
         [&](auto& a) { EXPECT_TRUE(a.Replace(m07, "\"rooftopSniper1\",\n  \"rooftopSniper2\"", "\"rooftopSniper1\"")); },
         "field \"completionTargets\": names 1 targets, mission 7 has 2"},
    };
    // A new copy and a new game for each row keep one row's damage out of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DamagedAssets assets;
        // The damage comes before the game is built, so the game never sees the whole file.
        c.damage(assets);
        FrontEnd f = OnAssets(assets);
        f.prefs().Set(keys::init, 1);
        // The mission scene is opened directly, with no menu to choose in, so the store has to say
        // which mission is played.
        f.prefs().Set(keys::currentmission, 7);
        f.Open(scenes::Mission);
        f.Frames(2);
        // The console is checked for the full path, the panel below only for the path relative to
        // the assets.
        EXPECT_TRUE(Said(f, assets.File(c.file), c.fault));
        // ASSERT ends the whole test here, remaining rows included, since the text and the BACK
        // button below need the panel.
        ASSERT_TRUE(f.Shown("missionRefusedPanel"));
        EXPECT_NE(f.Text("missionRefusedText").find(c.file), std::string::npos) << "the message names the file";
        EXPECT_EQ(General::Instence.get(), nullptr) << "no mission runs behind the message";
        f.Press("missionRefusedBackButton");
        // At most five frames are allowed, so BACK has to lead to the menu almost at once.
        ASSERT_TRUE(f.Until([&] { return f.scene() == scenes::MainMenu; }, 5));
        f.Frames(2);
        EXPECT_TRUE(f.Shown("levelsPanel")) << "the mission list, where the mission was chosen";
    }
}

// Damages mission 7's set-up but plays mission 6. The warning about mission 7 is still expected,
// so a set-up is checked even when its mission is not the one being played.
TEST(DamagedFiles, OnlyTheMissionWhoseSetUpIsDamagedIsRefused) {
    DamagedAssets assets;
    assets.CutInHalf("missions/m07.json");
    FrontEnd f = OnAssets(assets);
    f.prefs().Set(keys::init, 1);
    f.prefs().Set(keys::currentmission, 6);
    f.Open(scenes::Mission);
    // The controls appearing shows that mission 6 really got under way, which the missing refusal
    // panel alone would not prove.
    ASSERT_TRUE(f.Until([&] { return f.Shown("PlayerControles"); }));
    EXPECT_FALSE(f.Shown("missionRefusedPanel"));
    EXPECT_TRUE(Said(f, assets.File("missions/m07.json"), "not readable as JSON")) << "said, though mission 6 plays";
}

// Takes the player's own route from the boot screen, with nothing written to the store beforehand,
// so mission 1 is reached through the menu and its loader.
TEST(DamagedFiles, FromLaunchADamagedFirstMissionIsRefusedAndTheListComesBack) {
    DamagedAssets assets;
    assets.CutInHalf("missions/m01.json");
    FrontEnd f = OnAssets(assets);
    f.Open(scenes::Boot);
    ASSERT_TRUE(f.Until([&] { return f.scene() == scenes::MainMenu; }, 600));
    f.Frames(2);
    // On an empty store the welcome reward comes first and is claimed and confirmed before play is
    // pressed.
    f.Press("claimRewardFunction");
    f.Seconds(0.5);
    f.Press("rewardOkButton");
    f.Press("PlayFunction");
    f.Frames(2);
    f.Press("StartMissionButton");
    // Starting from the menu takes far longer than opening the scene directly, hence up to 400
    // frames here against 5 for the way back.
    ASSERT_TRUE(f.Until([&] { return f.scene() == scenes::Mission; }, 400));
    f.Frames(2);
    EXPECT_TRUE(f.Shown("missionRefusedPanel"));
    EXPECT_TRUE(Said(f, assets.File("missions/m01.json"), "the mission cannot be played"));
    f.Press("missionRefusedBackButton");
    ASSERT_TRUE(f.Until([&] { return f.scene() == scenes::MainMenu; }, 5));
    f.Frames(2);
    EXPECT_TRUE(f.Shown("levelsPanel"));
    // The refused mission stays open to another try from the list.
    EXPECT_TRUE(f.CanPress("StartMissionButton"));
    EXPECT_EQ(f.prefs().Get(keys::energy), 10) << "the menu refilled the point the start cost";
}

}  // namespace

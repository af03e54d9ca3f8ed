// A mission's progress on a disk that refuses it (the win kept, the notice shown, everything saved
// once there is space, what was lost named at quit), and rewards at the top of the range.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <thread>

#include "mission/general.h"
#include "platform/console/console.h"
#include "platform/store/preference_store.h"
#include "state/keys.h"
#include "tests/mission/mission_run.h"
#include "tests/support/faulty_disk.h"
#include "tests/support/test_game.h"

namespace {

using test::MissionRun;

/// Runs frames, at the store's writer's pace, until `done` holds (at most five seconds).
bool UntilTheWriter(MissionRun& run, const std::function<bool()>& done) {
    // The limit is real time, not a frame count: the writer works at its own pace, and headless
    // frames could all run before it has done anything. The short sleep leaves it time between
    // frames.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        run.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// The value the file holds, read through a connection of its own: "(none)" when absent.
std::string OnDisk(MissionRun& run, const std::string& key) {
    // A second connection sees only what has been committed, unlike the run's own store, which
    // already answers with values still waiting to be written. A query that cannot be prepared
    // also leaves "(none)".
    sqlite3* db = nullptr;
    std::string out = "(none)";
    sqlite3_open_v2((run.app().options().dataDir + "/prefs.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    }
    // The text belongs to the statement, so it is copied into the string before this. The
    // statement must go first, because sqlite3_close refuses to close while one is open.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

// Counts lines, not occurrences: a line holding the text twice adds one.
int LinesWith(const fs::Console& console, const std::string& text) {
    int n = 0;
    for (const std::string& l : console.AllLines()) n += l.find(text) != std::string::npos;
    return n;
}

TEST(Progress, AWinOnAFullDiskIsShownKeptAndSavedOnceThereIsSpace) {
    test::FaultyDisk disk;
    MissionRun run(1);
    run.SkipIntro();
    EXPECT_FALSE(run.Shown("saveNotice"));
    disk.Fill();
    // Setting the flag wins the mission without a shot, after the disk is full, so that none of
    // the win's values can reach the file early.
    General::complete = true;
    ASSERT_TRUE(run.Until([&] { return run.Shown("completePanel"); }, 2000));
    EXPECT_EQ(run.prefs().Get(keys::cash), 250);
    ASSERT_TRUE(UntilTheWriter(run, [&] { return run.Shown("saveNotice"); }));
    EXPECT_EQ(run.Text("saveNoticeText"), "Progress cannot be saved: the disk is full");
    // Further frames give the notice a chance to vanish and the console a chance to repeat itself;
    // neither may happen.
    run.Frames(80);
    EXPECT_TRUE(run.Shown("saveNotice"));
    EXPECT_EQ(LinesWith(run.app().console(), "cannot save progress"), 1) << "one line, not one a frame";
    EXPECT_EQ(OnDisk(run, "mission2"), "(none)");

    disk.Free();
    ASSERT_TRUE(UntilTheWriter(run, [&] { return !run.Shown("saveNotice"); })) << "the notice goes once saved";
    EXPECT_EQ(LinesWith(run.app().console(), "progress is saved again"), 1);
    EXPECT_EQ(OnDisk(run, "cash"), "250");
    EXPECT_EQ(OnDisk(run, "gold"), "100");
    EXPECT_EQ(OnDisk(run, "xp"), "15");
    EXPECT_EQ(OnDisk(run, "mission2"), "1");
    EXPECT_EQ(OnDisk(run, "nextmission"), "2");
}

TEST(Progress, QuittingWhileTheDiskIsFullNamesWhatWasNotSaved) {
    test::FaultyDisk disk;
    test::StderrCapture err;
    {
        // The run is declared after the disk and the capture and ends with this inner block, so it
        // shuts down while the disk is still full and its last words are captured.
        MissionRun run(1);
        run.SkipIntro();
        disk.Fill();
        General::complete = true;
        ASSERT_TRUE(run.Until([&] { return run.Shown("completePanel"); }, 2000));
    }
    const std::string said = err.text();
    EXPECT_NE(said.find("farshot: progress could not be saved in "), std::string::npos) << said;
    EXPECT_NE(said.find("(the disk is full); not saved: "), std::string::npos) << said;
    for (const char* key : {"cash", "gold", "mission2", "nextmission", "xp"})
        EXPECT_NE(said.find(key), std::string::npos) << key;
}

TEST(Progress, RewardsStopAtTheLargestWholeNumber) {
    struct Row {
        fs::IntKey key;
        int before, afterWin, afterDouble;
    };
    // Mission 1 pays 250 cash, 100 gold and 15 xp. Cash goes from INT_MAX - 300 to INT_MAX - 50,
    // still below the top; xp would pass it by 10 and stops there; gold starts at the top and must
    // stay.
    const Row rows[] = {
        {keys::cash, INT_MAX - 300, INT_MAX - 50, INT_MAX},  // the double reward reaches the top
        {keys::gold, INT_MAX, INT_MAX, INT_MAX},
        {keys::xp, INT_MAX - 5, INT_MAX, INT_MAX},
    };
    MissionRun run(1, [&](fs::PreferenceStore& p) {
        for (const Row& r : rows) p.Set(r.key, r.before);
    });
    run.SkipIntro();
    General::complete = true;
    ASSERT_TRUE(run.Until([&] { return run.Shown("completePanel"); }, 2000));
    for (const Row& r : rows) EXPECT_EQ(run.prefs().Get(r.key), r.afterWin) << r.key.name << " after the win";
    run.Press("DoubleReward");
    // Cash is the only row that still has room to change after the win, so its leaving INT_MAX -
    // 50 marks the payment. A sum that wrapped round would end the wait too, and the comparison
    // below would catch it.
    ASSERT_TRUE(run.Until([&] { return run.prefs().Get(keys::cash) != INT_MAX - 50; }, 4000)) << "never paid";
    run.Frames(40);
    for (const Row& r : rows) EXPECT_EQ(run.prefs().Get(r.key), r.afterDouble) << r.key.name << " after the double";
}

}  // namespace

// The preference store over SQLite: defaults, types, keys, persistence, crashes, damaged files,
// and a disk that fills up, stalls or refuses to be written.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/console/console.h"
#include "platform/core/behaviour.h"
#include "platform/store/preference_store.h"
#include "tests/support/faulty_disk.h"
#include "tests/support/test_game.h"

// POSIX leaves the declaration of this variable to the program. The spawn calls below hand it on,
// so that a child runs in the test's own environment.
extern char** environ;

namespace {

// Checks with EXPECT because gtest's ASSERT can only stand in a function that returns void. The
// console must outlive the store, which goes on writing lines to it long after the opening, for
// example when saving works again. The tests therefore declare the console first.
std::unique_ptr<fs::PreferenceStore> Open(const std::string& path, fs::Console& console) {
    auto s = fs::OpenSqliteStore(path, console);
    EXPECT_TRUE(s);
    return s;
}

/// Starts the store tool; returns its pid and (when `out` is given) a pipe of its output.
pid_t Spawn(const std::vector<std::string>& args, int* out = nullptr) {
    // `argv` holds bare pointers into `tool` and `copy`. Both must stay alive and unchanged until
    // posix_spawn has returned, so the copy is complete before the first of its pointers is taken.
    std::vector<char*> argv;
    std::string tool = STORE_TOOL_PATH;
    argv.push_back(tool.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    // The spawned program finds the end of its arguments by this null.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int fds[2] = {-1, -1};
    if (out) {
        EXPECT_EQ(pipe(fds), 0);
        // The child's standard output becomes the write end of the pipe. It also closes its copy
        // of the read end, which belongs to the test.
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
    }
    pid_t pid = -1;
    EXPECT_EQ(posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    if (out) {
        // The parent must give up its own write end. While it stays open, a read would wait even
        // after the tool has exited, instead of reporting the end of the output.
        close(fds[1]);
        *out = fds[0];
    }
    // The caller takes over both the process and the read end: it has to wait for the first and
    // close the second.
    return pid;
}

TEST(Store, MissingKeysReadTheirTypesDefault) {
    test::TempDir dir;
    fs::Console console;
    auto s = Open(dir.File("prefs.sqlite"), console);
    EXPECT_EQ(s->GetInt("cash"), 0);
    EXPECT_EQ(s->GetFloat("volume"), 0.0f);
    EXPECT_EQ(s->GetString("energyTime"), "");
    // HasKey tells a key that was never written from one that holds 0, which GetInt alone cannot
    // do.
    EXPECT_FALSE(s->HasKey("DailyBonus"));
}

TEST(Store, TypesPresenceAndExactCase) {
    test::TempDir dir;
    fs::Console console;
    auto s = Open(dir.File("prefs.sqlite"), console);
    s->SetInt("Music", 1);
    s->SetFloat("volume", 0.5f);
    s->SetString("DailyBonus", "8/16/2017 2:23:00 PM");
    EXPECT_EQ(s->GetInt("Music"), 1);
    EXPECT_EQ(s->GetInt("music"), 0);  // keys match exactly, case included
    EXPECT_FALSE(s->HasKey("music"));
    EXPECT_TRUE(s->HasKey("DailyBonus"));
    // A value stored under one type reads as the missing default of another.
    EXPECT_EQ(s->GetInt("volume"), 0);
    EXPECT_EQ(s->GetString("volume"), "");
    // No conversion happens in this direction either: the 1 stored as a whole number reads as 0,
    // not as 1.0.
    EXPECT_EQ(s->GetFloat("Music"), 0.0f);
    EXPECT_FLOAT_EQ(s->GetFloat("volume"), 0.5f);
    s->SetInt("volume", 3);  // a write of another type replaces the value
    EXPECT_EQ(s->GetInt("volume"), 3);
    // A key has one value, not one per type. Once the 3 is written as a whole number, the earlier
    // 0.5 is gone.
    EXPECT_EQ(s->GetFloat("volume"), 0.0f);
    s->DeleteKey("Music");
    EXPECT_FALSE(s->HasKey("Music"));
}

TEST(Store, AValueWrittenByOneProcessIsReadByTheNext) {
    test::TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    {
        fs::Console console;
        auto s = Open(path, console);
        s->SetFloat("sensitivity", 2.5f);
        // The quotes check that text comes back character for character, whatever form it takes in
        // the file.
        s->SetString("name", "Ghost \"7\"");
        s->CommitFrame();
    }  // closing flushes
    // The tool is a separate process that adds a third key to a file already holding two. The last
    // opening must therefore see the writes of both processes together.
    pid_t pid = Spawn({path, "set", "cash", "750"});
    int status = 0;
    // Waiting first matters: without it the store below could be opened before the tool has
    // written its value.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    fs::Console console;
    auto s = Open(path, console);
    EXPECT_EQ(s->GetInt("cash"), 750);
    EXPECT_FLOAT_EQ(s->GetFloat("sensitivity"), 2.5f);
    EXPECT_EQ(s->GetString("name"), "Ghost \"7\"");
}

// The tool writes the same number under "frame" and under k0 to k49. If a frame reached the disk
// in part, the keys would disagree, for example k0 at 12 and k49 still at 11.
TEST(Store, KillNineLeavesWholeFramesOnly) {
    // The three runs sleep 30, 100 and 170 milliseconds, so that the kill lands at different
    // points of the writing.
    for (int run = 0; run < 3; ++run) {
        test::TempDir dir;
        const std::string path = dir.File("prefs.sqlite");
        int out = -1;
        pid_t pid = Spawn({path, "burst"}, &out);
        char buf[16] = {};
        // Blocks until the tool reports. Were the tool to end without a word, read would return 0
        // and the test would fail here rather than hang.
        ASSERT_GT(read(out, buf, sizeof buf), 0);  // the first frame is on disk
        close(out);
        std::this_thread::sleep_for(std::chrono::milliseconds(30 + 70 * run));
        // SIGKILL cannot be caught, so no destructor, flush or close runs in the tool. What the
        // store finds afterwards is what was on the disk already.
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        // Proves that the signal ended the tool. A tool that had finished by itself would have
        // closed its file in good order and tested nothing.
        ASSERT_TRUE(WIFSIGNALED(status));

        fs::Console console;
        auto s = Open(path, console);
        const int frame = s->GetInt("frame");
        EXPECT_GE(frame, 1);
        for (int k = 0; k < 50; ++k)
            ASSERT_EQ(s->GetInt("k" + std::to_string(k)), frame) << "key k" << k << " is from another frame";
        EXPECT_FALSE(console.Contains("moved to")) << "a killed writer must not damage the file";
    }
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << bytes;
}

// Stream buffer iterators take the bytes as they are, where formatted reading would skip white
// space. A file that cannot be opened gives an empty string.
std::string ReadBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST(Store, ADamagedFileIsMovedAsideAndTheGameStartsEmpty) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> damage;
    };
    const Case cases[] = {
        {"garbage", [](const std::string& p) { WriteBytes(p, std::string(5000, '\x7f') + "not a database"); }},
        {"truncated",
         [](const std::string& p) {
             {
                 // The inner block closes this store before its file is cut, so nothing writes to
                 // the file afterwards.
                 fs::Console c;
                 auto s = fs::OpenSqliteStore(p, c);
                 // 2000 values of 100 characters come to at least 200,000 bytes, so cutting the
                 // file to a third takes away many pages of real data.
                 for (int i = 0; i < 2000; ++i) s->SetString("key" + std::to_string(i), std::string(100, 'x'));
                 s->CommitFrame();
             }
             // Without its write-ahead log the database cannot get the lost pages back from there.
             // Only the shortened main file is left.
             std::filesystem::remove(p + "-wal");
             std::filesystem::resize_file(p, std::filesystem::file_size(p) / 3);
         }},
        {"another program's database",
         [](const std::string& p) {
             // This file is a sound SQLite database that merely holds someone else's table. It
             // must be moved aside for what it contains, though SQLite reads it without an error.
             sqlite3* db = nullptr;
             sqlite3_open(p.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE contacts(name TEXT); INSERT INTO contacts VALUES('Ann');", nullptr,
                          nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        const std::string path = dir.File("prefs.sqlite");
        c.damage(path);
        // Taken after the damage and before the store sees the file, so that the comparison below
        // shows any byte the store changed.
        const std::string original = ReadBytes(path);

        fs::Console console;
        auto s = fs::OpenSqliteStore(path, console);
        ASSERT_TRUE(s) << c.what;
        EXPECT_EQ(s->GetInt("cash"), 0) << c.what;
        s->SetInt("cash", 500);
        s->Flush();

        std::string aside;
        // Finds the moved file by its prefix, whatever follows "damaged-". SQLite's companion
        // files, ending in -wal and -shm, are passed over because they would not match the
        // original's bytes.
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            if (e.path().filename().string().starts_with("prefs.sqlite.damaged-") &&
                !e.path().filename().string().ends_with("-wal") && !e.path().filename().string().ends_with("-shm"))
                aside = e.path().string();
        ASSERT_FALSE(aside.empty()) << c.what << ": the damaged file must be kept";
        EXPECT_EQ(ReadBytes(aside), original) << c.what << ": kept byte for byte";
        EXPECT_TRUE(console.Contains(path)) << c.what;
        EXPECT_TRUE(console.Contains(aside)) << c.what << ": the console line names where it went";

        // Closes the new store first. The second opening gets a console of its own, so a line
        // about a move can only come from that opening.
        s.reset();
        fs::Console again;
        auto reopened = fs::OpenSqliteStore(path, again);
        EXPECT_EQ(reopened->GetInt("cash"), 500) << c.what << ": the fresh store works";
        EXPECT_FALSE(again.Contains("moved to"));
    }
}

TEST(Store, AnEmptyFileIsAFreshStore) {
    test::TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    WriteBytes(path, "");
    fs::Console console;
    auto s = Open(path, console);
    s->SetInt("init", 1);
    s->Flush();
    EXPECT_FALSE(console.Contains("moved to"));
}

// --- every frame, and at the close ---------------------------------------------------------------

/// Polls `done` for up to five seconds: the writer thread's pace, not a fixed wait.
bool Eventually(const std::function<bool()>& done) {
    // The steady clock does not jump when the system time is set, so the deadline holds.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The condition is tried before the clock is looked at, so one that already holds returns at
    // once. `done` may run thousands of times and should only look, not change anything.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// A second connection to the file, as another program or the next run reads it.
class Reader {
public:
    // A read-only connection cannot create the file, so looking at the disk never makes a store
    // appear there.
    explicit Reader(const std::string& path) { sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr); }
    ~Reader() { sqlite3_close(db_); }
    /// The stored value as text, or "(none)".
    std::string Value(const std::string& key) {
        sqlite3_stmt* st = nullptr;
        std::string out = "(none)";
        // Any failure to prepare ends here. No test expects "(no table)" as a value, so a caller
        // that polls simply goes on waiting.
        if (sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr) != SQLITE_OK)
            return "(no table)";
        sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW) {
            // SQLite turns a number into text here, which lets callers compare a stored 100 with
            // "100". The pointer dies with the statement, so the text is copied into `out` before
            // the finalize.
            const unsigned char* t = sqlite3_column_text(st, 0);
            out = t ? reinterpret_cast<const char*>(t) : "NULL";
        }
        // Finalizing ends the read, so the next call sees what was committed since. An open
        // statement would also keep sqlite3_close from closing the connection.
        sqlite3_finalize(st);
        return out;
    }

private:
    sqlite3* db_ = nullptr;
};

/// Writes the number of its frame every frame, as the game's screens write the store.
class FrameWriter : public fs::Behaviour {
public:
    int frame = 0;
    void Update() override { prefs().SetInt("frame", ++frame); }
};

TEST(Store, EachFramesWritesReachTheDiskAfterThatFrameWithoutAFlush) {
    test::TestGame game;
    FrameWriter* writer = nullptr;
    game.Open(1, [&](fs::Scene& s) { writer = &s.Create("writer").Add<FrameWriter>(); });
    // Opened after the game, since this connection cannot create the file itself.
    Reader disk(game.dir().File("prefs.sqlite"));
    for (int n = 1; n <= 4; ++n) {
        // The test runs one frame and then waits for its number before it starts the next. Number
        // n therefore cannot be overtaken by n + 1, and a write that waited for a later frame
        // would time out.
        game.Frames(1);
        ASSERT_EQ(writer->frame, n);
        EXPECT_TRUE(Eventually([&] { return disk.Value("frame") == std::to_string(n); }))
            << "frame " << n << " ended and its write never reached the disk (on disk: " << disk.Value("frame") << ")";
    }
}

TEST(Store, AWriteWithoutACommitIsSavedWhenTheStoreCloses) {
    test::TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    {
        fs::Console console;
        auto s = Open(path, console);
        s->SetInt("cash", 750);
        s->SetString("name", "Ghost");
    }  // no CommitFrame, no Flush
    fs::Console console;
    auto s = Open(path, console);
    EXPECT_EQ(s->GetInt("cash"), 750);
    EXPECT_EQ(s->GetString("name"), "Ghost");
}

// --- a disk that refuses ---------------------------------------------------------------------------

int LinesWith(const fs::Console& console, const std::string& text) {
    int n = 0;
    for (const std::string& l : console.AllLines()) n += l.find(text) != std::string::npos;
    return n;
}

bool AnythingMovedAside(const test::TempDir& dir) {
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        if (e.path().filename().string().find(".damaged-") != std::string::npos) return true;
    return false;
}

TEST(Store, ARefusedWriteIsKeptTriedAgainAndSavedWhenTheDiskTakesItAgain) {
    struct Case {
        const char* what;
        int fault;
        fs::SaveHealth health;
    };
    const Case cases[] = {
        {"full disk", SQLITE_FULL, fs::SaveHealth::DiskFull},
        {"failing disk", SQLITE_IOERR_WRITE, fs::SaveHealth::CannotWrite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the store and so destroyed after it. The store's closing still runs with
        // this disk in place. The other tests with a faulty disk keep the same order.
        test::FaultyDisk disk;
        test::TempDir dir;
        const std::string path = dir.File("prefs.sqlite");
        fs::Console console;
        auto s = Open(path, console);
        s->SetInt("cash", 100);
        s->SetInt("gold", 5);
        s->Flush();
        // The starting point: 100 and 5 are known to be on the disk before anything is refused.
        ASSERT_EQ(s->saveHealth(), fs::SaveHealth::Saved);

        disk.FailWrites(c.fault);
        // Two frames pile up while the disk refuses. Together they must end as cash 700, mission2
        // 1, name "Ghost" and no gold. The 350 of the first frame is overtaken and must not win.
        s->SetInt("cash", 350);  // a win...
        s->SetInt("mission2", 1);
        s->CommitFrame();
        s->SetInt("cash", 700);  // ...and its double reward, frames later
        s->DeleteKey("gold");
        s->SetString("name", "Ghost");
        s->CommitFrame();
        // The flush has to come back although nothing can be written; otherwise the game would
        // hang on a full disk.
        s->Flush();
        EXPECT_EQ(s->saveHealth(), c.health);
        EXPECT_EQ(s->GetInt("cash"), 700) << "the game reads its own changes meanwhile";
        // Counted from here, three more refusals can only come from the store's own retries, as
        // the test makes no further change.
        const int refused = disk.refused();
        EXPECT_TRUE(Eventually([&] { return disk.refused() >= refused + 3; })) << "the writer tries again by itself";
        EXPECT_EQ(LinesWith(console, "cannot save progress"), 1) << "one console line, not one a try";
        EXPECT_EQ(Reader(path).Value("cash"), "100") << "the disk keeps the last good save";
        EXPECT_FALSE(AnythingMovedAside(dir));

        disk.Free();
        // No commit or flush follows the release of the disk. The retries alone must bring the
        // store back to Saved.
        ASSERT_TRUE(Eventually([&] { return s->saveHealth() == fs::SaveHealth::Saved; }));
        EXPECT_EQ(LinesWith(console, "progress is saved again"), 1);
        Reader r(path);
        EXPECT_EQ(r.Value("cash"), "700");
        EXPECT_EQ(r.Value("mission2"), "1");
        EXPECT_EQ(r.Value("name"), "Ghost");
        EXPECT_EQ(r.Value("gold"), "(none)") << "a deletion waits with the rest";
    }
}

TEST(Store, AGoodStoreOnAFullDiskIsReadAndKeptWhereItIsUntilThereIsSpace) {
    test::FaultyDisk disk;
    test::TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    {
        fs::Console console;
        auto s = Open(path, console);
        s->SetInt("cash", 777);
        s->SetInt("mission5", 1);
    }
    disk.Fill();  // too full even for SQLite's shared-memory file: a normal read fails
    fs::Console console;
    auto s = Open(path, console);
    EXPECT_EQ(s->GetInt("cash"), 777) << "the player's progress is read";
    EXPECT_EQ(s->GetInt("mission5"), 1);
    EXPECT_EQ(s->saveHealth(), fs::SaveHealth::DiskFull);
    EXPECT_FALSE(console.Contains("moved to"));
    EXPECT_FALSE(AnythingMovedAside(dir));
    // Changed on the full disk and committed, but never flushed: it has to wait in memory until
    // there is space.
    s->SetInt("cash", 1027);
    s->CommitFrame();

    disk.Free();
    ASSERT_TRUE(Eventually([&] { return s->saveHealth() == fs::SaveHealth::Saved; }));
    s.reset();
    fs::Console again;
    auto reopened = Open(path, again);
    EXPECT_EQ(reopened->GetInt("cash"), 1027);
    // This key was not touched in the second session. Finding it shows that the old file was
    // updated, not replaced by one holding the new changes alone.
    EXPECT_EQ(reopened->GetInt("mission5"), 1);
}

TEST(Store, AtQuitTheChangesTheDiskStillRefusesAreNamed) {
    test::FaultyDisk disk;
    test::TempDir dir;
    fs::Console console;
    auto s = Open(dir.File("prefs.sqlite"), console);
    s->SetInt("init", 1);
    // Puts "init" on the disk while there is room, which is why it is missing from the names
    // expected below.
    s->Flush();
    disk.Fill();
    s->SetInt("cash", 350);
    s->SetInt("mission2", 1);
    s->CommitFrame();
    s->SetInt("xp", 15);  // the last frame, not yet committed
    // Must gather the committed frame (cash, mission2) and the open one (xp). The vectors are
    // compared whole, so the order of the names counts too.
    const std::vector<std::string> unsaved = s->SaveBeforeQuit();
    EXPECT_EQ(unsaved, (std::vector<std::string>{"cash", "mission2", "xp"}));
    EXPECT_TRUE(console.Contains("not saved: cash, mission2, xp"));
}

TEST(Store, AStalledDiskLosesNoFrameWhileTheWriterIsFarBehind) {
    test::FaultyDisk disk;
    test::TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    fs::Console console;
    auto s = Open(path, console);
    disk.Hold();
    // More frames than the writer's queue holds: the later ones fold into the newest queued.
    constexpr int Frames = 600;
    // Each frame writes a key of its own. With one shared key the last value would hide any frame
    // lost on the way; here a lost frame is a missing row.
    for (int f = 1; f <= Frames; ++f) {
        s->SetInt("frame" + std::to_string(f), f);
        s->CommitFrame();
    }
    // The disk is let go before the flush, which needs it to get the waiting frames written.
    disk.Release();
    s->Flush();
    Reader r(path);
    for (int f = 1; f <= Frames; ++f) ASSERT_EQ(r.Value("frame" + std::to_string(f)), std::to_string(f)) << "frame " << f;
}

TEST(Store, AFolderThatCannotHoldTheStorePlaysInMemoryAndSavesOnceItCan) {
    test::TempDir dir;
    const std::string folder = dir.File("data");
    // A plain file stands where a folder is needed, so no path below it can be created until it is
    // gone.
    WriteBytes(folder, "a plain file where the data folder should be");
    fs::Console console;
    auto s = Open(folder + "/prefs.sqlite", console);
    EXPECT_EQ(s->saveHealth(), fs::SaveHealth::CannotWrite);
    s->SetInt("cash", 500);
    s->Flush();
    EXPECT_EQ(s->GetInt("cash"), 500);

    // Removes the file and creates nothing in its place. The store has to make the folder itself
    // on a later try.
    std::filesystem::remove(folder);  // the player clears the way
    ASSERT_TRUE(Eventually([&] { return s->saveHealth() == fs::SaveHealth::Saved; }));
    s.reset();
    fs::Console again;
    EXPECT_EQ(Open(folder + "/prefs.sqlite", again)->GetInt("cash"), 500);
}

/// The real thing: a small tmpfs of its own (a mount namespace of an unprivileged user), filled
/// during play and at the start. Skipped where such namespaces are not allowed.
TEST(Store, ARealFullDiskLosesNothing) {
    // The probe runs the harmless `true` with the same options as the real call. If that fails,
    // the system forbids the setup and the test is skipped, not failed.
    pid_t probe = -1;
    const char* probeArgs[] = {"unshare", "-rm", "true", nullptr};
    if (posix_spawnp(&probe, "unshare", nullptr, nullptr, const_cast<char**>(probeArgs), environ) != 0)
        GTEST_SKIP() << "no unshare here";
    int status = 0;
    waitpid(probe, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) GTEST_SKIP() << "mount namespaces are not allowed here";

    test::TempDir dir;
    const std::string tool = STORE_TOOL_PATH;
    // The words after the script become $0, $1 and $2, so the paths need no quoting inside its
    // text. `exec` puts the tool in the shell's place and its exit status reaches the test. The
    // mount exists only inside the namespace and goes away with it.
    const char* args[] = {"unshare", "-rm", "sh", "-c",
                          "mount -t tmpfs -o size=320k tmpfs \"$1\" && exec \"$2\" \"$1/prefs.sqlite\" full-disk",
                          "sh", dir.path().c_str(), tool.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    pid_t pid = -1;
    ASSERT_EQ(posix_spawnp(&pid, "unshare", &actions, nullptr, const_cast<char**>(args), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string out;
    char buf[256];
    // Reads to the end of the output before waiting for the process. The other way round, a tool
    // with much to say could block on a full pipe while the test waits for it.
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    EXPECT_EQ(out, "ok\n");
}

TEST(Store, AddingToAWholeNumberStopsAtTheEndsOfItsRange) {
    struct Case {
        int before, delta, after;
    };
    // In the second case the plain sum would be 2147483797, past INT_MAX, so the result stays at
    // 2147483647. In the fourth, INT_MIN + 1 - 5 lies 4 below the range and stays at INT_MIN.
    // Plain int addition would be undefined behaviour in both.
    const Case cases[] = {{100, 250, 350}, {INT_MAX - 100, 250, INT_MAX}, {INT_MAX, INT_MAX, INT_MAX},
                          {INT_MIN + 1, -5, INT_MIN}, {10, -3, 7}};
    auto s = fs::MakeMemoryStore();
    for (const Case& c : cases) {
        s->SetInt("cash", c.before);
        s->Add(fs::IntKey{"cash"}, c.delta);
        EXPECT_EQ(s->GetInt("cash"), c.after) << c.before << " + " << c.delta;
    }
}

// --- values from outside the game's range ----------------------------------------------------------

TEST(Store, ANumberBeyondItsRangeReadsClampedAndAValueOfTheWrongKindReadsMissing) {
    test::TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    {
        fs::Console console;
        // This temporary store lives for one statement. It creates the `prefs` table that the SQL
        // below inserts into, and is closed again before the second connection opens.
        Open(path, console)->SetInt("init", 1);
    }
    // Plain SQL is needed because SetInt takes an int and could not pass 9999999999. The second
    // column is the stored type: 0 for a whole number, 1 for a number, 2 for text, as the expected
    // messages show.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // As another tool, or an older build, might have left them.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO prefs VALUES ('cash', 0, 9999999999), ('gold', 0, -9999999999),"
                           " ('xp', 0, '15 points'), ('volume', 1, 'loud'), ('name', 2, 42),"
                           " ('sensitivity', 1, 1e300), ('energy', 0, 10)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    fs::Console console;
    auto s = Open(path, console);
    struct Case {
        const char* key;
        std::string reads;   // as the game describes it
        const char* named;   // what its console line says, "" for no line
    };
    const Case cases[] = {
        {"cash", "2147483647", "9999999999"},
        {"gold", "-2147483648", "-9999999999"},
        {"xp", "(not set)", "text where its type wants a whole number"},
        {"volume", "(not set)", "text where its type wants a number"},
        {"name", "(not set)", "a whole number where its type wants text"},
        {"sensitivity", "3.40282e+38", "1e+300"},
        {"energy", "10", ""},
    };
    // Three rounds here and one more read below must still give a single console line per key, or
    // a bad value would flood the console.
    for (int frame = 0; frame < 3; ++frame)
        for (const Case& c : cases) s->Describe(c.key);  // read as every frame reads them
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(s->Describe(c.key), c.reads);
        // With its quotes the key matches as a whole name, not as a piece of another word.
        const std::string key = std::string("\"") + c.key + "\"";
        EXPECT_EQ(LinesWith(console, key), *c.named ? 1 : 0) << "one line naming the key";
        if (*c.named) {
            EXPECT_TRUE(console.Contains(c.named));
        }
    }
    EXPECT_EQ(s->GetInt("xp"), 0);
    // A value of the wrong kind counts as missing here too, although its row is still in the file.
    EXPECT_FALSE(s->HasKey("xp"));
    // Closing saves pending changes, so a clamped value that had been marked for writing would
    // show up in the file now.
    s.reset();
    EXPECT_EQ(Reader(path).Value("cash"), "9999999999") << "the file is left as it was";
    EXPECT_EQ(Reader(path).Value("xp"), "15 points");
}

}  // namespace

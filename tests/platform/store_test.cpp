// The preference store over SQLite: defaults, types, keys, persistence, crashes, damaged files.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/console/console.h"
#include "platform/store/preference_store.h"
#include "tests/support/test_game.h"

// POSIX leaves it to the program to declare this variable. Spawn passes it on so that the tool
// runs with the same environment as the test.
extern char** environ;

namespace {

// EXPECT is used because ASSERT needs a function that returns void. A failed open is recorded here
// and the pointer still goes back to the test.
std::unique_ptr<fs::PreferenceStore> Open(const std::string& path, fs::Console& console) {
    auto s = fs::OpenSqliteStore(path, console);
    EXPECT_TRUE(s);
    return s;
}

/// Starts the store tool; returns its pid and (when `out` is given) a pipe of its output.
pid_t Spawn(const std::vector<std::string>& args, int* out = nullptr) {
    // argv holds bare pointers into tool and copy, so both strings and vector must stay alive and
    // unchanged until posix_spawn returns. The copy exists because argv needs writable char
    // pointers and args is const. The closing nullptr is how the child finds the end of its
    // arguments.
    std::vector<char*> argv;
    std::string tool = STORE_TOOL_PATH;
    argv.push_back(tool.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int fds[2] = {-1, -1};
    // The child gets the write end of the pipe as its standard output and drops the read end,
    // which belongs to the test alone.
    if (out) {
        EXPECT_EQ(pipe(fds), 0);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
    }
    pid_t pid = -1;
    EXPECT_EQ(posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    if (out) {
        // The parent gives up its own write end. While it stayed open, a read from the pipe would
        // never see the end of the output, and a tool that died early would hang the test.
        close(fds[1]);
        *out = fds[0];
    }
    // The child is not waited for here. The caller must call waitpid on the result, and must close
    // the pipe if it asked for one.
    return pid;
}

TEST(Store, MissingKeysReadTheirTypesDefault) {
    test::TempDir dir;
    fs::Console console;
    auto s = Open(dir.File("prefs.sqlite"), console);
    EXPECT_EQ(s->GetInt("cash"), 0);
    EXPECT_EQ(s->GetFloat("volume"), 0.0f);
    EXPECT_EQ(s->GetString("energyTime"), "");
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
    EXPECT_EQ(s->GetFloat("Music"), 0.0f);
    EXPECT_FLOAT_EQ(s->GetFloat("volume"), 0.5f);
    s->SetInt("volume", 3);  // a write of another type replaces the value
    EXPECT_EQ(s->GetInt("volume"), 3);
    // A key holds one value of one type, so after the int 3 is stored the old 0.5 is gone and the
    // float read falls back to its default.
    EXPECT_EQ(s->GetFloat("volume"), 0.0f);
    s->DeleteKey("Music");
    EXPECT_FALSE(s->HasKey("Music"));
}

TEST(Store, AValueWrittenByOneProcessIsReadByTheNext) {
    test::TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    {
        // The inner scope destroys the store before the tool opens the same file. The console is
        // declared first so that it outlives the store that was given a reference to it.
        fs::Console console;
        auto s = Open(path, console);
        s->SetFloat("sensitivity", 2.5f);
        // The quotation marks check that text with special characters comes back unchanged.
        s->SetString("name", "Ghost \"7\"");
        s->CommitFrame();
    }  // closing flushes
    pid_t pid = Spawn({path, "set", "cash", "750"});
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // WEXITSTATUS has a meaning only after a normal exit, so WIFEXITED is tested first.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    fs::Console console;
    auto s = Open(path, console);
    EXPECT_EQ(s->GetInt("cash"), 750);
    EXPECT_FLOAT_EQ(s->GetFloat("sensitivity"), 2.5f);
    EXPECT_EQ(s->GetString("name"), "Ghost \"7\"");
}

// Each run kills the tool at another moment, 30, 100 and 170 ms after its first output, and then
// opens the file as the next start would. The keys k0 to k49 must all hold the number stored under
// "frame"; a frame written by halves would leave some of them with a different one.
TEST(Store, KillNineLeavesWholeFramesOnly) {
    for (int run = 0; run < 3; ++run) {
        test::TempDir dir;
        const std::string path = dir.File("prefs.sqlite");
        int out = -1;
        pid_t pid = Spawn({path, "burst"}, &out);
        char buf[16] = {};
        // The read blocks until the tool reports, so the kill cannot come before there is
        // something to find. If the tool ends without output, read returns 0 and the test fails
        // here.
        ASSERT_GT(read(out, buf, sizeof buf), 0);  // the first frame is on disk
        close(out);
        std::this_thread::sleep_for(std::chrono::milliseconds(30 + 70 * run));
        kill(pid, SIGKILL);
        int status = 0;
        // Waiting also makes sure that the process is gone, and its file locks with it, before the
        // store is opened again.
        waitpid(pid, &status, 0);
        // A tool that had finished by itself would show a normal exit, and the run would then
        // prove nothing about a kill.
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

// Any earlier content is replaced, and binary mode keeps the bytes as given.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << bytes;
}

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
                 fs::Console c;
                 auto s = fs::OpenSqliteStore(p, c);
                 // At 100 characters each, 2000 values take at least 200,000 bytes, so cutting the
                 // file to a third is sure to remove stored data.
                 for (int i = 0; i < 2000; ++i) s->SetString("key" + std::to_string(i), std::string(100, 'x'));
                 s->CommitFrame();
             }
             // A write-ahead log left beside the file could give SQLite back what the cut removes.
             // Removing a file that does not exist is no error.
             std::filesystem::remove(p + "-wal");
             std::filesystem::resize_file(p, std::filesystem::file_size(p) / 3);
         }},
        {"another program's database",
         [](const std::string& p) {
             // This is a sound SQLite database with a foreign table, so SQLite itself has nothing
             // to complain about. The store has to tell by the content that the file is not its
             // own.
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
        // The bytes are taken before the store touches the path, to be compared later with the
        // file that was moved aside.
        const std::string original = ReadBytes(path);

        fs::Console console;
        auto s = fs::OpenSqliteStore(path, console);
        ASSERT_TRUE(s) << c.what;
        EXPECT_EQ(s->GetInt("cash"), 0) << c.what;
        s->SetInt("cash", 500);
        s->Flush();

        // The moved file is known only by the start of its name. SQLite's companion files share
        // that start, so they are skipped to leave the database itself.
        std::string aside;
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            if (e.path().filename().string().starts_with("prefs.sqlite.damaged-") &&
                !e.path().filename().string().ends_with("-wal") && !e.path().filename().string().ends_with("-shm"))
                aside = e.path().string();
        ASSERT_FALSE(aside.empty()) << c.what << ": the damaged file must be kept";
        EXPECT_EQ(ReadBytes(aside), original) << c.what << ": kept byte for byte";
        EXPECT_TRUE(console.Contains(path)) << c.what;
        EXPECT_TRUE(console.Contains(aside)) << c.what << ": the console line names where it went";

        // The store is closed before the path is opened again. A new console is used because the
        // first one already holds the line about the move.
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
    // The write and the flush come before the console is checked, so a move would show whether it
    // happened at the opening or at the first write.
    s->SetInt("init", 1);
    s->Flush();
    EXPECT_FALSE(console.Contains("moved to"));
}

}  // namespace

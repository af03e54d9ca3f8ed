// The player's progress where the data folder cannot take it: the notice over every screen from
// the first frame, the line on standard error without the console, and the game playing on.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/app.h"
#include "platform/core/object.h"
#include "platform/ui/widgets.h"
#include "state/keys.h"
#include "state/scenes.h"
#include "tests/support/test_game.h"

namespace {

/// The main menu, headless, on `folder`.
std::unique_ptr<App> MenuOn(const std::string& folder) {
    Options o;
    o.headless = true;
    o.dataDir = folder;
    o.scene = scenes::MainMenu;
    auto app = std::make_unique<App>(o);
    // EXPECT and not ASSERT, since gtest's ASSERT can only return from a void function. The app
    // has to come up ok even where the folder is unusable, as the first test below counts on.
    EXPECT_TRUE(app->ok());
    return app;
}

bool NoticeShown(App& app) {
    // The search covers the kept objects, hidden ones included, so a missing bar and one that is
    // there but hidden both come out as false.
    fs::Object* bar = app.engine().scenes().kept().FindByNameIncludingHidden("saveNotice");
    return bar && bar->activeInHierarchy();
}

std::string NoticeText(App& app) {
    fs::Object* o = app.engine().scenes().kept().FindByNameIncludingHidden("saveNoticeText");
    fs::Text* t = o ? o->Get<fs::Text>() : nullptr;
    return t ? t->text() : "(no notice)";
}

TEST(Saving, AnUnusableDataFolderIsSaidOnScreenAndOnStandardErrorAndTheGamePlaysOn) {
    struct Case {
        const char* what;
        // A function, since the path can only be made once the case's own TempDir exists.
        std::function<std::string(const test::TempDir&)> folder;
    };
    // Creating the folder fails in both cases even for root, so this test needs no skip like the
    // next one's.
    const Case cases[] = {
        {"a plain file where the folder should be",
         [](const test::TempDir& d) {
             std::ofstream(d.File("data")) << "not a folder";
             return d.File("data");
         }},
        {"a folder under /proc", [](const test::TempDir&) { return std::string("/proc/farshot"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const std::string folder = c.folder(dir);
        // Capturing starts before the app is made, so nothing it writes while starting is missed.
        test::StderrCapture err;
        {
            // The block ends the app's life before the last two checks, because the "not saved"
            // lines are expected by the time it has shut down.
            auto app = MenuOn(folder);
            app->Step(1);
            EXPECT_TRUE(NoticeShown(*app)) << "from the first frame";
            EXPECT_EQ(NoticeText(*app), "Progress cannot be saved: the data folder cannot be written");
            EXPECT_NE(err.text().find("farshot: progress cannot be saved in " + folder +
                                      ": the data folder cannot be written"),
                      std::string::npos)
                << err.text();
            app->Step(40);
            EXPECT_EQ(app->prefs().Get(keys::energy), 10) << "the menu plays on a store in memory";
            EXPECT_TRUE(NoticeShown(*app));
        }
        EXPECT_NE(err.text().find("not saved: "), std::string::npos) << "what was lost is named at the end";
        EXPECT_NE(err.text().find("energy"), std::string::npos) << err.text();
    }
}

TEST(Saving, AReadOnlyDataFolderShowsTheProgressItHoldsAndTheNotice) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder all the same";
    test::TempDir dir;
    const std::string folder = dir.File("data");
    {
        // A first run on a writable folder stores 640. The app is gone by the end of the block,
        // before the folder is made read-only.
        auto app = MenuOn(folder);
        app->prefs().Set(keys::cash, 640);
        app->Step(2);
    }
    ::chmod(folder.c_str(), 0555);
    test::StderrCapture err;
    {
        // The folder has lost its write bits, while the mode of the database file in it is
        // untouched. The checks in this block are EXPECT, so a failed one still reaches the chmod
        // that makes the folder writable again.
        auto app = MenuOn(folder);
        app->Step(1);
        EXPECT_EQ(app->prefs().Get(keys::cash), 640) << "the player's progress is read";
        EXPECT_TRUE(NoticeShown(*app));
        EXPECT_EQ(NoticeText(*app), "Progress cannot be saved: the data folder cannot be written");
        EXPECT_NE(err.text().find("progress cannot be saved in " + folder), std::string::npos) << err.text();
    }
    ::chmod(folder.c_str(), 0755);
    EXPECT_TRUE(std::filesystem::exists(folder + "/prefs.sqlite"));
    // A store that merely cannot be written must not be taken for a damaged one and renamed.
    for (const auto& e : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(e.path().filename().string().find(".damaged-"), std::string::npos) << "nothing is moved aside";
}

}  // namespace

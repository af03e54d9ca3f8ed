// The script's aiming aids: look at a character's head or body, and print what the ray meets.

#include <gtest/gtest.h>

#include <sstream>

#include "app/app.h"
#include "app/script.h"
#include "content/humanoid.h"
#include "platform/physics/physics.h"
#include "tests/support/test_game.h"

namespace {

// A headless app on a scene of its own, 51, a number outside those in scenes::Table. The camera
// stands at a height of 1.6 over the origin, and the three targets lie in different directions
// from it, so a ray aimed at one does not meet another first.
struct Fixture {
    test::TempDir dir;
    Options options;
    std::unique_ptr<App> app;
    std::ostringstream out;

    Fixture() {
        options.headless = true;
        options.dataDir = dir.path();
        app = std::make_unique<App>(options);
        app->engine().scenes().Register({51, "Range", {[](fs::Scene& s) {
                                              s.Create("GPCamera").SetPosition({0, 1.6f, 0});
                                              content::BuildHumanoid(s, {.name = "Terrorist", .role = content::Role::Terrorist})
                                                  .SetPosition({4, 0, 40});
                                              content::BuildHumanoid(s, {.name = "passerby", .pedestrian = true})
                                                  .SetPosition({-6, 0, 30});
                                              fs::Object& wall = s.Create("wall");
                                              wall.SetPosition({-30, 5, 0});
                                              wall.Add<fs::Collider>(fs::ColliderDef{.shape = fs::Box{{1, 10, 10}}});
                                          }}});
        app->engine().scenes().LoadFirst(51);
    }
    // Each call makes a new Script, but the app and `out` carry over, so output from several calls
    // adds up. The result is 0 when the text ran through and 1 when a line failed.
    int Run(const std::string& text) {
        Script script(*app, out);
        return script.Run(text, "test");
    }
};

// With no part named, look aims at the body. The passer-by answers with the tag pedestrian even
// when the head is aimed at. The last hit is printed after a frame with no new look, so the camera
// must have kept its aim on the wall.
TEST(ScriptPhysics, LookThenPrintWhatTheRayMeets) {
    Fixture f;
    EXPECT_EQ(f.Run("frames 2\n"
                    "look GPCamera Terrorist head\nprint hit GPCamera\n"
                    "look GPCamera Terrorist body\nprint hit GPCamera\n"
                    "look GPCamera Terrorist\nprint hit GPCamera\n"
                    "look GPCamera passerby head\nprint hit GPCamera\n"
                    "look GPCamera wall\nprint hit GPCamera\n"
                    "frames 1\nprint hit GPCamera\n"
                    "print scene\n"),
              0);
    EXPECT_EQ(f.out.str(),
              "hit = Terrorist tag head\n"
              "hit = Terrorist tag body\n"
              "hit = Terrorist tag body\n"
              "hit = passerby tag pedestrian\n"
              "hit = wall tag Untagged\n"
              "hit = wall tag Untagged\n"
              "scene = 51 Range\n");
}

TEST(ScriptPhysics, NothingInTheWayAndBadCommands) {
    struct Case {
        const char* line;
        const char* error;  // "" = runs
    };
    const Case cases[] = {
        {"look GPCamera nobody", "no object has that name"},
        {"look nocamera Terrorist", "no object has that name"},
        {"look GPCamera Terrorist feet", "optionally head or body"},
        {"look GPCamera", "optionally head or body"},
        {"print hit", "print hit needs a camera"},
        {"print hit nocamera", "no object has that name"},
        {"print shown nothing", "no object has that name"},
    };
    for (const Case& c : cases) {
        // A new app for each row, since the console check could otherwise match a message left by
        // an earlier one.
        Fixture f;
        EXPECT_EQ(f.Run(std::string("frames 1\n") + c.line + "\n"), 1) << c.line;
        EXPECT_TRUE(f.app->console().Contains(c.error)) << c.line;
    }
    // No look command has turned this camera. Its line passes 4 units from the terrorist at z = 40
    // and 6 from the passer-by at z = 30.
    Fixture f;
    // The camera looks along +Z, between the two people: nothing out there.
    EXPECT_EQ(f.Run("frames 1\nprint hit GPCamera\n"), 0);
    EXPECT_EQ(f.out.str(), "hit = none\n");
}

}  // namespace

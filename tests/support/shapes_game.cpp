/*
 * Runs one headless app on a store of its own, which a test drives by script lines or frame steps
 * to a screen and then lays out at five shapes. Objects are looked up by name on each call, so no
 * pointer is kept between calls. A failed ASSERT leaves only the helper it stands in; the calling
 * test carries on.
 */
#include "tests/support/shapes_game.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "app/script.h"
#include "app/script_physics.h"
#include "app/script_view.h"
#include "platform/ui/widgets.h"

namespace test {

ShapesGame::ShapesGame(int scene, std::optional<int> mission, std::optional<LevelChoice> level, bool offline) {
    Options o;
    o.headless = true;
    o.dataDir = dir_.path();
    o.seed = 3;
    o.offline = offline;
    o.scene = scene;
    o.mission = mission;
    o.level = level;
    app_ = std::make_unique<App>(o);
    EXPECT_TRUE(app_->ok());
}

void ShapesGame::Run(const std::string& lines) {
    std::ostringstream out;
    Script script(*app_, out);
    AddViewCommands(script, *app_);
    ASSERT_EQ(script.Run(lines, "shapes"), 0) << out.str();
}

void ShapesGame::SetText(const std::string& name, std::string_view text) {
    fs::Object* o = FindNamed(app_->engine(), name);
    ASSERT_NE(o, nullptr) << name;
    ASSERT_NE(o->Get<fs::Text>(), nullptr) << name << " has no text";
    o->Get<fs::Text>()->SetText(text);
}

bool ShapesGame::Shown(const std::string& name) {
    const fs::Object* o = FindNamed(app_->engine(), name);
    return o && o->activeInHierarchy();
}

void ShapesGame::Until(const std::string& name, int maxFrames) {
    // Looks before it steps, so an object already on show costs no frame.
    for (int i = 0; i < maxFrames && !Shown(name); ++i) app_->Step(1);
    ASSERT_TRUE(Shown(name)) << name << " never showed";
}

void ShapesGame::ExpectWhole(const std::string& screen, LayoutRules rules) {
    for (fs::Vec2 shape : Shapes) {
        // Overwrites whatever the caller set: the touch check runs at 2400x1080 only.
        rules.touchTargets = shape == Phone;
        const std::vector<std::string> faults = CheckLayout(app_->ui(), app_->engine(), shape, rules);
        std::string all;
        for (const std::string& f : faults) all += "\n  " + f;
        EXPECT_TRUE(faults.empty()) << screen << " at " << shape.x << "x" << shape.y << ":" << all;
    }
    // The loop ends on 2560x1080, and later steps would otherwise run at that shape.
    app_->ui().SetScreenSize(Window);
}

}  // namespace test

/*
 * Runs the game's real scenes inside a test and lets the test act on them by object or button
 * name. Build settings and cross-scene state are static and shared by all tests in the process, so
 * they are put back both when a FrontEnd is made and when it goes. A test opens a scene, steps
 * frames until a condition holds, then reads or presses what is there. Failed presses and missing
 * texts are reported as test failures, and the test carries on.
 */
#include "tests/frontend/front_end.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/script_physics.h"
#include "platform/core/engine.h"
#include "platform/ui/widgets.h"
#include "scenes/scene_registry.h"
#include "state/build_settings.h"
#include "state/cross_scene.h"

namespace test {
namespace {

// The member initialisers copy the settings at construction. A further setting that tests change
// needs both a member here and a line in Restore.
struct SavedSettings {
    bool quickBoot = BuildSettings::quickBoot;
    int currentVersion = BuildSettings::currentVersion;
    int newVersion = BuildSettings::newVersion;
    float loadingTimer = BuildSettings::loadingTimer;
    std::string probeUrl = BuildSettings::probeUrl;
    void Restore() const {
        BuildSettings::quickBoot = quickBoot;
        BuildSettings::currentVersion = currentVersion;
        BuildSettings::newVersion = newVersion;
        BuildSettings::loadingTimer = loadingTimer;
        BuildSettings::probeUrl = probeUrl;
    }
};
// The snapshot is taken on the first call, made by the first FrontEnd, so a setting changed before
// that would count as the default.
const SavedSettings& Defaults() {
    static const SavedSettings saved;
    return saved;
}

// Looks by object name first, then by handler name. Among matches in one pass a clickable button
// wins over an earlier hidden one; with none clickable, the first match is returned and
// `clickable` stays false.
fs::Button* FindButton(fs::Engine& engine, const std::string& name, bool& clickable) {
    fs::Button* any = nullptr;
    clickable = false;
    for (int pass = 0; pass < 2; ++pass) {
        engine.scenes().ForEachLoaded([&](fs::Scene& s) {
            for (const auto& o : s.objects()) {
                // A return inside the lambda would not stop ForEachLoaded, so the flag skips the
                // remaining objects instead.
                if (o->destroyed() || clickable) continue;
                fs::Button* b = o->Get<fs::Button>();
                if (!b || (pass == 0 ? o->name() : b->handlerName()) != name) continue;
                if (b->isActiveAndEnabled() && b->interactable()) {
                    any = b;
                    clickable = true;
                } else if (!any) {
                    any = b;
                }
            }
        });
        // A hidden button with the right object name ends the search, even if a clickable one has
        // a handler of that name.
        if (any) break;
    }
    return any;
}

}  // namespace

FrontEnd::FrontEnd(const std::function<void(fs::HostSettings&)>& adjust) : game_(adjust) {
    Defaults().Restore();
    ResetCrossSceneState();
    game_.engine().SetInterface(&ui_);
    RegisterGameScenes(game_.engine().scenes());
}

// Shutdown runs while `ui_` still exists, and before the resets, so whatever it writes to the
// shared state is overwritten.
FrontEnd::~FrontEnd() {
    game_.engine().Shutdown();
    Defaults().Restore();
    ResetCrossSceneState();
}

// Opening a scene directly skips the boot screen, so the service objects are put in the kept scene
// first.
void FrontEnd::Open(int scene) {
    BuildServiceObjects(engine().scenes().kept());
    engine().scenes().LoadFirst(scene);
}

// The condition is tested before each frame and once after the last: a limit of 5 gives up to 5
// frames and 6 tests, and a condition that already holds costs no frame.
bool FrontEnd::Until(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Frames(1);
    }
    return done();
}

int FrontEnd::scene() { return engine().scenes().activeNumber(); }

fs::Object* FrontEnd::Find(const std::string& name) { return FindNamed(engine(), name); }

// False both for an object that does not exist and for one hidden by itself or a parent.
bool FrontEnd::Shown(const std::string& name) {
    fs::Object* o = Find(name);
    return o && o->activeInHierarchy();
}

std::string FrontEnd::Text(const std::string& name) {
    fs::Object* o = Find(name);
    const fs::Text* t = o ? o->Get<fs::Text>() : nullptr;
    EXPECT_NE(t, nullptr) << name << " shows no text";
    return t ? t->text() : "";
}

bool FrontEnd::CanPress(const std::string& name) {
    bool clickable = false;
    FindButton(engine(), name, clickable);
    return clickable;
}

void FrontEnd::Press(const std::string& name) {
    bool clickable = false;
    fs::Button* b = FindButton(engine(), name, clickable);
    if (!b) {
        ADD_FAILURE() << "no button is named " << name << " and none calls it";
        return;
    }
    if (!clickable) {
        ADD_FAILURE() << "the button " << name << " is hidden or disabled";
        return;
    }
    // The click goes straight to the button, with no pointer position involved.
    b->Click();
}

}  // namespace test

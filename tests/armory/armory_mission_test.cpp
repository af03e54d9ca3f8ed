// The equipped rifle in the mission: the hands hold the model for "ingamesniper" and the eye
// scopes through its scope, the overlay follows "ingamescope", and the choice is never written
// over. Stored values out of range or of another kind show rifle 1, overlay 0, level 0, say so
// once, and are left in the store as they were.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "mission/player_controller.h"
#include "platform/anim/animation.h"
#include "platform/console/console.h"
#include "platform/core/engine.h"
#include "platform/store/preference_store.h"
#include "state/keys.h"
#include "tests/mission/mission_run.h"

namespace {

using test::MissionRun;

int LinesNaming(fs::Console& console, const std::string& key) {
    const auto lines = console.AllLines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find("\"" + key + "\"") != std::string::npos;
    }));
}

/// Which of the nine rifles the hands show; 0 for none, -1 for more than one.
int HeldRifle(MissionRun& m) {
    int held = 0;
    for (int n = 1; n <= 9; ++n)
        if (m.Shown("SniperRifle" + std::to_string(n))) held = held ? -1 : n;
    return held;
}

TEST(MissionRifle, TheHandsHoldTheEquippedRifleAndScopeThroughIt) {
    for (int n : {2, 9}) {
        SCOPED_TRACE("rifle " + std::to_string(n));
        MissionRun m(1, [&](fs::PreferenceStore& p) {
            p.Set(keys::ingamesniper, n);
            p.Set(keys::ingamescope, 3);
        });
        m.Frames(2);
        EXPECT_EQ(HeldRifle(m), n);
        EXPECT_EQ(m.prefs().Get(keys::ingamesniper), n) << "the choice is never written over";
        const fs::Object& rifle = *m.app().engine().scenes().FindByName("SniperRifle" + std::to_string(n));
        Player_Controller& sniper = m.sniper();
        ASSERT_TRUE(sniper.scopePoint);
        EXPECT_TRUE(sniper.scopePoint->IsChildOf(rifle)) << "the eye goes to this rifle's scope";
        ASSERT_TRUE(sniper.sniperAnim);
        EXPECT_EQ(&sniper.sniperAnim->object(), &rifle) << "its clips play";
        ASSERT_TRUE(sniper.muzzle);
        EXPECT_TRUE(sniper.muzzle->IsChildOf(rifle)) << "its flash fires";
        // The overlay the armory chose, and only that one's mark.
        m.SkipIntro();
        m.Run("slider zoomer 12\nwait 0.5");
        EXPECT_TRUE(m.Shown("scopePanel"));
        for (int k = 0; k < 8; ++k) EXPECT_EQ(m.Shown("scope" + std::to_string(k)), k == 3) << k;
    }
}

TEST(MissionRifle, StoredValuesOutOfRangeShowTheFirstChoiceSayItOnceAndAreKept) {
    struct Case {
        const char* what;
        std::function<void(fs::PreferenceStore&)> write;
        const char* key;
        int rifle, overlay;
        std::string kept;  // the store's own description of the key afterwards
    };
    const Case cases[] = {
        {"a rifle beyond nine", [](fs::PreferenceStore& p) { p.Set(keys::ingamesniper, 12); }, "ingamesniper", 1, 0, "12"},
        {"a rifle of another kind", [](fs::PreferenceStore& p) { p.SetFloat("ingamesniper", 2.5f); }, "ingamesniper",
         1, 0, "2.5"},
        {"an overlay beyond seven",
         [](fs::PreferenceStore& p) {
             p.Set(keys::ingamesniper, 3);
             p.Set(keys::ingamescope, 9);
         },
         "ingamescope", 3, 0, "9"},
        {"an overlay of another kind",
         [](fs::PreferenceStore& p) {
             p.Set(keys::ingamesniper, 3);
             p.SetString("ingamescope", "two");
         },
         "ingamescope", 3, 0, "\"two\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MissionRun m(1, c.write);
        m.SkipIntro();
        m.Run("slider zoomer 12\nwait 0.5");
        EXPECT_EQ(HeldRifle(m), c.rifle);
        for (int k = 0; k < 8; ++k) EXPECT_EQ(m.Shown("scope" + std::to_string(k)), k == c.overlay) << k;
        EXPECT_EQ(LinesNaming(m.app().console(), c.key), 1) << "one line, not one a frame";
        EXPECT_EQ(m.prefs().Describe(c.key), c.kept) << "nothing is written";
    }
    // Nothing stored at all (a mission opened on a fresh store): rifle 1 and overlay 0, and no word.
    MissionRun fresh(1);
    fresh.Frames(2);
    EXPECT_EQ(HeldRifle(fresh), 1);
    EXPECT_EQ(LinesNaming(fresh.app().console(), "ingamesniper"), 0);
    EXPECT_EQ(fresh.prefs().Describe("ingamesniper"), "(not set)");
}

}  // namespace

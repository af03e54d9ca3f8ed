// The banners of the maker's other games and the share button on the main menu, headless: which
// banner a pass may show (online, installed apps, a failing lookup), their store pages, and the
// shared text.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frontend/share_game.h"
#include "platform/bridge/bridge.h"
#include "platform/store/preference_store.h"
#include "state/build_settings.h"
#include "state/frontend_state.h"
#include "state/keys.h"
#include "state/scenes.h"
#include "tests/frontend/front_end.h"

namespace {

using test::FrontEnd;

// The order here sets the order of letters in shown(), and the names must keep their shared
// ten-character start, since shown() reads the character after it.
const char* const Banners[] = {"promoPanelD", "promoPanelB", "promoPanelE"};

/// The menu, online or not, with some of the promoted games installed.
struct PromoMenu {
    FrontEnd f;
    // The network answer goes in through the host settings while f is built. The installed
    // packages, the failing lookup and the preferences follow before the scene opens, so the
    // menu's first frame already finds them in place.
    PromoMenu(bool online, std::set<std::string> installed, bool lookupFails = false)
        : f([online](fs::HostSettings& h) { h.webAnswer = online; }) {
        fs::HeadlessBridge& bridge = f.game().host().headlessBridge();
        bridge.installedPackages = std::move(installed);
        bridge.lookupFails = lookupFails;
        f.prefs().Set(keys::init, 1);
        f.prefs().Set(keys::firstbonus, 1);
        // Stamped from the game's own clock, so no daily bonus is due when the menu opens.
        f.prefs().Set(keys::DailyBonus, fs::FormatDateTime(f.game().clock().Now()));
        f.Open(scenes::MainMenu);
        f.Frames(2);
    }
    /// Which banners are shown: "D", "B", "E", "" or more than one.
    std::string shown() {
        // Index 10 is the letter after "promoPanel", so "promoPanelB" adds 'B'. Two banners up at
        // once would give a string such as "DB", which lets the tests catch overlaps.
        std::string out;
        for (const char* b : Banners)
            if (f.Shown(b)) out += b[10];
        return out;
    }
    /// What the banners show over `passes` passes of 4 seconds, one entry a pass.
    std::vector<std::string> Passes(int passes) {
        std::vector<std::string> seen;
        for (int i = 0; i < passes; ++i) {
            // Time runs before the look, so each entry is what stands at the end of its 4 seconds;
            // a banner that came and went in between is not recorded.
            f.Seconds(4);
            seen.push_back(shown());
        }
        return seen;
    }
};

TEST(Promotion, OnlineWithNothingInstalledOneBannerAtATimeAndEachInTurn) {
    PromoMenu m(true, {});
    // Stops here if the menu thinks it is offline, as the banner checks below would then fail for
    // the wrong reason.
    ASSERT_TRUE(MainMenuState::connectionStatus);
    std::set<std::string> kinds;
    for (const std::string& s : m.Passes(24)) {
        EXPECT_EQ(s.size(), 1u) << "one banner at a time";
        kinds.insert(s);
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"B", "D", "E"}));
    // Every pass asked the phone about the game it picked.
    const std::vector<std::string> lookups = m.f.game().host().headlessBridge().lookups();
    // A set drops order and repeats: 24 passes over three games must ask about some game more than
    // once.
    const std::set<std::string> asked(lookups.begin(), lookups.end());
    EXPECT_EQ(asked, (std::set<std::string>{BuildSettings::promoFirstPackage, BuildSettings::promoSecondPackage,
                                            BuildSettings::promoThirdPackage}));
}

TEST(Promotion, InstalledGamesAndOfflinePassesChangeNothing) {
    {
        SCOPED_TRACE("all three installed");
        PromoMenu m(true, {BuildSettings::promoFirstPackage, BuildSettings::promoSecondPackage,
                           BuildSettings::promoThirdPackage});
        for (const std::string& s : m.Passes(12)) EXPECT_EQ(s, "");
    }
    {
        SCOPED_TRACE("only game two missing");
        PromoMenu m(true, {BuildSettings::promoFirstPackage, BuildSettings::promoThirdPackage});
        const auto seen = m.Passes(16);
        // The pass that first picks game two is left open. With seen as "", "", "B", "B", first
        // becomes 2 and the checks run from there to the end.
        size_t first = 0;
        while (first < seen.size() && seen[first].empty()) ++first;
        // Also keeps the loop below from passing with nothing to check.
        ASSERT_LT(first, seen.size()) << "its banner comes once a pass picks it";
        for (size_t i = first; i < seen.size(); ++i) EXPECT_EQ(seen[i], "B") << "and stays";
    }
    {
        SCOPED_TRACE("the probe never succeeds");
        PromoMenu m(false, {});
        EXPECT_FALSE(MainMenuState::connectionStatus);
        for (const std::string& s : m.Passes(12)) EXPECT_EQ(s, "");
        // Offline, the menu does not even ask the phone which games are installed.
        EXPECT_TRUE(m.f.game().host().headlessBridge().lookups().empty());
    }
}

TEST(Promotion, ALookupThatFailsCountsAsNotInstalled) {
    // The same three packages keep every banner hidden when lookups work, so a banner here can
    // come only from the failing lookup.
    PromoMenu m(true, {BuildSettings::promoFirstPackage, BuildSettings::promoSecondPackage,
                       BuildSettings::promoThirdPackage},
                true);
    std::set<std::string> kinds;
    for (const std::string& s : m.Passes(24)) kinds.insert(s);
    // A pass with no banner would add "" and one with two would add a longer string, so equality
    // also means one banner in every pass.
    EXPECT_EQ(kinds, (std::set<std::string>{"B", "D", "E"}));
}

TEST(Promotion, ABannerOpensItsGamesStorePage) {
    PromoMenu m(true, {});
    const std::pair<const char*, const std::string*> pages[] = {{"promoPanelD", &BuildSettings::promoFirstUrl},
                                                                {"promoPanelB", &BuildSettings::promoSecondUrl},
                                                                {"promoPanelE", &BuildSettings::promoThirdUrl}};
    std::set<std::string> opened;
    // Ends early once all three have been opened; 40 passes, or 160 seconds of game time, is the
    // cap.
    for (int pass = 0; pass < 40 && opened.size() < 3; ++pass) {
        m.f.Seconds(4);
        // Shown is tested before the insert, so a hidden banner is not marked as opened, and the
        // insert succeeds once per banner, so each is pressed a single time.
        for (const auto& [banner, url] : pages)
            if (m.f.Shown(banner) && opened.insert(banner).second) {
                m.f.Press(banner);
                EXPECT_EQ(m.f.game().host().headlessBridge().openedUrls().back(), *url);
            }
    }
    EXPECT_EQ(opened.size(), 3u);
    EXPECT_NE(BuildSettings::promoFirstUrl.find("&referrer="), std::string::npos);
    EXPECT_EQ(BuildSettings::promoSecondUrl.find("referrer"), std::string::npos);
    EXPECT_NE(BuildSettings::promoThirdUrl.find("&referrer="), std::string::npos);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    for (const std::string* url : {&BuildSettings::promoFirstUrl, &BuildSettings::promoSecondUrl,
                                   &BuildSettings::promoThirdUrl})
        EXPECT_EQ(url->rfind("https://play.google.com/store/apps/details?id=com.farshot.", 0), 0u) << *url;
}

TEST(Promotion, SharingPutsTheQuotedStoreLinkOnTheClipboardAndSaysSo) {
    PromoMenu m(false, {});
    m.f.Press("ShareButton");
    const auto shared = m.f.game().host().headlessBridge().sharedTexts();
    ASSERT_EQ(shared.size(), 1u);
    const std::string& text = shared[0];
    // A lone quote would satisfy both the front and the back check, so two characters are the
    // least that can hold a pair.
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.front(), '"');
    EXPECT_EQ(text.back(), '"');
    EXPECT_EQ(text, "\"" + BuildSettings::storeUrl + "\"");
    EXPECT_EQ(m.f.game().host().headlessBridge().clipboard(), text);
    m.f.Frames(1);
    EXPECT_TRUE(m.f.Shown("shareNote"));
    EXPECT_EQ(m.f.Text("shareNoteText"), "LINK COPIED TO THE CLIPBOARD");
    // Together with the next wait this brackets the note's life: still up after 2.5 seconds, gone
    // by about 3.5.
    m.f.Seconds(2.5);
    EXPECT_TRUE(m.f.Shown("shareNote"));
    m.f.Seconds(1);
    EXPECT_FALSE(m.f.Shown("shareNote"));
}

}  // namespace

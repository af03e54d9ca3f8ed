// The regions' screens at the shapes players bring (a 16:9 window, a 20:9 phone, a 4:3 tablet, a
// phone held upright, a 21:9 monitor): the mission list with its region cards, the region level
// screen on an open and a locked level with every text the train yard shows, its error and energy
// panels, the region loader and a region level's interface. No control leaves the screen, no two
// lie on each other, every text fits its box. Headless: the layout needs no GL.

#include <gtest/gtest.h>

#include <string>

#include "campaign/region_catalogue.h"
#include "platform/store/preference_store.h"
#include "state/keys.h"
#include "state/scenes.h"
#include "tests/support/shapes_game.h"

namespace {

/// The game at a region's screen or level.
class Game : public test::ShapesGame {
public:
    explicit Game(int scene, std::optional<LevelChoice> level = std::nullopt) : ShapesGame(scene, std::nullopt, level) {}
};

TEST(RegionScreens, TheMissionListWithItsRegionCards) {
    Game g(scenes::MainMenu);
    g.Run("wait 1\npress claimRewardFunction\nwait 1\npress rewardOkButton\nwait 1\npress PlayFunction\nframes 2");
    g.ExpectWhole("the mission list with the region cards");
}

TEST(RegionScreens, TheRegionLevelScreenAndItsPanelsWithEveryTrainYardText) {
    Game g(scenes::RegionLevels, LevelChoice{region::TrainYard, 1});
    g.prefs().Set(keys::trainyard(2), 1);
    g.prefs().Set(keys::trainyard(3), 1);
    g.Run("wait 0.5\npress Level2Func\nframes 2");
    g.ExpectWhole("an open level");
    g.Run("press Level9Func\nframes 2");
    g.ExpectWhole("a locked level");
    for (int n = 1; n <= 15; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        g.Run("press Level" + std::to_string(n) + "Func\nframes 1");
        g.ExpectWhole("the level's texts");
    }
    g.Run("press Level3Func\nframes 1\npress NextButton\nframes 1");  // an experience level of 1
    g.ExpectWhole("the error panel");
    g.Run("press CloseError\npress GetEnergyButton\nframes 1");
    g.ExpectWhole("the energy panel");
}

TEST(RegionScreens, TheLongestShipAndDestroyedCityTextsFitToo) {
    for (int r : {region::Ship, region::DestroyedCity}) {
        Game g(scenes::RegionLevels, LevelChoice{r, 1});
        g.Run("wait 0.5");
        for (int n = 1; n <= RegionOf(r)->levelCount(); ++n) {
            SCOPED_TRACE("region " + std::to_string(r) + " level " + std::to_string(n));
            g.Run("press Level" + std::to_string(n) + "Func\nframes 1");
            g.ExpectWhole("the level's texts");
        }
    }
}

TEST(RegionScreens, TheRegionLoaderAndALevelsInterface) {
    {
        Game g(scenes::RegionLoading, LevelChoice{region::TrainYard, 7});
        g.Run("wait 0.1");
        g.ExpectWhole("the region loader");
    }
    Game g(scenes::RegionLevel, LevelChoice{region::TrainYard, 7});
    g.Run("wait 3");
    g.ExpectWhole("the briefing");
    g.Run("press SkipMissionDialog\nwait 9");
    g.ExpectWhole("the level in play");
}

}  // namespace

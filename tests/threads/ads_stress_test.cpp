// The advertising service answering from several threads at random times, thousands of loads,
// shows and rewards: every answer must reach game state on the main thread only, and every earned
// reward must pay the pending callback exactly once. Run under ThreadSanitizer in CI.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/random/random.h"
#include "scenes/scene_registry.h"
#include "services/admob_ads_manager.h"
#include "services/constants.h"
#include "state/cross_scene.h"
#include "tests/support/test_game.h"

namespace {

TEST(AdvertThreads, EveryRewardIsPaidOnceOnTheMainThread) {
    test::TestGame game([](fs::HostSettings& s) {
        s.ads.freeRunning = true;
        s.ads.callbackThreads = 4;
        s.ads.initLatency = 0.001;
        s.ads.loadLatencyMin = 0.0;
        s.ads.loadLatencyMax = 0.002;
        s.ads.interstitialSeconds = 0.002;
        s.ads.rewardedSeconds = 0.003;
        s.ads.autoCloseDelay = 0.0005;
        s.ads.fillRate = 0.7;
        s.ads.seed = 99;
    });
    ResetCrossSceneState();
    game.Open(0, [](fs::Scene& s) { BuildServiceObjects(s); });
    AdmobAdsManager* ads = AdmobAdsManager::Instance.get();
    ASSERT_TRUE(ads);

    const std::thread::id mainThread = std::this_thread::get_id();
    int paid = 0;            // game state: touched only by reward callbacks
    int offMainThread = 0;   // callbacks that ran anywhere else
    fs::Random dice(5);
    int calls = 0;
    for (int frame = 0; frame < 3000; ++frame) {
        for (int k = 0; k < 4; ++k, ++calls) {
            switch (dice.RangeInclusive(0, 6)) {
                case 0: ads->LoadInterstitial(); break;
                case 1: ads->LoadVideo(); break;
                case 2: ads->LoadRewardedVideo(); break;
                case 3: ads->ShowInterstitial(); break;
                case 4: ads->ShowVideo(); break;
                default:
                    ads->ShowRewardedVideo([&] {
                        if (std::this_thread::get_id() != mainThread) ++offMainThread;
                        ++paid;
                    });
            }
        }
        game.Frames(1);
        std::this_thread::sleep_for(std::chrono::microseconds(150));
    }
    // Let every advert on screen finish and every answer arrive.
    for (int i = 0; i < 200; ++i) {
        game.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    int earned = 0;
    for (const auto& h : game.host().ads().History())
        if (h.starts_with("reward ")) ++earned;
    EXPECT_GT(calls, 10'000);
    EXPECT_GT(earned, 50) << "the stress must reach the reward path often";
    EXPECT_EQ(paid, earned);
    std::printf("stress: %d calls, %d rewards earned and paid\n", calls, earned);
    EXPECT_EQ(offMainThread, 0);
}

}  // namespace

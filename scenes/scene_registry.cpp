/*
 * Tells the scene manager how to build each scene, by pairing a number and a name with a list of
 * build functions. The first seven or so are not spelled out by name: numbers and names come from
 * scenes::Table, and a switch adds the stages. Armory, region and developer scenes follow through
 * separate calls. The analytics and advert objects, which outlive the scene that makes them, are
 * also built here, and the adverts developer scene asks for them itself so that it can be opened
 * first.
 */
#include "scenes/scene_registry.h"

#include "platform/core/engine.h"
#include "platform/core/keep_across_loads.h"
#include "platform/core/scene_manager.h"
#include "scenes/advert_card.h"
#include "scenes/armory_scenes.h"
#include "scenes/humanoid_parade.h"
#include "services/admob_ads_manager.h"
#include "services/fire_base_init.h"
#include "platform/ui/widgets.h"
#include "scenes/frontend_scenes.h"
#include "scenes/gallery.h"
#include "scenes/mission_scene.h"
#include "scenes/region_scenes.h"
#include "services/game_analytics_init.h"
#include "services/test_ads_calling.h"
#include "state/build_settings.h"
#include "state/scenes.h"

// The two static instances serve as the record that the objects exist, so a repeat call returns
// before it creates anything.
void BuildServiceObjects(fs::Scene& scene) {
    // Made once: a later visit to the boot scene finds them kept from the first one.
    if (FireBaseInit::instance && AdmobAdsManager::Instance) return;
    // One build scope: every part is made and every field set before any of them wakes up and
    // moves to the scene of objects kept across loads.
    scene.BeginBuild();
    fs::Object& analytics = scene.Create("Analytics");
    // The keep component sits on the parent alone; the two services are added as its children.
    analytics.Add<fs::KeepAcrossLoads>();
    scene.Create("GameAnalytics", &analytics).Add<GameAnalyticsInit>();
    scene.Create("FireBaseInit", &analytics).Add<FireBaseInit>();

    fs::Object& ads = scene.Create("AdmobAdsManager");
    auto& manager = ads.Add<AdmobAdsManager>();
    manager.enableTestAds = BuildSettings::enableTestAds;
    // The ID sets are filled by position: app, interstitial, video, rewarded. A swapped pair would
    // still compile.
    manager.TestAdmob_ID = {BuildSettings::testAppId, BuildSettings::testInterstitialId, BuildSettings::testVideoId,
                            BuildSettings::testRewardedId};
    manager.AndroidAdmob_ID = {BuildSettings::androidAppId, BuildSettings::androidInterstitialId,
                               BuildSettings::androidVideoId, BuildSettings::androidRewardedId};
    manager.IosAndroid_ID = {BuildSettings::iosAppId, BuildSettings::iosInterstitialId, BuildSettings::iosVideoId,
                             BuildSettings::iosRewardedId};
    manager.consentPartner = BuildSettings::consentPartner;

    // Called before EndBuild, so the card belongs to the same build scope as the manager.
    BuildAdvertCard(scene);
    scene.EndBuild();
}

namespace {

/// Developer scene: a button for every advert call and the test balance the rewarded advert pays.
void BuildAdsTest(fs::Scene& scene) {
    BuildServiceObjects(scene);
    fs::Object& root = scene.Create("TestAdsCalling");
    auto& test = root.Add<TestAdsCalling>();
    test.cashText = scene.Create("cashText", &root).Add<fs::Text>();
    // One row makes one button. The string serves as handler name, label and object name prefix,
    // so "LoadVideo" gives an object called "LoadVideoButton".
    const std::pair<const char*, void (TestAdsCalling::*)()> buttons[] = {
        {"LoadInterstitial", &TestAdsCalling::LoadInterstitial}, {"ShowInterstitial", &TestAdsCalling::ShowInterstitial},
        {"LoadVideo", &TestAdsCalling::LoadVideo},               {"ShowVideo", &TestAdsCalling::ShowVideo},
        {"LoadRewardedVideo", &TestAdsCalling::LoadRewardedVideo},
        {"GiveCoinsWithVideo", &TestAdsCalling::GiveCoinsWithVideo},
    };
    for (const auto& [name, method] : buttons) {
        fs::Object& b = scene.Create(std::string(name) + "Button", &root);
        b.Add<fs::Button>().Bind(test, method, name);
        scene.Create("label", &b).Add<fs::Text>().SetText(name);
    }
}

}  // namespace

// Defined in scenes/town_look.cpp; the signature must match that one or the program won't link.
void BuildTownLook(fs::Scene& s);

void RegisterGameScenes(fs::SceneManager& manager) {
    for (const auto& entry : scenes::Table) {
        // Starts with no stages. A table entry without a case below is still registered, under its
        // number and name, with an empty list.
        fs::SceneDefinition def{entry.number, entry.name, {}};
        switch (entry.number) {
            case scenes::Boot: def.stages = {BuildBootScene}; break;
            // This call returns a whole list of stages, where the braces above wrap a single
            // function.
            case scenes::MainMenu: def.stages = MainMenuStages(); break;
            case scenes::Loading: def.stages = {BuildLoadingScene}; break;
            case scenes::Mission: def.stages = MissionSceneStages(); break;
            case scenes::LoadingBetweenScenes: def.stages = {BuildLoadingBetweenScenes}; break;
            default: break;
        }
        manager.Register(std::move(def));
    }
    RegisterArmoryScenes(manager);
    RegisterRegionScenes(manager);
    // Developer scenes.
    manager.Register({scenes::Gallery, "Gallery", {BuildGallery}});
    manager.Register({scenes::HumanoidParade, "HumanoidParade", {BuildHumanoidParade}});
    manager.Register({scenes::AdsTest, "AdsTest", {BuildAdsTest}});
    manager.Register({scenes::TownLook, "TownLook", {BuildTownLook}});
}

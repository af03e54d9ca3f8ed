#pragma once
// The banners for the maker's other games. Every 4 seconds one of the three is picked at random;
// while the menu's connectivity probe says the device is online and the picked game is not
// installed, its banner shows and the other two hide. A pass offline, or one that picks an
// installed game, changes nothing, so a banner once shown stays until another replaces it. A tap
// on a banner opens that game's store page.

#include <string>

#include "platform/core/behaviour.h"

class VideoBannerHandler : public fs::Behaviour {
public:
    /// Seconds of game time between two picks.
    static constexpr double PassSeconds = 4;

    fs::Ref<fs::Object> promoPanelD;  ///< promoted game one's banner
    fs::Ref<fs::Object> promoPanelB;  ///< promoted game two's
    fs::Ref<fs::Object> promoPanelE;  ///< promoted game three's
    int adRandom = 0;                 ///< the last pick, 1 to 3
    /// Package ids and store pages of promoted games one, two and three (build settings).
    std::string firstPackage, secondPackage, thirdPackage;
    std::string firstUrl, secondUrl, thirdUrl;

    void Start() override;

    /// One pass every 4 seconds for as long as the screen lives.
    fs::Routine BannerHandler();
    /// The pass's change: the picked game's banner alone, unless that game is installed.
    void AdCheckOnTime();
    /// True when the device can launch `bundleId`; a failing lookup counts as not installed.
    bool CheckAppInstallation(const std::string& bundleId);
    /// The banners' buttons: the store pages of games one, two and three.
    void PromoFirst();
    void PromoSecond();
    void PromoThird();
};

#pragma once
// The main menu: the first-run set-up and welcome gift, energy full on every start, cash, gold,
// the experience level, the next mission's card, the settings, energy sales, the store links
// behind a connectivity probe, the quit dialog, and the way to the mission list.

#include <string>

#include "platform/audio/audio.h"
#include "platform/core/behaviour.h"
#include "platform/core/scene_manager.h"
#include "platform/ui/popup.h"
#include "platform/ui/widgets.h"
#include "state/frontend_state.h"

/// Experience needed at each level: 20 a level up to 19, then 420 at 20, 20 more a level up to 29,
/// and 1000 from level 30 on.
int XpThreshold(int level);

/// The level-up step both the main menu and the top bar run every frame: one level a call, the
/// surplus carried over. `maxXpPoints` keeps its value for a level below 1.
void RunLevelUp(fs::PreferenceStore& prefs, int& maxXpPoints);

/// A count of cash or gold as the strip shows it: plain decimal up to seven digits, then millions
/// with one decimal ("12.3M"), so that any count stays on one line of its chip.
std::string CountText(int value);

/// Its shared fields (`sensitivity`, `qualityLevel`, `leveltoload`, `connectionStatus`) are its
/// `MainMenuState`.
class MainMenu : public fs::Behaviour, public MainMenuState {
public:
    static constexpr int EnergyCashPrice = 1500;
    static constexpr int EnergyGoldPrice = 200;

    int maxXpPoints = 0;  ///< the first value makes a fresh player level 1 at once
    float temp = 0;
    float progress = 0;

    fs::Ref<fs::Object> mainObject, levelsPanel, SettingsPanel, exitUi, noInternetPanel, loadingPanel, loadingImge;
    fs::Ref<fs::Popup> welcomePanel, rewardPanel;
    fs::Ref<fs::Text> rewardtext, rewardTitle;
    fs::Ref<fs::Image> rewardImg;
    fs::SpriteRef welcomeRewardImage;
    fs::Ref<fs::Text> gold, cash, experienceText;
    fs::Ref<fs::Image> xpBar, missionBar;
    fs::Ref<fs::Slider> volumeBar, sensitivitybar;
    fs::Ref<fs::Image> qualityLevel1, qualityLevel2, qualityLevel3, musicOn, musicOf, soundOn, soundOf;
    fs::Ref<fs::Object> Music;
    fs::Ref<fs::Button> getEnergyButton;
    fs::Ref<fs::AudioSource> buttonSound;
    fs::Ref<fs::Text> primaryTitle, missionNumber, ObjectiveText, cashReward, goldReward;
    /// Addresses (build settings).
    std::string rateUrl, moreGamesUrl, privacyUrl, probeUrl;

    void Start() override;
    void Update() override;

    void PlayFunction();
    void ArmoryFunction();
    void BarracksFunction();
    void Settings();
    void CloseSettings();
    void LowQuality();
    void MediumQuality();
    void HighQuality();
    void SensitivityUp();
    void SensitivityDown();
    void IncreaseVolume();
    void DecreaseVolume();
    void MusicOf();
    void MusicOn();
    void SoundOf();
    void SoundOn();
    void GetInput(const std::string& name);
    void claimRewardFunction();
    void EnergyOnCash();
    void EnergyOnGold();
    void RateUsFunction();
    void MoreFunction();
    void PrivacyButton();
    void OkButton();
    void Backbutton();
    void QuitNobutton();
    void QuitYesbutton();
    void PlayButtonSound();
    void MainMenuMissionHandler();
    void RewardedVideoAd() {}
    void CloseRewardPanel() {}
    void AdsInitilization() {}

    void MaxXpHandler() { RunLevelUp(prefs(), maxXpPoints); }
    void SetQualityLevel();

private:
    fs::Routine LoadAsync(int index);
    fs::Routine checkInternetConnection();
    void OpenIfOnline(const std::string& url);
    fs::Audio* audioSystem() const;
};

/// The strip of cash and gold other screens carry; it also levels the player up and sells energy
/// two units at a time.
class TopBar : public fs::Behaviour {
public:
    int maxXpPoints = 0;
    fs::Ref<fs::Text> gold, cash;
    /// The level and its bar, on the screens whose strip shows them (unset: not shown).
    fs::Ref<fs::Text> experienceText;
    fs::Ref<fs::Image> xpBar;

    void Start() override;
    void Update() override;

    void LowQuality() { MainMenu::qualityLevel = 1; }
    void MediumQuality() { MainMenu::qualityLevel = 2; }
    void HighQuality() { MainMenu::qualityLevel = 3; }
    void SensitivityUp();
    void SensitivityDown();
    void IncreaseVolume();
    void DecreaseVolume();
    void GetInput(const std::string& name);
    void QuitYesbutton();
    void EnergyOnCash();
    void EnergyOnGold();
    void MoreFunction() {}
    void Rate() {}
    void PrivacyPolicy() {}
    void RewardedVideoAd() {}
    void CloseRewardPanel() {}
};

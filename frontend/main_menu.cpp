/*
 * Drives the main menu and the strip of cash and gold on other screens by copying values between
 * the preference store, the shared static settings and the widgets. Start brings stored values or
 * first-run defaults into the sliders and the audio; Update then treats the sliders as the source
 * for volume and sensitivity, and the store as the source for counts, level, music and sound. Many
 * button handlers therefore write only a preference or a shared field, and the next Update shows
 * the result. Level-ups, energy sales and setting steps are free functions, so the menu and the
 * strip follow the same rules. Scene changes and the connectivity probe run as routines beside
 * Update.
 */
#include "frontend/main_menu.h"

#include <array>
#include <climits>
#include <memory>
#include <optional>

#include "campaign/chapter1_catalogue.h"
#include "platform/bridge/bridge.h"
#include "platform/core/engine.h"
#include "platform/core/services.h"
#include "platform/core/time.h"
#include "platform/net/web_request.h"
#include "platform/store/preference_store.h"
#include "platform/ui/shown.h"
#include "services/admob_ads_manager.h"
#include "state/keys.h"
#include "state/mission_state.h"
#include "state/scenes.h"

using fs::SetShown;
using fs::SetText;

namespace {

// Experience needed to leave levels 1 to 29; from 30 on every level needs 1000.
constexpr std::array<int, 29> Thresholds = {20,  40,  60,  80,  100, 120, 140, 160, 180, 200,
                                            220, 240, 260, 280, 300, 320, 340, 360, 380, 420,  // 20: not 400
                                            440, 460, 480, 500, 520, 540, 560, 580, 600};
constexpr int ThresholdFrom30 = 1000;

}  // namespace

// Integer division does the cutting: 12,399,999 gives 123 tenths, then 123 / 10 and 123 % 10 make
// "12.3M". The first shortened value, 10,000,000, reads "10.0M". Negative values are below the
// limit and print in plain decimal.
std::string CountText(int value) {
    constexpr int PlainUpTo = 9'999'999;
    if (value <= PlainUpTo) return std::to_string(value);
    // Tenths of a million, cut rather than rounded: the count never reads more than it is.
    const long long tenths = static_cast<long long>(value) / 100'000;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "M";
}

namespace {

/// The energy sales of the menu (one unit) and the top bar (two): pay only when it fits under 10.
void SellEnergy(fs::PreferenceStore& prefs, fs::IntKey currency, int price, int maxEnergyBefore, int units) {
    // Both tests come before either write, so a refused sale changes nothing. The caller picks
    // `maxEnergyBefore` to suit `units`: two units are sold at 8 or less, which ends at 10 at
    // most. With 250 gold and a price of 200, a sale leaves 50.
    if (prefs.Get(currency) >= price && prefs.Get(keys::energy) <= maxEnergyBefore) {
        prefs.Add(keys::energy, units);
        prefs.Set(currency, prefs.Get(currency) - price);
    }
}

// The limit is tested before the step is added. From 3.5 a step up gives 4.0, and the next one
// does nothing. A value of 5.0 is already past the upper limit, so only a step down moves it, to
// 4.5.
void StepSensitivity(float delta) {
    if (delta > 0 && MainMenu::sensitivity < 4.0f) MainMenu::sensitivity += delta;
    if (delta < 0 && MainMenu::sensitivity > 0.5f) MainMenu::sensitivity += delta;
}

// Works on the audio's own volume and stores nothing; with no audio system it does nothing. As
// with sensitivity, the limit is compared with the volume before the step.
void StepVolume(fs::Audio* audio, float delta) {
    if (!audio) return;
    if (delta > 0 && audio->volume() < 1.0f) audio->SetVolume(audio->volume() + delta);
    if (delta < 0 && audio->volume() > 0.0f) audio->SetVolume(audio->volume() + delta);
}

/// The menu's sliders are the controls that last (every frame copies them into the settings), so
/// a step moves its slider too; otherwise the next frame would put the old value back.
void FollowStep(const fs::Ref<fs::Slider>& slider, float value) {
    if (fs::Slider* s = slider.get()) s->SetValue(value);
}

}  // namespace

// Level 1 reads index 0 (20 points) and level 29 reads index 28 (600 points). Testing for 30 first
// and for 1 second keeps the index inside the 29 entries; a level of 0 or less needs 0 points.
int XpThreshold(int level) {
    if (level >= 30) return ThresholdFrom30;
    return level >= 1 ? Thresholds[static_cast<size_t>(level - 1)] : 0;
}

// With level 3 and 150 points, the first call takes 60 and leaves level 4 with 90, the second
// takes 80 and leaves level 5 with 10, and the third stops because 100 are needed. At level 0
// `maxXpPoints` is still its initial 0, so a player with 0 points reaches level 1 without spending
// any. After a level-up `maxXpPoints` holds the threshold of the level just left until the next
// call.
void RunLevelUp(fs::PreferenceStore& prefs, int& maxXpPoints) {
    const int level = prefs.Get(keys::xplevel);
    if (level >= 1) maxXpPoints = XpThreshold(level);
    const int xp = prefs.Get(keys::xp);
    // The top level is the last: there is no level above it to spend the points on.
    if (xp >= maxXpPoints && level < INT_MAX) {
        prefs.Set(keys::xp, xp - maxXpPoints);
        prefs.Set(keys::xplevel, level + 1);
    }
}

// Can be null; the callers test for that before they use it.
fs::Audio* MainMenu::audioSystem() const { return services().audio; }

// The order of the steps matters: the stored values go in first, the first-run branch then
// replaces them, and the volume slider has the last word on the audio. The sliders must hold their
// values before the first Update, which writes them back to the store.
void MainMenu::Start() {
    fs::Audio* audio = audioSystem();
    // 1-2. Real time, and energy full on every visit.
    time().SetTimeScale(1);
    prefs().Set(keys::energy, 10);
    // 3-4. Sound and quality from the store.
    if (audio) {
        audio->SetPaused(false);
        audio->SetVolume(prefs().Get(keys::volume));
    }
    if (fs::Slider* v = volumeBar.get()) v->SetValue(prefs().Get(keys::volume));
    qualityLevel = prefs().Get(keys::quality);
    // 5. The connectivity probe.
    StartRoutine(checkInternetConnection());
    // 6. Back from a mission's next button: straight to the mission list.
    if (GeneralState::nextBool) {
        // The flag is cleared with the switch, so it skips the main panel for one visit only.
        SetShown(mainObject, false);
        SetShown(levelsPanel, true);
        GeneralState::nextBool = false;
    }
    // 7. The screen stays awake; 40 frames a second.
    engine().display().screenNeverSleeps = true;
    engine().display().vSyncCount = 0;
    engine().display().targetFrameRate = 40;
    // 8. First run (or the gift not claimed yet): the defaults, and the welcome gift.
    if (prefs().Get(keys::init) == 1) {
        SetShown(welcomePanel, false);
    } else {
        // Only `claimRewardFunction` in this class stores `init`, so leaving the menu without
        // claiming brings this branch back on the next start, and `nextmission` returns to 1.
        prefs().Set(keys::practice, 1);
        prefs().Set(keys::ingamesniper, 1);
        qualityLevel = 1;
        sensitivity = 5.0f;
        prefs().Set(keys::quality, 1);
        prefs().Set(keys::sensitivity, 5.0f);
        if (fs::Slider* s = sensitivitybar.get()) s->SetValue(5.0f);
        if (audio) audio->SetVolume(0.5f);
        prefs().Set(keys::volume, 0.5f);
        // The slider needs the default as well as the audio and the store: step 11 reads the
        // slider back into the audio, and an old position there would replace 0.5.
        if (fs::Slider* v = volumeBar.get()) v->SetValue(0.5f);
        if (fs::Popup* p = welcomePanel.get()) p->Open();
        prefs().Set(keys::nextmission, 1);
        LowQuality();
    }
    // 9.
    engine().display().vSyncCount = 0;
    engine().display().targetFrameRate = 40;
    // Update copies this slider into the store every frame, so the stored value has to be placed
    // on it first or it would be lost.
    if (fs::Slider* s = sensitivitybar.get()) s->SetValue(prefs().Get(keys::sensitivity));
    // 10. After the last mission the card starts again at mission 1.
    if (prefs().Get(keys::nextmission) >= 31)
        prefs().Set(keys::nextmission, 1);
    else
        prefs().Set(keys::currentmission, prefs().Get(keys::nextmission));
    // 11.
    if (audio)
        if (fs::Slider* v = volumeBar.get()) {
            audio->SetVolume(v->value());
            v->SetValue(audio->volume());
        }
    // 12.
    if (AdmobAdsManager* ads = AdmobAdsManager::Instance.get()) ads->LoadInterstitial();
}

void MainMenu::Update() {
    if (fs::Button* b = getEnergyButton.get()) b->SetInteractable(prefs().Get(keys::energy) <= 9);
    // The turn is a fixed amount per frame, so the spinner's speed follows the frame rate.
    if (fs::Object* spinner = loadingImge.get()) spinner->RotateLocal({0, 0, -5});
    // Runs before the level text and the bar, because it may change the level and sets the
    // `maxXpPoints` the bar divides by.
    MaxXpHandler();
    SetText(experienceText, "Level " + std::to_string(prefs().Get(keys::xplevel)));
    // The test for zero avoids a division by zero while `maxXpPoints` is still 0, as on the frame
    // that takes a new player to level 1.
    temp = maxXpPoints != 0 ? static_cast<float>(prefs().Get(keys::xp)) / static_cast<float>(maxXpPoints) : 0;
    if (fs::Image* bar = xpBar.get()) bar->SetFillAmount(temp);
    SetText(gold, CountText(prefs().Get(keys::gold)));
    SetText(cash, CountText(prefs().Get(keys::cash)));
    fs::Audio* audio = audioSystem();
    if (fs::Slider* v = volumeBar.get(); v && audio) {
        audio->SetVolume(v->value());
        prefs().Set(keys::volume, audio->volume());
    }
    SetQualityLevel();
    if (fs::Slider* s = sensitivitybar.get()) {
        sensitivity = s->value();
        prefs().Set(keys::sensitivity, sensitivity);
    }
    const int music = prefs().Get(keys::Music);
    // 0 means on and 1 means off, for music here and for sound below. Any other stored value
    // leaves the widgets as they are.
    if (music == 0 || music == 1) {
        SetShown(musicOn, music == 0);
        SetShown(musicOf, music == 1);
        SetShown(Music, music == 0);
    }
    const int sound = prefs().Get(keys::Sound);
    if (sound == 0 || sound == 1) {
        SetShown(soundOn, sound == 0);
        SetShown(soundOf, sound == 1);
        // Start unpauses the audio whatever the setting says; a stored "off" takes effect here, on
        // the first Update.
        if (audio) audio->SetPaused(sound == 1);
    }
    MainMenuMissionHandler();
}

void MainMenu::SetQualityLevel() {
    if (qualityLevel < 1 || qualityLevel > 3) return;  // not a choice: nothing changes
    // Choices 1, 2 and 3 become engine levels 0, 2 and 4.
    engine().display().qualityLevel = (qualityLevel - 1) * 2;
    SetShown(qualityLevel1, qualityLevel == 1);
    SetShown(qualityLevel2, qualityLevel == 2);
    SetShown(qualityLevel3, qualityLevel == 3);
}

// A number the catalogue does not know leaves the card showing what it showed before.
void MainMenu::MainMenuMissionHandler() {
    const int n = prefs().Get(keys::nextmission);
    const Chapter1Mission* m = Chapter1Catalogue(n);
    if (!m) return;
    SetText(primaryTitle, m->cardTitle);
    SetText(ObjectiveText, m->cardObjective);
    SetText(missionNumber, std::to_string(n) + "/30");
    SetText(cashReward, Chapter1Labels::cashReward);
    SetText(goldReward, Chapter1Labels::goldReward);
    // Each finished mission adds 0.034: mission 1 shows an empty bar and mission 16 shows 0.51.
    // Mission 30 would reach only 0.986, so it is set to full directly.
    if (fs::Image* bar = missionBar.get()) bar->SetFillAmount(n == 30 ? 1.0f : 0.034f * static_cast<float>(n - 1));
}

// Until the answer arrives `connectionStatus` keeps its previous value, and without a web service
// it is never updated here.
fs::Routine MainMenu::checkInternetConnection() {
    fs::WebRequests* web = services().web;
    if (!web) co_return;
    // The answer is handed to the main thread; if the menu has gone by then, nobody waits for it.
    auto answer = std::make_shared<std::optional<bool>>();
    // The callback holds its own share of `answer`, so a reply that comes after this routine has
    // ended still writes to live memory.
    web->Get(probeUrl, [answer](bool ok) { *answer = ok; });
    // The condition holds a plain pointer (this routine keeps `answer` alive while it waits): g++ 12
    // destroys a temporary inside co_await twice, which a captured shared_ptr does not survive.
    const std::optional<bool>* arrived = answer.get();
    co_await fs::WaitUntil([arrived] { return arrived->has_value(); });
    connectionStatus = **answer;
}

// Polls the load once a frame and yields in between, so Update keeps running and turns the spinner
// meanwhile.
fs::Routine MainMenu::LoadAsync(int index) {
    SetShown(loadingPanel, true);
    SetShown(loadingImge, true);
    auto load = scenes().LoadAsync(index);
    while (load && !load->isDone()) {
        progress = load->progress();
        co_await fs::NextFrame();
    }
}

void MainMenu::PlayFunction() {
    SetShown(mainObject, false);
    SetShown(levelsPanel, true);
}
// The armory's two screens open through the between-scenes loader, each with its number stored.
void MainMenu::ArmoryFunction() {
    // Written before the load starts, because the loader scene reads this shared value once its
    // own wait is over.
    LoadingBetweenScenesScriptState::LevelToLoad = scenes::WeaponList;
    leveltoload = scenes::LoadingBetweenScenes;
    StartRoutine(LoadAsync(scenes::LoadingBetweenScenes));
}
void MainMenu::BarracksFunction() {
    LoadingBetweenScenesScriptState::LevelToLoad = scenes::Showroom;
    leveltoload = scenes::LoadingBetweenScenes;
    StartRoutine(LoadAsync(scenes::LoadingBetweenScenes));
}
void MainMenu::Settings() { SetShown(SettingsPanel, true); }
void MainMenu::CloseSettings() { SetShown(SettingsPanel, false); }
// The shared field is what `SetQualityLevel` applies on the next Update; the stored copy is what
// Start reads on the next visit. The other two choices work the same way.
void MainMenu::LowQuality() {
    qualityLevel = 1;
    prefs().Set(keys::quality, 1);
}
void MainMenu::MediumQuality() {
    qualityLevel = 2;
    prefs().Set(keys::quality, 2);
}
void MainMenu::HighQuality() {
    qualityLevel = 3;
    prefs().Set(keys::quality, 3);
}
void MainMenu::SensitivityUp() {
    StepSensitivity(0.5f);
    FollowStep(sensitivitybar, sensitivity);
}
void MainMenu::SensitivityDown() {
    StepSensitivity(-0.5f);
    FollowStep(sensitivitybar, sensitivity);
}
void MainMenu::IncreaseVolume() {
    StepVolume(audioSystem(), 0.1f);
    // The slider takes the volume read back from the audio, so both agree when the next Update
    // copies the slider again.
    if (fs::Audio* a = audioSystem()) FollowStep(volumeBar, a->volume());
}
void MainMenu::DecreaseVolume() {
    StepVolume(audioSystem(), -0.1f);
    if (fs::Audio* a = audioSystem()) FollowStep(volumeBar, a->volume());
}
// These four only write the store; Update switches the icons and pauses the sound on the next
// frame.
void MainMenu::MusicOf() { prefs().Set(keys::Music, 1); }
void MainMenu::MusicOn() { prefs().Set(keys::Music, 0); }
void MainMenu::SoundOf() { prefs().Set(keys::Sound, 1); }
void MainMenu::SoundOn() { prefs().Set(keys::Sound, 0); }
void MainMenu::GetInput(const std::string& name) { prefs().Set(keys::name, name); }

void MainMenu::claimRewardFunction() {
    prefs().Set(keys::cash, 500);  // set, not added
    prefs().Set(keys::gold, 5);
    // Ends the first-run state: from the next start the welcome panel is hidden and the defaults
    // are not applied again.
    prefs().Set(keys::init, 1);
    if (fs::Popup* p = rewardPanel.get()) p->Open();
    if (fs::Image* img = rewardImg.get()) img->sprite = welcomeRewardImage;
    SetText(rewardtext, "500 CASH, 5 GOLD");
    SetText(rewardTitle, "WELCOME GIFT");
    if (fs::Popup* p = welcomePanel.get()) p->Close();
}

void MainMenu::EnergyOnCash() { SellEnergy(prefs(), keys::cash, EnergyCashPrice, 8, 1); }
void MainMenu::EnergyOnGold() { SellEnergy(prefs(), keys::gold, EnergyGoldPrice, 9, 1); }

// Relies on the probe made at Start and does not ask again at the press. Without a device bridge
// an online press does nothing.
void MainMenu::OpenIfOnline(const std::string& url) {
    if (!connectionStatus) {
        SetShown(noInternetPanel, true);
        return;
    }
    if (fs::DeviceBridge* bridge = services().bridge) bridge->OpenUrl(url);
}
void MainMenu::RateUsFunction() { OpenIfOnline(rateUrl); }
void MainMenu::MoreFunction() { OpenIfOnline(moreGamesUrl); }
void MainMenu::PrivacyButton() { OpenIfOnline(privacyUrl); }
void MainMenu::OkButton() { SetShown(noInternetPanel, false); }
void MainMenu::Backbutton() { SetShown(exitUi, true); }
void MainMenu::QuitNobutton() { SetShown(exitUi, false); }
void MainMenu::QuitYesbutton() { engine().Quit(); }
void MainMenu::PlayButtonSound() {
    if (fs::AudioSource* s = buttonSound.get()) s->Play();
}

// --- the top bar -------------------------------------------------------------------------------

void TopBar::Start() {
    engine().display().vSyncCount = 0;
    engine().display().targetFrameRate = 40;
}

void TopBar::Update() {
    RunLevelUp(prefs(), maxXpPoints);
    SetText(gold, CountText(prefs().Get(keys::gold)));
    SetText(cash, CountText(prefs().Get(keys::cash)));
    // The bar is filled inside this test, so a strip with `xpBar` but no `experienceText` leaves
    // its bar alone. The level-up above runs either way.
    if (experienceText) {
        SetText(experienceText, "Level " + std::to_string(prefs().Get(keys::xplevel)));
        const float fill = maxXpPoints != 0 ? static_cast<float>(prefs().Get(keys::xp)) / static_cast<float>(maxXpPoints) : 0;
        if (fs::Image* bar = xpBar.get()) bar->SetFillAmount(fill);
    }
}

// The strip has no sliders to move along, so these steps change the shared sensitivity and the
// audio volume directly.
void TopBar::SensitivityUp() { StepSensitivity(0.5f); }
void TopBar::SensitivityDown() { StepSensitivity(-0.5f); }
void TopBar::IncreaseVolume() { StepVolume(services().audio, 0.1f); }
void TopBar::DecreaseVolume() { StepVolume(services().audio, -0.1f); }
void TopBar::GetInput(const std::string& name) { prefs().Set(keys::name, name); }
void TopBar::QuitYesbutton() { engine().Quit(); }
// Two units need a limit of 8 for both currencies: at 8 the sale ends at exactly 10, while at 9 it
// is refused because it would reach 11.
void TopBar::EnergyOnCash() { SellEnergy(prefs(), keys::cash, MainMenu::EnergyCashPrice, 8, 2); }
void TopBar::EnergyOnGold() { SellEnergy(prefs(), keys::gold, MainMenu::EnergyGoldPrice, 8, 2); }

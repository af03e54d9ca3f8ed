#pragma once
// The mission controller of the chapter-1 mission scene: picks the mission's set-up, keeps the
// player's health, turns the alarm into enemy fire, turns the outcome flags into the completion
// and failure sequences, pays the reward, unlocks the next mission, and runs the panels' buttons.

#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/behaviour.h"
#include "platform/ui/layout.h"
#include "platform/ui/touch_pad.h"
#include "platform/ui/widgets.h"
#include "state/mission_state.h"

namespace fs {
class Animator;
}
class CharacterGenericHandler;
class MediationHandler;
class Player_Controller;

/// The cross-scene flags (`complete`, `fail`, `Instence`, ...) are its `GeneralState`.
class General : public fs::Behaviour, public GeneralState {
public:
    // --- the rules' numbers --------------------------------------------------------------------
    static constexpr float HitDamage = 15;
    static constexpr float HitDamageMission14 = 52;
    static constexpr float ScopedSensitivity = 0.75f;
    static constexpr float SirenVolume = 0.215f;

    /// What a region level's scene sets: the region and the level played, and the level's enemy
    /// fire. The chapter-1 mission scene leaves it unset, and the rules follow "currentmission".
    struct RegionPlay {
        int region = 0;          ///< its "selectedregion" value
        int level = 0;           ///< 1 to the region's level count
        bool enemyFire = false;  ///< the alarm starts enemy fire
        float hitDamage = HitDamage;
    };

    // --- scene references ------------------------------------------------------------------------
    std::vector<fs::Ref<fs::Object>> levels;  ///< entry N-1 is mission N's set-up (a region's level N)
    std::optional<RegionPlay> regionLevel;
    fs::Ref<fs::Object> PlayerControles;
    fs::Ref<fs::Object> crosshairPanel, scopePanel;
    fs::Ref<fs::Object> completePanel, failedUi, pauseUi, settingsUi, loadingUi;
    fs::Ref<fs::Object> headShot;
    fs::Ref<fs::Object> bloodUi;
    fs::Ref<fs::Image> heathFg;
    fs::Ref<fs::Slider> zoomer;
    fs::Ref<fs::Text> zoomX;
    fs::Ref<fs::Slider> volumeBar, sensitivitybar;
    fs::Ref<fs::Image> qualityLevel1, qualityLevel2, qualityLevel3;
    fs::Ref<fs::TouchPad> cameraMover;
    fs::Ref<fs::Text> current_Level;
    fs::Ref<fs::Text> basicCash, basicGold, cashBonus, goldBonus, combinedCash, combinedGold, xpLevel;
    fs::Ref<fs::Text> tempText, doubleMoneyText;
    fs::Ref<fs::Button> claimButton;
    fs::Ref<fs::Text> failReason;
    fs::Ref<fs::Object> dialogBox;
    fs::Ref<fs::Animator> DiologBoxAnim;
    fs::Ref<fs::Image> musicOn, musicOf, soundOn, soundOf;
    fs::Ref<fs::Object> Music;
    fs::Ref<fs::AudioSource> endAudio;
    fs::ClipRef completedClip, failedClip, attackClip, damageClip;
    fs::Ref<fs::AudioSource> shootingSound;
    fs::Ref<fs::AudioSource> bgSoundCalm, bgSoundChaos;
    fs::Ref<fs::AudioSource> syrenSound;
    fs::Ref<fs::AudioSource> zoomSound;
    fs::ClipRef zoomIn;
    fs::Ref<CharacterGenericHandler> m25, m29_1, m29_2;
    fs::Ref<Player_Controller> player;
    fs::Ref<fs::Canvas> thisCanvas;
    fs::Ref<MediationHandler> mediationHandler;

    // --- state -------------------------------------------------------------------------------------
    float health = 100;
    float damageDelay = 6;
    bool damage = false;
    bool bonus = false;
    bool bg = false;
    float uiDelay = 3;
    bool audio = false;
    bool loading = false;
    bool once = false;
    int completionCash = 0, completionGold = 0, overallXp = 0, bonusCash = 0, bonusGold = 0, totalCash = 0,
        totalGold = 0;
    int temp = 0;
    int currentLevel = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    // --- buttons ----------------------------------------------------------------------------------------
    void PauseFunction();
    void timeScale();
    void Resumefunction();
    void SettingsFunction();
    void SettingsClose();
    void RestartFunction();
    void RestartButton() { RestartFunction(); }
    void MainMenuFunction();
    void NextFunction();
    void StartNextMission();
    void DoubleReward();
    void SkipButton();
    void GiveReward();
    void NextFunctionSkip();
    void LowQuality();
    void MediumQuality();
    void HighQuality();
    void MusicOf();
    void MusicOn();
    void SoundOf();
    void SoundOn();
    void Shoot();
    void ZoomSoundPlay();
    void CanvasCheck();
    void All_EnemyDead();
    /// Something at the player's own position hurts him as enemy fire does (the undead at his
    /// door), until it is called with false.
    void HurtLikeEnemyFire(bool on);
    /// True when the device has a launch intent for `bundleId`; false when it has none or the lookup fails.
    bool CheckAppInstallation(const std::string& bundleId);

    // --- the rules (public so that tests and the bot can read them) ------------------------------------
    void LevelStarter();
    void LevelCompletionRewards();
    void CompletionPrefs();
    void CompleteFunction();
    void FailedFunction();
    /// The zoom read-out for a zoom slider value: "10 X" at 5, "0 X" at 30.
    static std::string ZoomReadout(float zoomerValue);
    /// What the analytics events name the level by: the mission number, or a region level's lock
    /// entry ("trainyard3"), so a region's level 3 is never counted as mission 3.
    std::string LevelTag() const;

private:
    fs::Routine DamagePlayer();
    fs::Routine ShootingDealy();
    fs::Routine ShootingSound();
    fs::Routine showHeadShotImage();
    fs::Routine EndAudioDelay();
    fs::Routine FailingFourteen();
    fs::Routine LoadingPanelDelay();

    /// A region level's next and skip: the region level screen on the following level.
    void ReturnToRegion();
    void StartEnemyFire();
    void StopEnemyFire(bool hideBlood);
    void EnemyFireRules(int mission);
    void SetAimingControls(bool on);
    fs::Audio* audioSystem() const;
    static bool Dead(const fs::Ref<CharacterGenericHandler>& c);

    fs::RoutineId damageRoutine_ = 0;
    bool fourteenStarted_ = false;
    double bloodShownAt_ = -1;  // game time the blood overlay appeared; negative while hidden
};

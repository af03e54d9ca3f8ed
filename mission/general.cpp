/*
 * Runs a mission from load to payout. Awake resets the shared flags and shows the level, Start
 * sets the counters, and Update then polls everything each frame: enemy fire, health, sliders,
 * stored settings and the outcome. Other code reports through flags such as fail, chaosNow and
 * headShot, and Update turns them into panels and timed routines. Won or lost, the outcome waits
 * out uiDelay, passes through the loading panel and ends in CompleteFunction or FailedFunction.
 * Buttons and advert callbacks mostly change preferences or flags that the next Update picks up.
 */
#include "mission/general.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "campaign/region_catalogue.h"
#include "characters/character_generic_handler.h"
#include "mission/action_bullet.h"
#include "mission/player_controller.h"
#include "mission/raycasting.h"
#include "platform/bridge/bridge.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/core/services.h"
#include "platform/core/time.h"
#include "platform/random/random.h"
#include "platform/store/preference_store.h"
#include "platform/ui/shown.h"
#include "services/admob_ads_manager.h"
#include "services/fire_base_init.h"
#include "state/campaign_state.h"
#include "state/characters_state.h"
#include "state/frontend_state.h"
#include "state/keys.h"
#include "state/scenes.h"

using fs::SetShown;
using fs::SetText;
using fs::Shown;

namespace {

/// The missions whose enemies fire back once the alarm is up.
constexpr int EnemyFireMissions[] = {3, 6, 7, 8, 10, 12, 13, 14, 17, 18, 21, 23, 28, 29, 30};

// Mission 25 is absent from the list because EnemyFireRules gives it a rule of its own.
bool FiresBack(int mission) {
    for (int m : EnemyFireMissions)
        if (m == mission) return true;
    return false;
}

void Analytics(const std::string& event) {
    if (FireBaseInit* fb = FireBaseInit::instance.get()) fb->Custum_Analytics(event);
}

}  // namespace

fs::Audio* General::audioSystem() const { return services().audio; }

// An empty reference counts as not dead, so a rule that waits for someone's death is not met by a
// character who was not assigned.
bool General::Dead(const fs::Ref<CharacterGenericHandler>& c) {
    const CharacterGenericHandler* h = c.get();
    return h && h->dead;
}

std::string General::ZoomReadout(float zoomerValue) {
    // Shown with no decimal places, rounding half away from zero.
    char buf[32];
    // Slider 0 reads "12 X" and 25 reads "2 X". At 23.75 the sum is 2.5, which std::round takes to
    // 3, where the format alone could give 2. At 31 the sum is -0.4, which rounds to minus zero;
    // adding 0.0f makes it plain zero, so the text is "0 X" and not "-0 X".
    std::snprintf(buf, sizeof buf, "%.0f X", std::round(zoomerValue / -2.5f + 12.0f) + 0.0f);
    return buf;
}

// --- creation and start ------------------------------------------------------------------------

void General::Awake() {
    Instence = this;
    loading = false;
    bg = false;
    damageDelay = 6;
    if (fs::Audio* a = audioSystem()) {
        a->SetPaused(false);
        if (fs::Slider* v = volumeBar.get()) v->SetValue(a->volume());
    }
    nextBool = false;
    Mission4State::explode = false;
    completionCash = completionGold = overallXp = bonusCash = bonusGold = 0;
    // The alarm flag is static and would outlive the scene: left up by the last mission, it would
    // start enemy fire and the chaos music in the first Update.
    Player_Controller::chaosNow = false;
    LevelStarter();
    SetShown(PlayerControles, false);  // the mission intro shows them when it ends
}

// Missions count from 1 and the list from 0, so mission 7 shows levels[6]. A number outside 1 to
// 30, or beyond the list, shows no level at all.
void General::LevelStarter() {
    const int n = regionLevel ? regionLevel->level : prefs().Get(keys::currentmission);
    if (n >= 1 && n <= 30 && static_cast<size_t>(n) <= levels.size()) SetShown(levels[static_cast<size_t>(n - 1)], true);
}

void General::Start() {
    mediationHandler = scenes().FindObjectOfType<MediationHandler>();
    if (fs::AudioSource* calm = bgSoundCalm.get()) calm->Play();
    damageOff = false;
    damage = false;
    bonus = false;
    doubleRewardedAdClicked = doubleRewardedAdSeen = skipRewardedAdClicked = skipRewardedAdSeen = false;
    Action_Bullet::trueHit = false;
    health = 100;
    // Pausing and both end panels set the time scale to 0, and a scene can be loaded from there,
    // so each mission sets it running again.
    time().SetTimeScale(1);
    // Seconds between the outcome and the loading panel, counted down in Update for a win and a
    // loss alike.
    uiDelay = 3;
    complete = fail = pause = false;
    once = false;
    audio = false;
    if (fs::Slider* s = sensitivitybar.get()) s->SetValue(prefs().Get(keys::sensitivity));
    // A player assigned beforehand is kept; the search by tag is the fallback.
    if (!player)
        if (fs::Object* p = FindWithTag("Player")) player = p->Get<Player_Controller>();
    if (AdmobAdsManager* ads = AdmobAdsManager::Instance.get()) {
        ads->LoadVideo();
        ads->LoadInterstitial();
    }
    currentLevel = regionLevel ? regionLevel->level : prefs().Get(keys::currentmission);
    SetText(current_Level, "Level : <color=orange>" + std::to_string(currentLevel) + "</color>");
}

// --- every frame --------------------------------------------------------------------------------

void General::Update() {
    const int mission = prefs().Get(keys::currentmission);
    fs::Audio* audioOut = audioSystem();

    // 1. The blood overlay goes again a second after it appeared.
    if (Shown(bloodUi)) {
        // A negative bloodShownAt_ means no overlay is being timed. The first frame that sees the
        // overlay stores the time, and hiding it, here or elsewhere, resets the mark for the next
        // hit.
        if (bloodShownAt_ < 0) bloodShownAt_ = time().time();
        if (time().time() - bloodShownAt_ >= 1.0) {
            SetShown(bloodUi, false);
            bloodShownAt_ = -1;
        }
    } else {
        bloodShownAt_ = -1;
    }
    // 2. Enemy fire.
    EnemyFireRules(mission);
    // 3. Health bar.
    if (fs::Image* bar = heathFg.get()) bar->SetFillAmount(health / 100.0f);
    // 4. Shot down.
    if (health <= 0) {
        if (audioOut) audioOut->SetPaused(true);
        if (fs::AudioSource* s = shootingSound.get()) {
            s->Stop();
            s->SetVolume(0);
        }
        // Health stays at or below zero on the following frames too, so without this latch a new
        // failure routine would start on each of them.
        if (!fourteenStarted_) {
            fourteenStarted_ = true;
            StartRoutine(FailingFourteen());
        }
    }
    // 5. Master volume.
    if (audioOut)
        if (fs::Slider* v = volumeBar.get()) audioOut->SetVolume(v->value());
    // 6. The alarm switches the music.
    if (Player_Controller::chaosNow && !bg) {
        // bg lets the swap happen once per mission; otherwise the chaos track would be started
        // again on every frame of the alarm.
        if (fs::AudioSource* calm = bgSoundCalm.get()) calm->Stop();
        if (fs::AudioSource* chaos = bgSoundChaos.get()) chaos->Play();
        bg = true;
    }
    // 7. Zoom read-out.
    if (fs::Slider* z = zoomer.get()) SetText(zoomX, ZoomReadout(z->value()));
    // 8. Head-shot bonus.
    if (Raycasting::headShot) {
        // bonus stays set until LevelCompletionRewards reads it, so several head shots still earn
        // one bonus. The flag from Raycasting is cleared below so that one hit starts one banner.
        bonus = true;
        StartRoutine(showHeadShotImage());
        Raycasting::headShot = false;
    }
    // 9. Store the volume.
    if (audioOut) prefs().Set(keys::volume, audioOut->volume());
    // 10. Quality.
    // Choices 1, 2, 3 are the engine's levels 0, 2 and 4; any other value changes nothing.
    if (MainMenuState::qualityLevel >= 1 && MainMenuState::qualityLevel <= 3) {
        const int q = MainMenuState::qualityLevel;
        engine().display().qualityLevel = (q - 1) * 2;
        SetShown(qualityLevel1, q == 1);
        SetShown(qualityLevel2, q == 2);
        SetShown(qualityLevel3, q == 3);
    }
    // 11. Look sensitivity: the stored value, then the slider's, then the pad's.
    MainMenuState::sensitivity = prefs().Get(keys::sensitivity);
    // The slider is stored after the preference was read above, so a moved slider reaches the
    // touch pad on the following frame.
    if (fs::Slider* s = sensitivitybar.get()) prefs().Set(keys::sensitivity, s->value());
    if (fs::TouchPad* pad = cameraMover.get()) pad->sensitivity = Shown(scopePanel) ? ScopedSensitivity : MainMenuState::sensitivity;

    // 12-13. The outcome. A mission both won and lost is lost: a failure is never paid as a win.
    const bool won = complete && !fail;
    if (won) {
        // Called again on each frame after the outcome. Passing false leaves a visible blood
        // overlay to step 1, which takes it away when its second is up.
        StopEnemyFire(false);
        SetShown(crosshairPanel, false);
        if (uiDelay > 0) {
            // The closing sound is started from here only if this object carries no audio source
            // of its own, and audio keeps it to one start.
            if (!object().Get<fs::AudioSource>() && !audio) {
                StartRoutine(EndAudioDelay());
                audio = true;
            }
            uiDelay -= time().deltaTime();
        }
        // loading lets the panel routine start once. Both branches share it and uiDelay, so a win
        // that turns into a loss during the wait goes on with the same countdown.
        if (uiDelay <= 0 && !loading) {
            StartRoutine(LoadingPanelDelay());
            loading = true;
        }
    }
    if (fail) {
        StopEnemyFire(false);
        if (audioOut) audioOut->SetPaused(true);
        if (uiDelay > 0) uiDelay -= time().deltaTime();
        if (uiDelay <= 0 && !loading) {
            StartRoutine(LoadingPanelDelay());
            loading = true;
        }
    }
    // 14-15. Rewarded adverts pay here, on the frame after their reward.
    if (doubleRewardedAdSeen) {
        // CompleteFunction has already paid the cash once, and temp holds that same sum. With 350
        // paid, another 350 here makes the 700 shown in doubleMoneyText. The claim button is then
        // locked against a second claim.
        prefs().Add(keys::cash, temp);
        if (fs::Button* b = claimButton.get()) b->SetInteractable(false);
        doubleRewardedAdSeen = false;
    }
    if (skipRewardedAdSeen) {
        NextFunctionSkip();
        skipRewardedAdSeen = false;
    }
    // 16. Music.
    const int music = prefs().Get(keys::Music);
    // In the stored settings 0 means on and 1 means off, for music and sound alike. Any other
    // value leaves the icons as they are.
    if (music == 0 || music == 1) {
        SetShown(musicOn, music == 0);
        SetShown(musicOf, music == 1);
        SetShown(Music, music == 0);
    }
    // 17. Sound, last: the listener's pause follows "Sound" at the end of every frame.
    const int sound = prefs().Get(keys::Sound);
    if (sound == 0 || sound == 1) {
        SetShown(soundOn, sound == 0);
        SetShown(soundOf, sound == 1);
        if (audioOut) audioOut->SetPaused(sound == 1);
    }
}

// Picks one rule per mission: a region level goes by its own enemyFire flag, mission 25 by whether
// m25 lives, the rest by the list. StopEnemyFire leaves damage set, so fire stopped here does not
// start again on the next frame, though the alarm is still up.
void General::EnemyFireRules(int mission) {
    if (regionLevel) {
        if (regionLevel->enemyFire && Player_Controller::chaosNow && !damage) StartEnemyFire();
        return;
    }
    if (mission == 25) {
        if (!Dead(m25)) {
            if (Player_Controller::chaosNow && !damage) StartEnemyFire();
        } else {
            StopEnemyFire(true);
        }
        return;
    }
    if (FiresBack(mission) && Player_Controller::chaosNow && !damage) StartEnemyFire();
    // Comes after the start on purpose of order: if both are dead when the alarm goes up, fire
    // begun on the line above is stopped in the same frame.
    if (mission == 29 && Dead(m29_1) && Dead(m29_2)) StopEnemyFire(true);
}

void General::StartEnemyFire() {
    if (damage) return;
    // The handle is kept because stopping the damage goes through it. The gunfire routine started
    // next has none and is muted by volume instead.
    damageRoutine_ = StartRoutine(DamagePlayer());
    StartRoutine(ShootingDealy());
    if (fs::AudioSource* e = endAudio.get()) e->PlayOneShot(attackClip);
    if (fs::AudioSource* s = syrenSound.get()) s->Play();
    damage = true;
}

// Lets other code switch the same damage on and off. Unlike StopEnemyFire alone, switching off
// also clears damage and restores the 6-second delay, so a later call can start it afresh with the
// full warning time.
void General::HurtLikeEnemyFire(bool on) {
    if (on) {
        StartEnemyFire();
    } else if (damage) {
        StopEnemyFire(true);
        damage = false;
        damageDelay = 6;
    }
}

void General::StopEnemyFire(bool hideBlood) {
    StopRoutine(damageRoutine_);
    if (hideBlood) SetShown(bloodUi, false);
    if (fs::AudioSource* s = shootingSound.get()) {
        s->Stop();
        s->SetVolume(0);
    }
}

// --- timed routines ---------------------------------------------------------------------------------

fs::Routine General::DamagePlayer() {
    // Checked at the start of each link of the chain, so setting damageOff ends the hits after the
    // one under way.
    if (damageOff) co_return;
    // The first wait is 6 seconds. Each hit then sets the delay to 2, and with the 2-second wait
    // below the hits fall at about 6, 10 and 14 seconds after the start.
    co_await fs::Wait(damageDelay);
    health -= regionLevel                                   ? regionLevel->hitDamage
              : prefs().Get(keys::currentmission) == 14 ? HitDamageMission14
                                                        : HitDamage;
    if (fs::AudioSource* e = endAudio.get()) e->PlayOneShot(damageClip);
    SetShown(bloodUi, true);
    damageDelay = 2;
    co_await fs::Wait(2);
    // Each hit starts the next routine and replaces the handle; with the old one kept,
    // StopEnemyFire would stop a finished routine and the hits would go on.
    damageRoutine_ = StartRoutine(DamagePlayer());
}

fs::Routine General::ShootingDealy() {
    // Gunfire is heard from 2 seconds after the start, well before the first hit at 6.
    co_await fs::Wait(2);
    StartRoutine(ShootingSound());
}

fs::Routine General::ShootingSound() {
    for (;;) {  // endless: silenced through the source's volume
        co_await fs::Wait(random().Range(0.25f, 1.25f));
        if (fs::AudioSource* s = shootingSound.get()) s->Play();
        co_await fs::Wait(random().Range(0.25f, 1.25f));
        if (fs::AudioSource* s = shootingSound.get()) s->Stop();
    }
}

fs::Routine General::showHeadShotImage() {
    SetShown(headShot, true);
    co_await fs::Wait(2);
    SetShown(headShot, false);
}

fs::Routine General::EndAudioDelay() {
    co_await fs::Wait(1);
    if (fs::AudioSource* e = endAudio.get()) {
        e->PlayOneShot(completedClip);
        if (fail) e->PlayOneShot(failedClip);
    }
}

fs::Routine General::FailingFourteen() {
    co_await fs::Wait(0.5);
    FailedFunction();
}

fs::Routine General::LoadingPanelDelay() {
    SetShown(loadingUi, true);
    if (AdmobAdsManager* ads = AdmobAdsManager::Instance.get()) ads->ShowVideo();
    co_await fs::Wait(2.5);
    SetShown(loadingUi, false);
    // The outcome is read again after the wait, so an innocent killed while the panel is up still
    // turns the win into a loss.
    if (complete && !fail) CompleteFunction();
    if (fail) FailedFunction();
}

// --- reward and unlock -------------------------------------------------------------------------------

void General::LevelCompletionRewards() {
    if (regionLevel) {
        // A region level pays what its labels say, and the experience of a chapter-1 mission.
        const Region* r = RegionOf(regionLevel->region);
        const RegionLevel* l = r ? r->Level(regionLevel->level) : nullptr;
        if (!l) return;
        // The sums are taken from the labels themselves, so what is paid follows what the level
        // advertises.
        completionCash = LabelAmount(l->cashLabel);
        completionGold = LabelAmount(l->goldLabel);
    } else {
        const int n = prefs().Get(keys::currentmission);
        if (n < 1 || n > 30) return;  // outside chapter 1 the figures stay 0
        completionCash = 250;
        completionGold = 100;
    }
    bonusCash = bonus ? 100 : 0;
    bonusGold = bonus ? 10 : 0;
    totalCash = completionCash + bonusCash;
    totalGold = completionGold + bonusGold;
    temp = totalCash;
    overallXp = 15;
}

void General::CompletionPrefs() {
    if (regionLevel) {
        // The next level of the region opens; the last one opens nothing.
        const Region* r = RegionOf(regionLevel->region);
        const int next = regionLevel->level + 1;
        // In a region of 10 levels, winning level 4 opens level 5, while winning level 10 gives
        // next = 11 and writes nothing.
        if (r && regionLevel->level >= 1 && next <= r->levelCount()) prefs().Set(fs::OwnedKey<int>{LockKeyName(*r, next)}, 1);
        return;
    }
    const int n = prefs().Get(keys::currentmission);
    // Winning mission 12 opens 13 and makes it the next one. Mission 30 sets the key for 31 but
    // sends nextmission back to 1.
    if (n >= 1 && n <= 29) {
        prefs().Set(keys::mission(n + 1), 1);
        prefs().Set(keys::nextmission, n + 1);
    } else if (n == 30) {
        prefs().Set(keys::mission(31), 1);
        prefs().Set(keys::nextmission, 1);
    }
}

// Pays and shows the win. once guards the payment, the unlock and the event, so a repeated call
// only refreshes the panel. The rewards must be worked out before temp and the totals are used
// below.
void General::CompleteFunction() {
    // The freeze waits 0.1 seconds, so the panel shown at the end of this method is up before time
    // stops.
    Invoke([this] { timeScale(); }, 0.1);
    if (!once) {
        Analytics("CompleteLevel" + LevelTag());
        CompletionPrefs();
        LevelCompletionRewards();
        SetText(tempText, std::to_string(temp));
        SetText(doubleMoneyText, std::to_string(2 * temp));
        prefs().Add(keys::gold, totalGold);
        prefs().Add(keys::cash, totalCash);
        prefs().Add(keys::xp, overallXp);
        once = true;
    }
    SetText(basicCash, std::to_string(completionCash));
    SetText(basicGold, std::to_string(completionGold));
    SetText(cashBonus, std::to_string(bonusCash));
    SetText(goldBonus, std::to_string(bonusGold));
    SetText(combinedCash, std::to_string(totalCash));
    SetText(combinedGold, std::to_string(totalGold));
    SetText(xpLevel, "Level " + std::to_string(prefs().Get(keys::xplevel)));
    SetShown(completePanel, true);
}

// Reached from the loading panel and directly from FailingFourteen when health runs out. It pays
// nothing and opens no mission.
void General::FailedFunction() {
    Analytics("FAilLevel" + LevelTag());
    SetShown(failedUi, true);
    Invoke([this] { timeScale(); }, 0.1);
}

// --- buttons -------------------------------------------------------------------------------------------

void General::PauseFunction() {
    // Set at once, ahead of the delayed freeze, so DesktopControls already holds back shots and
    // does not press pause again.
    pause = true;
    if (fs::AudioSource* s = syrenSound.get()) s->SetVolume(0);
    if (fs::Audio* a = audioSystem()) a->SetPaused(true);
    if (AdmobAdsManager* ads = AdmobAdsManager::Instance.get()) ads->ShowInterstitial();
    SetShown(pauseUi, true);
    // The freeze comes 0.1 s later; a resume in between has already let the game run on.
    Invoke([this] {
        if (pause) timeScale();
    }, 0.1);
}

void General::timeScale() {
    time().SetTimeScale(0);
    if (fs::AudioSource* s = syrenSound.get()) s->SetVolume(0);
}

void General::Resumefunction() {
    if (fs::AudioSource* s = syrenSound.get()) s->SetVolume(SirenVolume);
    // Cleared before the 0.1 seconds of a fresh pause are over, this makes the pending freeze do
    // nothing.
    pause = false;
    time().SetTimeScale(1);
    if (fs::Audio* a = audioSystem()) a->SetPaused(false);
    SetShown(pauseUi, false);
    // PauseFunction shows an interstitial, so the next one is requested here.
    if (AdmobAdsManager* ads = AdmobAdsManager::Instance.get()) ads->LoadInterstitial();
}

// Leaves pause untouched, which is how SettingsClose tells whether the panel was opened during a
// pause.
void General::SettingsFunction() {
    if (fs::Audio* a = audioSystem()) a->SetPaused(true);
    time().SetTimeScale(0);
    SetShown(settingsUi, true);
}

void General::SettingsClose() {
    SetShown(settingsUi, false);
    if (pause) {
        // Opened from the pause panel: back to it, still frozen. Running on behind a panel that
        // says PAUSED would lose the mission unseen.
        if (fs::Audio* a = audioSystem()) a->SetPaused(true);
        time().SetTimeScale(0);
        SetShown(pauseUi, true);
        return;
    }
    if (fs::Audio* a = audioSystem()) a->SetPaused(false);
    time().SetTimeScale(1);
}

// Reloads the running scene free of charge, whereas StartNextMission takes energy for the same
// reload.
void General::RestartFunction() { scenes().Load(scenes().activeNumber()); }

void General::MainMenuFunction() {
    if (AdmobAdsManager* ads = AdmobAdsManager::Instance.get()) ads->ShowInterstitial();
    // The menu's number is stored first, then the in-between scene is loaded rather than the menu
    // itself.
    LoadingBetweenScenesScriptState::LevelToLoad = scenes::MainMenu;
    scenes().Load(scenes::LoadingBetweenScenes);
}

void General::NextFunction() {
    if (regionLevel) {
        ReturnToRegion();
        return;
    }
    nextBool = true;
    scenes().Load(scenes::MainMenu);
}

void General::ReturnToRegion() {
    // Back to the region level screen, on the level after this one (the last stays the last).
    const Region* r = RegionOf(regionLevel->region);
    const int count = r ? r->levelCount() : regionLevel->level;
    // From level 4 of 10 this picks 5, and from 10 it stays at 10. If the region is not found, the
    // count falls back to the current level, which is then picked again.
    LevelsHandlerState::levelNumber = std::min(regionLevel->level + 1, std::max(count, 1));
    scenes().Load(scenes::RegionLevels);
}

// Charges energy and reloads the current scene; it does not move on to another mission. With a
// cost of 3, an energy of 2 does nothing and an energy of 3 leaves 0. A region level costing less
// than 1 is charged 1.
void General::StartNextMission() {
    // A replay costs what a start costs: one point for a chapter-1 mission, a region level's own.
    int cost = 1;
    if (regionLevel)
        if (const Region* r = RegionOf(regionLevel->region))
            if (const RegionLevel* l = r->Level(regionLevel->level)) cost = std::max(l->energyToDeduct, 1);
    const int energy = prefs().Get(keys::energy);
    if (energy < cost) return;
    prefs().Set(keys::energy, energy - cost);
    scenes().Load(scenes().activeNumber());
}

void General::DoubleReward() {
    doubleRewardedAdClicked = true;
    // The callback can run after the scene has gone, so it holds a reference it can test instead
    // of a bare this.
    fs::Ref<General> self(this);
    if (MediationHandler* m = mediationHandler.get())
        m->ShowRewardedVideo([self] {
            if (General* g = self.get()) g->GiveReward();
        });
    Analytics("DoubleReward" + LevelTag());
}

void General::SkipButton() {
    // Both adverts share GiveReward, so this flag has to be set before the video starts: it tells
    // the callback which reward was asked for.
    skipRewardedAdClicked = true;
    fs::Ref<General> self(this);
    if (MediationHandler* m = mediationHandler.get())
        m->ShowRewardedVideo([self] {
            if (General* g = self.get()) g->GiveReward();
        });
    Analytics("LevelSkip" + LevelTag());
}

// Only raises a flag; Update does the paying or the scene change on its next run. If both buttons
// were clicked, the skip is granted first and the other click stays noted for a later reward.
void General::GiveReward() {
    if (skipRewardedAdClicked) {
        skipRewardedAdSeen = true;
        skipRewardedAdClicked = false;
    } else if (doubleRewardedAdClicked) {
        doubleRewardedAdSeen = true;
        doubleRewardedAdClicked = false;
    }
}

// Opens the next mission as a win does, but without cash, gold or experience.
void General::NextFunctionSkip() {
    CompletionPrefs();
    if (regionLevel) {
        ReturnToRegion();
        return;
    }
    nextBool = true;
    scenes().Load(scenes::MainMenu);
}

// Ends the analytics event names: mission 7 gives "CompleteLevel7", while a region level uses its
// lock key name, which keeps it apart from the chapter-1 mission of the same number.
std::string General::LevelTag() const {
    if (regionLevel)
        if (const Region* r = RegionOf(regionLevel->region)) return LockKeyName(*r, regionLevel->level);
    return std::to_string(currentLevel);
}

// The three quality buttons write twice: the state is what Update applies on its next run, the
// preference is what is stored.
void General::LowQuality() {
    MainMenuState::qualityLevel = 1;
    prefs().Set(keys::quality, 1);
}
void General::MediumQuality() {
    MainMenuState::qualityLevel = 2;
    prefs().Set(keys::quality, 2);
}
void General::HighQuality() {
    MainMenuState::qualityLevel = 3;
    prefs().Set(keys::quality, 3);
}
void General::MusicOf() { prefs().Set(keys::Music, 1); }
void General::MusicOn() { prefs().Set(keys::Music, 0); }
void General::SoundOf() { prefs().Set(keys::Sound, 1); }
void General::SoundOn() { prefs().Set(keys::Sound, 0); }

// Relies on the HUD's order: the first two children are taken as the buttons to lock, and
// DesktopControls takes child 0 as the fire button. Reordering them would lock or test the wrong
// ones.
void General::SetAimingControls(bool on) {
    fs::Object* controls = PlayerControles.get();
    if (!controls) return;
    if (fs::Slider* s = controls->GetInChildren<fs::Slider>(true)) s->interactable = on;
    for (size_t i = 0; i < 2; ++i)
        if (fs::Object* c = controls->child(i))
            if (fs::Button* b = c->Get<fs::Button>()) b->SetInteractable(on);
}

void General::Shoot() {
    // Locked before the shot, so a second press cannot fire while the first is in flight. Nothing
    // in this method unlocks them again.
    SetAimingControls(false);
    if (Player_Controller* p = player.get()) p->ShootButtonFunction();
}

void General::ZoomSoundPlay() {
    if (fs::AudioSource* s = zoomSound.get()) s->PlayOneShot(zoomIn);
}

void General::CanvasCheck() {
    fs::Canvas* canvas = thisCanvas.get();
    if (!canvas) return;
    // The loading and settings panels do not count here; with just those up the canvas stays a
    // screen overlay.
    const bool panel = Shown(pauseUi) || Shown(failedUi) || Shown(completePanel);
    canvas->renderMode = panel ? fs::CanvasMode::CameraSpace : fs::CanvasMode::ScreenOverlay;
}

// Has the same effect as StopEnemyFire(true). damage stays set, so the alarm does not bring the
// fire back.
void General::All_EnemyDead() {
    StopRoutine(damageRoutine_);
    SetShown(bloodUi, false);
    if (fs::AudioSource* s = shootingSound.get()) {
        s->Stop();
        s->SetVolume(0);
    }
}

bool General::CheckAppInstallation(const std::string& bundleId) {
    try {
        fs::DeviceBridge* bridge = services().bridge;
        if (!bridge) return false;
        // No bridge, no answer from it and an exception all count as not installed, so the caller
        // gets a plain yes or no.
        return bridge->HasLaunchIntent(bundleId).value_or(false);
    } catch (...) {
        return false;
    }
}

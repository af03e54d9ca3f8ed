/*
 * Runs each group's own Reset; no group reads another's fields, so the order is free, but a new
 * group must be added here or its values leak between test launches.
 */
#include "state/cross_scene.h"

void ResetCrossSceneState() {
    // Mission scene.
    GeneralState::Reset();
    Player_ControllerState::Reset();
    RaycastingState::Reset();
    Action_BulletState::Reset();
    Mission4State::Reset();
    TutorialScriptState::Reset();
    // Front end, level lists, armory.
    MainMenuState::Reset();
    LoadingBetweenScenesScriptState::Reset();
    SplashState::Reset();
    WheelOfFortuneState::Reset();
    RegionSelectionState::Reset();
    LevelsHandlerState::Reset();
    WeaponSelectionState::Reset();
    WeaponSelectionCameraRotateState::Reset();
    // Adverts and analytics.
    MediationHandlerState::Reset();
    AdmobAdsManagerState::Reset();
    // Turns loading back on ("1") and makes the next ShowAd an interstitial.
    ConstantsState::Reset();
    FireBaseInitState::Reset();
    ConstantState::Reset();
}

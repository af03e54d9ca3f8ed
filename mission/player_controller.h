#pragma once
// The sniper: looks around with the "cam" touch-pad, moves the eye between the hip and the scope,
// scopes in and out with the zoom slider, fires with a short trigger delay, reloads, and raises the
// alarm two seconds after every shot. A shot is published to hit detection through `shootNow`.

#include <cstdint>

#include "platform/audio/audio.h"
#include "platform/core/behaviour.h"
#include "platform/ui/widgets.h"
#include "state/mission_state.h"

namespace fs {
class Animation;
class Camera;
}  // namespace fs

/// The alarm and the shot flags (`chaosNow`, `shootNow`, `detected`) are its `Player_ControllerState`.
class Player_Controller : public fs::Behaviour, public Player_ControllerState {
public:
    static constexpr float TriggerDelay = 0.2f;
    static constexpr float AlarmDelay = 2.0f;
    static constexpr float ScopeDelay = 0.3f;
    static constexpr float HipFieldOfView = 57;
    static constexpr float FullyOut = 30;
    /// The muzzle flash's object on each rifle model.
    static constexpr const char* MuzzleFlashName = "muzzleFlash";

    fs::Ref<fs::Animation> sniperAnim;
    fs::Ref<fs::Camera> Camera;
    fs::Ref<fs::Object> defaultPoint;
    fs::Ref<fs::Object> scopePoint;
    uint32_t zoomedOutCulling = ~0u;
    uint32_t zoomedInCulling = ~0u;
    fs::Ref<fs::Object> scopePanel, noScopePanel;
    fs::Ref<fs::Slider> zoomSlide;
    fs::Ref<fs::Image> zoomFiller;
    fs::Ref<fs::Object> muzzle;
    float scopingSpeed = 6;  ///< units per second
    fs::Ref<fs::AudioSource> gunSounds;
    fs::ClipRef sniperShoot, sniperReload;

    bool scopeIn = false;
    bool scopeOut = false;
    bool zoomed = false;
    float delayForScope = ScopeDelay;
    bool ready = true;
    float CurrentZoomValue = FullyOut;

    void Start() override;
    void Update() override;

    /// Fires (after the trigger delay, if the rifle is ready then).
    void ShootButtonFunction();
    /// Toggles scoping in and out (the zoom slider's rule overrides it every frame).
    void ScopeInFunction();
    /// Zoom slider fully out, scope out.
    void CloseScopeAuto();

    /// The zoom gauge's fill for a slider value, or a negative value for "leave it as it is".
    static float GaugeFill(float sliderValue);

private:
    fs::Routine Fire();
    fs::Routine ShotRoutine();
    fs::Routine RaiseAlarm();
    fs::Routine AfterHitReload();
    fs::Routine ClosingScope();
    fs::Routine ReopeningScope();
    void Look();
    /// Takes the clips and the muzzle flash of the rifle that carries `scopePoint`.
    void TakeUpRifle();

    double shootNowSeenAt_ = -1;   // game time `shootNow` was first seen set
    bool lookInitialised_ = false;
    float pitch_ = 0, yaw_ = 0;    // the head's own angles (no limits: a full circle either way)
    fs::Quat lastSet_{1, 0, 0, 0};
};

/// Picks the scope overlay the armory chose ("ingamescope").
class ScopeController : public fs::Behaviour {
public:
    std::vector<fs::Ref<fs::Object>> scopes;
    fs::Ref<fs::Image> gpScope;
    std::vector<fs::SpriteRef> scopeList;

    void Awake() override;
};

/// Clicks whenever the gameplay camera's field of view changes.
class ZoomSoundHandler : public fs::Behaviour {
public:
    fs::Ref<fs::Camera> zoomCamera;
    fs::Ref<fs::AudioSource> zoomSound;
    fs::ClipRef zoomIn, zoomOut;
    float currentFov = Player_Controller::HipFieldOfView;

    void Start() override;
    void Update() override;
};

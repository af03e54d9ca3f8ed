#include "mission/player_controller.h"

#include "mission/general.h"
#include "mission/raycasting.h"
#include "platform/anim/animation.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/components.h"
#include "platform/store/preference_store.h"
#include "platform/ui/touch_pad.h"
#include "state/keys.h"
#include "state/stored_range.h"

namespace {

/// The zoom gauge: slider value ranges (both ends included) and the fill they show.
struct GaugeRow {
    float from, to, fill;
};
constexpr GaugeRow Gauge[] = {
    {30, 30, 0.0f}, {27, 29, 0.1f}, {25, 26, 0.2f}, {22, 24, 0.3f}, {20, 21, 0.4f},
    {17, 19, 0.5f}, {15, 16, 0.6f}, {12, 14, 0.7f}, {10, 11, 0.8f}, {4, 9, 0.8f},  // not 0.9
};

}  // namespace

// Both ends of a row count as inside it, so a value between two rows, such as 29.5 or 24.5,
// matches none and gives -1; Update then leaves the gauge at its last fill.
float Player_Controller::GaugeFill(float v) {
    if (v == 5) return 1.0f;  // wins over the 4-to-9 row
    for (const GaugeRow& r : Gauge)
        if (v >= r.from && v <= r.to) return r.fill;
    return -1;
}

void Player_Controller::Start() {
    engine().display().vSyncCount = 0;
    engine().display().targetFrameRate = 40;
    time().SetTimeScale(1);
    chaosNow = false;
    scopeOut = false;
    delayForScope = ScopeDelay;
    zoomed = false;
    scopeIn = false;
    if (fs::Object* p = noScopePanel.get()) p->Show();
    shootNow = false;
    ready = true;
    scopePoint = FindWithTag("scopepoint");
    TakeUpRifle();
    detected = 0;
    shotsFired = 0;
}

void Player_Controller::TakeUpRifle() {
    // The weapon controller shows one model of the nine: its clips and its flash go with the
    // scope the eye looks through.
    fs::Object* eye = scopePoint.get();
    fs::Animation* clips = eye ? eye->GetInParent<fs::Animation>() : nullptr;
    if (!clips) return;
    sniperAnim = clips;
    if (fs::Object* flash = clips->object().FindChild(MuzzleFlashName)) muzzle = flash;
}

void Player_Controller::Update() {
    fs::Slider* slider = zoomSlide.get();
    const float zoom = slider ? slider->value() : FullyOut;
    fs::Animation* anim = sniperAnim.get();

    // 1. Zoom gauge.
    if (fs::Image* gauge = zoomFiller.get()) {
        const float fill = GaugeFill(zoom);
        if (fill >= 0) gauge->SetFillAmount(fill);
    }
    // 2. A shot nobody resolved is dropped half a second after it was first seen.
    if (shootNow) {
        if (shootNowSeenAt_ < 0) shootNowSeenAt_ = time().time();
        if (time().time() - shootNowSeenAt_ >= 0.5) {
            shootNow = false;
            shootNowSeenAt_ = -1;
        }
    } else {
        shootNowSeenAt_ = -1;
    }
    // 3. The scope's eye point belongs to the rifle model, which may be replaced.
    if (!scopePoint) {
        scopePoint = FindWithTag("scopepoint");
        TakeUpRifle();
    }
    // 4. The bullet camera has hit: reload.
    if (detected == 2) {
        detected = 0;
        StartRoutine(AfterHitReload());
    }
    // 5. Look.
    Look();
    // 6. Idle when nothing plays.
    if (anim && !anim->isPlaying()) {
        anim->Play("idle");
        ready = true;
    }
    fs::Object* eye = Camera ? &Camera->object() : nullptr;
    const float step = scopingSpeed * time().deltaTime();
    // 7-9. Scoping.
    if (scopeIn) {
        if (anim) anim->Play("idle");
        if (eye && scopePoint) eye->SetPosition(fs::MoveTowards(eye->position(), scopePoint->position(), step));
    }
    if (scopeOut) {
        if (eye && defaultPoint) eye->SetPosition(fs::MoveTowards(eye->position(), defaultPoint->position(), step));
        delayForScope = ScopeDelay;
        zoomed = false;
    }
    if (scopeIn) {
        if (delayForScope > 0) delayForScope -= time().deltaTime();
        if (delayForScope <= 0) zoomed = true;
    }
    // 10. The view.
    if (fs::Camera* cam = Camera.get()) {
        cam->cullingMask = zoomed ? zoomedInCulling : zoomedOutCulling;
        cam->fieldOfView = zoomed ? zoom : HipFieldOfView;
    }
    if (fs::Object* p = scopePanel.get()) p->SetActive(zoomed);
    if (fs::Object* p = noScopePanel.get()) p->SetActive(!zoomed);
    // 11. The zoom slider decides: 28 or less is in, 29 or more is out, between keeps the state.
    if (zoom <= 28) {
        scopeIn = true;
        scopeOut = false;
    } else if (zoom >= 29) {
        scopeIn = false;
        scopeOut = true;
    }
    // The keyboard's A fires too.
    if (input().GetKeyDown(fs::Key::A)) ShootButtonFunction();
}

void Player_Controller::Look() {
    fs::Object& head = object();
    // Comparing with the rotation read back after the last write reveals a change made elsewhere;
    // without this test the stored angles would overwrite it.
    if (!lookInitialised_ || head.localRotation() != lastSet_) {
        // Someone else turned the head (the scene, a test): carry on from where it points.
        const fs::Vec3 e = head.localEulerAngles();
        // Angles above 180 are folded to negative ones, so 350 is kept as -10 and pitch runs
        // through zero without a jump.
        pitch_ = e.x > 180 ? e.x - 360 : e.x;
        yaw_ = e.y;
        lookInitialised_ = true;
    }
    const fs::SceneManager& sm = scenes();
    pitch_ -= fs::GetPadAxis(sm, "cam", "Vertical");
    yaw_ += fs::GetPadAxis(sm, "cam", "Horizontal");
    head.SetLocalRotation(fs::Euler(pitch_, yaw_, 0));
    lastSet_ = head.localRotation();
}

void Player_Controller::ScopeInFunction() {
    const bool wasIn = scopeIn;
    scopeIn = !scopeIn;
    scopeOut = wasIn;
}

void Player_Controller::CloseScopeAuto() {
    if (fs::Slider* s = zoomSlide.get()) s->SetValue(FullyOut);
    scopeIn = false;
    scopeOut = true;
}

void Player_Controller::ShootButtonFunction() { StartRoutine(Fire()); }

fs::Routine Player_Controller::Fire() {
    co_await fs::Wait(TriggerDelay);
    if (!ready) co_return;  // the shot is lost
    if (fs::AudioSource* g = gunSounds.get()) g->PlayOneShot(sniperShoot);
    shootNow = true;
    ++shotsFired;
    StartRoutine(RaiseAlarm());
    if (fs::Object* m = muzzle.get()) {
        m->Show();
        fs::Ref<fs::Object> flash(m);
        Invoke([flash] {
            if (fs::Object* f = flash.get()) f->Hide();
        }, 0.05);
    }
    StartRoutine(ShotRoutine());
}

fs::Routine Player_Controller::RaiseAlarm() {
    // Every shot, hit or miss, tells the enemies where the player is.
    co_await fs::Wait(AlarmDelay);
    chaosNow = true;
}

fs::Routine Player_Controller::ShotRoutine() {
    fs::Animation* anim = sniperAnim.get();
    // Saved before ClosingScope drives the slider to 30, because ReopeningScope restores the zoom
    // from this value.
    if (fs::Slider* s = zoomSlide.get()) CurrentZoomValue = s->value();
    if (detected == 0) {
        ready = false;
        if (anim) anim->Play("shoot");
        StartRoutine(ClosingScope());
        co_await fs::Wait(1);
        if (fs::AudioSource* g = gunSounds.get()) g->PlayOneShot(sniperReload);
        if ((anim = sniperAnim.get())) anim->Play("reload");
        shootNow = false;
    }
    if (detected == 1) {
        // The shot goes to the bullet camera; the reload follows its hit.
        ready = false;
        if ((anim = sniperAnim.get())) anim->Play("shoot");
        StartRoutine(ClosingScope());
    }
    co_await fs::Wait(1);
    if (Raycasting::numberOfTargets != 0) StartRoutine(ReopeningScope());
}

fs::Routine Player_Controller::AfterHitReload() {
    co_await fs::Wait(1.5);
    if (fs::AudioSource* g = gunSounds.get()) g->PlayOneShot(sniperReload);
    if (fs::Animation* anim = sniperAnim.get()) anim->Play("reload");
    shootNow = false;
}

fs::Routine Player_Controller::ClosingScope() {
    if (fs::Slider* s = zoomSlide.get()) s->SetValue(FullyOut);
    co_await fs::Wait(0.25);
    scopeIn = false;
    scopeOut = true;
}

fs::Routine Player_Controller::ReopeningScope() {
    // Moving the slider is what scopes back in: with a saved value of 20, Update's rule sets
    // `scopeIn`, while a saved 30 leaves the rifle at the hip.
    if (fs::Slider* s = zoomSlide.get()) s->SetValue(CurrentZoomValue);
    co_await fs::Wait(0.25);
    co_await fs::Wait(0.2);
    if (General* g = General::Instence.get()) {
        if (fs::Object* controls = g->PlayerControles.get()) {
            if (fs::Slider* s = controls->GetInChildren<fs::Slider>(true)) s->interactable = true;
            for (size_t i = 0; i < 2; ++i)
                if (fs::Object* c = controls->child(i))
                    if (fs::Button* b = c->Get<fs::Button>()) b->SetInteractable(true);
        }
    }
    ready = true;
}

// --- companions -------------------------------------------------------------------------------

void ScopeController::Awake() {
    // A stored value outside 0 to 7 shows overlay 0, said once on the console.
    const int k = ReadInRange(prefs(), keys::ingamescope, ScopeOverlayRange, console());
    const auto i = static_cast<size_t>(k);
    if (i < scopes.size())
        if (fs::Object* s = scopes[i].get()) s->Show();
    if (fs::Image* img = gpScope.get(); img && i < scopeList.size()) img->sprite = scopeList[i];
}

void ZoomSoundHandler::Start() {
    if (fs::Object* o = FindWithTag("GPCamera")) zoomCamera = o->Get<fs::Camera>();
    if (fs::Camera* c = zoomCamera.get()) currentFov = c->fieldOfView;
}

void ZoomSoundHandler::Update() {
    fs::Camera* cam = zoomCamera.get();
    if (!cam) return;
    const float fov = cam->fieldOfView;
    if (fov < currentFov) {
        if (fs::AudioSource* s = zoomSound.get()) s->PlayOneShot(zoomIn);
        // The reference follows the angle, so a drop from 57 to 20 plays `zoomIn` once and later
        // frames at 20 stay silent.
        currentFov = fov;
    } else if (fov > currentFov) {
        if (fs::AudioSource* s = zoomSound.get()) s->PlayOneShot(zoomOut);
        currentFov = fov;
    }
}

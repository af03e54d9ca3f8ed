#pragma once
// The bullet camera: the kill of the last target as a slow-motion bullet flight. The scene nearly
// freezes, the bullet homes on the hit point while the scene speeds up to half speed, an impact
// camera takes over just before the hit, the hit deals the lethal damage, and 2 s later the
// player's view comes back and the bullet is gone.

#include "platform/audio/audio.h"
#include "platform/core/behaviour.h"
#include "platform/core/color.h"
#include "platform/core/scene.h"
#include "platform/render/mesh.h"
#include "state/mission_state.h"

namespace fs {
class Camera;
class Collider;
}  // namespace fs

/// The hit (`trueHit`, `hitGameObject`) is its `Action_BulletState`.
class Action_Bullet : public fs::Behaviour, public Action_BulletState {
public:
    static constexpr float StartScale = 0.0005f;
    static constexpr float HalfSpeed = 0.5f;
    static constexpr float Speed = 50;  ///< units per second of game time

    fs::Ref<fs::Object> mainCamera;
    fs::Ref<fs::Camera> effectCam;
    fs::Ref<fs::Object> bulletMesh;
    fs::MaterialRef bulletBack, trailColor;
    fs::Color orange, blue, red, tOrange, tblue, tRed;
    fs::Template impactEffect, bloodeffect;

    fs::Ref<fs::Object> touchUi;
    fs::Ref<fs::Object> Camera;
    fs::Ref<fs::Object> Canvas;
    fs::Ref<fs::Object> target;
    fs::Ref<fs::Object> targetParent;
    fs::Ref<fs::AudioSource> headShot;
    fs::Ref<fs::AudioSource> travelingSound;
    fs::Ref<fs::Collider> thisCol;
    float speed = Speed;
    int rando = 1;  ///< colour set: 1 orange, 2 blue, 3 red
    float distance = 0;
    bool init = false, noUpdate = false, dfauq = false, collided = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const fs::Collision& collision) override;

private:
    /// Places the impact camera beside the end of the flight and shows it (once).
    void ShowImpactCamera();
    void ApplyColours();
    void GrowScale();
    fs::Routine EndOfFlight();
};

#pragma once
// How the bullet camera's flight looks: the follow camera circling the bullet on the unscaled
// clock (so the nearly frozen start is a slow shot round it, not a still), the air streaming past
// it, the impact camera keeping the falling body in frame, the wound and the spray on the part
// hit and the body thrown by the shot, and blood landing and spreading on the ground under it. Pictures only: none
// of it touches the game's state or its random numbers.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/render/mesh.h"

/// On the follow camera, a child of the bullet: from beside the bullet's nose it circles round to
/// just behind it while the scene speeds up, then rides there looking down the flight.
class BulletFollowCamera : public fs::Behaviour {
public:
    float sweepSeconds = 3.6f;  ///< unscaled seconds from the first angle to the last
    float fromDegrees = 110;    ///< round the bullet from behind it (0) towards its nose (180)
    float toDegrees = 9;

    void Start() override;
    void LateUpdate() override;

private:
    double startedAt_ = -1;
};

/// Thin streaks of air flowing back past the bullet on the unscaled clock, so the flight streams
/// even while the scene is all but still. Made on the bullet object in Awake.
class BulletSlipstream : public fs::Behaviour {
public:
    int streaks = 10;
    float length = 0.3f;  ///< units from the nose to where a streak fades out, short of the camera
    float period = 0.8f;  ///< unscaled seconds a streak takes to flow past

    void Awake() override;
    void LateUpdate() override;

private:
    struct Streak {
        fs::Ref<fs::Object> object;
        fs::MaterialRef material;
        float phase = 0;
        fs::Vec2 offset{0};
    };
    std::vector<Streak> streaks_;
};

/// On the impact camera: once the bullet has hit, it keeps the struck part of the falling body in
/// frame, easing after it and drawing back a little, on the unscaled clock.
class BulletImpactCamera : public fs::Behaviour {
public:
    float drawBack = 0.4f;  ///< how much further away it ends, as a share of where it started

    void LateUpdate() override;

private:
    bool following_ = false;
    double startedAt_ = 0;
    fs::Vec3 look_{0}, away_{0};
    float distance_ = 1;
};

/// On a ragdoll template: when the body is the bullet camera's kill, the part the bullet struck
/// takes a wound where it went in, blood sprays from where it came out, and the shot throws the
/// body back. Any other body is left as it falls.
class BulletWound : public fs::Behaviour {
public:
    float impulse = 7;  ///< newton-seconds along the shot, given to the struck part

    void Start() override;

private:
    /// The blood landing on the ground under the struck part and running into a patch there.
    fs::Routine Landing(fs::Object& part);
};

/// On a blood pool: each time it is shown it spreads from a small patch to its full size over a
/// few seconds of game time, as blood running out on the ground.
class BloodSpread : public fs::Behaviour {
public:
    float seconds = 2.5f;
    float from = 0.15f;  ///< the share of its size it starts at

    void OnEnable() override;
    void Update() override;

private:
    float age_ = 0;
    fs::Vec3 full_{1};
    bool fullKnown_ = false;
};

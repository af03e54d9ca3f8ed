#pragma once
// Small behaviours the scenes put on their objects: spinners, effects that remove themselves,
// sprites that face the camera, a chase camera, a model that turns to the pointer, and two
// developer tools.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/scene.h"

namespace fs {
class Camera;
}

/// Turns by -10 degrees about its own z axis every frame (its speed follows the frame rate).
class RotateLoading : public fs::Behaviour {
public:
    void Update() override { object().RotateLocal({0, 0, -10}); }
};

/// Spins about its own `axis` at `speed` degrees per second of game time (a rotor, a propeller).
class Rotor : public fs::Behaviour {
public:
    fs::Vec3 axis{0, 1, 0};
    float speed = 900;
    void Update() override;
};

/// Turns by 1 degree about its own z axis every fixed step.
class SettingsRotate : public fs::Behaviour {
public:
    void FixedUpdate() override { object().RotateLocal({0, 0, 1}); }
};

/// Gone 1.25 s after it first asks (it asks every frame; the first request stands).
class AutoDestroy : public fs::Behaviour {
public:
    static constexpr double Lifetime = 1.25;
    void Update() override { scene().Destroy(object(), Lifetime); }
};

/// Gone 0.75 s after it first asks (every fixed step).
class Effect_AutoDestruct : public fs::Behaviour {
public:
    static constexpr double Lifetime = 0.75;
    void FixedUpdate() override { scene().Destroy(object(), Lifetime); }
};

/// Takes the main camera's rotation every frame, so a flat sprite always faces the view.
class BillBoard : public fs::Behaviour {
public:
    void Update() override;
};

/// Does nothing.
class ParticleFix : public fs::Behaviour {};

/// Does nothing.
class NewEffectCamera : public fs::Behaviour {
public:
    fs::Ref<fs::Object> actionBullet;  ///< not read
};

/// Turns about the vertical axis towards the pointer, as seen through `cam`.
class CharacterRotating : public fs::Behaviour {
public:
    float rotationSpeed = 8;
    fs::Ref<fs::Camera> cam;
    void Update() override;
};

/// A chase camera behind its target, following its yaw and height with damping.
class SmoothFollowCSharp : public fs::Behaviour {
public:
    fs::Ref<fs::Object> target;
    float distance = 10;
    float height = 5;
    float heightDamping = 2;
    float rotationDamping = 3;
    float perspectiveZoomSpeed = 0.1f;  ///< not read
    float orthoZoomSpeed = 0.1f;        ///< not read
    fs::Ref<fs::Object> cameraTarget;   ///< not read
    void Update() override;
};

/// Developer tool: Space drops a copy of the ragdoll in the object's place.
class testingAnimation : public fs::Behaviour {
public:
    fs::Template refeenceRagdoll;
    void Update() override;
};

/// Developer tool: the "cam" touch controller turns the object.
class Test : public fs::Behaviour {
public:
    void Update() override;
};

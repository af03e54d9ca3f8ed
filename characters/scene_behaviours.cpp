/*
 * Per-frame behaviours that turn, place or replace the object they sit on. Most scale their step
 * by the frame's time, while Test applies the pad's reading directly. The camera and pointer
 * behaviours leave the object untouched in frames where the object they depend on is not found.
 */
#include "characters/scene_behaviours.h"

#include <cmath>

#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/components.h"
#include "platform/ui/touch_pad.h"

void Rotor::Update() { object().RotateLocal(axis * (speed * static_cast<float>(time().deltaTime()))); }

void BillBoard::Update() {
    if (fs::Object* cam = FindWithTag("MainCamera")) object().SetRotation(cam->rotation());
}

void CharacterRotating::Update() {
    fs::Camera* camera = cam.get();
    if (!camera) return;
    fs::Object& me = object();
    const fs::Object& eye = camera->object();
    // The pointer's point in the world at the depth of the model below the camera.
    const float depth = eye.position().y - me.position().y;
    const fs::Vec3 point = fs::ScreenToWorldPoint(*camera, input().mousePosition(), input().screenSize(), depth);
    // The factor turns radians into degrees and flips the sign: a pointer straight towards +z
    // gives atan2(-1, 0), about -1.57, and so a yaw of 90.
    const float angle = std::atan2(me.position().z - point.z, me.position().x - point.x);
    const fs::Quat goal = fs::Euler(0, angle * -57.29578f, 0);
    me.SetRotation(fs::Slerp(me.rotation(), goal, rotationSpeed * time().deltaTime()));
}

void SmoothFollowCSharp::Update() {
    if (!target) target = FindWithTag(object().name() == "FootballCamera" ? "ball" : "Player");
    const fs::Object* t = target.get();
    if (!t) return;
    fs::Object& me = object();
    const float dt = time().deltaTime();
    const float wantedYaw = t->eulerAngles().y;
    const float wantedHeight = t->position().y + height;
    // Damping times dt is the share of the remaining turn made this frame: 3 at 0.02 s closes 6
    // percent of it.
    const float yaw = fs::LerpAngle(me.eulerAngles().y, wantedYaw, rotationDamping * dt);
    const float h = fs::Lerp(me.position().y, wantedHeight, heightDamping * dt);
    fs::Vec3 at = t->position() - fs::Euler(0, yaw, 0) * fs::Forward * distance;
    // The height is damped separately, so it replaces the one the offset gave. LookAt follows the
    // move because it aims from the new position.
    at.y = h;
    me.SetPosition(at);
    me.LookAt(t->position());
}

void testingAnimation::Update() {
    if (!input().GetKeyDown(fs::Key::Space) || !refeenceRagdoll) return;
    scene().Instantiate(refeenceRagdoll, object().position(), object().rotation());
    scene().Destroy(object());
}

void Test::Update() {
    const fs::Vec3 e = object().localEulerAngles();
    const fs::SceneManager& sm = scenes();
    object().SetLocalEulerAngles({e.x - fs::GetPadAxis(sm, "cam", "Vertical"), e.y + fs::GetPadAxis(sm, "cam", "Horizontal"), 0});
}

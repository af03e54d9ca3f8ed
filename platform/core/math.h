#pragma once
// Vectors, rotations and the world's axis conventions.
//
// The world is left-handed with +X right, +Y up and +Z forward. Euler angles are in degrees and
// apply roll (Z) first, then pitch (X), then yaw (Y), so (pitch, yaw, 0) reads as "look up or
// down, then turn": a positive pitch looks down, a positive yaw turns right.

#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace fs {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = Pi / 180.0f;
inline constexpr float RadToDeg = 180.0f / Pi;

inline constexpr Vec3 Forward{0, 0, 1};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Right{1, 0, 0};

/// Rotation from Euler angles in degrees (pitch about X, yaw about Y, roll about Z).
Quat Euler(float pitch, float yaw, float roll);
inline Quat Euler(Vec3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
/// Euler angles in degrees, each in [0, 360), that Euler() turns back into the same rotation.
Vec3 EulerAngles(Quat q);
/// Rotation that turns +Z towards `direction` with +Y as close to `up` as possible.
Quat LookRotation(Vec3 direction, Vec3 up = Up);
/// Distance between two points.
inline float Distance(Vec3 a, Vec3 b) { return glm::length(a - b); }
/// `current` moved towards `target` by at most `maxStep`.
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
/// Spherical interpolation clamped to t in [0, 1].
Quat Slerp(Quat a, Quat b, float t);
/// Angle interpolation in degrees along the shorter way round the circle.
float LerpAngle(float a, float b, float t);
inline float Lerp(float a, float b, float t) { return a + (b - a) * glm::clamp(t, 0.0f, 1.0f); }
inline float Clamp01(float v) { return glm::clamp(v, 0.0f, 1.0f); }

}  // namespace fs

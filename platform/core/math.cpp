#include "platform/core/math.h"

#include <cmath>

namespace fs {

Quat Euler(float pitch, float yaw, float roll) {
    const Quat qx = glm::angleAxis(pitch * DegToRad, Right);
    const Quat qy = glm::angleAxis(yaw * DegToRad, Up);
    const Quat qz = glm::angleAxis(roll * DegToRad, Forward);
    return glm::normalize(qy * qx * qz);
}

namespace {
float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f;
    return r;
}
}  // namespace

Vec3 EulerAngles(Quat q) {
    // Inverse of qy * qx * qz: the rotation matrix is Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]; element (row r, col c) = m[c][r].
    const float m12 = m[2][1];  // row 1, col 2
    const float sx = glm::clamp(-m12, -1.0f, 1.0f);
    float pitch = std::asin(sx);
    float yaw, roll;
    if (std::abs(sx) < 0.9999f) {
        yaw = std::atan2(m[2][0], m[2][2]);   // row 0 col 2, row 2 col 2
        roll = std::atan2(m[0][1], m[1][1]);  // row 1 col 0, row 1 col 1
    } else {
        // Looking straight up or down: fold roll into yaw.
        yaw = std::atan2(-m[0][2], m[0][0]);
        roll = 0;
    }
    return {Wrap360(pitch * RadToDeg), Wrap360(yaw * RadToDeg), Wrap360(roll * RadToDeg)};
}

Quat LookRotation(Vec3 direction, Vec3 up) {
    const float len = glm::length(direction);
    if (len < 1e-6f) return Quat(1, 0, 0, 0);
    const Vec3 f = direction / len;
    Vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // Looking along `up`: any right axis will do.
        r = glm::cross(std::abs(f.z) < 0.9f ? Forward : Right, f);
    }
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m;
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const Vec3 d = target - current;
    const float len = glm::length(d);
    if (len <= maxStep || len < 1e-9f) return target;
    return current + d / len * maxStep;
}

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

float LerpAngle(float a, float b, float t) {
    float delta = std::fmod(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    return a + delta * Clamp01(t);
}

}  // namespace fs

/*
 * Rotation, angle and easing arithmetic on GLM types, with Euler angles and turn limits in
 * degrees. A SlerpPath is prepared once and then sampled, while RotateTowards() turns the result
 * of Angle() into a slerp fraction. The free functions hold no state, so the velocity that
 * SmoothDamp() updates must be kept by the caller and passed back on the next step.
 */
#include "engine/Math.h"

namespace engine::math {

Quaternion Euler(const Vector3& degrees) {
    const Quaternion qx = glm::angleAxis(degrees.x * kDeg2Rad, Vector3(1, 0, 0));
    const Quaternion qy = glm::angleAxis(degrees.y * kDeg2Rad, Vector3(0, 1, 0));
    const Quaternion qz = glm::angleAxis(degrees.z * kDeg2Rad, Vector3(0, 0, 1));
    return qy * qx * qz;
}

Vector3 EulerAngles(const Quaternion& q) {
    // Inverse of Euler() above (y * x * z).
    const Matrix4 m = glm::mat4_cast(q);
    float x, y, z;
    // GLM indexes the column first, so m[2] is the rotated +z axis: (sin y cos x, -sin x, cos y
    // cos x). x comes from its second component, y from the other two.
    const float sx = -m[2][1];
    if (std::abs(sx) < 0.99999f) {
        x = std::asin(std::clamp(sx, -1.0f, 1.0f));
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, y and z turn about the same line and only their combination
        // can be recovered, so z is 0 and y carries the whole turn.
        x = sx > 0 ? 3.14159265f / 2 : -3.14159265f / 2;
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    auto wrap = [](float deg) {
        // fmod keeps the sign, so -90 stays -90 here and becomes 270 below.
        deg = std::fmod(deg, 360.0f);
        return deg < 0 ? deg + 360.0f : deg;
    };
    return {wrap(x * kRad2Deg), wrap(y * kRad2Deg), wrap(z * kRad2Deg)};
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::slerp(a, b, Clamp01(t));
}

// The same steps as glm::slerp, with the parts that do not depend on t taken out of At.
SlerpPath::SlerpPath(const Quaternion& from, const Quaternion& to) : from_(from), to_(to) {
    float cosTheta = glm::dot(from, to);
    if (cosTheta < 0) {
        // q and -q are the same rotation; negating picks the one on the shorter arc.
        to_ = -to;
        cosTheta = -cosTheta;
    }
    // Nearly equal rotations would make sinAngle_ almost zero, and At() divides by it.
    linear_ = cosTheta > 1 - glm::epsilon<float>();
    if (!linear_) {
        angle_ = std::acos(cosTheta);
        sinAngle_ = std::sin(angle_);
    }
}

Quaternion SlerpPath::At(float t) const {
    const float a = Clamp01(t);
    if (linear_)
        return Quaternion(glm::mix(from_.w, to_.w, a), glm::mix(from_.x, to_.x, a),
                          glm::mix(from_.y, to_.y, a), glm::mix(from_.z, to_.z, a));
    return (std::sin((1 - a) * angle_) * from_ + std::sin(a * angle_) * to_) / sinAngle_;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    const Vector3 d = target - current;
    const float len = glm::length(d);
    // The zero test matters for a negative maxDistance, where the first test fails and d / len
    // would divide by zero.
    if (len <= maxDistance || len == 0.0f) return target;
    return current + d / len * maxDistance;
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const float d = std::min(std::abs(glm::dot(a, b)), 1.0f);
    // Anything under about 0.16 degrees reads as 0, which lets RotateTowards() finish exactly on
    // its target.
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

float Angle(const Vector3& from, const Vector3& to) {
    const float denom = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denom < 1e-15f) return 0.0f;
    return std::acos(std::clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)) * kRad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    if (SqrMagnitude(forward) < 1e-12f) return Identity();
    const Vector3 f = glm::normalize(forward);
    Vector3 r = glm::cross(up, f);
    // With up parallel to forward their cross product vanishes, so the x axis takes the place of
    // up.
    if (SqrMagnitude(r) < 1e-12f) r = glm::cross(Vector3(1, 0, 0), f);
    r = glm::normalize(r);
    const Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e^-x without calling exp: x = 1 gives 1 / 2.715, about 0.368.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    change = std::clamp(change, -maxChange, maxChange);
    // The goal is pulled in to the clamped distance: maxSpeed 10 and smoothTime 0.5 leave at most
    // 5 units.
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // A step that passes the target from either side lands on it exactly, with zero velocity.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = deltaTime > 0 ? (output - originalTo) / deltaTime : 0.0f;
    }
    return output;
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float deltaTime, float maxSpeed) {
    // maxSpeed limits each axis on its own, not the length of the movement.
    return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime, maxSpeed),
            SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime, maxSpeed),
            SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime, maxSpeed)};
}

}  // namespace engine::math

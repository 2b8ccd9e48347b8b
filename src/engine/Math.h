#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

namespace math {

constexpr float kDeg2Rad = 3.14159265358979323846f / 180.0f;
constexpr float kRad2Deg = 180.0f / 3.14159265358979323846f;

inline Quaternion Identity() {
    return Quaternion(1, 0, 0, 0);
}

// Rotation from Euler angles in degrees, applied z, then x, then y (the usual engine order).
Quaternion Euler(const Vector3& degrees);
Vector3 EulerAngles(const Quaternion& q);  // degrees, each in [0, 360)

inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Color Lerp(const Color& a, const Color& b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline float InverseLerp(float a, float b, float v) {
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);

// A slerp between two fixed rotations with its angle worked out once, for a turn that is sampled
// every frame: At(t) gives exactly what Slerp(from, to, t) gives.
class SlerpPath {
public:
    SlerpPath(const Quaternion& from, const Quaternion& to);
    Quaternion At(float t) const;

private:
    Quaternion from_;
    Quaternion to_;  // on the short way round from `from_`
    float angle_ = 0;
    float sinAngle_ = 0;
    bool linear_ = false;  // too close for the angle: components are mixed
};

float MoveTowards(float current, float target, float maxDelta);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
float Angle(const Quaternion& a, const Quaternion& b);  // degrees
float Angle(const Vector3& from, const Vector3& to);    // degrees
// Rotation whose forward (+z) looks along `forward` with `up` as near up as possible.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = INFINITY);
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float deltaTime, float maxSpeed = INFINITY);

inline float SqrMagnitude(const Vector3& v) {
    return glm::dot(v, v);
}
inline float Distance(const Vector3& a, const Vector3& b) {
    return glm::length(a - b);
}
inline Vector3 Forward(const Quaternion& q) {
    return q * Vector3(0, 0, 1);
}
inline Vector3 Up(const Quaternion& q) {
    return q * Vector3(0, 1, 0);
}
inline Vector3 Right(const Quaternion& q) {
    return q * Vector3(1, 0, 0);
}

}  // namespace math
}  // namespace engine

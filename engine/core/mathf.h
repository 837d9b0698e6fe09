#pragma once
// Vector types and the easing helpers the game's rules are written in.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

namespace Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;

float Clamp(float value, float lo, float hi);
float Clamp01(float value);
// t is clamped to 0..1, so a long frame snaps to the goal instead of overshooting it.
float Lerp(float a, float b, float t);
float InverseLerp(float a, float b, float value);
// Wraps t into 0..length.
float Repeat(float t, float length);
// Shortest signed difference from `current` to `target` in degrees, in -180..180.
float DeltaAngle(float current, float target);
// Interpolates angles in degrees the short way round 360.
float LerpAngle(float a, float b, float t);
// Moves towards the target by at most maxDelta, never past it.
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
// y1 + (x - a) * (y2 - y1) / (b - a), unclamped.
float MapNumbers(float x, float a, float b, float y1, float y2);
float SmoothStep(float from, float to, float t);
float Sign(float value);  // 1 for zero and positive, -1 for negative
bool Approximately(float a, float b);
int RoundToInt(float value);  // halves to the even neighbour
int FloorToInt(float value);
int CeilToInt(float value);

}  // namespace Mathf

namespace Vector3 {
inline constexpr Vec3 zero{0, 0, 0};
inline constexpr Vec3 one{1, 1, 1};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 down{0, -1, 0};
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 left{-1, 0, 0};
inline constexpr Vec3 forward{0, 0, 1};
inline constexpr Vec3 back{0, 0, -1};

Vec3 Lerp(const Vec3& a, const Vec3& b, float t);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance);
// Interpolates direction along the arc and length linearly.
Vec3 Slerp(const Vec3& a, const Vec3& b, float t);
float Distance(const Vec3& a, const Vec3& b);
float Magnitude(const Vec3& v);
Vec3 Normalized(const Vec3& v);  // zero stays zero
}  // namespace Vector3

namespace Quaternion {
inline const Quat identity{1, 0, 0, 0};
// Rotation by Euler angles in degrees, applied z first, then x, then y.
Quat Euler(float x, float y, float z);
Quat Euler(const Vec3& degrees);
// Euler angles in degrees of a rotation, each in 0..360.
Vec3 ToEuler(const Quat& q);
Quat AngleAxis(float degrees, const Vec3& axis);
Quat LookRotation(const Vec3& forward, const Vec3& up = Vector3::up);
Quat Slerp(const Quat& a, const Quat& b, float t);
Quat Lerp(const Quat& a, const Quat& b, float t);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
float Angle(const Quat& a, const Quat& b);
}  // namespace Quaternion

}  // namespace engine

/*
 * Implements scalar easing, angle, vector and quaternion helpers as functions without shared
 * state. Most of the interpolation goes through Clamp01, and the angle helpers build on Repeat and
 * DeltaAngle to go the short way round. Angles are in degrees at the interface and become radians
 * only around the trigonometric calls. Degenerate input such as a zero-length vector mostly gets
 * an explicit fallback, so that no NaN spreads into transforms.
 */
#include "engine/core/mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace Mathf {

float Clamp(float value, float lo, float hi) { return std::min(std::max(value, lo), hi); }
float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float InverseLerp(float a, float b, float value) {
  if (a == b) return 0.0f;
  return Clamp01((value - a) / (b - a));
}

// Floor rather than truncation makes negative input wrap upwards: Repeat(-30, 360) is -30 + 360 =
// 330. The clamp catches rounding just outside the range. length must not be zero.
float Repeat(float t, float length) {
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// From 350 to 10 the raw difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and
// becomes -20. Exactly half a turn stays +180.
float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  // Aims at current + delta, not target, to cross the wrap: from 350 towards 10 by 5, the goal is
  // 370 and the result 355. The result is not wrapped back into 0..360.
  return MoveTowards(current, current + delta, maxDelta);
}

// a and b must differ, since their difference is the divisor.
float MapNumbers(float x, float a, float b, float y1, float y2) {
  return y1 + (x - a) * (y2 - y1) / (b - a);
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  // The curve is flat at both ends: t = 0.25 becomes -0.03125 + 0.1875 = 0.15625.
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

bool Approximately(float a, float b) {
  // The tolerance grows with the larger value, about 0.001 at 1000; the fixed floor keeps
  // comparisons near zero from demanding exact equality.
  return std::fabs(b - a) <
         std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8.0f);
}

int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }
int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }
int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }

}  // namespace Mathf

namespace Vector3 {

Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
  Vec3 delta = target - current;
  float distance = glm::length(delta);
  if (distance <= maxDistance || distance == 0.0f) return target;
  return current + delta / distance * maxDistance;
}

Vec3 Slerp(const Vec3& a, const Vec3& b, float t) {
  t = Mathf::Clamp01(t);
  float la = glm::length(a);
  float lb = glm::length(b);
  // A vector of almost no length has no direction to turn, so blend straight.
  if (la < 1e-6f || lb < 1e-6f) return Lerp(a, b, t);
  Vec3 na = a / la;
  Vec3 nb = b / lb;
  float dot = Mathf::Clamp(glm::dot(na, nb), -1.0f, 1.0f);
  float length = la + (lb - la) * t;
  float theta = std::acos(dot);
  // Nearly parallel vectors have a cross product too short to give a reliable axis.
  if (theta < 1e-5f) return glm::normalize(na + (nb - na) * t) * length;
  Vec3 axis;
  if (theta > Mathf::PI - 1e-4f) {
    // Opposite vectors: any perpendicular axis gives a valid half-turn path.
    axis = glm::cross(na, std::fabs(na.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0));
  } else {
    axis = glm::cross(na, nb);
  }
  Quat q = glm::angleAxis(theta * t, glm::normalize(axis));
  return (q * na) * length;
}

float Distance(const Vec3& a, const Vec3& b) { return glm::length(b - a); }
float Magnitude(const Vec3& v) { return glm::length(v); }

Vec3 Normalized(const Vec3& v) {
  float l = glm::length(v);
  return l > 1e-5f ? v / l : Vec3(0.0f);
}

}  // namespace Vector3

namespace Quaternion {

Quat AngleAxis(float degrees, const Vec3& axis) {
  return glm::angleAxis(degrees * Mathf::Deg2Rad, Vector3::Normalized(axis));
}

Quat Euler(float x, float y, float z) {
  return AngleAxis(y, Vector3::up) * AngleAxis(x, Vector3::right) * AngleAxis(z, Vector3::forward);
}

Quat Euler(const Vec3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

namespace {
float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0.0f) d += 360.0f;
  if (d >= 360.0f) d -= 360.0f;
  return d;
}
}  // namespace

Vec3 ToEuler(const Quat& q) {
  // R = Ry * Rx * Rz; glm matrices are column-major: m[col][row].
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  float r12 = m[2][1];
  float sx = Mathf::Clamp(-r12, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  // sx is the sine of x. Near 90 degrees either way its cosine approaches zero, and both atan2
  // calls would work on almost nothing.
  if (std::fabs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);  // r02, r22
    z = std::atan2(m[0][1], m[1][1]);  // r10, r11
  } else {
    // Looking straight up or down: fold the roll into the heading.
    y = std::atan2(-m[0][2], m[0][0]);  // -r20, r00
    z = 0.0f;
  }
  return {Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  Vec3 f = Vector3::Normalized(forward);
  if (glm::length(f) == 0.0f) return identity;
  Vec3 r = glm::cross(up, f);
  // When up is parallel to f the cross product vanishes, so z replaces up; if f lies along z as
  // well, the x axis serves.
  if (glm::length(r) < 1e-6f) r = glm::cross(Vector3::forward, f);
  if (glm::length(r) < 1e-6f) r = Vector3::right;
  r = glm::normalize(r);
  Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: the rotated x, y and z axes
  return glm::normalize(glm::quat_cast(m));
}

Quat Slerp(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, Mathf::Clamp01(t)); }

Quat Lerp(const Quat& a, const Quat& b, float t) {
  t = Mathf::Clamp01(t);
  // q and -q are the same rotation; flipping the sign takes the shorter way between them.
  Quat bb = glm::dot(a, b) < 0.0f ? -b : b;
  return glm::normalize(a * (1.0f - t) + bb * t);
}

float Angle(const Quat& a, const Quat& b) {
  float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
  // Angles below roughly 0.16 degrees read as exactly 0, which lets RotateTowards finish on its
  // goal and avoid dividing by zero.
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // The step is a share of the remaining angle: 30 of 90 degrees gives t = 1/3.
  return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace Quaternion

}  // namespace engine

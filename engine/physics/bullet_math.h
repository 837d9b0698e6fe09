#pragma once
// Conversions between the engine's vectors and Bullet's. Both use the same numbers for the
// same axes: Bullet's math does not care which hand the frame is.
#include <LinearMath/btMatrix3x3.h>
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/core/mathf.h"

namespace engine::physics_internal {

inline btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBt(const Vec3& p, const Quat& q) { return btTransform(ToBt(q), ToBt(p)); }
inline Vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat ToGlm(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline glm::mat3 ToGlm(const btMatrix3x3& m) {
  glm::mat3 out;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) out[col][row] = m[row][col];
  return out;
}

}  // namespace engine::physics_internal

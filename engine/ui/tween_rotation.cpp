/*
 * Blends the Euler angles first and builds the quaternion afterwards, so turns beyond 180 degrees
 * keep their full sweep.
 */
#include "engine/ui/tween_rotation.h"

#include "engine/core/game_object.h"

namespace engine::ui {

Vec3 TweenRotation::value() const { return from + (to - from) * eased(); }
void TweenRotation::Apply(float e) {
  transform().SetLocalRotation(Quaternion::Euler(from + (to - from) * e));
}

}  // namespace engine::ui

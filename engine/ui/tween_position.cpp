/*
 * Sets the local position to the linear blend of both ends at the eased factor.
 */
#include "engine/ui/tween_position.h"

#include "engine/core/game_object.h"

namespace engine::ui {

Vec3 TweenPosition::value() const { return from + (to - from) * eased(); }
void TweenPosition::Apply(float e) { transform().SetLocalPosition(from + (to - from) * e); }

}  // namespace engine::ui

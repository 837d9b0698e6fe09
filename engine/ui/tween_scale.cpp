/*
 * Writes a local scale blended per axis; halfway from 1 to 3 is 2.
 */
#include "engine/ui/tween_scale.h"

#include "engine/core/game_object.h"

namespace engine::ui {

Vec3 TweenScale::value() const { return from + (to - from) * eased(); }
void TweenScale::Apply(float e) { transform().SetLocalScale(from + (to - from) * e); }

}  // namespace engine::ui

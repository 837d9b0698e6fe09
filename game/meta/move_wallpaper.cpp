/*
 * Works on position rather than localPosition, so depths match under different parents; without a
 * reference nothing moves.
 */
#include "game/meta/move_wallpaper.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace game {

void MoveWallpaper::Update() {
  if (!reference) return;
  engine::Vec3 at = transform().position();
  at.z = reference->transform().position().z;
  transform().SetPosition(at);
}

}  // namespace game

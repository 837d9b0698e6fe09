/*
 * Turns its object about y by speed each frame, whatever the frame time.
 */
#include "game/world/rotation_script.h"

#include "engine/core/transform.h"

namespace game {

void RotationScript::Update() { transform().Rotate({0.0f, speed, 0.0f}); }

}  // namespace game

/*
 * Spins a rotor by rewriting its whole local rotation each frame from one stored angle, which
 * Start seeds.
 */
#include "game/world/windmill_rotation.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/transform.h"

namespace game {

namespace {
constexpr float kTilt = 25.0f;
constexpr float kStep = 3.0f;
}  // namespace

void WindmillRotation::Start() {
  angle_ = static_cast<float>(engine::Random::RangeInclusive(0, 359));
  transform().SetLocalEulerAngles({0.0f, kTilt, angle_});
}

void WindmillRotation::Update() {
  // Wrapping keeps the angle below 360: 359 + 3 = 362 becomes 2.
  angle_ = std::fmod(angle_ + kStep, 360.0f);
  transform().SetLocalEulerAngles({0.0f, kTilt, angle_});
}

}  // namespace game

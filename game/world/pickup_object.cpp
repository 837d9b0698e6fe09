/*
 * Reuses one pickup along the road instead of destroying it. Start places it at a random z, Update
 * moves it on once the main camera has passed it, and OnTriggerEnter moves it on before applying
 * its effect to the shared run state. Both moves go through ReAlign, which draws a new lane each
 * time.
 */
#include "game/world/pickup_object.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/sound/audio_source.h"
#include "game/core/run_state.h"
#include "game/vehicle/my_input_manager.h"
#include "game/vehicle/player_handler.h"

namespace game {

namespace {
constexpr float kHeight = 1.0f;
}

float PickupObject::RandomLane() const {
  // Without lanes the pickup keeps to its own line.
  if (lanes.empty()) return transform().position().x;
  // The integer range leaves out its upper end, so the index stays below lanes.size().
  return lanes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lanes.size())))];
}

void PickupObject::Start() {
  transform().SetPosition(
      {RandomLane(), kHeight, engine::Random::Range(startRange01, startRange02)});
}

void PickupObject::Update() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  reference = camera->transform().position().z;
  if (reference > transform().position().z) ReAlign();
}

void PickupObject::ReAlign() {
  // Counted from the pickup's own z, not the camera's: from z 150 the default ranges give 350 to
  // 650.
  float z = transform().position().z + engine::Random::Range(realignRange01, realignRange02);
  transform().SetPosition({RandomLane(), kHeight, z});
}

void PickupObject::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  // Sound and away up the road.
  if (PickUpSound) PickUpSound->Play();
  ReAlign();
  // The effect of its kind; a refill never fills past a full reserve.
  switch (thisobject) {
    case ObjectType::coin:
      TheRun().player.bonusCoinsCounter += 1;
      if (dashboardBonusCoin) dashboardBonusCoin();
      break;
    case ObjectType::nos:
      // The cap makes one pickup a full refill: 0.3 becomes 1.3, then 1.
      TheRun().controls.nosInput = std::min(TheRun().controls.nosInput + 1.0f, 1.0f);
      break;
    case ObjectType::slowmo:
      TheRun().controls.slowmoInput = std::min(TheRun().controls.slowmoInput + 1.0f, 1.0f);
      break;
    case ObjectType::sheild:
      break;
  }
}

}  // namespace game

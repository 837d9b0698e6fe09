#include "game/world/train_spawn.h"

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/sound/audio_source.h"

namespace game {

namespace {
constexpr float kStartBehind = 100.0f;
constexpr float kHearingAhead = 70.0f;
constexpr float kNearVolume = 0.5f;
constexpr float kFarVolume = 0.05f;
constexpr float kMaxAhead = 1500.0f;
constexpr float kMaxBehind = 300.0f;
constexpr float kComeBackAhead = 800.0f;
}  // namespace

void TrainSpawn::PutAt(float z) {
  // Along its own track: the vehicle keeps the x the scene gave it (x 0 would be the highway's
  // centre line).
  spawnedObject->SetPosition({spawnedObject->position().x, spawnPositionHeight, z});
}

void TrainSpawn::Start() {
  // It starts behind the player.
  if (spawnedObject && reference) PutAt(reference->position().z - kStartBehind);
}

void TrainSpawn::Recolour() {
  for (engine::MeshRenderer* part : trainParts) {
    if (!part) continue;
    part->material = part->material == color01 ? color02 : color01;
  }
}

void TrainSpawn::Update() {
  if (!reference) {
    // The player car is spawned after the scene is built.
    if (engine::GameObject* player = engine::GameObject::FindWithTag("Player")) {
      reference = &player->transform();
      if (spawnedObject) PutAt(reference->position().z - kStartBehind);
    }
  }
  if (!spawnedObject || !reference) return;
  const float dt = engine::Time::deltaTime;
  const float referenceZ = reference->position().z;
  // Heard while it is not yet far ahead of the player.
  if (trainSound) {
    if (spawnedObject->position().z < referenceZ + kHearingAhead) {
      trainSound->volume = engine::Mathf::Lerp(trainSound->volume, kNearVolume, dt);
      if (!trainSound->isPlaying()) trainSound->Play();
    } else {
      trainSound->volume = engine::Mathf::Lerp(trainSound->volume, kFarVolume, dt);
    }
  }
  // Along its track at its own speed.
  spawnedObject->Translate(spawnedObject->forward() * speed * dt, true);
  // Round again, from behind when it ran away ahead, from ahead when it fell behind.
  const float z = spawnedObject->position().z;
  bool putBack = false;
  if (z > referenceZ + kMaxAhead) {
    PutAt(referenceZ - kStartBehind);
    putBack = true;
  } else if (z < referenceZ - kMaxBehind) {
    PutAt(referenceZ + kComeBackAhead);
    putBack = true;
  }
  if (putBack && thisObject == objectType::train) Recolour();
}

}  // namespace game

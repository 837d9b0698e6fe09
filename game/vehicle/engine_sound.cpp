/*
 * Each frame eases the source's pitch toward a goal set by the car's place in its rev range, and
 * its volume toward one set by the gas, playing only while the engine runs.
 */
#include "game/vehicle/engine_sound.h"

#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/sound/audio_source.h"
#include "engine/vehicle/vehicle_controller.h"

namespace game {

void EngineSound::Start() {
  if (!vehicle) vehicle = gameObject().GetComponentInParent<engine::VehicleController>();
}

void EngineSound::Update() {
  if (!source || !vehicle) return;
  if (!vehicle->engineRunning) {
    if (source->isPlaying()) source->Stop();
    return;
  }
  if (!source->isPlaying()) source->Play();
  // The floor of 1 prevents a division by zero when both limits are equal.
  float range = std::max(vehicle->maxEngineRPM - vehicle->minEngineRPM, 1.0f);
  float revs = engine::Mathf::Clamp01((vehicle->engineRPM() - vehicle->minEngineRPM) / range);
  float dt = engine::Time::deltaTime;
  // At half revs the default pitches aim at 0.55 + 1.1 * 0.5 = 1.1.
  source->pitch =
      engine::Mathf::Lerp(source->pitch, idlePitch + (topPitch - idlePitch) * revs, dt * 8.0f);
  float level = 0.35f + 0.45f * engine::Mathf::Clamp01(vehicle->gasInput);
  source->volume = engine::Mathf::Lerp(source->volume, level, dt * 4.0f);
}

}  // namespace game

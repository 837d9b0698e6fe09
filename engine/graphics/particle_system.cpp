/*
 * Moves the emitter to its object's world pose, then emits a burst or advances the particles by
 * the scaled frame time.
 */
#include "engine/graphics/particle_system.h"

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/quality_settings.h"

namespace engine {

void ParticleSystem::Burst(int count) {
  // LateUpdate may not have run since the object moved.
  emitter_.SetPose(transform().position(), transform().rotation());
  emitter_.Emit(count);
}

void ParticleSystem::LateUpdate() {
  emitter_.SetPose(transform().position(), transform().rotation());
  // Fewer particles on lower quality levels.
  float scale = render::QualitySettings::ForLevel(QualitySettings::GetQualityLevel()).particleScale;
  emitter_.Simulate(Time::deltaTime, scale);
}

}  // namespace engine

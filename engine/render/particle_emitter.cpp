/*
 * Simulates short-lived particles in world space on the CPU. Simulate ages and moves the live
 * ones, removes the expired, enforces the cap and only then emits, so new particles start at the
 * emitter with age zero. Spawn uses the pose last given to SetPose; later pose changes do not move
 * particles already in flight. Random draws come from one seeded generator, so their order shapes
 * the results.
 */
#include "engine/render/particle_emitter.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

ParticleEmitter::ParticleEmitter(const ParticleSettings& settings, unsigned seed)
    : settings_(settings), rng_(seed == 0 ? 1u : seed), cap_(settings.maxParticles) {}

void ParticleEmitter::SetPose(const glm::vec3& position, const glm::quat& rotation) {
  position_ = position;
  rotation_ = rotation;
}

float ParticleEmitter::Random01() {
  return static_cast<float>(rng_() - rng_.min()) / static_cast<float>(rng_.max() - rng_.min());
}

void ParticleEmitter::Spawn() {
  // At the cap the request is dropped, not postponed; cap_ keeps the value from the last effective
  // Simulate.
  if (static_cast<int>(particles_.size()) >= cap_) return;
  const ParticleSettings& s = settings_;
  Particle p;
  const glm::vec3 local((Random01() - 0.5f) * s.spawnBox.x, (Random01() - 0.5f) * s.spawnBox.y,
                        (Random01() - 0.5f) * s.spawnBox.z);
  p.position = position_ + rotation_ * local;
  // A direction inside the cone: tilt the axis by up to `spread`, at a random turn around it.
  glm::vec3 axis =
      glm::length(s.direction) > 1e-6f ? glm::normalize(s.direction) : glm::vec3(0, 1, 0);
  // The helper must not be nearly parallel to the axis, or the cross product would be too short to
  // normalize.
  const glm::vec3 helper = std::fabs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  const glm::vec3 u = glm::normalize(glm::cross(axis, helper));
  const glm::vec3 v = glm::cross(axis, u);
  // The square root stops directions from crowding around the axis. With a spread of 15 degrees, a
  // draw of 0.25 tilts by 7.5.
  const float tilt = glm::radians(s.spread) * std::sqrt(Random01());
  const float turn = 6.28318530718f * Random01();
  const glm::vec3 dir =
      axis * std::cos(tilt) + (u * std::cos(turn) + v * std::sin(turn)) * std::sin(tilt);
  const float speed = s.speed * (1.0f + s.speedJitter * (2.0f * Random01() - 1.0f));
  p.velocity = rotation_ * dir * speed;
  // The floor keeps the divisions by lifetime in ColourOf and SizeOf away from zero.
  p.lifetime = std::max(0.01f, s.lifetime * (1.0f + s.lifetimeJitter * (2.0f * Random01() - 1.0f)));
  particles_.push_back(p);
}

void ParticleEmitter::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleEmitter::Simulate(float dt, float rateScale) {
  if (!(dt > 0.0f)) return;  // also rejects NaN
  rateScale = std::clamp(rateScale, 0.0f, 1.0f);
  cap_ = std::max(
      0, static_cast<int>(std::lround(static_cast<float>(settings_.maxParticles) * rateScale)));
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity += settings_.gravity * dt;
    p.position += p.velocity * dt;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());
  // Removal keeps the order, so this cuts the most recently spawned particles.
  if (static_cast<int>(particles_.size()) > cap_) particles_.resize(static_cast<size_t>(cap_));
  if (!emitting_) {
    // Dropping the remainder means that nothing is owed when emission resumes.
    carry_ = 0.0f;
    return;
  }
  // At 50 per second and 0.016 s steps, 0.8 accrues each time: the first step emits none, the
  // second reaches 1.6, emits one and keeps 0.6.
  carry_ += settings_.rate * rateScale * dt;
  const int count = static_cast<int>(carry_);
  carry_ -= static_cast<float>(count);
  Emit(count);
}

glm::vec4 ParticleEmitter::ColourOf(const Particle& p) const {
  const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
  return glm::mix(settings_.startColour, settings_.endColour, t);
}

float ParticleEmitter::SizeOf(const Particle& p) const {
  const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
  return settings_.startSize + (settings_.endSize - settings_.startSize) * t;
}

}  // namespace engine::render

#pragma once
// CPU particle simulation for billboard effects (boost flame, speed streaks, rain, snow).
// The game simulates, the renderer draws what is alive; nothing here touches the GPU.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <random>
#include <vector>

namespace engine::render {

struct ParticleSettings {
  float rate = 50.0f;                     // particles per second while emitting
  float lifetime = 1.0f;                  // seconds
  float lifetimeJitter = 0.2f;            // +/- fraction
  glm::vec3 direction{0.0f, 1.0f, 0.0f};  // in the emitter's frame
  float spread = 15.0f;                   // cone half-angle, degrees
  float speed = 5.0f;                     // m/s
  float speedJitter = 0.2f;               // +/- fraction
  glm::vec3 gravity{0.0f};                // m/s^2, world frame
  glm::vec3 spawnBox{0.0f};  // full size of the spawn volume, emitter frame (rain: a wide slab)
  float startSize = 0.3f, endSize = 0.1f;  // metres
  glm::vec4 startColour{1.0f}, endColour{1.0f, 1.0f, 1.0f, 0.0f};
  float stretch = 0.0f;   // seconds of velocity added to the length (streaks, rain)
  bool additive = false;  // glowing effects add light instead of covering
  int maxParticles = 1000;
};

struct Particle {
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};
  float age = 0.0f;
  float lifetime = 1.0f;
};

class ParticleEmitter {
 public:
  explicit ParticleEmitter(const ParticleSettings& settings = {}, unsigned seed = 1);

  void SetPose(const glm::vec3& position, const glm::quat& rotation);
  void SetEmitting(bool emitting) { emitting_ = emitting; }
  bool Emitting() const { return emitting_; }
  // Ages and moves particles, drops dead ones and emits new ones at rate * rateScale (the
  // quality level's particle scale); rateScale also scales the particle cap.
  void Simulate(float dt, float rateScale = 1.0f);
  void Emit(int count);
  void Clear() { particles_.clear(); }

  const std::vector<Particle>& Particles() const { return particles_; }
  const ParticleSettings& Settings() const { return settings_; }
  ParticleSettings& MutableSettings() { return settings_; }
  // Colour and size at a particle's age, linear over its life.
  glm::vec4 ColourOf(const Particle& p) const;
  float SizeOf(const Particle& p) const;

 private:
  float Random01();
  void Spawn();

  ParticleSettings settings_;
  std::minstd_rand rng_;
  glm::vec3 position_{0.0f};
  glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  bool emitting_ = true;
  float carry_ = 0.0f;  // fractional particles owed from earlier frames
  int cap_ = 0;
  std::vector<Particle> particles_;
};

}  // namespace engine::render

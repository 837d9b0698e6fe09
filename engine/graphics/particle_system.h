#pragma once
// A particle effect on its object: boost flame, speed streaks, rain, snow. It simulates in game
// time, so slow motion slows it and pause freezes it.
#include "engine/core/component.h"
#include "engine/render/particle_emitter.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  explicit ParticleSystem(const render::ParticleSettings& settings = {}, unsigned seed = 1)
      : emitter_(settings, seed) {}

  void Play() { emitter_.SetEmitting(true); }
  void Stop() { emitter_.SetEmitting(false); }
  bool isPlaying() const { return emitter_.Emitting(); }
  void Clear() { emitter_.Clear(); }
  // Throws `count` particles at once from where the object is now (a burst: a crash, a hit).
  void Burst(int count);

  void LateUpdate() override;
  void OnDisable() override { emitter_.Clear(); }

  const render::ParticleEmitter& emitter() const { return emitter_; }
  render::ParticleSettings& settings() { return emitter_.MutableSettings(); }

 private:
  render::ParticleEmitter emitter_;
};

}  // namespace engine

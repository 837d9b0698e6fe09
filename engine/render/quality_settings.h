#pragma once
// The three quality levels, switchable between frames:
//   0 low    no shadows, no anti-aliasing, particles at a quarter of their rate;
//   1 medium no shadows, MSAA 2x (or the nearest the driver offers), particles at half rate;
//   2 high   a 2048 sun shadow map over the 80 m in front of the camera, MSAA 4x, full particles.
// Particle emitters read `particleScale` (see ParticleEmitter::Simulate); the renderer does the rest.
namespace engine::render {

struct QualitySettings {
  int level = 1;
  int msaaSamples = 2;
  bool shadows = false;
  int shadowMapSize = 0;
  float shadowDistance = 0.0f;
  float particleScale = 0.5f;

  // Levels outside 0..2 are clamped.
  static QualitySettings ForLevel(int level);
};

}  // namespace engine::render

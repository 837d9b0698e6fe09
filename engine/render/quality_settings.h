#pragma once
// The three quality levels, switchable between frames:
//   0 low     no shadows, no anti-aliasing, lit per vertex with 4 lights, particles at a quarter
//             of their rate;
//   1 medium  no shadows, FXAA in the post pass, 8 per-pixel lights, particles at half rate;
//   2 high    a 1024 sun shadow map over the 80 m in front of the camera, FXAA, 16 lights, full
//             particles.
// Medium and high use FXAA rather than multisampling: one cheap full-screen pass costs far less
// than MSAA on software rasterisers and tilers alike (4x MSAA halved the frame rate under Mesa's
// llvmpipe), and the shadow map is 1024 square for the same reason. Lights beyond the level's count
// are the farthest from the camera; halos of glow-only lights show at every level. Particle
// emitters read `particleScale` (see ParticleEmitter::Simulate); the renderer does the rest.
namespace engine::render {

struct QualitySettings {
  int level = 1;
  int msaaSamples = 0;
  bool fxaa = true;
  int maxLights = 8;
  bool perVertexLighting = false;  // lit per vertex, fog too: the fragment stage only copies
  bool shadows = false;
  int shadowMapSize = 0;
  float shadowDistance = 0.0f;
  float particleScale = 0.5f;

  // Levels outside 0..2 are clamped.
  static QualitySettings ForLevel(int level);
};

}  // namespace engine::render

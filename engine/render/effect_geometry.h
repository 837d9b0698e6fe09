#pragma once
// CPU geometry of the frame's effects, rebuilt every frame in camera-relative coordinates:
// trail ribbons, particle sprites and light halos. No GPU here, so it is tested directly.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/frame_desc.h"

namespace engine::render {

struct TrailVertex {
  glm::vec3 position{0.0f};
  glm::vec4 colour{1.0f};
};

struct Sprite {
  glm::vec4 centre{0.0f};  // xyz camera-relative, w size
  glm::vec4 colour{1.0f};
  glm::vec4 velocity{0.0f};  // xyz, w = stretch seconds
};

class EffectGeometry {
 public:
  // Appends a ribbon of two vertices per point and two triangles per pair of points.
  static void AppendTrail(const Trail& trail, const glm::vec3& origin,
                          std::vector<TrailVertex>& vertices, std::vector<uint32_t>& indices);
  // Appends the live particles of an emitter; fog fades them out instead of tinting them.
  static void AppendParticles(const ParticleEmitter& emitter, const glm::vec3& origin,
                              const Fog& fog, std::vector<Sprite>& sprites);
  // Halos of glow-only lights and of lights that ask for one. A spot light's halo shows only
  // to an eye inside its beam, fading out towards the beam's edge: a headlight seen from behind
  // the car is dark.
  static void AppendHalos(const std::vector<Light>& lights, const glm::vec3& origin, const Fog& fog,
                          std::vector<Sprite>& sprites);
  // The streaks a wet road reflects of the halo lights (drawn with additive blending): one
  // ribbon on the road per light above it, fading from its bright end towards the eye.
  static void AppendReflections(const std::vector<Light>& lights, const glm::vec3& origin,
                                const Fog& fog, const WetRoad& road,
                                std::vector<TrailVertex>& vertices, std::vector<uint32_t>& indices);
  // 0 (clear) .. 1 (fully fogged) at a distance from the eye.
  static float FogFactor(const Fog& fog, float distance);
  // Sorts sprites farthest first for alpha blending.
  static void SortBackToFront(std::vector<Sprite>& sprites);
};

}  // namespace engine::render

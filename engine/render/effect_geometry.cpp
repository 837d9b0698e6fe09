#include "engine/render/effect_geometry.h"

#include <algorithm>

namespace engine::render {

float EffectGeometry::FogFactor(const Fog& fog, float distance) {
  if (!fog.enabled) return 0.0f;
  const float span = std::max(fog.end - fog.start, 1e-3f);
  return std::clamp((distance - fog.start) / span, 0.0f, 1.0f);
}

void EffectGeometry::AppendTrail(const Trail& trail, const glm::vec3& origin,
                                 std::vector<TrailVertex>& vertices,
                                 std::vector<uint32_t>& indices) {
  const size_t n = trail.points.size();
  if (n < 2) return;
  const glm::vec3 up =
      glm::length(trail.up) > 1e-6f ? glm::normalize(trail.up) : glm::vec3(0, 1, 0);
  glm::vec3 lastSide(1.0f, 0.0f, 0.0f);
  const auto base = static_cast<uint32_t>(vertices.size());
  for (size_t i = 0; i < n; ++i) {
    const glm::vec3 p = trail.points[i].position - origin;
    const glm::vec3 prev = trail.points[i == 0 ? 0 : i - 1].position - origin;
    const glm::vec3 next = trail.points[i + 1 < n ? i + 1 : n - 1].position - origin;
    const glm::vec3 tangent = next - prev;
    const glm::vec3 normal = trail.alignment == TrailAlignment::Ground ? up : -p;
    glm::vec3 side = glm::cross(normal, tangent);
    const float len = glm::length(side);
    // Repeated points or a tangent along the normal keep the previous direction.
    side = len > 1e-6f ? side / len : lastSide;
    lastSide = side;
    const float half = 0.5f * trail.points[i].width;
    const glm::vec3 lifted =
        p + (trail.alignment == TrailAlignment::Ground ? up * trail.lift : glm::vec3(0.0f));
    glm::vec4 colour = trail.colour;
    colour.a *= std::clamp(trail.points[i].alpha, 0.0f, 1.0f);
    vertices.push_back({lifted - side * half, colour});
    vertices.push_back({lifted + side * half, colour});
  }
  for (uint32_t i = 0; i + 1 < n; ++i) {
    const uint32_t a = base + 2 * i;
    indices.insert(indices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
  }
}

void EffectGeometry::AppendParticles(const ParticleEmitter& emitter, const glm::vec3& origin,
                                     const Fog& fog, std::vector<Sprite>& sprites) {
  const float stretch = emitter.Settings().stretch;
  for (const Particle& p : emitter.Particles()) {
    const glm::vec3 rel = p.position - origin;
    glm::vec4 colour = emitter.ColourOf(p);
    colour.a *= 1.0f - FogFactor(fog, glm::length(rel));
    if (colour.a <= 0.0f) continue;
    sprites.push_back({glm::vec4(rel, emitter.SizeOf(p)), colour, glm::vec4(p.velocity, stretch)});
  }
}

void EffectGeometry::AppendHalos(const std::vector<Light>& lights, const glm::vec3& origin,
                                 const Fog& fog, std::vector<Sprite>& sprites) {
  for (const Light& light : lights) {
    if (!light.glowOnly && !light.halo) continue;
    const glm::vec3 rel = light.position - origin;
    const float fade = 1.0f - FogFactor(fog, glm::length(rel));
    const float k = std::clamp(light.intensity, 0.0f, 4.0f);
    if (fade <= 0.0f || k <= 0.0f) continue;
    sprites.push_back(
        {glm::vec4(rel, light.haloSize), glm::vec4(light.colour * k, fade), glm::vec4(0.0f)});
  }
}

void EffectGeometry::SortBackToFront(std::vector<Sprite>& sprites) {
  std::sort(sprites.begin(), sprites.end(), [](const Sprite& a, const Sprite& b) {
    return glm::dot(glm::vec3(a.centre), glm::vec3(a.centre)) >
           glm::dot(glm::vec3(b.centre), glm::vec3(b.centre));
  });
}

}  // namespace engine::render

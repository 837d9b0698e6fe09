/*
 * Turns trails, particles and lamps into vertices and sprites placed relative to the eye. The
 * Append methods add to the caller's arrays and clear nothing, so several sources can fill the
 * same ones. Wet-road streaks are built as short trails and handed to AppendTrail, while particles
 * and halos become sprites. SortBackToFront measures from the origin, so it must get eye-relative
 * centres, after the last sprite is added.
 */
#include "engine/render/effect_geometry.h"

#include <algorithm>

namespace engine::render {

float EffectGeometry::FogFactor(const Fog& fog, float distance) {
  if (!fog.enabled) return 0.0f;
  // The minimum span avoids dividing by zero when start and end coincide, and turns the fog into a
  // near step at start. With 150 and 600, a distance of 375 gives 225 / 450 = 0.5.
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
  // Indices count from the vertices already there, so trails can share one buffer.
  const auto base = static_cast<uint32_t>(vertices.size());
  for (size_t i = 0; i < n; ++i) {
    const glm::vec3 p = trail.points[i].position - origin;
    // An end point stands in for its missing neighbour, so the tangent spans one segment there and
    // two elsewhere.
    const glm::vec3 prev = trail.points[i == 0 ? 0 : i - 1].position - origin;
    const glm::vec3 next = trail.points[i + 1 < n ? i + 1 : n - 1].position - origin;
    const glm::vec3 tangent = next - prev;
    // The eye is at the origin, so -p points to it and the ribbon turns its face that way.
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
    // a and a + 1 are the two edges of one point, a + 2 and a + 3 those of the next; the triangles
    // share the diagonal.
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

namespace {

// How much of a halo an eye at `rel` from the light sees: spot lights glare only into their beam.
float Glare(const Light& light, const glm::vec3& rel) {
  if (light.glowOnly || light.type != LightType::Spot) return 1.0f;
  const float len = glm::length(rel), dirLen = glm::length(light.direction);
  if (len < 1e-4f || dirLen < 1e-6f) return 1.0f;
  // AppendHalos passes the vector from eye to lamp, so -rel points at the eye and facing is the
  // cosine of its angle off the beam's axis.
  const float facing = glm::dot(light.direction / dirLen, -rel / len);
  // Full inside the cone, gone 20 degrees outside it.
  const float half = std::clamp(light.spotAngle, 1.0f, 179.0f) * 0.5f;
  const float inner = std::cos(glm::radians(half));
  const float outer = std::cos(glm::radians(std::min(half + 20.0f, 179.0f)));
  // For a 45 degree cone, inner is cos 22.5 = 0.924 and outer cos 42.5 = 0.737, so a facing of
  // 0.866 (30 degrees off) gives about 0.69.
  return std::clamp((facing - outer) / std::max(inner - outer, 1e-3f), 0.0f, 1.0f);
}

}  // namespace

void EffectGeometry::AppendHalos(const std::vector<Light>& lights, const glm::vec3& origin,
                                 const Fog& fog, std::vector<Sprite>& sprites) {
  for (const Light& light : lights) {
    if (!light.glowOnly && !light.halo) continue;
    const glm::vec3 rel = light.position - origin;
    const float fade = 1.0f - FogFactor(fog, glm::length(rel));
    const float k = std::clamp(light.intensity, 0.0f, 4.0f) * Glare(light, rel);
    if (fade <= 0.0f || k <= 0.0f) continue;
    // Intensity scales the colour, while fog goes into alpha alone.
    sprites.push_back(
        {glm::vec4(rel, light.haloSize), glm::vec4(light.colour * k, fade), glm::vec4(0.0f)});
  }
}

void EffectGeometry::AppendReflections(const std::vector<Light>& lights, const glm::vec3& origin,
                                       const Fog& fog, const WetRoad& road,
                                       std::vector<TrailVertex>& vertices,
                                       std::vector<uint32_t>& indices) {
  if (road.amount <= 0.0f) return;
  // An eye level with the road or below it gets no streaks.
  const float eyeHeight = origin.y - road.height;
  if (eyeHeight <= 0.0f) return;
  for (const Light& light : lights) {
    if (!light.glowOnly && !light.halo) continue;
    const glm::vec3 rel = light.position - origin;
    const float above = light.position.y - road.height;
    if (above <= 0.0f) continue;
    // The light's mirror image under the road, and where the eye's ray to it meets the road.
    const glm::vec3 mirror(rel.x, -eyeHeight - above, rel.z);
    // Similar triangles: with the eye 2 m and the lamp 6 m above the road, the ray meets it at 2 /
    // 8, a quarter of the way to the lamp.
    const glm::vec3 hit = mirror * (eyeHeight / (eyeHeight + above));
    const glm::vec2 flat(hit.x, hit.z);
    const float reach = glm::length(flat);
    // This also keeps the division by reach below away from zero.
    if (reach < 1.0f) continue;
    const float k = std::clamp(light.intensity, 0.0f, 4.0f) * Glare(light, hit - rel);
    const float alpha =
        std::clamp(road.amount, 0.0f, 1.0f) * (1.0f - FogFactor(fog, glm::length(hit))) * 0.45f;
    if (k <= 0.0f || alpha <= 0.0f) continue;
    const glm::vec2 towardEye = -flat / reach;
    // Higher lamps throw longer streaks, up to 0.6 of the way to the eye: a lamp 2 m up with
    // length 5 gives 5 * 0.95 = 4.75 m when reach allows it.
    const float length = std::min(road.length * (0.25f + 0.35f * above), 0.6f * reach);
    // A rough wet road smears the mirror image both ways, never past the lamp's foot.
    const float beyond = std::min(0.6f * length, glm::length(glm::vec2(rel.x, rel.z)) - reach);
    const float width = std::max(light.haloSize * 0.5f, 0.08f);
    Trail streak;
    streak.colour = glm::vec4(light.colour * std::min(k, 1.5f), 1.0f);
    streak.lift = 0.03f;
    const glm::vec3 start = hit + origin;
    const glm::vec3 step(towardEye.x, 0.0f, towardEye.y);
    // The points run from the lamp's side towards the eye. Alpha is zero at both ends, so the
    // streak has no hard edge, and peaks where the ray meets the road.
    streak.points = {{start - step * beyond, width * 0.6f, 0.0f},
                     {start, width, alpha},
                     {start + step * (0.4f * length), width * 0.8f, alpha * 0.4f},
                     {start + step * length, width * 0.6f, 0.0f}};
    // Subtracting and adding the eye position can leave rounding in y, so the exact road height is
    // put back.
    for (TrailPoint& p : streak.points) p.position.y = road.height;
    AppendTrail(streak, origin, vertices, indices);
  }
}

void EffectGeometry::SortBackToFront(std::vector<Sprite>& sprites) {
  std::sort(sprites.begin(), sprites.end(), [](const Sprite& a, const Sprite& b) {
    // Squared lengths sort the same way as lengths and need no square root.
    return glm::dot(glm::vec3(a.centre), glm::vec3(a.centre)) >
           glm::dot(glm::vec3(b.centre), glm::vec3(b.centre));
  });
}

}  // namespace engine::render

#pragma once
// Everything one frame shows, as plain values. The renderer keeps nothing of it between frames.
// Positions are world positions (x right, y up, z forward, left-handed); rotations follow the
// world's convention (+90 degrees about y turns +z toward +x).
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/render/handles.h"
#include "engine/render/particle_emitter.h"

namespace engine::render {

struct SunLight {
  glm::vec3 direction{-0.3f, -0.8f, 0.5f};  // the way the light travels
  glm::vec3 colour{1.0f, 0.95f, 0.85f};
  float intensity = 1.0f;
};

// Hemisphere ambient: faces pointing up get `sky`, down get `ground`.
struct AmbientLight {
  glm::vec3 sky{0.45f, 0.5f, 0.6f};
  glm::vec3 ground{0.25f, 0.23f, 0.2f};
  float intensity = 1.0f;
};

struct SkyGradient {
  glm::vec3 zenith{0.25f, 0.5f, 0.9f};
  glm::vec3 horizon{0.75f, 0.86f, 0.96f};
  glm::vec3 ground{0.6f, 0.66f, 0.7f};  // below the horizon, seen where no geometry is
  float sunGlow = 0.35f;                // brightening of the sky around the sun
};

struct Fog {
  bool enabled = true;
  glm::vec3 colour{0.75f, 0.86f, 0.96f};
  float start = 150.0f;  // distance from the eye where fog begins
  float end = 600.0f;    // fully fogged from here on; nothing wholly beyond it is drawn
};

enum class ClearMode { Sky, SolidColour, DepthOnly, Nothing };

struct Camera {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // looks along rotation * +z
  float fieldOfView = 60.0f;                   // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  int depth = 0;                               // lower depth renders first
  glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, w, h as fractions, origin bottom-left
  ClearMode clear = ClearMode::Sky;
  glm::vec4 clearColour{0.0f, 0.0f, 0.0f, 1.0f};
  uint32_t cullingMask = 0xFFFFFFFFu;  // draws items whose layer bit is set
};

struct DrawItem {
  MeshHandle mesh{};
  MaterialHandle material{};
  glm::mat4 model{1.0f};
  // Paint colour; alpha is its strength, times each vertex's paint weight (0 = unpainted).
  glm::vec4 paint{1.0f, 1.0f, 1.0f, 0.0f};
  int layer = 0;  // 0..31, tested against the camera's culling mask
  bool castsShadows = true;
  // Not drawn when farther than this from the camera (0 = no limit): small parts such as wheels
  // and lamps vanish where they would be a pixel or two anyway.
  float maxDistance = 0.0f;

  static DrawItem At(MeshHandle mesh, MaterialHandle material, const glm::vec3& position,
                     const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                     const glm::vec3& scale = glm::vec3(1.0f));
  void SetTransform(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale);
};

enum class LightType { Point, Spot };

struct Light {
  LightType type = LightType::Point;
  glm::vec3 position{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // spot lights shine this way
  glm::vec3 colour{1.0f};
  float intensity = 1.0f;
  float range = 10.0f;      // no light beyond this distance
  float spotAngle = 45.0f;  // full cone angle, degrees
  // Glow-only lights (brake and signal lamps) light nothing; they show as a halo of `haloSize`.
  bool glowOnly = false;
  bool halo = false;      // a lighting light may show a halo too (street lamps, headlights)
  float haloSize = 0.6f;  // halo diameter in metres
};

struct TrailPoint {
  glm::vec3 position{0.0f};
  float width = 0.25f;
  float alpha = 1.0f;  // the caller fades old points
};

enum class TrailAlignment { Ground, FaceCamera };

struct Trail {
  std::vector<TrailPoint> points;
  glm::vec4 colour{0.05f, 0.05f, 0.05f, 0.7f};
  TrailAlignment alignment = TrailAlignment::Ground;
  glm::vec3 up{0.0f, 1.0f, 0.0f};  // ground trails lie across this normal
  float lift = 0.02f;              // raised along `up` so the road does not hide them
};

struct ParticleBatch {
  const ParticleEmitter* emitter = nullptr;  // drawn as it is; the caller simulates it
};

// A wet road: every halo light also shows as a streak of reflected light on the road surface,
// running from where its mirror image meets the road towards the eye.
struct WetRoad {
  float amount = 0.0f;  // 0 dry .. 1 soaked: the streaks' strength
  float height = 0.0f;  // world height of the road surface
  float length = 5.0f;  // streak length scale: a lamp 2 m above the road throws about one of it
};

struct PostEffect {
  LookupHandle lookup{};  // colour lookup table; null draws the picture unchanged
  float strength = 0.0f;  // 0 = off, 1 = full lookup
};

struct FrameDesc {
  SunLight sun;
  AmbientLight ambient;
  SkyGradient sky;
  Fog fog;
  std::vector<Camera> cameras;
  std::vector<DrawItem> items;
  std::vector<Light> lights;  // at most 16 lighting lights are used, nearest to the camera first
  std::vector<Trail> trails;
  std::vector<ParticleBatch> particles;
  WetRoad wetRoad;
  PostEffect post;
};

}  // namespace engine::render

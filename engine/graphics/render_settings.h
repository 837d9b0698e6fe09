#pragma once
// The look of a scene: sun, ambient light, sky, fog. One per scene; without one the renderer's
// defaults (a clear day) apply.
#include <memory>

#include "engine/core/component.h"
#include "engine/render/color_lookup.h"
#include "engine/render/frame_desc.h"

namespace engine {

class RenderSettings : public Component {
 public:
  render::SunLight sun;
  render::AmbientLight ambient;
  render::SkyGradient sky;
  render::Fog fog;
  render::WetRoad wetRoad;
};

// A full-screen colour grade on the camera's object, such as the black-and-white look of a
// crash; strength 0 is off.
class ColorLookupEffect : public Component {
 public:
  std::shared_ptr<const render::ColorLookup> lookup;
  float strength = 0.0f;
};

}  // namespace engine

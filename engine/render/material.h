#pragma once
// Surface settings of a draw. The game addresses some of them by their shader-style names
// ("_Color", "_EmissionColor", "_SpecColor", "_Shininess"), so those have a name-based setter too.
#include <glm/glm.hpp>
#include <string_view>

#include "engine/render/handles.h"

namespace engine::render {

class Material {
 public:
  glm::vec4 baseColour{1.0f};      // multiplies vertex colour (and texture)
  glm::vec4 emissionColour{0.0f};  // rgb added after lighting; alpha is ignored
  TextureHandle texture{};         // optional, sampled with the mesh uv
  glm::vec3 specularColour{0.0f};  // Blinn-Phong highlight of the sun and lights (wet road: bright)
  float shininess = 32.0f;
  bool unlit = false;        // colour and emission only (sky props, glass at night, lamps)
  bool transparent = false;  // alpha blended, drawn after opaque surfaces, back to front
  bool castsShadows = true;

  // True if the name is a known colour property.
  bool SetColour(std::string_view name, const glm::vec4& value);
  bool GetColour(std::string_view name, glm::vec4& value) const;
  bool SetFloat(std::string_view name, float value);
};

}  // namespace engine::render

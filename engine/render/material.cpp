/*
 * Maps shader-style property names onto Material fields by exact, case-sensitive match; an unknown
 * name returns false and leaves the material and the caller's output as they were.
 */
#include "engine/render/material.h"

namespace engine::render {

bool Material::SetColour(std::string_view name, const glm::vec4& value) {
  if (name == "_Color") {
    baseColour = value;
  } else if (name == "_EmissionColor") {
    emissionColour = value;
  } else if (name == "_SpecColor") {
    // The alpha is dropped here, so GetColour returns 1 for it whatever was set.
    specularColour = glm::vec3(value);
  } else {
    return false;
  }
  return true;
}

bool Material::GetColour(std::string_view name, glm::vec4& value) const {
  if (name == "_Color") {
    value = baseColour;
  } else if (name == "_EmissionColor") {
    value = emissionColour;
  } else if (name == "_SpecColor") {
    value = glm::vec4(specularColour, 1.0f);
  } else {
    return false;
  }
  return true;
}

bool Material::SetFloat(std::string_view name, float value) {
  if (name == "_Shininess") {
    shininess = value;
    return true;
  }
  return false;
}

}  // namespace engine::render

#pragma once
// Small pieces every model builder uses: a flat surface colour, a surface that takes the
// material's paint, and a placement matrix.
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/surface_colour.h"

namespace content::model_parts {

inline engine::render::SurfaceColour Solid(float r, float g, float b) {
  return {{r, g, b, 1.0f}, 0.0f};
}
// White with full paint weight: the material's colour shows through.
inline engine::render::SurfaceColour Paint() { return {{1, 1, 1, 1}, 1.0f}; }
inline glm::mat4 At(float x, float y, float z) {
  return glm::translate(glm::mat4(1.0f), {x, y, z});
}

}  // namespace content::model_parts

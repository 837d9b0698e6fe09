/*
 * Composes an item's model matrix from position, rotation and scale, both for new items and for
 * existing ones that move.
 */
#include "engine/render/frame_desc.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::render {

DrawItem DrawItem::At(MeshHandle mesh, MaterialHandle material, const glm::vec3& position,
                      const glm::quat& rotation, const glm::vec3& scale) {
  DrawItem item;
  item.mesh = mesh;
  item.material = material;
  item.SetTransform(position, rotation, scale);
  return item;
}

void DrawItem::SetTransform(const glm::vec3& position, const glm::quat& rotation,
                            const glm::vec3& scale) {
  // Applied right to left: scale, rotate, translate. Scaling last would stretch the position too.
  model = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation) *
          glm::scale(glm::mat4(1.0f), scale);
}

}  // namespace engine::render

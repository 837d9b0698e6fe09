/*
 * Encodes an RGBA picture as a PNG through stb_image_write, refusing one whose buffer is too short
 * for its dimensions.
 */
#include "engine/window/image.h"

#include <stb_image_write.h>

#include "engine/core/log.h"

namespace engine::window {

bool Image::SavePng(const std::string& path) const {
  // The cast widens the product before int can overflow; a 2x2 picture needs 16 bytes.
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
    Log::Error("screenshot: nothing to save to ", path);
    return false;
  }
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
    Log::Error("screenshot: cannot write ", path);
    return false;
  }
  return true;
}

}  // namespace engine::window

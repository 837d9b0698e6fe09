/*
 * Reads the window's pixels through OpenGL, which returns the bottom row first, and reverses the
 * rows so the top one comes first.
 */
#include "engine/render/back_buffer.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace engine::render {

std::vector<uint8_t> ReadBackBuffer(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> bottomUp(row * static_cast<size_t>(height));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  // With no row padding, `row` is the exact stride; an alignment of 8 would pad odd widths.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  std::vector<uint8_t> topDown(bottomUp.size());
  for (int y = 0; y < height; ++y) {
    std::copy_n(bottomUp.data() + row * static_cast<size_t>(height - 1 - y), row,
                topDown.data() + row * static_cast<size_t>(y));
  }
  return topDown;
}

}  // namespace engine::render

/*
 * Allocates blank pictures, each with its own id from an atomic counter.
 */
#include "engine/ui/ui_image.h"

#include <algorithm>
#include <atomic>

namespace engine::ui {

namespace {
std::atomic<uint64_t> g_nextId{1};
}

// Sizes below 1 become 1 and any channel count but 1 becomes 4; pixels_ is declared after these
// members, so it sees the corrected values.
UiImage::UiImage(int width, int height, int channels)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      channels_(channels == 1 ? 1 : 4),
      id_(g_nextId++),
      pixels_(static_cast<size_t>(width_) * height_ * channels_, 0) {}

void UiImage::Clear() {
  std::fill(pixels_.begin(), pixels_.end(), 0);
  MarkChanged();
}

}  // namespace engine::ui

/*
 * Collects triangles into shared vertex and index arrays, cut into commands that each cover one
 * consecutive run of indices. The clip is state: SetClip affects the geometry added after it.
 */
#include "engine/ui/draw_list.h"

#include <algorithm>

namespace engine::ui {

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  clipped_ = false;
  clip_ = {};
}

void DrawList::SetClip(bool clipped, const Rect& clip) {
  clipped_ = clipped;
  clip_ = clipped ? clip : Rect{};
}

DrawCommand& DrawList::CommandFor(const UiImage* image) {
  if (!commands_.empty()) {
    DrawCommand& last = commands_.back();
    // Just the last command may grow, since joining an earlier one would break the drawing order.
    // The rectangle matters only while clipping is on.
    if (last.image == image && last.clipped == clipped_ && (!clipped_ || last.clip == clip_))
      return last;
  }
  DrawCommand c;
  c.image = image;
  c.clipped = clipped_;
  c.clip = clip_;
  c.firstIndex = static_cast<uint32_t>(indices_.size());
  commands_.push_back(c);
  return commands_.back();
}

void DrawList::AddQuad(const UiImage* image, const UiVertex (&corners)[4]) {
  DrawCommand& cmd = CommandFor(image);
  auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), std::begin(corners), std::end(corners));
  // Two triangles share the diagonal from corner 0 to 2; with 8 vertices already stored, the
  // indices are 8, 9, 10, 8, 10, 11.
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
  cmd.indexCount += 6;
}

void DrawList::AddTriangles(const UiImage* image, const std::vector<UiVertex>& vertices) {
  // Leftover vertices that make no full triangle are dropped: 8 become 6.
  size_t count = vertices.size() - vertices.size() % 3;
  if (count == 0) return;
  DrawCommand& cmd = CommandFor(image);
  auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.begin() + count);
  for (uint32_t i = 0; i < count; ++i) indices_.push_back(base + i);
  cmd.indexCount += static_cast<uint32_t>(count);
}

std::vector<const UiImage*> DrawList::images() const {
  std::vector<const UiImage*> out;
  for (const DrawCommand& c : commands_) {
    if (c.image && std::find(out.begin(), out.end(), c.image) == out.end()) out.push_back(c.image);
  }
  return out;
}

}  // namespace engine::ui

#pragma once
// Which way a slider or scroll bar grows, shared by both.
#include <algorithm>

#include "engine/ui/rect.h"

namespace engine::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

inline bool IsHorizontal(SliderDirection d) {
  return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft;
}

// Position of a point along the track, 0 at the start and 1 at the end (unclamped).
inline float TrackPosition(SliderDirection d, const Rect& track, Vec2 local) {
  float t = IsHorizontal(d) ? (local.x - track.x) / std::max(track.width, 1e-6f)
                            : (local.y - track.y) / std::max(track.height, 1e-6f);
  bool reversed = d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
  return reversed ? 1.0f - t : t;
}

}  // namespace engine::ui

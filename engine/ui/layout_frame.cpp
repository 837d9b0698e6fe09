/*
 * Places a widget's rectangle on the screen as an enclosing box, and tests screen points by taking
 * them back into the widget's own space.
 */
#include "engine/ui/layout_frame.h"

#include <algorithm>

namespace engine::ui {

Rect LayoutFrame::ScreenBounds() const {
  // Under rotation a different corner can be the extreme, so all four are compared.
  Vec2 corners[4] = {ToScreen(rect.min()), ToScreen({rect.xMax(), rect.y}), ToScreen(rect.max()),
                     ToScreen({rect.x, rect.yMax()})};
  Vec2 lo = corners[0], hi = corners[0];
  for (const Vec2& c : corners) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  return Rect::FromMinMax(lo, hi);
}

bool LayoutFrame::ContainsScreenPoint(Vec2 screen) const {
  if (clipped && !clip.Contains(screen)) return false;
  // A widget scaled to nothing on an axis covers no area.
  if (glm::abs(glm::determinant(toScreen)) < 1e-12f) return false;
  return rect.Contains(ToLocal(screen));
}

}  // namespace engine::ui

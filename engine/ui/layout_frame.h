#pragma once
// Where a widget ended up this frame: how its own space maps to the screen, its rectangle in
// that space, and what it inherits from its parents (alpha, tint, clipping).
//
// Spaces: the screen is in pixels with the origin at the top-left and y down (pointer events
// and the draw list use it). A canvas's space is in reference units, origin at the bottom-left
// of the screen, y up. A widget's own space has its origin at its pivot, y up.
#include <glm/mat3x3.hpp>

#include "engine/ui/rect.h"

namespace engine::ui {

struct LayoutFrame {
  glm::mat3 toScreen{1.0f};
  Rect rect;  // in the widget's own space
  float alpha = 1.0f;
  Vec3 tint{1.0f};
  bool clipped = false;
  Rect clip;  // screen pixels; only meaningful when clipped
  // How much of the player's UI scale this part of the tree still shows (1 = as designed): the
  // canvas applies it, blocks and regions that would not hold it take part of it back.
  float growth = 1.0f;

  Vec2 ToScreen(Vec2 local) const { return Vec2(toScreen * glm::vec3(local, 1.0f)); }
  Vec2 ToLocal(Vec2 screen) const { return Vec2(glm::inverse(toScreen) * glm::vec3(screen, 1.0f)); }
  // Pixels per local unit along the widget's x and y axes.
  Vec2 PixelScale() const {
    return {glm::length(Vec2(toScreen[0])), glm::length(Vec2(toScreen[1]))};
  }
  Rect ScreenBounds() const;
  bool ContainsScreenPoint(Vec2 screen) const;
};

}  // namespace engine::ui

#pragma once
// An axis-aligned rectangle: a corner and a size. In widget space y points up, on the screen
// it points down; the rectangle itself does not care.
#include <algorithm>

#include "engine/core/mathf.h"

namespace engine::ui {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges count as inside so that a tap exactly on a border still lands.
  bool Contains(Vec2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }

  static Rect FromMinMax(Vec2 lo, Vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
  static Rect Intersect(const Rect& a, const Rect& b) {
    Vec2 lo = glm::max(a.min(), b.min());
    Vec2 hi = glm::max(lo, glm::min(a.max(), b.max()));
    return FromMinMax(lo, hi);
  }
};

inline bool operator==(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace engine::ui

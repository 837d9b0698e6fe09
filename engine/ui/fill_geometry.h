#pragma once
// The part of a rectangle a fill amount leaves visible, as triangles in the rectangle's own
// space (y up). Gauges and timers use it: a horizontal bar, a vertical bar, a radial sweep.
#include <vector>

#include "engine/ui/rect.h"

namespace engine::ui {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// Where the fill starts. Horizontal: Left, Right. Vertical: Bottom, Top. Radial: the edge the
// sweep starts from (its middle), Bottom, Right, Top or Left.
enum class FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1 };
enum class RadialOrigin { Bottom = 0, Right = 1, Top = 2, Left = 3 };

struct FillSettings {
  FillMethod method = FillMethod::None;
  int origin = 0;         // a FillOrigin or RadialOrigin value
  bool clockwise = true;  // radial sweeps only
  float amount = 1.0f;    // 0..1, clamped
};

// Three points per triangle; empty when nothing is visible.
std::vector<Vec2> FillTriangles(const Rect& rect, const FillSettings& fill);

}  // namespace engine::ui

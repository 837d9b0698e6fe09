/*
 * Turns a fill setting into a flat triangle list. Bars cut a smaller rectangle; a radial fill
 * builds a fan from the centre, with its outer points cast onto the border by EdgePoint.
 * FillTriangles deals with empty and full cases first, so the geometry below sees an amount
 * strictly between 0 and 1.
 */
#include "engine/ui/fill_geometry.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

void AddRect(std::vector<Vec2>& out, Vec2 lo, Vec2 hi) {
  out.insert(out.end(), {lo, {hi.x, lo.y}, hi, lo, hi, {lo.x, hi.y}});
}

// Where a ray from the centre at `angle` (radians, counter-clockwise from +x) leaves the rect.
Vec2 EdgePoint(const Rect& r, float angle) {
  Vec2 c = r.center();
  Vec2 half = r.size() * 0.5f;
  Vec2 dir{std::cos(angle), std::sin(angle)};
  // A ray almost parallel to an axis never meets that pair of sides; infinity lets the other pair
  // win and avoids dividing by zero.
  float tx = std::abs(dir.x) > 1e-7f ? half.x / std::abs(dir.x) : INFINITY;
  float ty = std::abs(dir.y) > 1e-7f ? half.y / std::abs(dir.y) : INFINITY;
  Vec2 p = c + dir * std::min(tx, ty);
  return glm::clamp(p, r.min(), r.max());
}

}  // namespace

std::vector<Vec2> FillTriangles(const Rect& rect, const FillSettings& fill) {
  std::vector<Vec2> out;
  float amount = Mathf::Clamp01(fill.amount);
  if (rect.width <= 0.0f || rect.height <= 0.0f) return out;
  if (fill.method == FillMethod::None || amount >= 1.0f) {
    AddRect(out, rect.min(), rect.max());
    return out;
  }
  // Comes after the full case because a method of None shows the whole rectangle even at amount 0.
  if (amount <= 0.0f) return out;

  if (fill.method == FillMethod::Horizontal) {
    float w = rect.width * amount;
    if (fill.origin == static_cast<int>(FillOrigin::Right)) {
      AddRect(out, {rect.xMax() - w, rect.y}, rect.max());
    } else {
      AddRect(out, rect.min(), {rect.x + w, rect.yMax()});
    }
    return out;
  }
  if (fill.method == FillMethod::Vertical) {
    float h = rect.height * amount;
    if (fill.origin == static_cast<int>(FillOrigin::Top)) {
      AddRect(out, {rect.x, rect.yMax() - h}, rect.max());
    } else {
      AddRect(out, rect.min(), {rect.xMax(), rect.y + h});
    }
    return out;
  }

  // Radial: a fan from the centre, through every corner the sweep passes.
  constexpr float kTau = 2.0f * Mathf::PI;
  static constexpr float kStart[4] = {-0.5f * Mathf::PI, 0.0f, 0.5f * Mathf::PI, Mathf::PI};
  float start = kStart[std::clamp(fill.origin, 0, 3)];
  float sweep = amount * kTau;
  float sign = fill.clockwise ? -1.0f : 1.0f;
  Vec2 c = rect.center();

  std::vector<float> offsets;  // of the corners, measured along the sweep from its start
  for (Vec2 corner :
       {rect.min(), Vec2(rect.xMax(), rect.y), rect.max(), Vec2(rect.x, rect.yMax())}) {
    float a = std::atan2(corner.y - c.y, corner.x - c.x);
    // fmod keeps the sign of its input, so negative results gain a full turn. On a square,
    // clockwise from Bottom with amount 0.25, the lower-left corner lands at 45 degrees and is
    // kept, while the lower-right lands at 315 and is dropped.
    float off = std::fmod(sign * (a - start), kTau);
    if (off < 0.0f) off += kTau;
    if (off > 1e-6f && off < sweep) offsets.push_back(off);
  }
  std::sort(offsets.begin(), offsets.end());

  std::vector<Vec2> edge;
  edge.push_back(EdgePoint(rect, start));
  for (float off : offsets) edge.push_back(EdgePoint(rect, start + sign * off));
  edge.push_back(EdgePoint(rect, start + sign * sweep));
  // Winding follows the sweep: clockwise fills give clockwise triangles, unlike AddRect.
  for (size_t i = 0; i + 1 < edge.size(); ++i) out.insert(out.end(), {c, edge[i], edge[i + 1]});
  return out;
}

}  // namespace engine::ui

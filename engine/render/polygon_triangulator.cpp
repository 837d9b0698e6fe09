/*
 * Splits a simple outline, convex or concave, into triangles by cutting off ears: corners whose
 * triangle holds no other point of the remaining ring. The work is done on a ring of indices, so
 * the results refer to the caller's outline and come out counter-clockwise whatever the input
 * order. An outline with fewer than three points or almost no area gives an empty list.
 */
#include "engine/render/polygon_triangulator.h"

#include <algorithm>
#include <cmath>

namespace engine::render {
namespace {

float Cross(const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
  // Twice the signed area of the triangle, positive when o, a, b turn counter-clockwise.
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool InsideTriangle(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b,
                    const glm::vec2& c) {
  // Points on the border count as inside; the test relies on a counter-clockwise triangle.
  return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

}  // namespace

float PolygonTriangulator::SignedArea(const std::vector<glm::vec2>& outline) {
  float area = 0.0f;
  for (size_t i = 0; i < outline.size(); ++i) {
    const glm::vec2& p = outline[i];
    const glm::vec2& q = outline[(i + 1) % outline.size()];
    // A unit square sums to 2, giving an area of 1, or -1 when listed clockwise.
    area += p.x * q.y - q.x * p.y;
  }
  return area * 0.5f;
}

std::vector<std::array<int, 3>> PolygonTriangulator::Triangulate(
    const std::vector<glm::vec2>& outline) {
  std::vector<std::array<int, 3>> triangles;
  const float area = SignedArea(outline);
  if (outline.size() < 3 || std::fabs(area) < 1e-9f) return triangles;
  std::vector<int> ring;
  ring.reserve(outline.size());
  for (int i = 0; i < static_cast<int>(outline.size()); ++i) ring.push_back(i);
  if (area < 0.0f) std::reverse(ring.begin(), ring.end());

  // Each pass removes one ear; a self-intersecting outline can run out of ears, so the guard stops
  // after a full lap without progress instead of looping for ever.
  size_t guard = 0;
  size_t i = 0;
  while (ring.size() > 3 && guard < ring.size()) {
    const size_t n = ring.size();
    const int ia = ring[(i + n - 1) % n];
    const int ib = ring[i % n];
    const int ic = ring[(i + 1) % n];
    const glm::vec2 &a = outline[ia], &b = outline[ib], &c = outline[ic];
    // Reflex and straight corners cannot be ears.
    bool ear = Cross(a, b, c) > 1e-12f;
    for (size_t k = 0; ear && k < n; ++k) {
      const int ik = ring[k];
      if (ik == ia || ik == ib || ik == ic) continue;
      // A repeated point at one of the corners would pass the border test and block a valid ear.
      if (outline[ik] == a || outline[ik] == b || outline[ik] == c) continue;
      if (InsideTriangle(outline[ik], a, b, c)) ear = false;
    }
    if (ear) {
      triangles.push_back({ia, ib, ic});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % n));
      guard = 0;
      // After the erase, i already names the following point, so it only needs wrapping at the
      // end.
      if (i >= ring.size()) i = 0;
    } else {
      i = (i + 1) % n;
      ++guard;
    }
  }
  // A last triangle without area is left out, so the count can fall below the outline's size minus
  // two.
  if (ring.size() == 3 && Cross(outline[ring[0]], outline[ring[1]], outline[ring[2]]) > 1e-12f) {
    triangles.push_back({ring[0], ring[1], ring[2]});
  }
  return triangles;
}

}  // namespace engine::render

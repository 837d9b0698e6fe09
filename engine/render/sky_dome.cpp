/*
 * Builds one vertex list and one index list holding two meshes: the dome first, then the sun's
 * disc. Build lays the dome's points ring by ring, joins neighbouring rings with triangles, then
 * appends the disc, whose indices start from the number of points already there. The sign of w
 * tells the two kinds of point apart.
 */
#include "engine/render/sky_dome.h"

#include <cmath>

namespace engine::render {
namespace {

constexpr int kAround = 32;
// Elevations in degrees, bottom to top: the gradient is steepest just over the horizon, and the
// ground colour is reached at the lowest ring, below which the cleared colour shows.
constexpr float kRings[] = {SkyDome::kLowestDegrees,
                            -5.0f,
                            -2.0f,
                            0.0f,
                            1.5f,
                            3.0f,
                            5.0f,
                            8.0f,
                            12.0f,
                            17.0f,
                            24.0f,
                            33.0f,
                            45.0f,
                            60.0f,
                            75.0f,
                            90.0f};
// The sun's disc: full inside 1.62 degrees, fading out by 2.14.
constexpr float kSunInner = 0.02827f;
constexpr float kSunOuter = 0.03735f;
constexpr int kSunAround = 16;

}  // namespace

SkyDome SkyDome::Build() {
  SkyDome d;
  constexpr float kPi = 3.14159265f;
  const int rings = static_cast<int>(std::size(kRings));
  for (int r = 0; r < rings; ++r) {
    const float e = kRings[r] * kPi / 180.0f;
    // Runs to kAround inclusive, so column 32 repeats the direction of column 0 and the last quad
    // needs no wrapped index.
    for (int a = 0; a <= kAround; ++a) {
      const float t = 2.0f * kPi * static_cast<float>(a) / kAround;
      d.points.emplace_back(std::cos(e) * std::sin(t), std::sin(e), std::cos(e) * std::cos(t),
                            -1.0f);
    }
  }
  // A ring holds 33 points, so i + row is the point directly above i: ring 2, column 5 is 2 * 33 +
  // 5 = 71, and above it 104.
  const uint32_t row = kAround + 1;
  for (int r = 0; r + 1 < rings; ++r) {
    for (int a = 0; a < kAround; ++a) {
      const uint32_t i = static_cast<uint32_t>(r) * row + static_cast<uint32_t>(a);
      d.indices.insert(d.indices.end(), {i, i + row, i + 1, i + 1, i + row, i + row + 1});
    }
  }
  const auto centre = static_cast<uint32_t>(d.points.size());
  // The angular radius is 0 here, so the angle stored in x and y makes no difference.
  d.points.emplace_back(1.0f, 0.0f, 0.0f, 1.0f);
  for (int a = 0; a < kSunAround; ++a) {
    const float t = 2.0f * kPi * static_cast<float>(a) / kSunAround;
    d.points.emplace_back(std::cos(t), std::sin(t), kSunInner, 1.0f);
    d.points.emplace_back(std::cos(t), std::sin(t), kSunOuter, 0.0f);
  }
  for (uint32_t a = 0; a < kSunAround; ++a) {
    const uint32_t inner = centre + 1 + 2 * a;
    // Wraps the last sector onto the first: for a = 15, inner is centre + 31 and next is centre +
    // 1.
    const uint32_t next = centre + 1 + 2 * ((a + 1) % kSunAround);
    d.indices.insert(d.indices.end(),
                     {centre, inner, next, inner, inner + 1, next, next, inner + 1, next + 1});
  }
  return d;
}

}  // namespace engine::render

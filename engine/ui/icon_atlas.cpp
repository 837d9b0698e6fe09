/*
 * Paints the UI's built-in picture on the CPU. Each shape function says how opaque and how light
 * one point of a cell is, and DrawCell averages sixteen such points into a pixel. The constructor
 * runs one job per icon, waits for them all and fills the white block; uvRect later finds the
 * cells by the same mapping.
 */
#include "engine/ui/icon_atlas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/worker_pool.h"

namespace engine::ui {

namespace {

// Twelve cells hold eleven icons and the white block, so another icon needs another row.
constexpr int kColumns = 4, kRows = 3;
constexpr int kWhiteCell = 7;

// The default is a fully transparent point, which the shape functions return for anything outside
// the shape.
struct Paint {
  float alpha = 0.0f;
  float shade = 1.0f;
};

// Signed distance to a rounded box, negative inside; `half` includes the rounding. For half 0.5,
// radius 0.1 and a point 1.0 to the right of the centre, q.x is 0.6 and the result 0.5.
float RoundBox(Vec2 p, Vec2 centre, Vec2 half, float radius) {
  Vec2 q = glm::abs(p - centre) - half + radius;
  return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

Vec2 Rotate(Vec2 p, float degrees) {
  float r = degrees * Mathf::Deg2Rad;
  return {p.x * std::cos(r) - p.y * std::sin(r), p.x * std::sin(r) + p.y * std::cos(r)};
}

// Counts the edges crossed to the right of the point; an odd count means inside. The first test
// also drops horizontal edges, so the division never meets a zero height.
bool InPolygon(Vec2 p, const Vec2* v, int n) {
  bool inside = false;
  for (int i = 0, j = n - 1; i < n; j = i++) {
    if ((v[i].y > p.y) != (v[j].y > p.y) &&
        p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
      inside = !inside;
  }
  return inside;
}

// Each icon in a cell from -1 to 1, y up.
Paint Coin(Vec2 p) {
  float r = glm::length(p);
  if (r > 0.92f) return {};
  if (r > 0.84f) return {1.0f, 0.85f};
  if (r > 0.68f && r < 0.78f) return {1.0f, 0.72f};
  if (std::abs(p.x) < 0.1f && std::abs(p.y) < 0.4f) return {1.0f, 0.72f};
  return {1.0f, 1.0f};
}

Paint Star(Vec2 p) {
  Vec2 v[10];
  for (int i = 0; i < 10; ++i) {
    float a = Mathf::PI * 0.5f + i * Mathf::PI / 5.0f;
    float r = (i % 2 == 0) ? 0.95f : 0.4f;
    // The star reaches 0.95 up but only about 0.77 down, so it is shifted down a little to sit
    // nearer the middle.
    v[i] = {r * std::cos(a), r * std::sin(a) - 0.05f};
  }
  return InPolygon(p, v, 10) ? Paint{1.0f, 1.0f} : Paint{};
}

Paint FuelCan(Vec2 p) {
  // Turning the point by -35 degrees tilts the spout by +35, so its test stays a plain box.
  Vec2 spout = Rotate(p - Vec2(-0.42f, 0.68f), -35.0f);
  if (std::abs(spout.x) < 0.11f && std::abs(spout.y) < 0.24f) return {1.0f, 1.0f};
  // The sum test slices off the upper right corner of the can.
  bool body = RoundBox(p, {-0.05f, -0.15f}, {0.55f, 0.72f}, 0.15f) < 0.0f && p.x + p.y < 0.78f;
  if (!body) return {};
  if (p.x > -0.12f && p.x < 0.3f && p.y > 0.22f && p.y < 0.42f) return {};  // handle opening
  Vec2 q = p - Vec2(-0.05f, -0.3f);
  if (std::abs(q.x) < 0.36f && std::abs(q.y) < 0.36f &&
      (std::abs(q.x - q.y) < 0.08f || std::abs(q.x + q.y) < 0.08f))
    return {1.0f, 0.68f};
  return {1.0f, 1.0f};
}

Paint Lock(Vec2 p) {
  if (RoundBox(p, {0.0f, -0.35f}, {0.62f, 0.5f}, 0.12f) < 0.0f) {
    bool hole = glm::length(p - Vec2(0.0f, -0.25f)) < 0.12f ||
                (std::abs(p.x) < 0.05f && p.y > -0.58f && p.y < -0.25f);
    return {1.0f, hole ? 0.5f : 1.0f};
  }
  float r = glm::length(p - Vec2(0.0f, 0.25f));
  if (p.y >= 0.25f && r > 0.3f && r < 0.48f) return {1.0f, 1.0f};
  // The legs run down to 0, below the body's top at 0.15, so no gap shows between them.
  if (p.y < 0.25f && p.y > 0.0f && std::abs(p.x) > 0.3f && std::abs(p.x) < 0.48f)
    return {1.0f, 1.0f};
  return {};
}

Paint Gear(Vec2 p) {
  float r = glm::length(p);
  // One unit per tooth, with the first half of each unit raised. Floor keeps negative angles in
  // step: 10 degrees gives 0.22, a tooth, and -10 gives -0.22, whose fraction 0.78 is a gap.
  float a = std::atan2(p.y, p.x) / (2.0f * Mathf::PI) * 8.0f;
  bool tooth = a - std::floor(a) < 0.5f;
  float outer = tooth ? 0.95f : 0.72f;
  if (r > outer || r < 0.28f) return {};
  return {1.0f, r < 0.42f ? 0.75f : 1.0f};
}

Paint Arrow(Vec2 p) {
  if (std::abs(p.y) < 0.2f && p.x > -0.85f && p.x <= 0.1f) return {1.0f, 1.0f};
  // The head's half height falls from 0.7 at x 0.1 to nothing at 0.9; halfway, at 0.5, it is 0.35.
  if (p.x > 0.1f && p.x < 0.9f && std::abs(p.y) < 0.7f * (0.9f - p.x) / 0.8f) return {1.0f, 1.0f};
  return {};
}

Paint Pedal(Vec2 p) {
  Vec2 q = Rotate(p, 10.0f);
  if (RoundBox(q, {0.0f, 0.0f}, {0.52f, 0.86f}, 0.2f) >= 0.0f) return {};
  if (std::abs(q.x) < 0.36f && std::abs(q.y) < 0.66f) {
    // Adding 1 keeps the value positive over the grip area, so fmod repeats the dark bands evenly
    // across zero.
    float band = std::fmod(q.y + 1.0f, 0.32f);
    if (band < 0.12f) return {1.0f, 0.6f};
  }
  return {1.0f, 1.0f};
}

Paint Play(Vec2 p) {
  const Vec2 v[3] = {{-0.5f, 0.72f}, {0.78f, 0.0f}, {-0.5f, -0.72f}};
  return InPolygon(p, v, 3) ? Paint{1.0f, 1.0f} : Paint{};
}

Paint Plus(Vec2 p) {
  bool bar = (std::abs(p.x) < 0.2f && std::abs(p.y) < 0.8f) ||
             (std::abs(p.y) < 0.2f && std::abs(p.x) < 0.8f);
  return bar ? Paint{1.0f, 1.0f} : Paint{};
}

// Three linked dots.
Paint Share(Vec2 p) {
  const Vec2 dots[3] = {{-0.55f, 0.0f}, {0.5f, 0.55f}, {0.5f, -0.55f}};
  for (Vec2 d : dots) {
    if (glm::length(p - d) < 0.28f) return {1.0f, 1.0f};
  }
  for (int i = 1; i < 3; ++i) {
    Vec2 a = dots[0], b = dots[i];
    Vec2 ab = b - a;
    // Clamping to the segment's ends measures the distance to the link itself, not to the endless
    // line through it.
    float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    if (glm::length(p - (a + t * ab)) < 0.09f) return {1.0f, 1.0f};
  }
  return {};
}

// A camera seen from the front: a body with a viewfinder on top and a lens ring.
Paint Camera(Vec2 p) {
  float lens = glm::length(p - Vec2(0.0f, -0.12f));
  if (lens < 0.22f) return {1.0f, 1.0f};
  // The clear ring must be tested before the body, which would otherwise paint over it.
  if (lens < 0.38f) return {};
  if (RoundBox(p, {0.0f, -0.12f}, {0.9f, 0.6f}, 0.16f) < 0.0f) return {1.0f, 1.0f};
  if (RoundBox(p, {-0.28f, 0.56f}, {0.3f, 0.14f}, 0.06f) < 0.0f) return {1.0f, 1.0f};
  return {};
}

Paint Draw(Icon icon, Vec2 p) {
  switch (icon) {
    case Icon::Coin:
      return Coin(p);
    case Icon::FuelCan:
      return FuelCan(p);
    case Icon::Star:
      return Star(p);
    case Icon::Lock:
      return Lock(p);
    case Icon::Gear:
      return Gear(p);
    case Icon::Arrow:
      return Arrow(p);
    case Icon::Pedal:
      return Pedal(p);
    case Icon::Play:
      return Play(p);
    case Icon::Plus:
      return Plus(p);
    case Icon::Share:
      return Share(p);
    case Icon::Camera:
      return Camera(p);
    case Icon::None:
      break;
  }
  return {};
}

// Must equal the last Icon value, since the constructor draws icons 1 up to this number.
constexpr int kIconCount = 11;
// Icons fill the cells in order, stepping over the white block.
int CellOf(Icon icon) {
  // Pedal is 7 and gets cell 6; Play is 8, would get 7, and moves on to 8. None would give -1, so
  // uvRect handles it separately.
  int cell = static_cast<int>(icon) - 1;
  return cell >= kWhiteCell ? cell + 1 : cell;
}

// Draws one icon into its cell, four by four samples a pixel for smooth edges.
void DrawCell(UiImage& image, Icon icon) {
  constexpr int kSamples = 4;
  constexpr int kCell = IconAtlas::kCell;
  int cell = CellOf(icon);
  int ox = (cell % kColumns) * kCell, oy = (cell / kColumns) * kCell;
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      float alpha = 0.0f, light = 0.0f;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          // Samples sit at the middle of each sub-square. Rows go down while the shapes have y up,
          // so y is flipped.
          Vec2 p{(x + (sx + 0.5f) / kSamples) / kCell * 2.0f - 1.0f,
                 1.0f - (y + (sy + 0.5f) / kSamples) / kCell * 2.0f};
          Paint paint = Draw(icon, p);
          alpha += paint.alpha;
          light += paint.alpha * paint.shade;
        }
      }
      alpha /= kSamples * kSamples;
      // Dividing by the coverage keeps the colour unmultiplied: a pixel half covered by white gets
      // alpha 0.5 and shade 1, with no dark fringe.
      float shade = alpha > 0.0f ? light / (kSamples * kSamples) / alpha : 1.0f;
      uint8_t* px = image.Pixel(ox + x, oy + y);
      px[0] = px[1] = px[2] = static_cast<uint8_t>(std::lround(shade * 255.0f));
      px[3] = static_cast<uint8_t>(std::lround(alpha * 255.0f));
    }
  }
}

}  // namespace

IconAtlas& IconAtlas::Get() {
  static IconAtlas atlas;
  return atlas;
}

IconAtlas::IconAtlas() : image_(std::make_unique<UiImage>(kColumns * kCell, kRows * kCell, 4)) {
  // Each icon is its own cell: the background workers draw them side by side, since the first
  // frame of the app waits for the atlas.
  std::vector<WorkerPool::Job> jobs;
  for (int icon = 1; icon <= kIconCount; ++icon) {
    // The jobs share the image without a lock because each writes only its own cell.
    jobs.push_back(WorkerPool::Background().Submit(
        [this, icon] { DrawCell(*image_, static_cast<Icon>(icon)); }));
  }
  // The jobs write through `this`, so none may still be running when the constructor returns.
  for (const WorkerPool::Job& job : jobs) job.Wait();
  int wx = (kWhiteCell % kColumns) * kCell, wy = (kWhiteCell / kColumns) * kCell;
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) std::fill_n(image_->Pixel(wx + x, wy + y), 4, 255);
  }
  image_->MarkChanged();
}

// Coin is in cell 0 of a 512 by 384 picture, so its x runs from 1/512 to 127/512.
Rect IconAtlas::uvRect(Icon icon) const {
  int cell = icon == Icon::None ? kWhiteCell : CellOf(icon);
  float w = static_cast<float>(image_->width()), h = static_cast<float>(image_->height());
  // One texel in from each edge, so filtering never reaches into the neighbouring cell.
  return {((cell % kColumns) * kCell + 1) / w, ((cell / kColumns) * kCell + 1) / h, (kCell - 2) / w,
          (kCell - 2) / h};
}

Vec2 IconAtlas::whiteUv() const {
  Rect r = uvRect(Icon::None);
  return r.center();
}

}  // namespace engine::ui

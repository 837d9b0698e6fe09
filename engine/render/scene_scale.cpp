#include "engine/render/scene_scale.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

ScaledScene ScaleScene(int width, int height, float scale) {
  // NaN falls to full size: a bad setting must not blank the picture.
  if (!(scale >= kMinimumSceneScale))
    scale = scale < kMinimumSceneScale ? kMinimumSceneScale : 1.0f;
  scale = std::min(scale, 1.0f);
  ScaledScene s;
  s.width = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
  s.height = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
  s.width = std::min(s.width, width);
  s.height = std::min(s.height, height);
  s.scaled = s.width < width || s.height < height;
  return s;
}

}  // namespace engine::render

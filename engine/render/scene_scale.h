#pragma once
// The size the world is drawn at for a render scale: slow GPUs and batteries draw the scene
// smaller and stretch it to the window, while the UI drawn over it keeps the full size.
namespace engine::render {

struct ScaledScene {
  int width = 0;
  int height = 0;
  bool scaled = false;  // smaller than the output: an off-screen pass must stretch it
};

// The render scale is clamped to kMinimumSceneScale..1; each side keeps at least one pixel.
inline constexpr float kMinimumSceneScale = 0.5f;
ScaledScene ScaleScene(int width, int height, float scale);

}  // namespace engine::render

#pragma once
// A view of the scene. Cameras draw in order of depth; the main camera is the enabled one
// tagged "MainCamera" (or, failing that, the first enabled camera).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/mathf.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Vec4 backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
  unsigned cullingMask = 0xFFFFFFFFu;
  Vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};  // viewport x, y, w, h as fractions

  Camera();
  ~Camera() override;
  Camera(const Camera&) = delete;
  Camera& operator=(const Camera&) = delete;

  // Asked for every frame by many components, so it looks through the cameras that exist
  // rather than through every object of the scene.
  static Camera* main();
  // Screen pixel (origin top-left) to a world-space ray direction through it.
  Vec3 ScreenPointToRayDirection(float x, float y, int screenWidth, int screenHeight) const;
};

}  // namespace engine

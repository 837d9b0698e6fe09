// The Android build draws on an OpenGL ES 3.0 context. Where the machine offers one (Mesa's
// GLES under Xvfb), the renderer must start on it and draw a scene as it does on desktop GL.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/mesh_kit.h"
#include "engine/render/renderer.h"
#include "engine/window/window.h"

namespace engine::render::testing {
namespace {

TEST(GlesContext, TheRendererDrawsASceneOnAnEs30Context) {
  std::string why;
  auto window = window::Window::Create({.width = 320,
                                        .height = 180,
                                        .title = "gles test",
                                        .vsync = false,
                                        .hidden = true,
                                        .gles = true},
                                       &why);
  if (!window) GTEST_SKIP() << "no OpenGL ES 3.0 context here (" << why << ")";
  ASSERT_TRUE(window->gles());
  auto renderer = Renderer::Create(&why);
  ASSERT_NE(renderer, nullptr) << why;
  MeshHandle box =
      renderer->CreateMesh(MeshKit::Box(glm::vec3(2.0f), 0.1f, {{0.9f, 0.08f, 0.06f, 1.0f}}));
  MaterialHandle material = renderer->CreateMaterial(Material{});
  for (int quality : {0, 1, 2}) {
    SCOPED_TRACE("quality " + std::to_string(quality));
    renderer->SetQuality(quality);
    FrameDesc f;
    f.fog.enabled = false;
    Camera cam;
    cam.position = {0.0f, 0.0f, -6.0f};
    f.cameras.push_back(cam);
    f.items.push_back(DrawItem::At(box, material, {0.0f, 0.0f, 0.0f}));
    renderer->Render(f, window->Width(), window->Height(), quality == 2 ? 0.5f : 1.0f);
    window::Image img = window->ReadPixels();
    const uint8_t* sky = img.At(img.width / 2, 2);
    const uint8_t* centre = img.At(img.width / 2, img.height / 2);
    EXPECT_GT(sky[2], sky[0] + 40) << "blue sky at the top";
    EXPECT_GT(centre[0], 120) << "the red box in the middle";
    EXPECT_LT(centre[1], 70);
  }
}

}  // namespace
}  // namespace engine::render::testing

// The render scale: the world drawn smaller and stretched to the window, never a smaller
// picture in a corner of it or a black frame around it.
#include "engine/render/scene_scale.h"

#include <cstdlib>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/mesh_kit.h"
#include "tests/engine/render/render_fixture.h"

namespace engine::render::testing {
namespace {

TEST(SceneScale, SizesAreClampedRoundedAndNeverEmpty) {
  // Scales are held between 0.5 and 1, so 0.1 gives 640 x 360 and 3.0 gives the full size; NaN
  // counts as full size too. A 1 x 1 window at 0.5 keeps its one pixel and reports unscaled, so
  // the flag follows the resulting size and not the requested scale.
  struct Case {
    int w, h;
    float scale;
    int sw, sh;
    bool scaled;
  } cases[] = {
      {2400, 1080, 1.0f, 2400, 1080, false},
      {2400, 1080, 0.5f, 1200, 540, true},
      {2400, 1080, 0.75f, 1800, 810, true},
      {1280, 720, 0.1f, 640, 360, true},  // clamped
      {1280, 720, 3.0f, 1280, 720, false},
      {1280, 720, NAN, 1280, 720, false},
      {1, 1, 0.5f, 1, 1, false},
  };
  for (const Case& c : cases) {
    ScaledScene s = ScaleScene(c.w, c.h, c.scale);
    EXPECT_EQ(s.width, c.sw) << c.w << " at " << c.scale;
    EXPECT_EQ(s.height, c.sh) << c.w << " at " << c.scale;
    EXPECT_EQ(s.scaled, c.scaled) << c.w << " at " << c.scale;
  }
}

class SceneScaleGpuTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that function, so this one must
    // stop by itself before it uses the renderer.
    if (IsSkipped() || HasFatalFailure()) return;
    road_ = renderer_->CreateMesh(MeshKit::Plane(20.0f, 200.0f, {{0.3f, 0.3f, 0.32f, 1.0f}}));
    box_ = renderer_->CreateMesh(MeshKit::Box(glm::vec3(2.0f), 0.1f, {{0.9f, 0.08f, 0.06f, 1.0f}}));
    material_ = renderer_->CreateMaterial(Material{});
  }
  // Built afresh for each draw from fixed values, so two draws differ only in the scale passed to
  // Render.
  FrameDesc Scene() const {
    FrameDesc f;
    f.fog.enabled = false;
    Camera cam;
    cam.position = {0.0f, 2.0f, -8.0f};
    cam.rotation = glm::angleAxis(glm::radians(8.0f), glm::vec3(1, 0, 0));
    f.cameras.push_back(cam);
    f.items.push_back(DrawItem::At(road_, material_, {0.0f, 0.0f, 80.0f}));
    f.items.push_back(DrawItem::At(box_, material_, {0.0f, 1.0f, 4.0f}));
    return f;
  }
  // The window's own size is passed whatever the scale, and the pixels are read from the window,
  // so images at different scales can be compared point by point.
  window::Image DrawAt(float scale) {
    renderer_->Render(Scene(), window_->Width(), window_->Height(), scale);
    return window_->ReadPixels();
  }
  MeshHandle road_, box_;
  MaterialHandle material_;
};

TEST_F(SceneScaleGpuTest, HalfScaleFillsTheWholeWindowWithTheSamePicture) {
  for (int quality : {0, 2}) {  // without and with the post pass of its own
    SCOPED_TRACE("quality " + std::to_string(quality));
    renderer_->SetQuality(quality);
    // The reference is drawn again for each quality, so the comparison never mixes two quality
    // settings.
    const window::Image full = DrawAt(1.0f);
    const window::Image half = DrawAt(0.5f);
    ASSERT_EQ(half.width, full.width);
    // Corners, edges and the box: each sample is what the full-size picture shows there.
    const float points[][2] = {{0.02f, 0.02f}, {0.98f, 0.02f}, {0.02f, 0.98f}, {0.98f, 0.98f},
                               {0.5f, 0.45f},  {0.5f, 0.97f},  {0.25f, 0.6f}};
    for (auto [fx, fy] : points) {
      // Multiplying by width - 1 keeps the index inside the image: for a width of 1280, 0.98 gives
      // 1253.
      const int x = static_cast<int>(fx * static_cast<float>(full.width - 1));
      const int y = static_cast<int>(fy * static_cast<float>(full.height - 1));
      const uint8_t* a = full.At(x, y);
      const uint8_t* b = half.At(x, y);
      // The tolerance of 40 out of 255 leaves room for edges softened by stretching. Alpha is not
      // compared.
      for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(a[ch], b[ch], 40) << fx << "," << fy;
    }
  }
}

}  // namespace
}  // namespace engine::render::testing

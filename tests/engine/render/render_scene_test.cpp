// Pictures drawn by the real renderer (Mesa llvmpipe under Xvfb in CI), checked pixel by pixel.
#include <cstdlib>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/render/mesh_kit.h"
#include "engine/render/road_mesh.h"
#include "tests/engine/render/render_fixture.h"

namespace engine::render::testing {
namespace {

constexpr glm::vec4 kRed{0.9f, 0.08f, 0.06f, 1.0f};
constexpr glm::vec4 kRoad{0.3f, 0.3f, 0.32f, 1.0f};
constexpr glm::vec4 kGreen{0.1f, 0.85f, 0.1f, 1.0f};

struct Rgb {
  int r, g, b;
};

Rgb PixelAt(const window::Image& img, float fx, float fy) {
  const uint8_t* p = img.At(static_cast<int>(fx * static_cast<float>(img.width - 1)),
                            static_cast<int>(fy * static_cast<float>(img.height - 1)));
  return {p[0], p[1], p[2]};
}

// Sky, a grey road plane and a red box straight ahead of a camera at `origin`.
class GpuSceneTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    road_ = renderer_->CreateMesh(MeshKit::Plane(20.0f, 200.0f, {kRoad}));
    box_ = renderer_->CreateMesh(MeshKit::Box(glm::vec3(2.0f), 0.1f, {kRed}));
    material_ = renderer_->CreateMaterial(Material{});
    renderer_->SetQuality(0);
  }

  FrameDesc Scene(const glm::vec3& origin) const {
    FrameDesc f;
    f.sun.direction = glm::normalize(glm::vec3(0.2f, -1.0f, 0.6f));
    f.fog.enabled = false;
    f.sky.zenith = {0.2f, 0.45f, 0.9f};
    f.sky.horizon = {0.7f, 0.85f, 1.0f};
    Camera cam;
    cam.position = origin + glm::vec3(0.0f, 2.0f, -8.0f);
    cam.rotation = glm::angleAxis(glm::radians(8.0f), glm::vec3(1, 0, 0));  // a little down
    cam.farClip = 500.0f;
    f.cameras.push_back(cam);
    f.items.push_back(DrawItem::At(road_, material_, origin + glm::vec3(0.0f, 0.0f, 80.0f)));
    f.items.push_back(DrawItem::At(box_, material_, origin + glm::vec3(0.0f, 1.0f, 4.0f)));
    return f;
  }

  MeshHandle road_, box_;
  MaterialHandle material_;
};

TEST_F(GpuSceneTest, SkyAboveRoadBelowRedBoxAhead) {
  const window::Image img = Draw(Scene(glm::vec3(0.0f)));
  ASSERT_EQ(img.width, kWidth);
  img.SavePng("render_scene.png");
  const Rgb sky = PixelAt(img, 0.5f, 0.02f);
  EXPECT_GT(sky.b, sky.r + 40) << "sky should be blue at the top";
  EXPECT_GT(sky.b, 150);
  const Rgb road = PixelAt(img, 0.5f, 0.97f);
  EXPECT_LT(std::abs(road.r - road.b), 30) << "road is grey";
  EXPECT_GT(road.r, 40);
  EXPECT_LT(road.r, 200);
  const Rgb box = PixelAt(img, 0.5f, 0.45f);
  EXPECT_GT(box.r, 120);
  EXPECT_LT(box.g, 60);
  EXPECT_LT(box.b, 60);
  // Red to the left and right of the box would mean a wrong field of view or a flipped axis.
  const Rgb side = PixelAt(img, 0.1f, 0.45f);
  EXPECT_LT(side.r, side.b + 60);
  EXPECT_GT(renderer_->Stats().drawCalls, 0);
}

TEST_F(GpuSceneTest, HorizonIsLighterThanZenith) {
  FrameDesc f = Scene(glm::vec3(0.0f));
  f.items.clear();
  f.cameras[0].rotation = glm::angleAxis(glm::radians(-30.0f), glm::vec3(1, 0, 0));  // look up
  const window::Image img = Draw(f);
  const Rgb top = PixelAt(img, 0.5f, 0.02f);
  const Rgb low = PixelAt(img, 0.5f, 0.98f);
  EXPECT_GT(low.r + low.g + low.b, top.r + top.g + top.b + 30);
}

// The sky's colours, looking up, at the horizon and down where nothing is drawn: the dome ends
// below the horizon and the cleared ground colour must carry on seamlessly under it.
TEST_F(GpuSceneTest, SkyShowsZenithHorizonAndGroundColours) {
  FrameDesc f = Scene(glm::vec3(0.0f));
  f.items.clear();
  f.sky.sunGlow = 0.0f;
  f.sky.ground = {0.9f, 0.2f, 0.1f};
  struct Case {
    float pitch;  // degrees, down positive
    glm::vec3 expected;
  };
  for (const Case& c : {Case{-89.0f, f.sky.zenith}, Case{0.0f, f.sky.horizon},
                        Case{89.0f, f.sky.ground}, Case{20.0f, f.sky.ground}}) {
    f.cameras[0].rotation = glm::angleAxis(glm::radians(c.pitch), glm::vec3(1, 0, 0));
    f.cameras[0].fieldOfView = 10.0f;
    const Rgb centre = PixelAt(Draw(f), 0.5f, 0.5f);
    const glm::vec3 want = c.expected * 255.0f;
    EXPECT_NEAR(centre.r, want.r, 12) << "pitch " << c.pitch;
    EXPECT_NEAR(centre.g, want.g, 12) << "pitch " << c.pitch;
    EXPECT_NEAR(centre.b, want.b, 12) << "pitch " << c.pitch;
  }
}

TEST_F(GpuSceneTest, FarDownTheRoadLooksTheSameAsAtTheStart) {
  const window::Image near = Draw(Scene(glm::vec3(0.0f)));
  const window::Image far = Draw(Scene(glm::vec3(0.0f, 0.0f, 100000.0f)));
  far.SavePng("render_scene_far.png");
  ASSERT_EQ(near.rgba.size(), far.rgba.size());
  int differing = 0;
  for (size_t i = 0; i < near.rgba.size(); i += 4) {
    const int d = std::abs(near.rgba[i] - far.rgba[i]) +
                  std::abs(near.rgba[i + 1] - far.rgba[i + 1]) +
                  std::abs(near.rgba[i + 2] - far.rgba[i + 2]);
    if (d > 24) ++differing;
  }
  // Edge pixels may flip by a sub-pixel; anything more is jitter from lost precision.
  EXPECT_LT(differing, static_cast<int>(near.rgba.size() / 4 / 200))
      << differing << " pixels differ";
}

TEST_F(GpuSceneTest, BlackAndWhiteLookMakesEveryPixelGrey) {
  FrameDesc f = Scene(glm::vec3(0.0f));
  f.post.lookup = renderer_->CreateColorLookup(ColorLookup::Grayscale());
  f.post.strength = 1.0f;
  const window::Image img = Draw(f);
  img.SavePng("render_scene_grey.png");
  int coloured = 0;
  for (size_t i = 0; i < img.rgba.size(); i += 4) {
    const int hi = std::max({img.rgba[i], img.rgba[i + 1], img.rgba[i + 2]});
    const int lo = std::min({img.rgba[i], img.rgba[i + 1], img.rgba[i + 2]});
    if (hi - lo > 6) ++coloured;
  }
  EXPECT_EQ(coloured, 0);
  // Half strength keeps some of the red.
  f.post.strength = 0.5f;
  const Rgb half = PixelAt(Draw(f), 0.5f, 0.45f);
  EXPECT_GT(half.r, half.g + 30);
}

TEST_F(GpuSceneTest, EveryQualityLevelDrawsTheSameScene) {
  for (int level : {2, 0, 1}) {  // switched at run time, in no particular order
    SCOPED_TRACE(level);
    renderer_->SetQuality(level);
    const window::Image img = Draw(Scene(glm::vec3(0.0f)));
    const Rgb box = PixelAt(img, 0.5f, 0.45f);
    EXPECT_GT(box.r, 120);
    EXPECT_LT(box.g, 60);
    const Rgb sky = PixelAt(img, 0.5f, 0.02f);
    EXPECT_GT(sky.b, sky.r + 40);
  }
}

TEST_F(GpuSceneTest, ItemsSharingMeshAndMaterialAreOneDrawCall) {
  FrameDesc f = Scene(glm::vec3(0.0f));
  const int before = (Draw(f), renderer_->Stats().drawCalls);
  for (int i = 0; i < 59; ++i)
    f.items.push_back(DrawItem::At(box_, material_, {-6.0f + 0.2f * i, 1.0f, 30.0f + i}));
  Draw(f);
  EXPECT_EQ(renderer_->Stats().drawCalls, before);
  EXPECT_EQ(renderer_->Stats().instances, 61);
}

// Pixels clearly of one hue: red (the box) or green (its coarser level).
int CountPixels(const window::Image& img, bool green) {
  int n = 0;
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      const uint8_t* p = img.At(x, y);
      const int main = green ? p[1] : p[0], other = green ? p[0] : p[1];
      if (main > other + 60 && main > p[2] + 60) ++n;
    }
  }
  return n;
}

TEST_F(GpuSceneTest, CoarserLevelIsDrawnFromItsDistanceOn) {
  MeshData detailed = MeshKit::Box(glm::vec3(2.0f), 0.1f, {kRed});
  detailed.levels = {
      {25.0f, std::make_shared<MeshData>(MeshKit::Box(glm::vec3(2.0f), 0.0f, {kGreen}))}};
  const MeshHandle box = renderer_->CreateMesh(detailed);
  FrameDesc f = Scene(glm::vec3(0.0f));
  f.items.pop_back();  // the plain red box
  f.items.push_back(DrawItem::At(box, material_, {0.0f, 3.0f, 4.0f}));
  for (int quality : {0, 2}) {
    SCOPED_TRACE(quality);
    renderer_->SetQuality(quality);
    f.items.back().SetTransform({0.0f, 3.0f, 4.0f}, glm::quat(1, 0, 0, 0), glm::vec3(1.0f));
    window::Image img = Draw(f);
    EXPECT_GT(CountPixels(img, false), 100) << "near: the detailed mesh";
    EXPECT_EQ(CountPixels(img, true), 0);
    // 40 m away, nearest point of its bounds beyond 25 m: the level, and no longer the box.
    f.items.back().SetTransform({0.0f, 3.0f, 40.0f}, glm::quat(1, 0, 0, 0), glm::vec3(3.0f));
    img = Draw(f);
    EXPECT_GT(CountPixels(img, true), 20) << "far: the coarser level";
    EXPECT_EQ(CountPixels(img, false), 0);
  }
  // Updating the mesh replaces its levels: without any, the far box is the detailed one.
  ASSERT_TRUE(renderer_->UpdateMesh(box, MeshKit::Box(glm::vec3(2.0f), 0.1f, {kRed})));
  const window::Image img = Draw(f);
  EXPECT_GT(CountPixels(img, false), 20);
  EXPECT_EQ(CountPixels(img, true), 0);
  renderer_->DestroyMesh(box);
}

TEST_F(GpuSceneTest, HigherDepthCameraDrawsLaterIntoItsViewport) {
  FrameDesc f = Scene(glm::vec3(0.0f));
  Camera overlay = f.cameras[0];
  overlay.depth = 5;
  overlay.clear = ClearMode::SolidColour;
  overlay.clearColour = {0.0f, 1.0f, 0.0f, 1.0f};
  overlay.viewport = {0.0f, 0.0f, 0.25f, 0.25f};  // bottom-left corner
  overlay.cullingMask = 0;                        // sees nothing but its clear colour
  f.cameras.insert(f.cameras.begin(), overlay);   // listed first, drawn last
  const window::Image img = Draw(f);
  const Rgb corner = PixelAt(img, 0.05f, 0.95f);
  EXPECT_GT(corner.g, 200);
  EXPECT_LT(corner.r, 40);
  const Rgb box = PixelAt(img, 0.5f, 0.45f);
  EXPECT_GT(box.r, 120) << "the main camera still drew";
}

TEST_F(GpuSceneTest, GlowOnlyLightShowsAHaloButLightsNothing) {
  FrameDesc f = Scene(glm::vec3(0.0f));
  const window::Image plain = Draw(f);
  Light brake;
  brake.glowOnly = true;
  brake.colour = {0.0f, 1.0f, 0.0f};
  brake.intensity = 2.0f;
  brake.range = 50.0f;
  brake.haloSize = 1.0f;
  brake.position = {-3.0f, 1.0f, 2.0f};
  f.lights.push_back(brake);
  const window::Image glow = Draw(f);
  glow.SavePng("render_scene_halo.png");
  // The box face right next to the lamp is unchanged: the lamp lights nothing ...
  const Rgb before = PixelAt(plain, 0.5f, 0.45f), after = PixelAt(glow, 0.5f, 0.45f);
  EXPECT_EQ(before.g, after.g);
  // ... but its halo is there, left of the box.
  int greener = 0;
  for (size_t i = 0; i < glow.rgba.size(); i += 4) {
    if (glow.rgba[i + 1] > plain.rgba[i + 1] + 40) ++greener;
  }
  EXPECT_GT(greener, 20);
}

}  // namespace
}  // namespace engine::render::testing

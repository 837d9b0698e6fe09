/*
 * Builds a scene through the harness, turns it into a FrameDesc with FrameBuilder and checks the
 * draw items, cameras, lights, fog, post effect and trails that come out. No graphics device is
 * needed, because FakeGpu answers the builder's requests for handles. Objects are set up inside
 * Load, and Build is called afterwards to take a snapshot of the scenes as they stand.
 */
#include "engine/graphics/frame_builder.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <map>

#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/render_settings.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/render/mesh_kit.h"
#include "tests/support/scene_harness.h"

using namespace engine;

namespace {

// Hands out one handle per distinct asset, as the GPU side would.
class FakeGpu : public GpuResources {
 public:
  render::MeshHandle Mesh(const MeshAsset& m) override { return {Id(m.get()), 1}; }
  render::MaterialHandle Material(const MaterialAsset& m) override { return {Id(m.get()), 1}; }
  render::LookupHandle Lookup(const std::shared_ptr<const render::ColorLookup>& l) override {
    return {Id(l.get()), 1};
  }

 private:
  // Numbers are given by address, in order of first request. The size is read before the
  // insertion, so the first asset gets 1 and 0 is not handed out; for a known address try_emplace
  // changes nothing and the old number returns. Meshes, materials and lookups draw on the same
  // counter.
  uint32_t Id(const void* p) {
    auto [it, fresh] = ids_.try_emplace(p, static_cast<uint32_t>(ids_.size() + 1));
    return it->second;
  }
  std::map<const void*, uint32_t> ids_;
};

class FrameBuilderTest : public ::testing::Test {
 protected:
  // The persistent scene comes first and the active one second. The active scene is looked up on
  // each call, so a Load in between is picked up.
  render::FrameDesc Build(float alpha = 0.0f) {
    render::FrameDesc f;
    Scene* scenes[2] = {&h.engine().scenes().persistent(), h.engine().scenes().active()};
    builder.Build(scenes, 2, alpha, f);
    return f;
  }
  testing_support::SceneHarness h;
  FakeGpu gpu;
  // Declared after gpu, so that gpu is constructed before the builder receives it and destroyed
  // after the builder.
  FrameBuilder builder{gpu};
  MeshAsset box = std::make_shared<render::MeshData>(render::MeshKit::Box({1, 1, 1}, 0.1f, {}));
  MaterialAsset paintable = MeshRenderer::MakeMaterial({1, 1, 1, 1});
};

TEST_F(FrameBuilderTest, DrawsActiveRenderersAtTheirWorldPose) {
  h.Load([&](Scene& s) {
    GameObject& car = s.CreateObject("car");
    car.transform().SetPosition({3, 0, 100000});
    GameObject& wheel = s.CreateObject("wheel", &car.transform());
    wheel.transform().SetLocalPosition({0.8f, 0.3f, 1.2f});
    wheel.AddComponent<MeshRenderer>(box, paintable);
    auto& body = car.AddComponent<MeshRenderer>(box, paintable);
    body.paint = {1, 0, 0, 1};
    GameObject& hidden = s.CreateObject("hidden");
    hidden.AddComponent<MeshRenderer>(box, paintable);
    hidden.SetActive(false);
    s.CreateObject("empty").AddComponent<MeshRenderer>();
  });
  render::FrameDesc f = Build();
  // Four renderers were added; the one on the inactive object and the one without a mesh are left
  // out.
  ASSERT_EQ(f.items.size(), 2u);
  EXPECT_EQ(f.items[0].mesh, f.items[1].mesh) << "one asset, one handle: they batch";
  // Objects draw in creation order: the car's body, then its wheel.
  EXPECT_EQ(f.items[0].paint, glm::vec4(1, 0, 0, 1));
  // Column 3 of a glm matrix is the translation. The wheel's is the car's position plus its own
  // offset: z = 100000 + 1.2 and x = 3 + 0.8.
  EXPECT_NEAR(f.items[1].model[3].z, 100001.2f, 0.01f);
  EXPECT_NEAR(f.items[1].model[3].x, 3.8f, 0.01f);
}

TEST_F(FrameBuilderTest, APoseOverrideCarriesTheChildrenAlong) {
  h.Load([&](Scene& s) {
    GameObject& car = s.CreateObject("car");
    GameObject& wheel = s.CreateObject("wheel", &car.transform());
    wheel.transform().SetLocalPosition({1, 0, 0});
    wheel.AddComponent<MeshRenderer>(box, paintable);
  });
  // Returning nullopt leaves an object to its own transform. The wheel therefore keeps its local
  // (1, 0, 0), applied on top of the car's overridden matrix: at alpha 0.5 the car stands at z = 5
  // and the wheel at (1, 0, 5).
  builder.SetPoseOverride([](GameObject& o, float alpha) -> std::optional<glm::mat4> {
    if (o.name() != "car") return std::nullopt;
    return glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, 10.0f * alpha));
  });
  render::FrameDesc f = Build(0.5f);
  ASSERT_EQ(f.items.size(), 1u);
  EXPECT_NEAR(f.items[0].model[3].x, 1.0f, 1e-5f);
  EXPECT_NEAR(f.items[0].model[3].z, 5.0f, 1e-5f);
}

TEST_F(FrameBuilderTest, CamerasLightsSettingsAndTheCrashLook) {
  auto grey = std::make_shared<render::ColorLookup>(render::ColorLookup::Grayscale());
  h.Load([&](Scene& s) {
    GameObject& cam = s.CreateObject("cam");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 2, -5});
    cam.transform().SetEulerAngles({10, 0, 0});
    auto& c = cam.AddComponent<Camera>();
    c.farClipPlane = 650;
    auto& fx = cam.AddComponent<ColorLookupEffect>();
    fx.lookup = grey;
    fx.strength = 1.0f;
    GameObject& lamp = s.CreateObject("brake");
    auto& l = lamp.AddComponent<Light>();
    l.glowOnly = true;
    l.color = {1, 0, 0};
    auto& rs = s.CreateObject("settings").AddComponent<RenderSettings>();
    rs.fog.end = 420;
  });
  render::FrameDesc f = Build();
  ASSERT_EQ(f.cameras.size(), 1u);
  EXPECT_FLOAT_EQ(f.cameras[0].farClip, 650);
  EXPECT_NEAR(f.cameras[0].position.z, -5, 1e-5f);
  // The camera looks along its own +z; a pitch of +10 degrees gives that direction a y of about
  // -0.17.
  glm::vec3 look = f.cameras[0].rotation * glm::vec3(0, 0, 1);
  EXPECT_LT(look.y, 0.0f) << "pitched down";
  ASSERT_EQ(f.lights.size(), 1u);
  EXPECT_TRUE(f.lights[0].glowOnly);
  EXPECT_FLOAT_EQ(f.fog.end, 420);
  EXPECT_TRUE(f.post.lookup);
  EXPECT_FLOAT_EQ(f.post.strength, 1.0f);
}

TEST_F(FrameBuilderTest, SkidMarksBreakWhereEmittingStopped) {
  TrailRenderer* trail = nullptr;
  h.Load([&](Scene& s) {
    GameObject& wheel = s.CreateObject("wheel");
    trail = &wheel.AddComponent<TrailRenderer>();
    trail->minVertexDistance = 0.1f;
  });
  // Each frame moves the wheel 1 unit, well past the minimum vertex distance of 0.1, so every
  // emitting frame lays down a point. The move comes before the step, so the step sees the new
  // position.
  auto drive = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      Transform& t = trail->transform();
      t.SetPosition(t.position() + Vec3(0, 0, 1));
      h.Step();
    }
  };
  trail->emitting = true;
  drive(5);
  trail->emitting = false;
  drive(5);
  trail->emitting = true;
  drive(5);
  render::FrameDesc f = Build();
  ASSERT_EQ(f.trails.size(), 2u);
  EXPECT_EQ(f.trails[0].points.size(), 5u);
  // The first run covers z = 1 to 5, the silent frames pass 6 to 10 and the second run begins near
  // 11. The gap of about 6 shows that the two runs were not joined.
  EXPECT_GT(f.trails[1].points.front().position.z, f.trails[0].points.back().position.z + 4);
  trail->emitting = false;
  // Emission stops first, as new points would keep the trail from emptying; stepping just beyond
  // the trail's lifetime then lets the youngest point expire too.
  h.StepSeconds(trail->time + 0.1);
  EXPECT_TRUE(trail->points().empty()) << "marks fade away";
}

}  // namespace

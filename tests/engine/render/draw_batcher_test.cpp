#include "engine/render/draw_batcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <map>

#include "engine/render/handle_pool.h"

namespace engine::render::testing {
namespace {

// Meshes of radius 1 at their origin; materials in a pool so stale handles behave as in the
// renderer.
class DrawBatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    carA_ = meshes_.Add(1);
    carB_ = meshes_.Add(2);
    paint_ = materials_.Add(Material{});
    Material glass;
    glass.transparent = true;
    glass_ = materials_.Add(glass);
  }

  void Build(const std::vector<DrawItem>& items, const DrawBatcher::Options& options) {
    batcher_.Build(
        items, options,
        [this](MeshHandle h, glm::vec4& s) {
          if (!meshes_.Get(h)) return false;
          s = glm::vec4(0, 0, 0, 1);
          return true;
        },
        [this](MaterialHandle h) -> const Material* { return materials_.Get(h); });
  }

  static DrawItem Item(MeshHandle m, MaterialHandle mat, glm::vec3 p) {
    return DrawItem::At(m, mat, p);
  }

  HandlePool<int, MeshHandle> meshes_;
  HandlePool<Material, MaterialHandle> materials_;
  MeshHandle carA_, carB_;
  MaterialHandle paint_, glass_;
  DrawBatcher batcher_;
};

TEST_F(DrawBatcherTest, ItemsSharingMeshAndMaterialBecomeOneBatch) {
  std::vector<DrawItem> items;
  for (int i = 0; i < 60; ++i)
    items.push_back(Item(i % 3 ? carA_ : carB_, paint_, {0, 0, 5.0f * i}));
  items.push_back(Item(carA_, glass_, {0, 0, 3}));
  Build(items, {});
  ASSERT_EQ(batcher_.Batches().size(), 3u);
  std::map<uint32_t, uint32_t> counts;
  std::vector<Batch> byFirst = batcher_.Batches();
  std::sort(byFirst.begin(), byFirst.end(),
            [](const Batch& a, const Batch& b) { return a.firstInstance < b.firstInstance; });
  uint32_t next = 0;
  for (const Batch& b : byFirst) {
    EXPECT_EQ(b.firstInstance, next) << "batches are contiguous runs of instances";
    next += b.instanceCount;
    if (!b.transparent) counts[b.mesh.index] = b.instanceCount;
  }
  EXPECT_EQ(next, 61u);
  EXPECT_EQ(counts[carA_.index], 40u);
  EXPECT_EQ(counts[carB_.index], 20u);
  EXPECT_TRUE(batcher_.Batches().back().transparent) << "transparent after opaque";
}

TEST_F(DrawBatcherTest, ModelMatricesAreMadeCameraRelative) {
  DrawBatcher::Options options;
  options.origin = {1.0f, 2.0f, 100000.0f};
  const glm::vec3 world{1.5f, 2.25f, 100012.5f};
  Build({Item(carA_, paint_, world)}, options);
  ASSERT_EQ(batcher_.Instances().size(), 1u);
  const glm::vec4 t = batcher_.Instances()[0].model[3];
  // Exact: the subtraction happens on the float translation before any product.
  EXPECT_EQ(t.x, 0.5f);
  EXPECT_EQ(t.y, 0.25f);
  EXPECT_EQ(t.z, 12.5f);
  EXPECT_EQ(t.w, 1.0f);
}

TEST_F(DrawBatcherTest, CullsByLayerMaskAndViewVolume) {
  const glm::mat4 proj = glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 200.0f);
  const glm::mat4 view = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1));  // looking along +z
  const auto planes = DrawBatcher::FrustumPlanes(proj * view);
  DrawBatcher::Options options;
  options.planes = &planes;
  options.layerMask = 1u << 0;
  std::vector<DrawItem> items = {
      Item(carA_, paint_, {0, 0, 20}),      // ahead: drawn
      Item(carA_, paint_, {0, 0, -20}),     // behind: culled
      Item(carA_, paint_, {0, 0, 300}),     // past the far clip: culled
      Item(carA_, paint_, {0, 0, 200.5f}),  // overlaps the far plane: drawn
      Item(carA_, paint_, {200, 0, 20})};   // far to the side: culled
  DrawItem hidden = Item(carA_, paint_, {0, 0, 10});
  hidden.layer = 5;
  items.push_back(hidden);
  Build(items, options);
  ASSERT_EQ(batcher_.Instances().size(), 2u);
  EXPECT_EQ(batcher_.Culled(), 3);
}

TEST_F(DrawBatcherTest, CullsBeyondTheItemsOwnDistanceAndTheFogEnd) {
  DrawBatcher::Options options;
  options.origin = {0, 0, 5000};
  options.cullDistance = 100.0f;
  DrawItem wheel = Item(carA_, paint_, {0, 0, 5050});
  wheel.maxDistance = 40.0f;
  const std::vector<DrawItem> items = {
      wheel, Item(carA_, paint_, {0, 0, 5050}),
      Item(carA_, paint_, {0, 0, 5100.5f}),  // reaches into the fog's end
      Item(carA_, paint_, {0, 0, 5102})};    // wholly fogged
  Build(items, options);
  EXPECT_EQ(batcher_.Instances().size(), 2u);
  EXPECT_EQ(batcher_.Culled(), 2);
}

TEST_F(DrawBatcherTest, TransparentInstancesAreFarthestFirst) {
  Build({Item(carA_, glass_, {0, 0, 5}), Item(carA_, glass_, {0, 0, 50}),
         Item(carA_, glass_, {0, 0, 20})},
        {});
  const auto& inst = batcher_.Instances();
  ASSERT_EQ(inst.size(), 3u);
  EXPECT_EQ(inst[0].model[3].z, 50.0f);
  EXPECT_EQ(inst[1].model[3].z, 20.0f);
  EXPECT_EQ(inst[2].model[3].z, 5.0f);
}

// Front to back: the batch with the nearest instance first, and each batch's instances nearest
// first, so the depth test rejects what lies behind before it is shaded.
TEST_F(DrawBatcherTest, OpaqueBatchesAndTheirInstancesAreNearestFirst) {
  Build({Item(carA_, paint_, {0, 0, 40}), Item(carB_, paint_, {0, 0, 30}),
         Item(carA_, paint_, {0, 0, 80}), Item(carB_, paint_, {0, 0, 3}),
         Item(carA_, paint_, {0, 0, 10})},
        {});
  const auto& batches = batcher_.Batches();
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(batches[0].mesh, carB_);
  EXPECT_EQ(batches[1].mesh, carA_);
  std::vector<float> order;
  for (const Batch& b : batches)
    for (uint32_t i = 0; i < b.instanceCount; ++i)
      order.push_back(batcher_.Instances()[b.firstInstance + i].model[3].z);
  EXPECT_EQ(order, (std::vector<float>{3, 30, 10, 40, 80}));
}

// Instances no light reaches are batched apart and marked so (drawn without a light loop);
// the others carry the lights that reach any of them.
TEST_F(DrawBatcherTest, BatchesKnowWhichLightsReachThem) {
  DrawBatcher::Options options;
  const std::vector<glm::vec4> lights = {{0, 0, 10, 2.5f}, {0, 0, 100, 5.0f}, {50, 0, 0, 1.0f}};
  options.lights = &lights;
  // Radius 1: 10 + 2.5 reaches z 13 (just), 100 - 5 - 1 misses z 90.
  Build({Item(carA_, paint_, {0, 0, 13}), Item(carA_, paint_, {0, 0, 90}),
         Item(carA_, paint_, {0, 0, 103}), Item(carA_, paint_, {0, 0, 60})},
        options);
  const auto& batches = batcher_.Batches();
  ASSERT_EQ(batches.size(), 2u);
  uint32_t unlit = 0, lit = 0, litMask = 0;
  for (const Batch& b : batches) {
    if (b.lightMask == 0) {
      unlit += b.instanceCount;
    } else {
      lit += b.instanceCount;
      litMask = b.lightMask;
    }
  }
  EXPECT_EQ(unlit, 2u);
  EXPECT_EQ(lit, 2u);
  EXPECT_EQ(litMask, 0b011u);
}

TEST_F(DrawBatcherTest, CoarserLevelsGoByTheNearestPointOfTheBounds) {
  DrawBatcher::Options options;
  std::vector<float> asked;
  options.levelOf = [&](MeshHandle h, float distance) {
    asked.push_back(distance);
    return distance >= 20.0f ? carB_ : h;
  };
  // Radius-1 meshes: the one centred 20.5 m away comes within 19.5 m, so it keeps its detail.
  Build({Item(carA_, paint_, {0, 0, 5}), Item(carA_, paint_, {0, 0, 20.5f}),
         Item(carA_, paint_, {0, 0, 50}), Item(carA_, paint_, {0, 0, 80})},
        options);
  ASSERT_EQ(asked.size(), 4u);
  EXPECT_FLOAT_EQ(asked[0], 4.0f);
  EXPECT_FLOAT_EQ(asked[1], 19.5f);
  ASSERT_EQ(batcher_.Batches().size(), 2u);
  for (const Batch& b : batcher_.Batches()) {
    EXPECT_EQ(b.instanceCount, 2u);
    // Each batch holds the instances of the mesh it draws.
    const float z = batcher_.Instances()[b.firstInstance].model[3].z;
    EXPECT_EQ(b.mesh, z < 20.0f ? carA_ : carB_) << z;
  }
}

TEST_F(DrawBatcherTest, StaleHandlesAndNonCastersAreSkipped) {
  const MeshHandle gone = meshes_.Add(3);
  meshes_.Remove(gone);
  const MeshHandle reused = meshes_.Add(4);  // same slot, new generation
  ASSERT_EQ(reused.index, gone.index);
  DrawItem noShadow = Item(carA_, paint_, {0, 0, 1});
  noShadow.castsShadows = false;
  const std::vector<DrawItem> items = {
      Item(gone, paint_, {0, 0, 1}), Item(carA_, MaterialHandle{}, {0, 0, 1}),
      Item(carA_, paint_, {0, 0, 1}), Item(carA_, glass_, {0, 0, 1}), noShadow};
  Build(items, {});
  EXPECT_EQ(batcher_.Instances().size(), 3u);
  DrawBatcher::Options shadows;
  shadows.shadowCastersOnly = true;
  Build(items, shadows);
  EXPECT_EQ(batcher_.Instances().size(), 1u) << "only the opaque caster";
}

}  // namespace
}  // namespace engine::render::testing

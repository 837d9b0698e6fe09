/*
 * Checks ray and box queries against a fixed row of boxes along the z axis. SetUp builds the row
 * for each test; a table of masks and distances then runs through one parameterised test, and
 * single tests cover child colliders, objects added or switched off between steps, and overlap
 * boxes. All boxes of the row are 2 long, so a ray from the origin meets each one 1 before its
 * centre.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/physics/physics_fixture.h"

using namespace engine;
using namespace physics_test;

namespace {

class RaycastTest : public PhysicsTest {
 protected:
  void SetUp() override {
    // Along +z from the origin: a trigger at 5, a box on layer 8 at 10, one on layer 9 at 20,
    // and a body whose child colliders sit on layers 8 (at 30) and 11 (at 40).
    h.Load([](Scene& s) {
      // Shares layer 8 with Near, so the mask alone cannot hide it; a ray must pass it because it
      // is a trigger.
      MakeBox(s, {"Volume", {0, 0, 5}, {2, 2, 2}, true, 8});
      MakeBox(s, {"Near", {0, 0, 10}, {2, 2, 2}, false, 8});
      MakeBox(s, {"Far", {0, 0, 20}, {2, 2, 2}, false, 9});
      GameObject& truck = s.CreateObject("Truck");
      AddBody(truck, 100, false);
      MakeBox(s, {"Cab", {0, 0, 30}, {2, 2, 2}, false, 8, &truck.transform()});
      MakeBox(s, {"Trailer", {0, 0, 40}, {2, 2, 2}, false, 11, &truck.transform()});
    });
  }
};

// One row of the table. Bit n of mask stands for layer n, so 1u << 9 sees layer 9 alone.
struct RayCase {
  const char* name;
  uint32_t mask;
  float maxDistance;
  const char* expected;  // nullptr: no hit
  float distance;
};

class RaycastMaskTable : public RaycastTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastMaskTable, SeesOnlyTheMasksLayersAndPassesThroughTriggers) {
  const RayCase& c = GetParam();
  RaycastHit hit;
  bool got = Physics::Raycast({0, 0, 0}, {0, 0, 1}, c.maxDistance, c.mask, hit);
  if (!c.expected) {
    EXPECT_FALSE(got);
    return;
  }
  // The fields of hit are read below, so the test must stop here if nothing was hit.
  ASSERT_TRUE(got);
  EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
  EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
  EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
  // The ray runs along +z and meets the near side of the box, whose normal points back at it.
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
}

// In the row that is too short, the ray ends at 8.5, just before Near's side at 9, though it has
// crossed the trigger from 4 to 6. The row for layer 11 passes the cab, which belongs to the same
// body but sits on layer 8. The last argument names each case after its first field.
INSTANTIATE_TEST_SUITE_P(Masks, RaycastMaskTable,
                         ::testing::Values(RayCase{"all", Layers::kAllLayers, 100, "Near", 9},
                                           RayCase{"layer9", 1u << 9, 100, "Far", 19},
                                           RayCase{"layer8_too_short", 1u << 8, 8.5f, nullptr, 0},
                                           RayCase{"child_layer11_skips_cab", 1u << 11, 100,
                                                   "Trailer", 39},
                                           RayCase{"none", 0, 100, nullptr, 0},
                                           RayCase{"layer3_empty", 1u << 3, 100, nullptr, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaycastTest, HitOnAChildColliderNamesItsBody) {
  RaycastHit hit;
  // Starts at z = 25, past Near, so the cab is the first box on layer 8 ahead.
  ASSERT_TRUE(Physics::Raycast({0, 0, 25}, {0, 0, 1}, 100, 1u << 8, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Cab");
  // The body is the parent's, while collider and transform are those of the child that was hit.
  EXPECT_EQ(hit.rigidbody, &Body("Truck"));
  EXPECT_EQ(hit.transform, &h.Find("Cab")->transform());
}

TEST_F(RaycastTest, SeesObjectsCreatedSinceTheLastStepAndNotSwitchedOffOnes) {
  // No step runs between this line and the rays below, so the queries themselves have to take in
  // both the new box and its switching off.
  GameObject& late = MakeBox(h.scene(), {"Late", {0, 0, 2}, {1, 1, 1}, false, 8});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, 1u << 8, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Late");
  late.SetActive(false);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, 1u << 8, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Near");
}

TEST_F(RaycastTest, OverlapBoxFindsCollidersOnTheMask) {
  // Sorts the names so that the checks do not depend on the order in which colliders are found.
  auto names = [](const std::vector<Collider*>& list) {
    std::vector<std::string> out;
    for (Collider* c : list) out.push_back(c->gameObject().name());
    std::sort(out.begin(), out.end());
    return out;
  };
  // The second argument holds half sizes: 7.5 ± 3 spans z from 4.5 to 10.5, which reaches both
  // Volume (4 to 6) and Near (9 to 11). Volume is left out as a trigger unless the last argument
  // is true.
  EXPECT_EQ(names(Physics::OverlapBox({0, 0, 7.5f}, {1, 1, 3}, Quat(1, 0, 0, 0), 1u << 8)),
            std::vector<std::string>{"Near"});
  EXPECT_EQ(names(Physics::OverlapBox({0, 0, 7.5f}, {1, 1, 3}, Quat(1, 0, 0, 0), 1u << 8, true)),
            (std::vector<std::string>{"Near", "Volume"}));
  EXPECT_TRUE(Physics::OverlapBox({0, 0, 7.5f}, {1, 1, 3}, Quat(1, 0, 0, 0), 1u << 9).empty());
  // Spans 29 to 41 and so takes in both children. With no mask given, layers 8 and 11 are both
  // seen.
  EXPECT_EQ(names(Physics::OverlapBox({0, 0, 35}, {1, 1, 6})),
            (std::vector<std::string>{"Cab", "Trailer"}));
}

}  // namespace

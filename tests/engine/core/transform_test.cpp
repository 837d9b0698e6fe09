/*
 * Checks the transform hierarchy against positions and angles worked out by hand. SetUp loads an
 * empty scene through the harness before Make creates the objects a test needs. The tests then set
 * a pose on one side, local or world, and read it back on the other, so a parent's move, turn or
 * scale has to show in its child.
 */
#include <gtest/gtest.h>

#include "tests/support/scene_harness.h"

using namespace engine;

namespace {

// The tolerance is absolute and applies per axis, so a failure names the component that is off.
// Angle read-backs pass a looser 1e-3.
void ExpectVec(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.Load([](Scene&) {});
  }
  Transform& Make(const char* name, Transform* parent = nullptr) {
    return GameObject::Create(name, parent).transform();
  }
  testing_support::SceneHarness h;
};

TEST_F(TransformTest, AxesFollowTheGamesConventions) {
  Transform& t = Make("t");
  t.SetEulerAngles({0, 90, 0});
  ExpectVec(t.forward(), {1, 0, 0});  // +90 about y turns +z toward +x
  t.SetEulerAngles({0, 180, 0});
  ExpectVec(t.forward(), {0, 0, -1});
  t.SetEulerAngles({90, 0, 0});
  ExpectVec(t.forward(), {0, -1, 0});  // pitching by +x looks down
}

TEST_F(TransformTest, EulerAnglesReadBackInZeroTo360AndApplyZThenXThenY) {
  Transform& t = Make("t");
  struct Case {
    Vec3 in, out;
  } cases[] = {
      {{0, -90, 0}, {0, 270, 0}}, {{-10, 0, 0}, {350, 0, 0}}, {{30, 45, 60}, {30, 45, 60}},
      {{0, 0, -5}, {0, 0, 355}},  {{0, 400, 0}, {0, 40, 0}},
  };
  for (auto& c : cases) {
    t.SetEulerAngles(c.in);
    ExpectVec(t.eulerAngles(), c.out, 1e-3f);
  }
  // Order check: z first, then x, then y, as one rotation y * x * z.
  Quat expected = Quaternion::AngleAxis(45, {0, 1, 0}) * Quaternion::AngleAxis(30, {1, 0, 0}) *
                  Quaternion::AngleAxis(60, {0, 0, 1});
  t.SetEulerAngles({30, 45, 60});
  // A quaternion and its negation are the same rotation, so the dot product may come out as +1 or
  // -1; the absolute value accepts both.
  EXPECT_NEAR(std::fabs(glm::dot(t.rotation(), expected)), 1.0f, 1e-5f);
}

TEST_F(TransformTest, ChildrenFollowTheirParent) {
  Transform& car = Make("car");
  Transform& wheel = Make("wheel", &car);
  wheel.SetLocalPosition({1, 0, 2});
  car.SetPosition({10, 0, 100});
  car.SetEulerAngles({0, 90, 0});
  // A turn of +90 about y sends +z to +x and +x to -z, so the offset (1, 0, 2) becomes (2, 0, -1);
  // added to (10, 0, 100) that is (12, 0, 99).
  ExpectVec(wheel.position(), {12, 0, 99});
  ExpectVec(wheel.InverseTransformPoint(wheel.position()), {0, 0, 0});
  ExpectVec(car.InverseTransformPoint({12, 0, 99}), {1, 0, 2});

  wheel.SetParent(nullptr, true);
  ExpectVec(wheel.position(), {12, 0, 99});
  ExpectVec(wheel.eulerAngles(), {0, 90, 0}, 1e-3f);
  // With false the local numbers are kept rather than the world pose. The detached wheel's local
  // position equalled its world one, so (12, 0, 99) now becomes an offset from the car.
  wheel.SetParent(&car, false);
  ExpectVec(wheel.localPosition(), {12, 0, 99});
}

TEST_F(TransformTest, ScaledParentScalesChildOffsets) {
  Transform& p = Make("p");
  Transform& c = Make("c", &p);
  p.SetLocalScale({2, 2, 2});
  c.SetLocalPosition({0, 0, 1});
  ExpectVec(c.position(), {0, 0, 2});
  // Setting a world position divides by the parent's scale: 4 / 2 gives a local z of 2.
  c.SetPosition({0, 0, 4});
  ExpectVec(c.localPosition(), {0, 0, 2});
}

TEST_F(TransformTest, DepthFirstWalkAndPathFind) {
  Transform& root = Make("root");
  Transform& a = Make("a", &root);
  Make("a1", &a);
  Make("a2", &a);
  Transform& b = Make("b", &root);
  Make("b1", &b);
  std::string order;
  root.Walk([&](Transform& t) { order += t.gameObject().name() + " "; });
  EXPECT_EQ(order, "root a a1 a2 b b1 ");
  ASSERT_NE(root.Find("a/a2"), nullptr);
  EXPECT_EQ(root.Find("a/a2")->gameObject().name(), "a2");
  // An a1 does exist, but under a; a path has to match step by step from the root.
  EXPECT_EQ(root.Find("b/a1"), nullptr);
  EXPECT_EQ(b.GetSiblingIndex(), 1);
}

TEST_F(TransformTest, RefusesToParentUnderItsOwnChild) {
  Transform& a = Make("a");
  Transform& b = Make("b", &a);
  a.SetParent(&b);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(b.parent(), &a);
}

TEST_F(TransformTest, FarDownTheRoadKeepsCentimetres) {
  Transform& car = Make("car");
  Transform& lamp = Make("lamp", &car);
  lamp.SetLocalPosition({0.8f, 0.6f, -2.1f});
  car.SetPosition({3.5f, 0.0f, 100000.0f});
  Vec3 p = lamp.position();
  // Near 100000 neighbouring floats lie 1/128, about 0.008, apart, so 0.01 allows little more than
  // one step of rounding. The small x coordinate keeps its tighter bound.
  EXPECT_NEAR(p.z - 100000.0f, -2.1f, 0.01f);
  EXPECT_NEAR(p.x, 4.3f, 1e-4f);
}

}  // namespace

/*
 * Pins down the edge behaviour of the math helpers with plain values: clamping, angle wrap-around,
 * overshoot, spherical interpolation, remapping, rounding and rotations. The checks are
 * independent of each other and need no scene.
 */
#include "engine/core/mathf.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(MathfTest, LerpClampsItsFactor) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 0.25f), 2.5f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 7.0f), 10.0f);  // a long frame snaps to the goal
  EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, -1.0f), 0.0f);
}

TEST(MathfTest, AnglesTakeTheShortWayRound) {
  // The turn is wrapped to at most half a circle, then added to a without wrapping the result.
  // From 350 to 10 the turn is +20, so halfway is 360, not 0. From 0 to 270 it is -90, so the full
  // step ends at -90.
  struct Case {
    float a, b, t, expected;
  } cases[] = {{350, 10, 0.5f, 360},
               {10, 350, 0.5f, 0},
               {0, 180, 0.5f, 90},
               {90, 90, 0.3f, 90},
               {0, 270, 1.0f, -90}};
  for (auto& c : cases) EXPECT_NEAR(Mathf::LerpAngle(c.a, c.b, c.t), c.expected, 1e-4f);
  EXPECT_NEAR(Mathf::DeltaAngle(350, 10), 20, 1e-4f);
  EXPECT_NEAR(Mathf::DeltaAngle(10, 350), -20, 1e-4f);
}

TEST(MathfTest, MoveTowardsNeverOvershoots) {
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 1, 0.3f), 0.3f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.9f, 1, 0.3f), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(5, -5, 100), -5.0f);
  Vec3 v = Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 4);
  EXPECT_FLOAT_EQ(v.z, 4.0f);
  // Only 1 unit is left and the step allows 4, so the result stops at the goal instead of z = 13.
  v = Vector3::MoveTowards({0, 0, 9}, {0, 0, 10}, 4);
  EXPECT_FLOAT_EQ(v.z, 10.0f);
}

TEST(MathfTest, SlerpInterpolatesDirectionAndLength) {
  Vec3 mid = Vector3::Slerp({2, 0, 0}, {0, 0, 4}, 0.5f);
  // Lengths 2 and 4 blend to 3; a straight-line blend would give about 2.24.
  EXPECT_NEAR(glm::length(mid), 3.0f, 1e-4f);
  EXPECT_NEAR(mid.x, mid.z, 1e-4f);  // halfway round the arc
  Vec3 end = Vector3::Slerp({2, 0, 0}, {0, 0, 4}, 1.0f);
  EXPECT_NEAR(end.z, 4.0f, 1e-4f);
  // Opposite directions have no single shortest arc, so only the length is checked.
  Vec3 opposite = Vector3::Slerp({1, 0, 0}, {-1, 0, 0}, 0.5f);
  EXPECT_NEAR(glm::length(opposite), 1.0f, 1e-4f);
}

TEST(MathfTest, MapNumbersIsTheProgressBarFormula) {
  EXPECT_FLOAT_EQ(Mathf::MapNumbers(1500, 0, 3000, 0, 1), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::MapNumbers(5, 0, 10, 100, 200), 150.0f);
  EXPECT_FLOAT_EQ(Mathf::MapNumbers(20, 0, 10, 0, 1), 2.0f);  // not clamped
}

TEST(MathfTest, RoundToIntSendsHalvesToTheEvenNeighbour) {
  EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
  EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
  EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
  EXPECT_EQ(Mathf::RoundToInt(2.51f), 3);
}

TEST(MathfTest, LookRotationFacesTheDirection) {
  Quat q = Quaternion::LookRotation({1, 0, 0});
  Vec3 f = q * Vec3(0, 0, 1);
  EXPECT_NEAR(f.x, 1.0f, 1e-5f);
  Vec3 e = Quaternion::ToEuler(q);
  EXPECT_NEAR(e.y, 90.0f, 1e-3f);
}

}  // namespace

#include "engine/audio/spatial.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_device.h"
#include "log_capture.h"

namespace engine::audio {
namespace {

struct GainCase {
  Rolloff rolloff;
  float distance, minDistance, maxDistance, gain;
};

TEST(DistanceGainTest, FollowsTheRolloffLaws) {
  const GainCase cases[] = {
      // Linear: full inside the minimum, straight line to silence at the maximum.
      {Rolloff::Linear, 1.0f, 2.0f, 5.0f, 1.0f},
      {Rolloff::Linear, 2.0f, 2.0f, 5.0f, 1.0f},
      {Rolloff::Linear, 3.5f, 2.0f, 5.0f, 0.5f},
      {Rolloff::Linear, 5.0f, 2.0f, 5.0f, 0.0f},
      {Rolloff::Linear, 80.0f, 2.0f, 5.0f, 0.0f},
      // Inverse: min/d, halving per doubling, held once past the maximum.
      {Rolloff::Inverse, 0.5f, 1.0f, 500.0f, 1.0f},
      {Rolloff::Inverse, 2.0f, 1.0f, 500.0f, 0.5f},
      {Rolloff::Inverse, 40.0f, 10.0f, 100.0f, 0.25f},
      {Rolloff::Inverse, 400.0f, 10.0f, 100.0f, 0.1f},
      // Degenerate ranges stay finite.
      {Rolloff::Linear, 3.0f, 3.0f, 3.0f, 1.0f},
      {Rolloff::Linear, 3.1f, 3.0f, 1.0f, 0.0f},
      {Rolloff::Inverse, 0.0f, 0.0f, 100.0f, 1.0f},
  };
  for (const GainCase& c : cases) {
    EXPECT_NEAR(DistanceGain(c.rolloff, c.distance, c.minDistance, c.maxDistance), c.gain, 1e-5f)
        << "distance " << c.distance << " range " << c.minDistance << ".." << c.maxDistance;
  }
}

TEST(ListenerSpaceTest, MapsWorldAxesToOpenAlAxes) {
  ListenerPose pose;
  pose.position = {10.0f, 0.0f, 100000.0f};  // far down the road
  // World: x right, z ahead. OpenAL: x right, -z ahead.
  const glm::vec3 right = ToListenerSpace(pose, pose.position + glm::vec3(3, 0, 0));
  const glm::vec3 ahead = ToListenerSpace(pose, pose.position + glm::vec3(0, 0, 4));
  EXPECT_NEAR(right.x, 3.0f, 1e-3f);
  EXPECT_NEAR(ahead.z, -4.0f, 1e-3f);
  EXPECT_NEAR(ahead.x, 0.0f, 1e-3f);

  // Turned to face +x (90 degrees clockwise seen from above): what was on the right is ahead.
  pose.forward = {1.0f, 0.0f, 0.0f};
  const glm::vec3 turned = ToListenerSpace(pose, pose.position + glm::vec3(3, 0, 0));
  EXPECT_NEAR(turned.z, -3.0f, 1e-3f);
  const glm::vec3 nowLeft = ToListenerSpace(pose, pose.position + glm::vec3(0, 0, 2));
  EXPECT_NEAR(nowLeft.x, -2.0f, 1e-3f);
  // A facing straight up or along `up` still gives a usable frame.
  pose.forward = {0.0f, 1.0f, 0.0f};
  const glm::vec3 odd = ToListenerSpace(pose, pose.position + glm::vec3(0, 5, 0));
  EXPECT_NEAR(odd.z, -5.0f, 1e-3f);
}

TEST(SpatialSourceTest, HeardGainFollowsDistanceBlendAndListener) {
  testing::LogCapture log;
  AudioDevice device(AudioDeviceOptions{true, 8});
  AudioSource car = device.CreateSource();
  car.SetClip(testing::TestClip("engine", 0.5));
  car.SetLoop(true);
  car.SetSpatialBlend(1.0f);
  car.SetDistances(2.0f, 5.0f);
  car.SetRolloff(Rolloff::Linear);
  car.SetPosition({0.0f, 0.0f, 3.5f});
  car.Play();
  EXPECT_NEAR(car.heardGain(), 0.5f, 1e-5f);
  ASSERT_EQ(device.Voices().size(), 1u);
  EXPECT_NEAR(device.Voices()[0].params.position.z, -3.5f, 1e-5f);

  device.listener().SetPosition({0.0f, 0.0f, 3.5f});  // drive up to it
  EXPECT_NEAR(car.heardGain(), 1.0f, 1e-5f);
  device.listener().SetPosition({0.0f, 0.0f, -10.0f});
  EXPECT_NEAR(car.heardGain(), 0.0f, 1e-5f);

  car.SetSpatialBlend(0.5f);  // half of it is heard flat
  EXPECT_NEAR(car.heardGain(), 0.5f, 1e-5f);
  car.SetSpatialBlend(0.0f);
  EXPECT_NEAR(car.heardGain(), 1.0f, 1e-5f);
  EXPECT_EQ(device.Voices()[0].params.position, glm::vec3(0.0f)) << "2D sounds are centred";
}

}  // namespace
}  // namespace engine::audio

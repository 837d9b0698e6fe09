/*
 * Tests a traffic car from its creation to its crash: body and lamps, the look-ahead volume,
 * following, signals, lane changes, and the horn and headlight flashes. The fixture builds one car
 * and registers it with the pool, and PlaceAt puts it in a lane and clears what the last placement
 * left behind. Other cars are kinematic blocks that a test adds, moves, switches off or destroys.
 * Lanes 0 to 2 carry oncoming traffic and lanes 3 to 5 run the player's way, so left and right
 * swap in world terms between the two halves.
 */
#include "game/world/traffic_car.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "engine/sound/audio_source.h"
#include "game/world/traffic_pooling.h"
#include "tests/game/world/traffic_test_scene.h"

namespace {

using namespace engine;
using game::ChangingLines;
using game::SignalsOn;
using game::TrafficCar;
using traffic_test::kLanes;

class TrafficCarTest : public traffic_test::TrafficTest {
 protected:
  void SetUp() override {
    TrafficTest::SetUp();
    h.Load([&](Scene& s) {
      AddCamera(s);
      pool = &AddPool(s);
      car = traffic_test::BuildCar(s, "Car").GetComponent<TrafficCar>();
      // The pool is filled by hand with the one car, so no other traffic can get in the way of a
      // test.
      pool->_trafficCars.push_back(car);
    });
    h.Step();
  }
  // A solid block on the traffic layer (a car the test holds still), `ahead` in front of the car.
  GameObject& Obstacle(int lane, float z, int layer = traffic_test::kTrafficLayer,
                       const char* tag = "Untagged") {
    // `z` is a world position, so a caller adds the gap to the car's own z. Layer and tag decide
    // how the car treats the block: as traffic to follow, as the player or as something else.
    GameObject& o = h.scene().CreateObject("Obstacle");
    o.SetLayer(layer);
    o.SetTag(tag);
    o.transform().SetPosition({kLanes[lane], 0.0f, z});
    o.AddComponent<Rigidbody>().SetKinematic(true);
    o.AddComponent<BoxCollider>(Vec3(0.0f, 0.9f, 0.0f), Vec3(1.8f, 1.2f, 4.4f));
    return o;
  }
  float LightAt(const std::vector<Light*>& lights, size_t i) { return lights[i]->intensity; }

  game::TrafficPooling* pool = nullptr;
  TrafficCar* car = nullptr;
};

TEST_F(TrafficCarTest, CreationSetsUpTheBodyTheLampsAndTheLookAheadVolume) {
  Rigidbody& rb = *car->rigid;
  EXPECT_FLOAT_EQ(rb.drag(), 1.0f);
  EXPECT_FLOAT_EQ(rb.angularDrag(), 4.0f);
  EXPECT_FLOAT_EQ(rb.maxAngularVelocity(), 2.5f);
  EXPECT_EQ(rb.constraints(), FreezeRotationX | FreezeRotationZ | FreezePositionY);
  for (Light* l : car->gameObject().GetComponentsInChildren<Light>(true)) EXPECT_TRUE(l->glowOnly);
  EXPECT_FLOAT_EQ(car->distance, 80.0f);
  EXPECT_EQ(car->gameObject().layer(), traffic_test::kTrafficLayer);

  PlaceAt(*car, 4, 100.0f);
  ASSERT_NE(car->triggerCollider, nullptr);
  GameObject& volume = car->triggerCollider->gameObject();
  EXPECT_EQ(volume.name(), "TriggerVolume");
  EXPECT_EQ(volume.transform().parent(), &car->transform());
  EXPECT_TRUE(car->triggerCollider->isTrigger());
  EXPECT_EQ(volume.layer(), traffic_test::kVolumeLayer);
  // From 0.5 inside the rear bumper to 70.5 beyond the front one, 0.7 narrower than the body.
  Bounds b = car->triggerCollider->bounds();
  // With the body from 97.8 to 102.2, the volume runs from 98.3 to 172.7.
  EXPECT_NEAR(b.min().z, 100.0f - 2.2f + 0.5f, 1e-3f);
  EXPECT_NEAR(b.max().z, 100.0f + 2.2f + 70.5f, 1e-3f);
  EXPECT_NEAR(b.size().x, 1.1f, 1e-4f);
  EXPECT_NEAR(b.min().y, 0.3f, 1e-4f);
  EXPECT_NEAR(b.max().y, 1.5f, 1e-4f);
  // An oncoming car looks the other way.
  PlaceAt(*car, 1, 100.0f);
  // In lane 1 the same volume is mirrored and runs from 101.7 down to 27.3.
  b = car->triggerCollider->bounds();
  EXPECT_NEAR(b.max().z, 100.0f + 2.2f - 0.5f, 1e-3f);
  EXPECT_NEAR(b.min().z, 100.0f - 2.2f - 70.5f, 1e-3f);

  ASSERT_NE(car->engineSoundSource, nullptr);
  EXPECT_TRUE(car->engineSoundSource->loop);
  EXPECT_FLOAT_EQ(car->engineSoundSource->pitch, 1.5f);
  EXPECT_FLOAT_EQ(car->engineSoundSource->maxDistance, 5.0f);
  EXPECT_TRUE(car->engineSoundSource->isPlaying());
  ASSERT_NE(car->hornSoundSource, nullptr);
  EXPECT_FALSE(car->hornSoundSource->loop);
  EXPECT_FLOAT_EQ(car->hornSoundSource->minDistance, 10.0f);
  EXPECT_FLOAT_EQ(car->hornSoundSource->maxDistance, 100.0f);
}

TEST_F(TrafficCarTest, TopSpeedFollowsTheLaneParity) {
  for (int lane = 0; lane < 6; ++lane) {
    PlaceAt(*car, lane, 100.0f);
    h.Step();
    // Even lanes give 10 and odd lanes 12.
    EXPECT_FLOAT_EQ(car->_maximumSpeed, lane % 2 == 0 ? 10.0f : 12.0f) << lane;
  }
}

TEST_F(TrafficCarTest, SlowsBehindTheCarAheadAndShowsBrakeLights) {
  struct Case {
    // The expected shares fit (gap - 10) / 50 held between 0 and 1: 20 gives 0.2 and 35 gives 0.5,
    // while 8 would fall below 0 and 65 would rise above 1.
    float gap;  // centre to centre
    float speedShare;
    bool braking;
  };
  for (Case c : {Case{20.0f, 0.2f, true}, Case{35.0f, 0.5f, true}, Case{8.0f, 0.0f, true},
                 Case{65.0f, 1.0f, false}}) {
    SCOPED_TRACE(c.gap);
    PlaceAt(*car, 4, 100.0f);
    GameObject& ahead = Obstacle(4, 100.0f + c.gap);
    h.Step(3);  // the first overlap is an enter; from the next step on it stays
    EXPECT_NEAR(car->distance, c.gap, 0.1f);
    EXPECT_NEAR(car->desiredSpeed, 10.0f * c.speedShare, 0.05f);
    EXPECT_EQ(car->brakingOn, c.braking);
    // The lamps get a second to fade to their new level: 1 while braking, 0.3 as ordinary tail
    // light.
    h.StepSeconds(1.0);
    for (Light* l : car->brakeLights) EXPECT_NEAR(l->intensity, c.braking ? 1.0f : 0.3f, 0.01f);
    // Removed before the next case, or the car would go on following this block as well as the
    // next one.
    GameObject::Destroy(&ahead);
    h.Step();
  }
}

TEST_F(TrafficCarTest, DistanceHoldsAfterTheCarAheadLeavesUntilSpeedUp) {
  PlaceAt(*car, 4, 100.0f);
  GameObject& ahead = Obstacle(4, 120.0f);
  h.Step(3);
  ASSERT_NEAR(car->distance, 20.0f, 0.1f);
  // Switched off and not destroyed. The volume is now empty, yet the last measured distance stays
  // in force.
  ahead.SetActive(false);
  h.Step(10);
  EXPECT_NEAR(car->distance, 20.0f, 0.1f);
  // The message is what restores the full distance of 80, so something has to send it once the
  // road is clear.
  car->gameObject().SendMessage("SpeedUp");
  EXPECT_FLOAT_EQ(car->distance, 80.0f);
  // Cars of other layers in the volume (the player) are not followed.
  Obstacle(4, car->transform().position().z + 20.0f, traffic_test::kPlayerLayer, "Player");
  h.Step(3);
  EXPECT_FLOAT_EQ(car->distance, 80.0f);
}

TEST_F(TrafficCarTest, SignalsBlinkOnTheirSideOnceASecond) {
  // Signal lamps: 0 front left, 1 front right, 2 rear left, 3 rear right (the car's own sides).
  struct Case {
    SignalsOn signals;
    bool lit[4];
  };
  const Case cases[] = {{SignalsOn::Off, {false, false, false, false}},
                        {SignalsOn::Left, {true, false, true, false}},
                        {SignalsOn::Right, {false, true, false, true}},
                        {SignalsOn::All, {true, true, true, true}}};
  for (int lane : {4, 1}) {  // the oncoming car's left is the world's +x
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message()
                   << "lane " << lane << " signals " << static_cast<int>(c.signals));
      PlaceAt(*car, lane, 100.0f);
      car->signalsOn = c.signals;
      // Starting the blink timer at 0 puts the checks at known points of the one-second cycle: 0.2
      // s is lit, 0.7 s is dark and 1.2 s is lit again.
      car->signalTimer = 0.0f;
      h.StepSeconds(0.2);  // first half of the blink
      for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(LightAt(car->signalLights, i), c.lit[i] ? 1.0f : 0.0f) << i;
      h.StepSeconds(0.5);  // second half
      for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(LightAt(car->signalLights, i), 0.0f) << i;
      h.StepSeconds(0.5);  // lit again
      for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(LightAt(car->signalLights, i), c.lit[i] ? 1.0f : 0.0f) << i;
    }
  }
}

TEST_F(TrafficCarTest, WheelsTurnAboutTheirAxleWithSpeed) {
  PlaceAt(*car, 4, 100.0f);
  h.StepSeconds(2.0);
  ASSERT_GT(car->desiredSpeed, 9.9f);
  // At full speed the sum would be 2 s × 10 × 20 = 400 degrees. The factor 0.9 allows for the time
  // the car needs to reach that speed.
  EXPECT_GT(car->wheelRotation, 2.0f * 10.0f * 20.0f * 0.9f);
  // A turn about x alone, so a wheel that also steered or tilted would not match.
  Quat expected = Quaternion::Euler(car->wheelRotation, 0.0f, 0.0f);
  for (Transform* w : car->wheelModels)
    EXPECT_NEAR(glm::dot(w->localRotation(), expected), 1.0f, 1e-4f);
  // And the car drives along its lane.
  Vec3 p = car->transform().position();
  EXPECT_GT(p.z, 105.0f);
  EXPECT_NEAR(p.x, kLanes[4], 1e-3f);
}

TEST_F(TrafficCarTest, CrashAfterSpawnProtectionStopsTheCarWithHazardLights) {
  PlaceAt(*car, 4, 100.0f);
  h.StepSeconds(0.2);
  // Hit within half a second of the placement: it keeps driving.
  GameObject& early = Obstacle(3, 0.0f, 0);
  // One unit to the side leaves two bodies 1.8 wide overlapping by 0.8, which makes a certain hit.
  early.transform().SetPosition(car->transform().position() + Vec3(-1.0f, 0.0f, 0.0f));
  h.Step(2);
  EXPECT_FALSE(car->immobilized);
  EXPECT_EQ(car->signalsOn, SignalsOn::Off);
  early.SetActive(false);
  // This takes the time since the placement to more than 0.7 s, beyond the half second of
  // protection.
  h.StepSeconds(0.5);
  // Hit later: it stops with blinking hazard lights.
  early.transform().SetPosition(car->transform().position() + Vec3(-1.0f, 0.0f, 0.0f));
  // The block is moved while switched off and then appears already touching the car, so the
  // contact begins at a known moment.
  early.SetActive(true);
  h.Step(2);
  EXPECT_TRUE(car->immobilized);
  EXPECT_EQ(car->signalsOn, SignalsOn::All);
  early.SetActive(false);
  // The car coasts to a halt instead of stopping dead, hence the long wait and the limits just
  // above 0.
  h.StepSeconds(8.0);
  EXPECT_LT(car->desiredSpeed, 0.3f);
  EXPECT_LT(glm::length(car->rigid->velocity()), 0.3f);
  // Until the next placement, which clears the crash.
  PlaceAt(*car, 4, 300.0f);
  EXPECT_FALSE(car->immobilized);
  EXPECT_EQ(car->signalsOn, SignalsOn::Off);
  EXPECT_FLOAT_EQ(car->spawnProtection, 0.0f);
  EXPECT_EQ(car->rigid->velocity(), Vec3(0.0f));
}

TEST_F(TrafficCarTest, ChangeLinesPicksASideOnlyWhenDrivingStraight) {
  std::set<ChangingLines> seen;
  // Both sides have to come up at least once. If they are equally likely, twenty picks that all
  // agree have a chance of about 1 in 520,000.
  for (int i = 0; i < 20; ++i) {
    PlaceAt(*car, 4, 100.0f);
    car->gameObject().SendMessage("ChangeLines");
    ASSERT_NE(car->changingLines, ChangingLines::Straight);
    seen.insert(car->changingLines);
    ChangingLines first = car->changingLines;
    // No frame passes between the messages, so the choice can only have changed through a repeated
    // message. Five of them make a lucky repeat of the same side unlikely to hide that.
    for (int j = 0; j < 5; ++j) car->gameObject().SendMessage("ChangeLines");
    EXPECT_EQ(car->changingLines, first) << "already changing: ignored";
  }
  EXPECT_EQ(seen.size(), 2u) << "left and right both come up";
  PlaceAt(*car, 4, 100.0f);
  EXPECT_EQ(car->changingLines, ChangingLines::Straight) << "cleared by the next placement";
}

TEST_F(TrafficCarTest, ALaneChangeMovesToTheFreeNeighbourOfTheSameHalfAndEndsStraight) {
  struct Case {
    int from;
    std::set<int> allowed;  // neighbours in the same half of the road
  };
  // Lanes 2 and 3 lie next to each other but carry opposite traffic, so each has one permitted
  // neighbour. Lanes 4 and 1 are in the middle of their half and may go either way.
  for (Case c :
       {Case{4, {3, 5}}, Case{3, {4}}, Case{5, {4}}, Case{2, {1}}, Case{0, {1}}, Case{1, {0, 2}}}) {
    // Repeated because the side is picked at random.
    for (int attempt = 0; attempt < 3; ++attempt) {
      SCOPED_TRACE(testing::Message() << "from lane " << c.from << " attempt " << attempt);
      PlaceAt(*car, c.from, 100.0f);
      h.Step();
      car->gameObject().SendMessage("ChangeLines");
      h.StepSeconds(0.3);
      // Signalling towards where it goes, already on its way.
      ASSERT_GE(car->targetLine, 0);
      EXPECT_TRUE(c.allowed.count(car->targetLine));
      SignalsOn expected =
          car->changingLines == ChangingLines::Right ? SignalsOn::Right : SignalsOn::Left;
      EXPECT_EQ(car->signalsOn, expected);
      // `towards` and `moved` must have the same sign, so their product is positive when the car
      // has begun to move to the lane it chose, whichever way that is.
      float towards = kLanes[car->targetLine] - kLanes[c.from];
      float moved = car->transform().position().x - kLanes[c.from];
      EXPECT_GT(moved * towards, 0.0f);
      // The car's own right is +x going our way and -x coming the other way.
      float rightX = kLanes[c.from] > 0 ? 1.0f : -1.0f;
      // In lane 1 x is negative and rightX is -1, so a move towards smaller x gives a positive
      // product and counts as a move to the right.
      EXPECT_EQ(car->changingLines == ChangingLines::Right, towards * rightX > 0.0f);
      int target = car->targetLine;
      // Long enough for the change to finish. The car must then be centred in its new lane,
      // without sideways speed and facing along the road.
      h.StepSeconds(4.0);
      EXPECT_EQ(car->changingLines, ChangingLines::Straight);
      EXPECT_EQ(car->currentLine, target);
      EXPECT_EQ(car->signalsOn, SignalsOn::Off);
      EXPECT_NEAR(car->transform().position().x, kLanes[target], 0.06f);
      EXPECT_NEAR(car->rigid->velocity().x, 0.0f, 0.05f);
      EXPECT_NEAR(
          glm::dot(car->transform().forward(), Vec3(0, 0, kLanes[c.from] > 0 ? 1.0f : -1.0f)), 1.0f,
          1e-3f);
    }
  }
}

TEST_F(TrafficCarTest, ALaneChangeWaitsWithItsSignalForTheLaneToClear) {
  PlaceAt(*car, 5, 100.0f);
  // Both top speeds are zeroed, so the car stands still whichever of them applies in its lane.
  car->maximumSpeed = car->maximumSpeed02 = 0.0f;  // held up, so the car beside stays beside
  // The centres are 3 apart along the road and the cars 4.4 long, so the block covers part of the
  // space that the car needs.
  GameObject& beside = Obstacle(4, 103.0f);
  car->gameObject().SendMessage("ChangeLines");
  // The target and the signal are set while the lane is still taken; the sideways movement is what
  // waits.
  h.StepSeconds(1.5);
  EXPECT_EQ(car->targetLine, 4) << "an outer lane can only make way inwards";
  EXPECT_EQ(car->signalsOn, SignalsOn::Left);
  EXPECT_NEAR(car->transform().position().x, kLanes[5], 1e-3f);
  GameObject::Destroy(&beside);
  // The car crosses over although its top speed is 0, so moving sideways does not depend on
  // driving forwards.
  h.StepSeconds(4.0);
  EXPECT_EQ(car->currentLine, 4);
  EXPECT_NEAR(car->transform().position().x, kLanes[4], 0.06f);
}

TEST_F(TrafficCarTest, HonksAndFlashesAtThePlayerInItsVolume) {
  PlaceAt(*car, 4, 100.0f);
  car->maximumSpeed = car->maximumSpeed02 = 0.0f;  // parked, so the player stays put relative to it
  h.Step();
  // 30 ahead is well inside the volume, which reaches 72.7 beyond the car's centre.
  GameObject& player = Obstacle(4, 130.0f, traffic_test::kPlayerLayer, "Player");
  h.Step();
  EXPECT_TRUE(car->IsInvoking("HonkAndFlash"));
  EXPECT_FALSE(car->headlights->activeSelf()) << "the first flash comes 0.1 s later";
  // The following checks fall at about 0.12, 0.62 and 1.12 s after the player enters. They catch
  // the first flash, the dark pause and the second flash, which is due at 1.1 s.
  h.StepSeconds(0.12);
  EXPECT_TRUE(car->headlights->activeSelf());
  EXPECT_TRUE(car->hornSoundSource->isPlaying());
  h.StepSeconds(0.5);
  EXPECT_FALSE(car->headlights->activeSelf());
  h.StepSeconds(0.5);
  EXPECT_TRUE(car->headlights->activeSelf()) << "again a second after the first flash";
  // A placement ends it at once, even in the middle of a flash.
  PlaceAt(*car, 4, 400.0f);
  EXPECT_FALSE(car->IsInvoking("HonkAndFlash"));
  EXPECT_FALSE(car->headlights->activeSelf());
  EXPECT_FALSE(car->hornSoundSource->isPlaying());
  // Destroyed before the car goes back to z 100, so that the second half of the test begins with
  // an empty volume.
  GameObject::Destroy(&player);
  h.Step();

  // The player's car driving out of the volume, on its own layer, stops it too.
  car->transform().SetPosition({kLanes[4], 0.0f, 100.0f});
  GameObject& other = Obstacle(4, 130.0f, traffic_test::kPlayerLayer, "Player");
  h.StepSeconds(0.3);
  ASSERT_TRUE(car->IsInvoking("HonkAndFlash"));
  // Moved across to lane 0, far to the side of the narrow volume. The block keeps its layer and
  // tag, so leaving the volume is what ends the honking.
  other.transform().SetPosition({kLanes[0], 0.0f, 130.0f});
  h.Step(2);
  EXPECT_FALSE(car->IsInvoking("HonkAndFlash"));
  EXPECT_FALSE(car->headlights->activeSelf());
}

}  // namespace

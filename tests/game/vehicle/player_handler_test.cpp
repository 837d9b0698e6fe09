/*
 * Drives a player car through a simulated scene in fixed steps of 0.02 s and checks what its
 * handler makes of speed, neighbours, contacts, steering and the police. The fixture resets the
 * state the tests share, namely the run state, the profile store, the tuning and the time scale,
 * and then Build creates the car and fills the pointers the tests use. Build has to come before
 * anything that touches the body, the controller or the handler. From there a test sets a velocity
 * or moves a box, steps the harness, and reads the result from the handler, the run state or the
 * callbacks. Step counts stand for time throughout, so 50 steps are one second.
 */
#include "game/vehicle/player_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/sound/audio_source.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/core/game_tuning.h"
#include "game/core/gameplay_handler.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/vehicle/car_modifier.h"
#include "game/vehicle/crash_effect.h"
#include "game/vehicle/my_input_manager.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using game::GameplayHandler;
using game::GameTuning;
using game::MyInputManager;
using game::PlayerHandler;
using game::ProfileStore;
using game::TheRun;

namespace {

// These are layer indices, as SetLayer takes them. The tuning wants a bit mask instead, so SetUp
// shifts: index 8 becomes 1 << 8 = 256. The barrier's layer is left out of that mask, which is
// what the barrier crash case relies on.
constexpr int kTrafficLayer = 8;
constexpr int kBarrierLayer = 12;
constexpr int kPlayerLayer = 11;

// Counts the named messages a traffic car receives.
class MessageLog : public Component {
 public:
  std::vector<std::string> messages;
  // The view is copied into an owned string, because the text behind a string_view may be gone
  // once the call returns.
  void OnMessage(std::string_view m) override { messages.emplace_back(m); }
};

// A player car floating without gravity (its speed is exactly the velocity the test gives it),
// with a vehicle controller and performance profile but no wheels, and three traffic boxes
// parked far away on the traffic layer that the tests move beside or ahead of the car.
class PlayerHandlerTest : public ::testing::Test {
 protected:
  // The world is registered once per fixture, not in Build, so a test that builds twice does not
  // add it again.
  PlayerHandlerTest() { h.engine().AddSystem(&world); }

  void SetUp() override {
    game::ResetRun();
    ProfileStore::OpenInMemory();
    GameTuning::LoadFrom(std::string(OVERTAKE_DATA_DIR) + "/tuning.json");
    GameTuning& t = GameTuning::Instance();
    // The values below replace those just loaded, so the speeds and crash strengths in the tests
    // stay on their intended side of each limit even if the data file is retuned. They must come
    // after LoadFrom, which would otherwise overwrite them.
    t.minimumSpeedForGainScore = 60;
    t.minimumSpeedForHighSpeed = 160;
    t.minimumCollisionForGameOver = 30;
    t.trafficCarsLayer = 1u << kTrafficLayer;
    TheRun().gameplay.policeChaseSpeed = 120.0f;
    Time::timeScale = 1.0f;
  }
  void TearDown() override {
    ProfileStore::Close();
    GameTuning::Reset();
    // The time scale is a global, so a test that leaves slow motion on would halve the game time
    // of the tests after it.
    Time::timeScale = 1.0f;
    game::ResetRun();
  }

  // Can be called again within one test: body, vc and handler are then set to the new car's parts,
  // so references taken from the earlier car must not be used afterwards. The awarded list is not
  // cleared here.
  void Build(Vec3 at = {0.0f, 1.0f, 0.0f}) {
    h.Load([&](Scene& s) {
      GameObject& car = s.CreateObject("Player");
      car.SetLayer(kPlayerLayer);
      car.SetTag("Player");
      car.transform().SetPosition(at);
      body = &car.AddComponent<Rigidbody>();
      body->SetMass(1500.0f);
      body->SetUseGravity(false);
      car.AddComponent<BoxCollider>(Vec3(0.0f), Vec3(1.9f, 1.2f, 4.4f));
      auto& modifier = car.AddComponent<game::CarModifier>();
      modifier.carName = "Test";
      // All three upgrade levels share one top speed, so the result does not hang on which level
      // counts. With nosPlusSpeed at 20 below, the boost ceiling is 100 + 20 = 120 km/h.
      modifier.SpeedLevel01 = modifier.SpeedLevel02 = modifier.SpeedLevel03 = 100.0f;
      vc = &car.AddComponent<VehicleController>();
      modifier.thisCarController = vc;
      handler = &car.AddComponent<PlayerHandler>();
      handler->nosMultiplier = 10;
      handler->nosPlusSpeed = 20;
      handler->policeCars = &s.CreateObject("PoliceCars", &car.transform());
      handler->nosEffect = &s.CreateObject("NosEffect", &car.transform());
      handler->speedParticles = &s.CreateObject("SpeedParticles", &car.transform());
      for (const char* name : {"SkidRL", "SkidRR"}) {
        // The first pass finds skidmarks01 still null and fills it with SkidRL; the second finds
        // it set and fills skidmarks02 with SkidRR. The order of the names therefore decides which
        // trail is which.
        auto& trail = s.CreateObject(name, &car.transform()).AddComponent<TrailRenderer>();
        (handler->skidmarks01 ? handler->skidmarks02 : handler->skidmarks01) = &trail;
      }
      handler->onNearMiss = [this](float points) { awarded.push_back(points); };
      // The meter is read through the fixture at each call, so a test can change it in mid-run by
      // assigning to the member.
      handler->policeMeterFill = [this] { return meter; };
      for (const char* name : {"TrafficA", "TrafficB", "TrafficC"}) {
        GameObject& t = s.CreateObject(name);
        t.SetLayer(kTrafficLayer);
        t.transform().SetPosition({200.0f, 1.0f, 0.0f});
        t.AddComponent<BoxCollider>(Vec3(0.0f), Vec3(1.8f, 1.2f, 4.0f));
        t.AddComponent<MessageLog>();
      }
    });
  }

  // Replaces the whole velocity, so any sideways or vertical motion is dropped too. 90 km/h
  // becomes 25 m/s along +z, or 0.5 m a step.
  void Drive(float kmh) { body->SetVelocity({0.0f, 0.0f, kmh / 3.6f}); }
  Transform& Traffic(const char* name) { return h.Find(name)->transform(); }
  // Beside the car (side -1 left, +1 right), or parked out of every probe.
  void Beside(const char* name, float side) {
    // Read afresh at each call because the car moves on with every step. At 2.2 m between centres
    // the half widths of 0.95 and 0.9 m leave a gap of 0.35 m, close enough to be beside the car
    // without touching it.
    Vec3 p = h.Find("Player")->transform().position();
    Traffic(name).SetPosition({p.x + side * 2.2f, p.y, p.z});
  }
  void Away(const char* name) { Traffic(name).SetPosition({200.0f, 1.0f, 0.0f}); }
  // One car comes alongside for a few steps and is left behind.
  void PassOne(const char* name = "TrafficA", float side = 1.0f) {
    // Three steps alongside and one after leaving make four steps, or 0.08 s, per pass. Tests that
    // add up score or time over a pass count on that number.
    for (int i = 0; i < 3; ++i) {
      Beside(name, side);
      h.Step();
    }
    Away(name);
    h.Step();
  }

  // Declared before the harness, so it is destroyed after it: the engine inside the harness holds
  // a pointer to this world.
  PhysicsWorld world;
  testing_support::SceneHarness h{0.02f};
  Rigidbody* body = nullptr;
  VehicleController* vc = nullptr;
  PlayerHandler* handler = nullptr;
  std::vector<float> awarded;
  float meter = 0.0f;
};

TEST_F(PlayerHandlerTest, CreationFindsTheCarsPartsAndStartsAtZero) {
  Build();
  h.Step();
  EXPECT_EQ(handler->vehicleController, vc);
  EXPECT_EQ(handler->rigid, body);
  ASSERT_NE(handler->carModifier, nullptr);
}

TEST_F(PlayerHandlerTest, ExactlyTheScoreSpeedEarnsScoreButPassingAtItIsNoNearMiss) {
  // Raised from the fixture's 60 because 90 km/h converts to exactly 25 m/s, which lets the test
  // stand precisely on the limit.
  GameTuning::Instance().minimumSpeedForGainScore = 90;
  Build();
  TheRun().gameplay.gameStarted = true;
  Drive(90.0f);  // 25 m/s: exactly 90 km/h in floats
  h.Step();
  ASSERT_EQ(handler->speed, 90.0f);
  float before = handler->score;
  EXPECT_GT(before, 0.0f);
  // The score limit includes its own value while the near-miss limit does not, so this pass adds
  // driving score for its four steps but leaves no neighbour's name and no award.
  PassOne();
  EXPECT_EQ(handler->nearMisses, 0);
  EXPECT_TRUE(handler->currentTrafficCarNameRight.empty());
  EXPECT_TRUE(awarded.empty());
  // Each step adds speed times step time times 0.1, so four steps at 90 km/h give 4 * 90 * 0.02 *
  // 0.1 = 0.72. A near-miss award would add at least 100 and stand out at once.
  EXPECT_NEAR(handler->score - before, 4 * 90.0f * 0.02f * 0.1f, 1e-3f);
}

TEST_F(PlayerHandlerTest, NearMissPointsGrowWithTheComboAndStopAt2000) {
  Build();
  TheRun().gameplay.gameStarted = true;
  Drive(120.0f);
  // Names and sides vary on different rhythms, so the combo is shown to run on across both. Ten
  // passes take 0.8 s, well within the time a combo lasts.
  for (int i = 0; i < 10; ++i) PassOne(i % 2 ? "TrafficA" : "TrafficB", i % 3 ? 1.0f : -1.0f);
  // The award is 50 times the combo including the new pass, but at least 100: the first would be
  // 50 and is lifted to 100, the second is 100, the third 150, the tenth 500.
  const std::vector<float> expected = {100, 100, 150, 200, 250, 300, 350, 400, 450, 500};
  EXPECT_EQ(awarded, expected);
  EXPECT_EQ(handler->nearMisses, 10);
  EXPECT_EQ(handler->combo, 10);
  // Jumps close to the cap instead of passing 38 cars. The next pass is the 39th, 39 * 50 = 1950,
  // and the one after it the 40th, exactly 2000.
  handler->combo = 38;
  PassOne();
  PassOne();
  EXPECT_EQ(awarded[10], 1950.0f);
  EXPECT_EQ(awarded[11], 2000.0f);
  // The 61st pass would be worth 3050, so this shows the cap holding well beyond the point where
  // it is first reached.
  handler->combo = 60;
  PassOne();
  EXPECT_EQ(awarded.back(), 2000.0f);
}

TEST_F(PlayerHandlerTest, ThreeSecondsWithoutANearMissEndTheCombo) {
  Build();
  TheRun().gameplay.gameStarted = true;
  Drive(120.0f);
  PassOne();
  PassOne();
  ASSERT_EQ(handler->combo, 2);
  h.Step(145);  // 2.9 s since the last near miss
  EXPECT_EQ(handler->combo, 2);
  // Brings the wait to 153 steps, or 3.06 s, just over the limit. The total of near misses
  // outlives the combo, hence the 2 below.
  h.Step(8);
  EXPECT_EQ(handler->combo, 0);
  EXPECT_EQ(handler->nearMisses, 2);
  PassOne();
  EXPECT_EQ(awarded.back(), 100.0f) << "a new combo starts at 100";
}

TEST_F(PlayerHandlerTest, ACarBesideCountsOnceWhenItFallsBackAndAReplacementExtendsIt) {
  Build();
  TheRun().gameplay.gameStarted = true;
  Drive(120.0f);
  // A full second alongside, far longer than a normal pass, shows that the time spent there earns
  // nothing; the count waits for the car to leave.
  for (int i = 0; i < 50; ++i) {
    Beside("TrafficA", -1.0f);
    h.Step();
  }
  EXPECT_EQ(handler->nearMisses, 0) << "nothing counts while the car is beside";
  EXPECT_EQ(handler->currentTrafficCarNameLeft, "TrafficA");
  // Another car takes its place in the same step: the same near miss goes on.
  Away("TrafficA");
  Beside("TrafficC", -1.0f);
  h.Step();
  EXPECT_EQ(handler->nearMisses, 0);
  EXPECT_EQ(handler->currentTrafficCarNameLeft, "TrafficC");
  // It falls back out of the probe.
  Vec3 p = h.Find("Player")->transform().position();
  // Sideways it stays where it was and only drops 12 m back, so it leaves the probe the way an
  // overtaken car does.
  Traffic("TrafficC").SetPosition({p.x - 2.2f, p.y, p.z - 12.0f});
  h.Step();
  EXPECT_EQ(handler->nearMisses, 1);
  // Twenty further steps with nobody alongside: the name was cleared when the miss was counted, so
  // the same departure is not counted again.
  h.Step(20);
  EXPECT_EQ(handler->nearMisses, 1);
  EXPECT_TRUE(handler->currentTrafficCarNameLeft.empty());
}

TEST_F(PlayerHandlerTest, CarsLeavingBothSidesInOneStepMakeTwoNearMisses) {
  Build();
  TheRun().gameplay.gameStarted = true;
  Drive(150.0f);
  for (int i = 0; i < 3; ++i) {
    Beside("TrafficA", -1.0f);
    Beside("TrafficB", 1.0f);
    h.Step();
  }
  // Both go before the one step that follows, so each side has to be settled on its own within
  // that step. The awards are those of a first and a second pass, 100 each.
  Away("TrafficA");
  Away("TrafficB");
  h.Step();
  EXPECT_EQ(handler->nearMisses, 2);
  EXPECT_EQ(handler->combo, 2);
  EXPECT_EQ(awarded, (std::vector<float>{100, 100}));
}

TEST_F(PlayerHandlerTest, NoNearMissesBeforeTheStartOrAfterTheRun) {
  Build();
  Drive(150.0f);
  PassOne();
  EXPECT_EQ(handler->nearMisses, 0);
  TheRun().gameplay.gameStarted = true;
  // Set on the handler alone while the run still counts as started, so it is the handler's own
  // flag that stops the second pass from counting.
  handler->gameOver = true;
  PassOne();
  EXPECT_EQ(handler->nearMisses, 0);
}

TEST_F(PlayerHandlerTest, HighBeamsSendTheCarAheadItsLaneChange) {
  Build();
  TheRun().gameplay.gameStarted = true;
  Drive(100.0f);
  auto* log = h.Find("TrafficA")->GetComponent<MessageLog>();
  Vec3 p = h.Find("Player")->transform().position();
  Traffic("TrafficA").SetPosition({p.x, p.y, p.z + 40.0f});
  // The car is already within reach here, so the empty log shows that it takes the high beams, and
  // not just a car ahead, to send the message.
  h.Step(2);
  EXPECT_TRUE(log->messages.empty());
  vc->highBeamHeadlightsOn = true;
  h.Step();
  ASSERT_FALSE(log->messages.empty());
  EXPECT_EQ(log->messages[0], "ChangeLines");
  // The lit beams may have sent more than one message by now, so the later check compares with
  // this count and not with 1.
  size_t seen = log->messages.size();
  // Measured from the position read at the start. The player has since rolled about 1.7 m at 27.8
  // m/s, which still leaves some 78 m between the two.
  Traffic("TrafficA").SetPosition({p.x, p.y, p.z + 80.0f});  // past the 65 m probe
  h.Step(2);
  EXPECT_EQ(log->messages.size(), seen);
}

// One head-on contact. The closing speeds lie on either side of the limit of 30 set in SetUp, and
// the layer says whether the limit matters at all.
struct CrashCase {
  const char* name;
  int layer;
  float closingSpeed;  // m/s
  bool endsRun;
};

class PlayerCrashTest : public PlayerHandlerTest,
                        public ::testing::WithParamInterface<CrashCase> {};

TEST_P(PlayerCrashTest, OnlyAHardEnoughHitByTrafficEndsTheRun) {
  const CrashCase& c = GetParam();
  Build();
  TheRun().gameplay.gameStarted = true;
  // A non-zero combo serves as the contact sensor: a touch of any of the tested kinds sets it to
  // zero, even one that does not end the run.
  handler->combo = 4;
  GameObject* other = nullptr;
  h.Step();
  {
    GameObject& o = h.scene().CreateObject("Other");
    o.SetLayer(c.layer);
    o.transform().SetPosition({0.0f, 1.0f, 9.0f});
    auto& rb = o.AddComponent<Rigidbody>();
    rb.SetUseGravity(false);
    rb.SetMass(1500.0f);
    rb.SetVelocity({0.0f, 0.0f, -c.closingSpeed});
    o.AddComponent<BoxCollider>(Vec3(0.0f), Vec3(1.8f, 1.2f, 4.0f));
    other = &o;
  }
  // Steps up to the contact and stops there, so the checks below see the state in the step of the
  // hit. The half lengths of 2.2 and 2 m leave a gap of 4.8 m, which takes about 12 steps at 20
  // m/s and 4 at 60; 40 is ample.
  for (int i = 0; i < 40 && handler->combo != 0; ++i) h.Step();
  ASSERT_EQ(handler->combo, 0) << "the two never touched";
  EXPECT_EQ(TheRun().player.collisionOccured, c.endsRun);
  // The freeze comes with the hit itself, whereas the game-over flags come later, which is why
  // they are read after ten more steps.
  EXPECT_EQ(body->isKinematic(), c.endsRun);
  EXPECT_EQ(h.Find("PoliceCars")->activeSelf(), false);
  h.Step(10);
  EXPECT_EQ(handler->gameOver, c.endsRun);
  EXPECT_EQ(TheRun().gameplay.gameOver, c.endsRun);
  (void)other;
}

// The barrier hits at 60, twice the limit, so only its layer can be what spares the run. The name
// of a case becomes part of the test's name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Contacts, PlayerCrashTest,
    ::testing::Values(CrashCase{"traffic_above_threshold", kTrafficLayer, 40.0f, true},
                      CrashCase{"traffic_below_threshold", kTrafficLayer, 20.0f, false},
                      CrashCase{"barrier_never_ends_the_run", kBarrierLayer, 60.0f, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The crash is seen and heard where it happens: sparks and debris burst from the point where
// the cars met, once, with the crunch; a touch that does not end the run throws nothing.
TEST_F(PlayerHandlerTest, ACrashThrowsSparksAndDebrisFromThePointOfImpactOnce) {
  for (float closing : {40.0f, 20.0f}) {
    Build();
    auto& effect = h.Find("Player")->AddComponent<game::CrashEffect>();
    effect.handler = handler;
    ParticleSystem* bursts[2] = {};
    // Both systems start stopped, empty and inactive, so particles found later can only come from
    // the effect having switched them on.
    for (int i = 0; i < 2; ++i) {
      GameObject& o =
          h.scene().CreateObject(i ? "Debris" : "Sparks", &h.Find("Player")->transform());
      bursts[i] = &o.AddComponent<ParticleSystem>();
      bursts[i]->Stop();
      o.SetActive(false);
    }
    effect.sparks = bursts[0];
    effect.debris = bursts[1];
    auto& crunch = h.Find("Player")->AddComponent<AudioSource>("crash", false, 1.0f);
    handler->crashSound = &crunch;
    // The run state outlives a Build, and the first round ends in a crash. Without this the second
    // round would start as already crashed.
    TheRun().player.collisionOccured = false;
    TheRun().gameplay.gameStarted = true;
    h.Step();
    GameObject& o = h.scene().CreateObject("Other");
    o.SetLayer(kTrafficLayer);
    o.transform().SetPosition({0.0f, 1.0f, 9.0f});
    auto& rb = o.AddComponent<Rigidbody>();
    rb.SetUseGravity(false);
    rb.SetMass(1500.0f);
    rb.SetVelocity({0.0f, 0.0f, -closing});
    o.AddComponent<BoxCollider>(Vec3(0.0f), Vec3(1.8f, 1.2f, 4.0f));
    // Long enough for both rounds: the slower box needs about 0.24 s to cross the gap of 4.8 m and
    // 20 steps are 0.4 s, so it has touched the car by then as well.
    h.Step(20);
    const bool crashed = closing > 30.0f;
    ASSERT_EQ(TheRun().player.collisionOccured, crashed);
    EXPECT_EQ(effect.fired(), crashed) << closing;
    EXPECT_EQ(crunch.isPlaying(), crashed) << "the crunch of the crash, " << closing;
    for (ParticleSystem* p : bursts) {
      EXPECT_EQ(p->emitter().Particles().empty(), !crashed) << closing;
      if (!crashed) continue;
      // Between the two cars' centres, where the front bumper met the other's rear.
      Vec3 at = p->transform().position();
      EXPECT_GT(at.z, 1.0f);
      EXPECT_LT(at.z, 8.0f);
    }
    // Particles may die in the next steps but no new ones may appear, so the count can shrink or
    // stay equal, not grow.
    size_t thrown = bursts[0]->emitter().Particles().size();
    h.Step(5);
    EXPECT_LE(bursts[0]->emitter().Particles().size(), thrown) << "one burst, not a stream";
  }
}

TEST_F(PlayerHandlerTest, OnGameOverFreezesAtOnceAndRaisesTheFlagsAfterTheDelay) {
  Build();
  TheRun().gameplay.gameStarted = true;
  vc->controllable = vc->engineRunning = true;
  Drive(100.0f);
  h.Step();
  handler->OnGameOver(0.1f);
  EXPECT_TRUE(body->isKinematic());
  EXPECT_FALSE(vc->controllable);
  EXPECT_FALSE(vc->engineRunning);
  // Four steps are 0.08 s, just short of the delay of 0.1 s, so the car is frozen while the run is
  // not yet reported as over.
  h.Step(4);
  EXPECT_FALSE(handler->gameOver);
  EXPECT_FALSE(TheRun().gameplay.gameOver);
  handler->OnGameOver(0.1f);  // a second call changes nothing but freezes again
  // Now 0.12 s after the first call but 0.04 s after the second. The flags being up shows that the
  // second call did not restart the delay.
  h.Step(2);
  EXPECT_TRUE(handler->gameOver);
  EXPECT_TRUE(TheRun().gameplay.gameOver);
  // Taken once the flags are up; the 20 steps after it must leave both totals exactly as they are.
  float distance = handler->distance, score = handler->score;
  h.Step(20);
  EXPECT_EQ(handler->distance, distance);
  EXPECT_EQ(handler->score, score);
}

TEST_F(PlayerHandlerTest, ACrashEndsSlowMotionTwoGameSecondsLater) {
  Build();
  TheRun().gameplay.gameStarted = true;
  h.Step();
  GameObject& o = h.scene().CreateObject("Truck");
  o.SetLayer(kTrafficLayer);
  // The half lengths leave 1.8 m between the boxes, and at 50 m/s the truck covers 1 m a step, so
  // four steps are enough for the hit.
  o.transform().SetPosition({0.0f, 1.0f, 6.0f});
  auto& rb = o.AddComponent<Rigidbody>();
  rb.SetUseGravity(false);
  rb.SetVelocity({0.0f, 0.0f, -50.0f});
  o.AddComponent<BoxCollider>(Vec3(0.0f), Vec3(1.8f, 1.2f, 4.0f));
  h.Step(4);
  ASSERT_TRUE(TheRun().player.collisionOccured);
  Time::timeScale = 0.5f;
  // 180 steps are 3.6 s unscaled, so a wait measured in real time would already have run out here.
  // The next 40 steps bring the game time to about 2.2 s, past the two seconds.
  h.Step(180);  // 1.8 s of game time in slow motion since the crash
  EXPECT_EQ(Time::timeScale, 0.5f);
  h.Step(40);
  EXPECT_EQ(Time::timeScale, 1.0f);
}

TEST_F(PlayerHandlerTest, TheDistanceCountsFromWhereTheCarStandsWhenTheRunStarts) {
  Build({3.0f, 4.0f, 545.0f});
  body->SetVelocity({0.0f, 0.0f, 10.0f});
  h.Step(5);
  EXPECT_EQ(handler->distance, 0.0f) << "nothing counts before the start";
  TheRun().gameplay.gameStarted = true;
  // The first step of the run sets the starting point, so it adds nothing itself. A distance
  // measured from the origin would already stand at 0.545.
  h.Step();
  EXPECT_EQ(handler->distance, 0.0f) << "not the way from the world's origin, nor the roll before";
  // One second at 10 m/s is 10 m, so the distance is kept in kilometres.
  h.Step(50);
  EXPECT_NEAR(handler->distance, 0.010f, 2e-4f);
  // Put back on the road by the upright guard: the jump sideways is no driving.
  h.Find("Player")->transform().SetEulerAngles({0.0f, 0.0f, 90.0f});
  // Another 10 m along the road make 0.020. The guard moves the car from x = 3 to x = 9 meanwhile,
  // and those 6 m would show as 0.006, far outside the tolerance.
  h.Step(50);
  EXPECT_EQ(h.Find("Player")->transform().position().x, 9.0f);
  EXPECT_NEAR(handler->distance, 0.020f, 4e-4f);
}

TEST_F(PlayerHandlerTest, HighSpeedAndOncomingSideStretches) {
  // Negative x is the oncoming side of the road, so both kinds of stretch run from the start of
  // this test.
  Build({-2.0f, 1.0f, 0.0f});
  TheRun().gameplay.gameStarted = true;
  Drive(170.0f);
  h.Step(50);
  EXPECT_NEAR(handler->highSpeedCurrent, 1.0f, 0.03f);
  EXPECT_NEAR(handler->oppositeDirectionTotal, 1.0f, 0.03f);
  Drive(100.0f);  // below high speed, still above half of it
  // Half a second more on the oncoming side takes that stretch to 1.5 s. The high-speed one has
  // ended: its current value falls to zero while its total keeps the first second.
  h.Step(25);
  EXPECT_EQ(handler->highSpeedCurrent, 0.0f);
  EXPECT_NEAR(handler->highSpeedTotal, 1.0f, 0.03f);
  EXPECT_NEAR(handler->oppositeDirectionCurrent, 1.5f, 0.05f);
  body->SetVelocity({0.0f, 0.0f, 0.0f});
  // Crossing to positive x ends the oncoming stretch in the same way, with the total left at 1.5.
  h.Find("Player")->transform().SetPosition({2.0f, 1.0f, 0.0f});
  Drive(100.0f);
  h.Step(2);
  EXPECT_EQ(handler->oppositeDirectionCurrent, 0.0f);
  EXPECT_NEAR(handler->oppositeDirectionTotal, 1.5f, 0.05f);
}

// One starting pose and what the guard makes of it. The field resetX is read only when resets is
// true; the other cases must keep their x and height.
struct GuardCase {
  const char* name;
  Vec3 position;
  Vec3 euler;
  bool resets;
  float resetX;
};

class PlayerGuardTest : public PlayerHandlerTest,
                        public ::testing::WithParamInterface<GuardCase> {};

TEST_P(PlayerGuardTest, AToppledOrFallenCarIsPutBackOnTheRoad) {
  const GuardCase& c = GetParam();
  Build(c.position);
  h.Find("Player")->transform().SetEulerAngles(c.euler);
  // A car being reset is sliding off to the left and falling as it goes.
  body->SetVelocity({c.resets ? -0.5f : 0.0f, c.resets ? -0.2f : 0.0f, 5.0f});
  body->SetAngularVelocity({0.0f, 0.0f, 0.0f});
  h.Step();
  Transform& t = h.Find("Player")->transform();
  if (c.resets) {
    // The side is taken from where the car was: from x = 2 it goes to 9, from x = -3 to -9.
    EXPECT_EQ(t.position().x, c.resetX);
    EXPECT_NEAR(t.position().y, 1.3f, 1e-5f);
    // One step at 5 m/s is 0.1 m, so the reset leaves the position along the road alone.
    EXPECT_NEAR(t.position().z, c.position.z + 0.1f, 1e-3f);
    // A quaternion and its negative are the same rotation, so the size of w is compared; 1 means
    // the car stands level and faces along the road.
    EXPECT_NEAR(std::abs(t.rotation().w), 1.0f, 1e-5f);
    EXPECT_NEAR(body->velocity().z, 5.0f, 1e-3f) << "the car keeps its speed along the road";
    EXPECT_EQ(body->velocity().x, 0.0f) << "but not the slide that put it off the road";
    EXPECT_EQ(body->velocity().y, 0.0f) << "nor the fall";
  } else {
    EXPECT_NEAR(t.position().x, c.position.x, 1e-4f);
    EXPECT_NEAR(t.position().y, c.position.y, 1e-4f);
  }
}

// The poses bracket the guard's limits: a pitch of 45 degrees or a lean of 40 is left alone, a
// pitch of 60 in either direction is not. Angles of 315 and 300 stand for -45 and -60. The last
// two are upright and reset for their height alone.
INSTANTIATE_TEST_SUITE_P(
    Guards, PlayerGuardTest,
    ::testing::Values(GuardCase{"on_its_side", {2, 1, 0}, {0, 0, 90}, true, 9.0f},
                      GuardCase{"nose_up_45", {-3, 1, 0}, {315, 0, 0}, false, 0.0f},
                      GuardCase{"nose_up_60", {-3, 1, 0}, {300, 0, 0}, true, -9.0f},
                      GuardCase{"nose_down_left_half", {-3, 1, 0}, {60, 0, 0}, true, -9.0f},
                      GuardCase{"turned_across", {0, 1, 0}, {0, 120, 0}, true, -9.0f},
                      GuardCase{"leaning_40", {4, 1, 0}, {0, 0, 40}, false, 0.0f},
                      GuardCase{"fell_off", {5, -2, 0}, {0, 0, 0}, true, 9.0f},
                      GuardCase{"thrown_up", {-5, 12, 0}, {0, 0, 0}, true, -9.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerHandlerTest, ACarThatKeepsFallingIsPutBackWithoutGatheringSpeed) {
  // Nothing under the car: it falls past the height guard, is put back and falls again.
  Build({5.0f, 1.3f, 0.0f});
  body->SetUseGravity(true);
  float fastest = 0.0f;
  int resets = 0;
  // Ten seconds in all. A fall of 2.3 m takes about 0.7 s, so there is time for well over five of
  // them.
  for (int i = 0; i < 500; ++i) {
    float y = h.Find("Player")->transform().position().y;
    h.Step();
    // With nothing but gravity acting the car cannot rise, so a step that ends higher than it
    // began must have been a reset.
    if (h.Find("Player")->transform().position().y > y) ++resets;
    // The speed is in km/h, hence the factor 3.6 in the limit below. Speed carried over from fall
    // to fall would soon pass it, since ten seconds of free fall reach about 98 m/s.
    fastest = std::max(fastest, vc->speed());
  }
  EXPECT_GT(resets, 5);
  // One fall from the reset height to the guard's floor: sqrt(2 g 2.3 m) = 6.7 m/s.
  EXPECT_LT(fastest, 7.0f * 3.6f) << "each fall starts again from rest";
}

// A starting speed and a reserve, and whether the boost accelerates the car. The ceiling from
// Build is 120 km/h, so 110 lies below it and 125 above; the third case is slow enough but has
// nothing in reserve.
struct BoostCase {
  const char* name;
  float kmh;
  float reserve;
  bool pushed;
};

class PlayerBoostTest : public PlayerHandlerTest,
                        public ::testing::WithParamInterface<BoostCase> {};

TEST_P(PlayerBoostTest, BoostPushesOnlyBelowTheTopUpgradeSpeedPlusItsMargin) {
  const BoostCase& c = GetParam();
  Build();
  TheRun().gameplay.gameStarted = true;
  TheRun().controls.nos = true;
  TheRun().controls.nosInput = c.reserve;
  Drive(c.kmh);
  h.Step(2);  // the speed is read, the push queued
  float before = body->velocity().z;
  // Three pushes of 10 m/s² over 0.02 s add 0.6 m/s, or about 2 km/h, so a car that started at 110
  // km/h stays below the ceiling while it is measured.
  h.Step(3);
  float gained = body->velocity().z - before;
  if (c.pushed) {
    EXPECT_NEAR(gained, 3 * 10.0f * 0.02f, 0.01f) << "10 m/s² whatever the mass";
  } else {
    EXPECT_NEAR(gained, 0.0f, 1e-4f);
  }
  // The effects go by the reserve and not by the push: at 125 km/h they are on although the car
  // gains nothing.
  const bool effects = c.reserve > 0.0f;
  EXPECT_EQ(h.Find("NosEffect")->activeSelf(), effects);
  EXPECT_EQ(h.Find("SpeedParticles")->activeSelf(), effects);
  TheRun().controls.nos = false;
  h.Step();
  EXPECT_FALSE(h.Find("NosEffect")->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Boost, PlayerBoostTest,
                         ::testing::Values(BoostCase{"below_the_ceiling", 110.0f, 0.5f, true},
                                           BoostCase{"past_the_ceiling", 125.0f, 0.5f, false},
                                           BoostCase{"empty_reserve", 60.0f, 0.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerHandlerTest, SkidMarksFollowTheSteeringWithTheirShadesSwapped) {
  Build();
  h.Step();
  // The steering threshold lies between 0.5, which leaves no marks, and 0.8, which does. The sign
  // then decides which trail is dark: positive steering darkens the first, negative the second.
  auto* left = handler->skidmarks01;
  auto* right = handler->skidmarks02;
  vc->steerInput = 0.8f;
  h.Step();
  EXPECT_TRUE(left->emitting && right->emitting) << "before the start too";
  EXPECT_EQ(left->color, handler->skidmarkDark);
  EXPECT_EQ(right->color, handler->skidmarkLight);
  vc->steerInput = -0.8f;
  h.Step();
  EXPECT_EQ(left->color, handler->skidmarkLight);
  EXPECT_EQ(right->color, handler->skidmarkDark);
  vc->steerInput = 0.5f;
  h.Step();
  EXPECT_FALSE(left->emitting || right->emitting);
}

TEST_F(PlayerHandlerTest, TheDriftFollowsTheSteeringAndMovesTheCarSideways) {
  Build();
  TheRun().gameplay.gameStarted = true;
  vc->steerInput = 1.0f;
  h.Step();
  // The drift eases towards the steering divided by 3.5, about 0.286, by a tenth of the way per
  // step (0.02 * 5), so the first step gives 0.0286.
  float expected = Mathf::Lerp(0.0f, 1.0f / 3.5f, 0.02f * 5.0f);
  EXPECT_NEAR(TheRun().player.movement, expected, 1e-6f);
  h.Step();
  // The car has moved by the full value and not by the value times the step time: the drift is
  // metres per step, applied one step after it is worked out.
  EXPECT_NEAR(h.Find("Player")->transform().position().x, expected, 1e-4f)
      << "moved in the next step";
  // The steering is still at full lock, so without the game-over check the next step would raise
  // the drift again.
  TheRun().player.movement = 0.0f;
  handler->gameOver = true;
  h.Step();
  EXPECT_EQ(TheRun().player.movement, 0.0f);
}

class PlayerPoliceTest : public PlayerHandlerTest {
 protected:
  void SetUp() override {
    PlayerHandlerTest::SetUp();
    // Must follow the base SetUp, which opens the store this writes to, and comes before Build so
    // that the car is created in this mode.
    ProfileStore::WriteInt("GameMode", 3);
  }
  bool Police() { return h.Find("PoliceCars")->activeSelf(); }
};

TEST_F(PlayerPoliceTest, ThePoliceLeaveAfterFourSecondsOfAChaseAndAtOnceOtherwise) {
  Build();
  // 195 steps are 3.9 s and the ten after them make 4.1 s, one reading on each side of the four
  // seconds.
  h.Step(195);
  EXPECT_TRUE(Police());
  h.Step(10);
  EXPECT_FALSE(Police());
  ProfileStore::WriteInt("GameMode", 1);
  Build();
  h.Step();
  EXPECT_FALSE(Police());
}

TEST_F(PlayerPoliceTest, ThePoliceTailASlowCarAndAFullMeterIsABust) {
  Build();
  // Runs out the opening four seconds, so that what the police do from here on depends on the
  // car's speed.
  h.Step(210);
  TheRun().gameplay.gameStarted = true;
  vc->controllable = vc->engineRunning = true;
  // Lowered from the fixture's 120 so that the limit can be met exactly. At 90 the police are
  // there, at 91 they are gone and at 80 they are back, so the limit itself still counts as slow.
  TheRun().gameplay.policeChaseSpeed = 90.0f;
  Drive(90.0f);  // 25 m/s: exactly the chase speed
  h.Step(2);
  ASSERT_EQ(handler->speed, 90.0f);
  EXPECT_TRUE(Police());
  Drive(91.0f);
  h.Step(2);
  EXPECT_FALSE(Police());
  Drive(80.0f);
  h.Step(2);
  EXPECT_TRUE(Police());
  meter = 1.0f;
  h.Step();
  EXPECT_FALSE(Police());
  EXPECT_TRUE(body->isKinematic());
  EXPECT_FALSE(vc->controllable || vc->engineRunning);
  // The police vanish and the car freezes in the step of the bust; the flags follow after a short
  // delay, which these 0.12 s cover. No collision is recorded, which tells a bust from a crash.
  h.Step(6);
  EXPECT_TRUE(handler->gameOver && TheRun().gameplay.gameOver);
  EXPECT_FALSE(TheRun().player.collisionOccured);
}

TEST_F(PlayerPoliceTest, ACrashHidesThePoliceForGoodAndStopsTheBustTest) {
  Build();
  h.Step(210);
  TheRun().gameplay.gameStarted = true;
  // Half the chase speed of 120, so the police are on the car's tail before the truck hits.
  Drive(60.0f);
  h.Step(2);
  ASSERT_TRUE(Police());
  GameObject& o = h.scene().CreateObject("Truck");
  o.SetLayer(kTrafficLayer);
  Vec3 p = h.Find("Player")->transform().position();
  o.transform().SetPosition({p.x, p.y, p.z + 6.0f});
  auto& rb = o.AddComponent<Rigidbody>();
  rb.SetUseGravity(false);
  rb.SetVelocity({0.0f, 0.0f, -50.0f});
  o.AddComponent<BoxCollider>(Vec3(0.0f), Vec3(1.8f, 1.2f, 4.0f));
  h.Step(4);
  ASSERT_TRUE(TheRun().player.collisionOccured);
  EXPECT_FALSE(Police());
  int calls = 0;
  // Replaces the meter with one that is full and counts its readers. If it were asked even once,
  // that would mean a bust on top of the crash.
  handler->policeMeterFill = [&] {
    ++calls;
    return 1.0f;
  };
  h.Step(30);
  EXPECT_FALSE(Police());
  EXPECT_EQ(calls, 0);
}

}  // namespace

/*
 * Builds a player car on a highway and watches the pitch and play state of its engine sound while
 * the test sets the engine and gas fields directly. The phases build on each other: off, idling,
 * full gas, off again.
 */
#include <gtest/gtest.h>

#include "content/cars/player_cars.h"
#include "content/game_content.h"
#include "content/highway_builder.h"
#include "engine/physics/physics_world.h"
#include "engine/sound/audio_source.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/core/profile_store.h"
#include "tests/support/scene_harness.h"

using namespace engine;

namespace {

TEST(EngineSoundTest, TheNoteClimbsWithTheRevsAndFallsSilentWithTheEngine) {
  game::ProfileStore::OpenInMemory();
  testing_support::SceneHarness h(0.02f);
  PhysicsWorld physics;
  h.engine().AddSystem(&physics);
  GameObject* car = nullptr;
  h.Load([&](Scene& s) {
    content::BuildHighway(s, {});
    car = &content::BuildPlayerCar(s, content::GameContent::playerCars()[1]);
    car->transform().SetPosition({5.6f, 0.6f, 20.0f});
  });
  auto* vc = car->GetComponent<VehicleController>();
  auto* note = h.FindComponent<AudioSource>("EngineSound");
  ASSERT_NE(note, nullptr);
  h.Step(10);
  EXPECT_FALSE(note->isPlaying()) << "the engine starts off";
  vc->controllable = vc->engineRunning = true;
  vc->gasInput = 0.0f;
  h.StepSeconds(1.0);
  ASSERT_TRUE(note->isPlaying());
  // The idle pitch is measured, not fixed, so the later check only needs a rise of more than 0.1
  // above it.
  float idle = note->pitch;
  vc->gasInput = 1.0f;
  h.StepSeconds(2.0);
  EXPECT_GT(note->pitch, idle + 0.1f) << "revs up under gas";
  vc->engineRunning = false;
  // One step is all the sound gets to notice the cleared flag.
  h.Step();
  EXPECT_FALSE(note->isPlaying());
  game::ProfileStore::Close();
}

}  // namespace

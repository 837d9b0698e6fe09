#pragma once
// A test on the game's own scenes, headless: a 1280x720 screen, a fresh profile in memory, the
// physics world (there before any scene loads), every scene registered, the menus' state as at
// process start and a connection test that answers online without the network. Afterwards nothing a
// run leaves in the process — a held pointer, a paused listener, a time scale — reaches the next
// test. Header only: its users link the game's content already.
#include <gtest/gtest.h>

#include "content/scene_registry.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/net/connection_probe.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/platform_services.h"
#include "engine/sound/audio_listener.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/frontend/menu_state.h"
#include "tests/support/scene_harness.h"

namespace testing_support {

class GameSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::ResetRun();
    game::ResetMenu();
    engine::net::ConnectionProbe::Shared().SetFixedAnswer(true);
    engine::ui::Canvas::SetScreenSize({1280, 720});
    game::ProfileStore::OpenInMemory();
    h.engine().AddSystem(&physics);
    content::RegisterScenes(h.engine().scenes());
  }
  void TearDown() override {
    engine::ui::EventSystem::Reset();
    engine::ui::Canvas::SetUserScale(1.0f);
    engine::Screen::vsync = true;
    engine::Screen::frameRateCap = 0;
    engine::Screen::renderScale = 1.0f;
    engine::AudioSource::SetPlayListener(nullptr, {});
    game::ProfileStore::Close();
    engine::AudioListener::SetPause(false);
    engine::Time::timeScale = 1.0f;
    engine::PlatformServices::SetDeviceMemoryMB(0);
    game::ResetRun();
    game::ResetMenu();
  }

  // Fixed 0.02 s frames: one physics step per frame.
  SceneHarness h{0.02f};
  engine::PhysicsWorld physics;
};

}  // namespace testing_support

// A phone's app going to the background: the engine hears the pause (the game saves and pauses
// on it) before the app is gone, and the loop idles until the app is back.
#include "engine/window/window_backend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/core/engine.h"

namespace {

struct PauseLog : engine::EngineSystem {
  std::vector<bool> pauses;
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

void Push(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  SDL_PushEvent(&e);
}

TEST(WindowBackendTest, TheBackgroundPausesFirstAndTheLoopWaitsUntilTheAppIsBack) {
  std::string why;
  auto window = engine::window::Window::Create(
      {.width = 160, .height = 90, .title = "background test", .vsync = false, .hidden = true},
      &why);
  if (!window) GTEST_SKIP() << "no display (" << why << ")";
  engine::Engine engine;
  PauseLog log;
  engine.AddSystem(&log);
  engine::WindowBackend backend(*window);
  std::vector<engine::window::WindowEvent> drain;
  window->PollEvents(drain);  // whatever the window's opening queued

  Push(SDL_APP_WILLENTERBACKGROUND);
  std::thread phone([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Push(SDL_APP_DIDENTERFOREGROUND);
  });
  const auto start = std::chrono::steady_clock::now();
  backend.PumpEvents(engine);
  const auto waited = std::chrono::steady_clock::now() - start;
  phone.join();
  EXPECT_EQ(log.pauses, (std::vector<bool>{true, false}));
  EXPECT_GE(waited, std::chrono::milliseconds(250)) << "no frame runs while in the background";
  EXPECT_FALSE(backend.inBackground());

  // Told to end while in the background, the loop stops waiting.
  Push(SDL_APP_WILLENTERBACKGROUND);
  Push(SDL_APP_TERMINATING);
  backend.PumpEvents(engine);
  EXPECT_TRUE(engine.quitRequested());
  engine.RemoveSystem(&log);
}

// The display options reach the window on the next frame: vsync, the frame-rate cap (0 the
// display's own rate) and full screen.
TEST(WindowBackendTest, TheScreensRequestsReachTheWindowOnTheNextFrame) {
  std::string why;
  auto window = engine::window::Window::Create(
      {.width = 160, .height = 90, .title = "options test", .vsync = true, .hidden = true}, &why);
  if (!window) GTEST_SKIP() << "no display (" << why << ")";
  engine::Engine engine;
  engine::WindowBackend backend(*window);
  const double displayRate = backend.pacer().rate();
  struct Case {
    bool vsync;
    int cap;
    bool fullScreen;
    double rate;
  } cases[] = {{false, 30, true, 30.0}, {true, 120, false, 120.0}, {false, 0, false, displayRate}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cap);
    engine::Screen::vsync = c.vsync;
    engine::Screen::frameRateCap = c.cap;
    engine::Screen::SetFullScreen(c.fullScreen);
    backend.PumpEvents(engine);
    EXPECT_DOUBLE_EQ(backend.pacer().rate(), c.rate);
    EXPECT_EQ(window->vsync(), c.vsync);
    EXPECT_EQ(window->GetDisplayMode() != engine::window::DisplayMode::Windowed, c.fullScreen);
  }
  engine::Screen::vsync = true;
  engine::Screen::frameRateCap = 0;
  engine::Screen::SetFullScreen(false);
}

}  // namespace

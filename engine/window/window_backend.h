#pragma once
// The desktop platform: a real window. Frames last as long as they really take; window events
// become the engine's focus, pause and quit events, and input events go to the input listener.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/screen.h"
#include "engine/platform/platform_backend.h"
#include "engine/window/frame_pacer.h"
#include "engine/window/window.h"

namespace engine {

class WindowBackend : public PlatformBackend {
 public:
  using InputListener = std::function<void(const window::WindowEvent&)>;

  explicit WindowBackend(window::Window& window);

  void PumpEvents(Engine& engine) override;
  float FrameDelta() override;
  void Present() override;

  void SetInputListener(InputListener listener) { input_ = std::move(listener); }
  void SetResizeListener(std::function<void(int, int)> listener) { resize_ = std::move(listener); }
  // Told of every focus (true/false) and pause (true/false) change delivered to the engine.
  void SetAppEventListener(std::function<void(bool isPause, bool value)> listener) {
    appEvents_ = std::move(listener);
  }
  // Writes a PNG of the frame with this number before it is shown.
  void RequestScreenshot(std::string path, long atFrame);
  bool screenshotFailed() const { return screenshotFailed_; }
  // Every frame advances the game by `seconds` however long it really takes, and frames run
  // unpaced: the same run as a headless one, in pictures.
  void SetFixedFrameTime(float seconds) {
    fixedFrameTime_ = seconds;
    pacer_.SetEnabled(false);
  }
  // Frames are paced to the display (on by default); off for measuring the renderer.
  void SetFrameCap(bool capped) { pacer_.SetEnabled(capped); }
  const window::FramePacer& pacer() const { return pacer_; }
  // Between a phone app's "will enter background" and its return to the foreground.
  bool inBackground() const { return inBackground_; }

 private:
  static constexpr int kBackgroundWaitMs = 250;

  void ApplyScreenRequests();
  // Hands the events in events_ to the engine and the listeners.
  void Dispatch(Engine& engine);

  window::Window& window_;
  window::FramePacer pacer_;
  InputListener input_;
  std::function<void(int, int)> resize_;
  std::function<void(bool, bool)> appEvents_;
  std::vector<window::WindowEvent> events_;
  std::chrono::steady_clock::time_point last_;
  bool first_ = true;
  float fixedFrameTime_ = 0.0f;
  FullScreenMode appliedMode_ = FullScreenMode::Windowed;
  int appliedSleep_ = Screen::kSystemSetting;
  bool appliedVsync_ = true;  // the window opens with vsync on
  int appliedCap_ = 0;
  double displayRate_ = 0.0;
  std::string screenshotPath_;
  long screenshotFrame_ = -1;
  bool screenshotFailed_ = false;
  bool inBackground_ = false;
};

}  // namespace engine

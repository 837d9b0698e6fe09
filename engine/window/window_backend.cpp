#include "engine/window/window_backend.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

WindowBackend::WindowBackend(window::Window& window)
    : window_(window), pacer_(window.RefreshRate()), displayRate_(window.RefreshRate()) {
  Screen::width = window_.Width();
  Screen::height = window_.Height();
}

void WindowBackend::Dispatch(Engine& engine) {
  for (const window::WindowEvent& e : events_) {
    using T = window::EventType;
    switch (e.type) {
      case T::Quit:
        engine.Quit(0);
        break;
      case T::FocusGained:
      case T::FocusLost: {
        bool focus = e.type == T::FocusGained;
        if (appEvents_) appEvents_(false, focus);
        engine.SendApplicationFocus(focus);
        break;
      }
      case T::Minimised:
      case T::Restored:
      case T::EnteringBackground:
      case T::EnteredForeground: {
        bool paused = e.type == T::Minimised || e.type == T::EnteringBackground;
        if (e.type == T::EnteringBackground) inBackground_ = true;
        if (e.type == T::EnteredForeground) inBackground_ = false;
        if (appEvents_) appEvents_(true, paused);
        engine.SendApplicationPause(paused);
        break;
      }
      case T::Resized:
        Screen::width = e.x;
        Screen::height = e.y;
        if (resize_) resize_(e.x, e.y);
        break;
      default:
        if (input_) input_(e);
        break;
    }
  }
}

void WindowBackend::ApplyScreenRequests() {
  if (Screen::fullScreenMode != appliedMode_) {
    appliedMode_ = Screen::fullScreenMode;
    window::DisplayMode mode = window::DisplayMode::Windowed;
    if (appliedMode_ == FullScreenMode::FullScreenWindow)
      mode = window::DisplayMode::FullscreenWindow;
    if (appliedMode_ == FullScreenMode::ExclusiveFullScreen) mode = window::DisplayMode::Fullscreen;
    window_.SetDisplayMode(mode);
  }
  if (Screen::sleepTimeout != appliedSleep_) {
    appliedSleep_ = Screen::sleepTimeout;
    window_.SetScreenSaverEnabled(appliedSleep_ != Screen::kNeverSleep);
  }
  if (Screen::vsync != appliedVsync_) {
    appliedVsync_ = Screen::vsync;
    window_.SetVsync(appliedVsync_);
  }
  if (Screen::frameRateCap != appliedCap_) {
    appliedCap_ = Screen::frameRateCap;
    // 0 (or less) paces to the display's own rate.
    double hz = appliedCap_ > 0 ? static_cast<double>(appliedCap_) : displayRate_;
    pacer_.SetRate(hz);
  }
}

void WindowBackend::PumpEvents(Engine& engine) {
  ApplyScreenRequests();
  events_.clear();
  window_.PollEvents(events_);
  Dispatch(engine);
  // In the background the app has no surface to draw on: the game was saved and paused as it
  // went, and the loop waits here, idle, until the app is back or told to end.
  while (inBackground_ && !engine.quitRequested()) {
    events_.clear();
    window_.WaitEvents(events_, kBackgroundWaitMs);
    Dispatch(engine);
  }
  // A change of display mode without a window manager (Xvfb, some kiosks) resizes the drawable
  // without any event saying so.
  int w = window_.Width(), h = window_.Height();
  if (w > 0 && h > 0 && (w != Screen::width || h != Screen::height)) {
    Screen::width = w;
    Screen::height = h;
    if (resize_) resize_(w, h);
  }
}

float WindowBackend::FrameDelta() {
  if (fixedFrameTime_ > 0.0f) return fixedFrameTime_;
  auto now = std::chrono::steady_clock::now();
  float dt = first_ ? 1.0f / 60.0f : std::chrono::duration<float>(now - last_).count();
  first_ = false;
  last_ = now;
  return dt;
}

void WindowBackend::RequestScreenshot(std::string path, long atFrame) {
  screenshotPath_ = std::move(path);
  screenshotFrame_ = atFrame;
}

void WindowBackend::Present() {
  if (!screenshotPath_.empty() && Time::frameCount == screenshotFrame_) {
    if (window_.SavePng(screenshotPath_)) {
      Log::Info("screenshot written to ", screenshotPath_);
    } else {
      Log::Error("cannot write the screenshot ", screenshotPath_);
      screenshotFailed_ = true;
    }
  }
  window_.SwapBuffers();
  // Without vsync (a virtual display, a driver that ignores it) the swap returns at once and a
  // menu would spin at hundreds of frames a second.
  pacer_.Wait();
}

}  // namespace engine

#pragma once
// The window and its OpenGL 3.3 core or OpenGL ES 3.0 context (SDL2 + libepoxy). One window per
// process.
#include <memory>
#include <string>
#include <vector>

#include "engine/window/image.h"
#include "engine/window/window_event.h"

struct SDL_Window;

namespace engine::window {

enum class DisplayMode { Windowed, Fullscreen, FullscreenWindow };

struct WindowDesc {
  int width = 1280;
  int height = 720;
  std::string title = "Overtake";
  bool vsync = true;
  bool hidden = false;  // for tests and screenshots
  // An OpenGL ES 3.0 context, as a phone offers, instead of desktop OpenGL 3.3 core.
  bool gles = false;
};

class Window {
 public:
  // Null (with the reason in `error`) when no display can be opened or no 3.3 context made.
  static std::unique_ptr<Window> Create(const WindowDesc& desc, std::string* error = nullptr);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Appends every pending event; returns how many were added.
  int PollEvents(std::vector<WindowEvent>& out);
  // As PollEvents, but waits up to `milliseconds` for the first event when none is pending.
  int WaitEvents(std::vector<WindowEvent>& out, int milliseconds);
  void SwapBuffers();

  // Size of the drawable in pixels (what the renderer draws into).
  int Width() const;
  int Height() const;
  bool SetDisplayMode(DisplayMode mode);
  DisplayMode GetDisplayMode() const { return mode_; }
  void SetScreenSaverEnabled(bool enabled);
  bool ScreenSaverEnabled() const;
  void SetVsync(bool vsync);
  // What was last asked for; a driver may still not wait (a virtual display never does).
  bool vsync() const { return vsync_; }
  // The display's refresh rate in Hz, or 0 when it does not say (a virtual display).
  int RefreshRate() const;
  void SetTitle(const std::string& title);
  // Whether the context is OpenGL ES (shaders in the GLSL ES dialect).
  bool gles() const { return gles_; }
  void SetClipboardText(const std::string& text);

  // The back buffer as drawn so far (call before SwapBuffers), rows flipped to top-first.
  Image ReadPixels() const;
  bool SavePng(const std::string& path) const { return ReadPixels().SavePng(path); }

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  DisplayMode mode_ = DisplayMode::Windowed;
  bool controllers_ = false;
  bool gles_ = false;
  bool vsync_ = false;
};

}  // namespace engine::window

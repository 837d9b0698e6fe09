/*
 * Opens an SDL window with a current OpenGL context, turns SDL's event queue into WindowEvent
 * values and copies the drawn frame back out as an Image. Create sets up the video subsystem,
 * window and context in that order, and the destructor undoes whatever part of it was reached.
 * Afterwards the caller drains events with PollEvents or WaitEvents, draws, and calls SwapBuffers.
 * Sizes are asked of SDL on each call rather than stored, while the display mode and vsync setting
 * are remembered from the last change.
 */
#include "engine/window/window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>

#include "engine/core/log.h"

namespace engine::window {
namespace {

std::string ControllerButtonName(Uint8 button) {
  // SDL returns null for a button it has no name for, and a std::string must not be built from
  // null, so such a button gets an empty name.
  const char* name =
      SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
  return name ? name : "";
}

std::string ControllerAxisName(Uint8 axis) {
  const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(axis));
  return name ? name : "";
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowDesc& desc, std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<Window> {
    // The caller may pass no error string, in which case the null result is the whole report.
    if (error) *error = why;
    return nullptr;
  };
  // A phone's app going to the background must reach the main loop as an event, so the game
  // saves and pauses on its own thread; SDL's default would stop the loop inside the event
  // pump with the event still queued.
  SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    return fail(std::string("cannot open a display: ") + SDL_GetError());
  // Built only once video is up, because the destructor gives the video subsystem back. From here
  // on a failed return destroys w and so cleans up; the message is composed from SDL_GetError
  // before that cleanup runs.
  std::unique_ptr<Window> w(new Window());
  // Controllers are optional: a machine without the subsystem still gets a window.
  w->controllers_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  w->gles_ = desc.gles;
  // The GL attributes have to be set before SDL_CreateWindow, which picks the window's pixel
  // format from them; the context version and profile are read when the context is created.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      desc.gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, desc.gles ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= desc.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  w->window_ = SDL_CreateWindow(desc.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                desc.width, desc.height, flags);
  if (!w->window_) return fail(std::string("cannot create the window: ") + SDL_GetError());
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    return fail(std::string("cannot create an ") +
                (desc.gles ? "OpenGL ES 3.0" : "OpenGL 3.3 core") + " context: " + SDL_GetError());
  }
  SDL_GL_MakeCurrent(w->window_, w->context_);
  // The swap interval belongs to the current context, so this must follow SDL_GL_MakeCurrent.
  w->SetVsync(desc.vsync);
  return w;
}

Window::~Window() {
  // The context goes before the window it was made for. Either may be null when Create failed
  // halfway.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  // SDL counts subsystem starts, so a controller start that failed must not be paired with a quit.
  if (controllers_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // The last window out shuts SDL down fully, which also releases its D-Bus connection.
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

int Window::WaitEvents(std::vector<WindowEvent>& out, int milliseconds) {
  SDL_Event e;
  // Looks at the queue without removing anything, and sleeps only if it is empty. Passing null to
  // the wait leaves the arriving event queued for PollEvents to translate. The result can be 0
  // after a timeout, or when the event that ended the wait has no translation.
  if (SDL_PeepEvents(&e, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) <= 0)
    SDL_WaitEventTimeout(nullptr, milliseconds);
  return PollEvents(out);
}

int Window::PollEvents(std::vector<WindowEvent>& out) {
  // The caller's vector may already hold events; the result counts just the ones appended here.
  const size_t before = out.size();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // A fresh value for each SDL event, so fields that a case does not set keep their defaults
    // instead of the previous event's data.
    WindowEvent ev;
    switch (e.type) {
      case SDL_QUIT:
        ev.type = EventType::Quit;
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        ev.type = EventType::EnteringBackground;
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        ev.type = EventType::EnteredForeground;
        break;
      case SDL_APP_TERMINATING:
        ev.type = EventType::Quit;
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            ev.type = EventType::FocusGained;
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            ev.type = EventType::FocusLost;
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
            ev.type = EventType::Minimised;
            break;
          case SDL_WINDOWEVENT_RESTORED:
            ev.type = EventType::Restored;
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            ev.type = EventType::Resized;
            // Asks for the drawable's size in pixels, since on a high-DPI display the size carried
            // by the event is in window units and can be smaller.
            SDL_GL_GetDrawableSize(window_, &ev.x, &ev.y);
            break;
          default:
            // Here continue moves on to the next SDL event without reaching push_back; a break
            // would leave just the inner switch and append a meaningless Quit, the default type.
            continue;
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        ev.type = e.type == SDL_KEYDOWN ? EventType::KeyDown : EventType::KeyUp;
        ev.key = SDL_GetKeyName(e.key.keysym.sym);
        ev.repeat = e.key.repeat != 0;
        break;
      case SDL_TEXTINPUT:
        ev.type = EventType::TextInput;
        ev.key = e.text.text;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Touch screens also report as a mouse; fingers arrive on their own events.
        if (e.button.which == SDL_TOUCH_MOUSEID) continue;
        ev.type =
            e.type == SDL_MOUSEBUTTONDOWN ? EventType::MouseButtonDown : EventType::MouseButtonUp;
        ev.button = e.button.button;
        ev.x = e.button.x;
        ev.y = e.button.y;
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) continue;
        ev.type = EventType::MouseMotion;
        ev.x = e.motion.x;
        ev.y = e.motion.y;
        ev.dx = e.motion.xrel;
        ev.dy = e.motion.yrel;
        break;
      case SDL_MOUSEWHEEL:
        ev.type = EventType::MouseWheel;
        ev.dx = e.wheel.x;
        ev.dy = e.wheel.y;
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION:
        ev.type = e.type == SDL_FINGERDOWN ? EventType::FingerDown
                  : e.type == SDL_FINGERUP ? EventType::FingerUp
                                           : EventType::FingerMotion;
        ev.finger = static_cast<int64_t>(e.tfinger.fingerId);
        ev.fx = e.tfinger.x;
        ev.fy = e.tfinger.y;
        ev.pressure = e.tfinger.pressure;
        break;
      case SDL_CONTROLLERDEVICEADDED: {
        // For an added device, which is a device index, while removal, axis and button events
        // carry an instance id. The pad must be opened for its input to arrive, and the event
        // reports the instance id so that later events can be matched to it.
        SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
        if (!pad) continue;
        ev.type = EventType::ControllerAdded;
        ev.controller = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        const char* name = SDL_GameControllerName(pad);
        ev.key = name ? name : "";
        break;
      }
      case SDL_CONTROLLERDEVICEREMOVED:
        ev.type = EventType::ControllerRemoved;
        ev.controller = e.cdevice.which;
        // No handle is stored at opening, so the pad is looked up again by its id to be closed.
        // The removal is reported even if none is found.
        if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.cdevice.which))
          SDL_GameControllerClose(pad);
        break;
      case SDL_CONTROLLERAXISMOTION:
        ev.type = EventType::ControllerAxis;
        ev.controller = e.caxis.which;
        ev.key = ControllerAxisName(e.caxis.axis);
        // The axis range is lopsided, -32768 to 32767, so each side has its own divisor: both ends
        // map to exactly -1 and 1, and 0 stays 0.
        ev.value = e.caxis.value < 0 ? static_cast<float>(e.caxis.value) / 32768.0f
                                     : static_cast<float>(e.caxis.value) / 32767.0f;
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        ev.type = e.type == SDL_CONTROLLERBUTTONDOWN ? EventType::ControllerButtonDown
                                                     : EventType::ControllerButtonUp;
        ev.controller = e.cbutton.which;
        ev.key = ControllerButtonName(e.cbutton.button);
        break;
      default:
        continue;
    }
    out.push_back(std::move(ev));
  }
  return static_cast<int>(out.size() - before);
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(window_); }

int Window::Width() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int Window::Height() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

bool Window::SetDisplayMode(DisplayMode mode) {
  // Zero flags, kept for Windowed, make SDL leave fullscreen.
  Uint32 flags = 0;
  if (mode == DisplayMode::Fullscreen) flags = SDL_WINDOW_FULLSCREEN;
  if (mode == DisplayMode::FullscreenWindow) flags = SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (SDL_SetWindowFullscreen(window_, flags) != 0) {
    Log::Warn("window: cannot change the display mode: ", SDL_GetError());
    return false;
  }
  // Reached only on success, so GetDisplayMode keeps reporting the previous mode after a refusal.
  mode_ = mode;
  return true;
}

void Window::SetScreenSaverEnabled(bool enabled) {
  if (enabled) {
    SDL_EnableScreenSaver();
  } else {
    SDL_DisableScreenSaver();
  }
}

bool Window::ScreenSaverEnabled() const { return SDL_IsScreenSaverEnabled() == SDL_TRUE; }

void Window::SetVsync(bool vsync) {
  vsync_ = vsync;
  // Adaptive vsync first where the driver has it, plain vsync otherwise.
  if (vsync) {
    // A nonzero result means the driver refused interval -1, which swaps a late frame at once
    // instead of holding it for the next refresh.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  } else {
    SDL_GL_SetSwapInterval(0);
  }
}

int Window::RefreshRate() const {
  SDL_DisplayMode mode{};
  // A failed query and an unspecified rate both come back as 0, so callers have a single unknown
  // value to handle.
  if (SDL_GetWindowDisplayMode(window_, &mode) != 0) return 0;
  return mode.refresh_rate > 0 ? mode.refresh_rate : 0;
}

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

void Window::SetClipboardText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

Image Window::ReadPixels() const {
  Image image;
  image.width = Width();
  image.height = Height();
  // A drawable without area gives an empty Image, which Image::SavePng then rejects.
  if (image.width <= 0 || image.height <= 0) return {};
  const size_t row = static_cast<size_t>(image.width) * 4;
  std::vector<uint8_t> bottomUp(row * static_cast<size_t>(image.height));
  // Selects the window's own framebuffer, as an offscreen one may still be bound for reading. The
  // binding and the pack alignment stay as set here afterwards.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  // Rows must be packed tightly to fit the buffer: at width 3 a row is 12 bytes, but an alignment
  // of 8 would pad it to 16 and write past the end.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  image.rgba.resize(bottomUp.size());
  for (int y = 0; y < image.height; ++y) {
    // OpenGL returns the bottom row first, so rows are copied in reverse: with height 3, output
    // row 0 comes from row 2 and output row 2 from row 0.
    std::copy_n(bottomUp.data() + row * static_cast<size_t>(image.height - 1 - y), row,
                image.rgba.data() + row * static_cast<size_t>(y));
  }
  return image;
}

}  // namespace engine::window

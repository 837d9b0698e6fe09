#pragma once
// Platform events in a neutral form, so nothing above the window layer sees SDL.
#include <cstdint>
#include <string>

namespace engine::window {

enum class EventType {
  Quit,
  FocusGained,
  FocusLost,
  Minimised,  // also the app going to the background: pause
  Restored,   // back in front: resume
  Resized,
  KeyDown,
  KeyUp,
  MouseButtonDown,
  MouseButtonUp,
  MouseMotion,
  MouseWheel,
  FingerDown,
  FingerUp,
  FingerMotion,
  ControllerAxis,
  ControllerButtonDown,
  ControllerButtonUp,
  ControllerAdded,
  ControllerRemoved,
  TextInput,  // typed characters, UTF-8 in `key`
  // A phone's app going behind another one, and coming back. Its surface is gone in between:
  // save and pause before it goes, draw nothing until it is back.
  EnteringBackground,
  EnteredForeground,
};

struct WindowEvent {
  EventType type = EventType::Quit;
  std::string
      key;  // keys: SDL key name ("Escape", "Left", "A", "Space"); controllers: button or axis name
  bool repeat = false;  // a held key's auto-repeat
  int x = 0, y = 0;     // mouse position in pixels, top-left origin; Resized: new drawable size
  int dx = 0, dy = 0;   // mouse motion or wheel steps
  int button = 0;       // mouse button, 1 left, 2 middle, 3 right
  int64_t finger = 0;   // finger id
  float fx = 0.0f, fy = 0.0f;  // finger position 0..1, top-left origin
  float pressure = 0.0f;
  int controller = -1;  // controller instance id
  float value = 0.0f;   // controller axis -1..1 (triggers 0..1)
};

}  // namespace engine::window

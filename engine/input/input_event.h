#pragma once
// What a platform backend reports, in words that do not depend on SDL or Android: keys and pad
// buttons by lower-case name ("left", "w", "space", "left shift", "escape"; pad "a", "start",
// "dpleft"), pad axes by name ("leftx", "lefttrigger", -1..1 or 0..1), pointers by id (the
// mouse's left button is pointer 0, touches keep their finger ids) in screen pixels (origin
// top-left, y down), the device's acceleration in g, the screen's size and the mouse wheel.
#include <string>

#include "engine/core/mathf.h"

namespace engine::input {

enum class PointerPhase { Down, Move, Up, Cancel };

struct InputEvent {
  // Text: characters typed (UTF-8 in `name`), for the text field that has the keyboard.
  enum class Type {
    Key,
    Pointer,
    PadButton,
    PadAxis,
    PadConnection,
    Acceleration,
    Resize,
    Text,
    Scroll
  };
  Type type = Type::Key;
  std::string name;      // key, pad button or pad axis
  bool pressed = false;  // key and pad button: down; pad connection: connected
  int pointerId = 0;
  PointerPhase phase = PointerPhase::Down;
  Vec2 position{0.0f};  // pointer position, the new screen size, or the wheel's turn (x, y)
  float value = 0.0f;   // pad axis
  Vec3 acceleration{0.0f};

  static InputEvent Key(std::string name, bool pressed);
  static InputEvent Pointer(int id, PointerPhase phase, float x, float y);
  static InputEvent PadButton(std::string name, bool pressed);
  static InputEvent PadAxis(std::string name, float value);
  static InputEvent PadConnection(bool connected);
  static InputEvent Acceleration(Vec3 g);
  static InputEvent Resize(float width, float height);
  static InputEvent Text(std::string utf8);
  // The mouse wheel turned: y > 0 away from the player (scroll up), in notches.
  static InputEvent Scroll(float x, float y);
};

}  // namespace engine::input

/*
 * Builds one InputEvent per kind of report, setting the type tag and just the fields that kind
 * uses; the others keep their defaults from the header. A reader must look at type first, because
 * kinds share fields: a Resize and a Scroll both travel in position.
 */
#include "engine/input/input_event.h"

#include <utility>

namespace engine::input {

// The name is kept as given; InputSystem::Route lowers it when it matches bindings.
InputEvent InputEvent::Key(std::string name, bool pressed) {
  InputEvent e;
  e.type = Type::Key;
  e.name = std::move(name);
  e.pressed = pressed;
  return e;
}

InputEvent InputEvent::Pointer(int id, PointerPhase phase, float x, float y) {
  InputEvent e;
  e.type = Type::Pointer;
  e.pointerId = id;
  e.phase = phase;
  e.position = {x, y};
  return e;
}

InputEvent InputEvent::PadButton(std::string name, bool pressed) {
  InputEvent e;
  e.type = Type::PadButton;
  e.name = std::move(name);
  e.pressed = pressed;
  return e;
}

InputEvent InputEvent::PadAxis(std::string name, float value) {
  InputEvent e;
  e.type = Type::PadAxis;
  e.name = std::move(name);
  e.value = value;
  return e;
}

InputEvent InputEvent::PadConnection(bool connected) {
  InputEvent e;
  e.type = Type::PadConnection;
  e.pressed = connected;
  return e;
}

InputEvent InputEvent::Acceleration(Vec3 g) {
  InputEvent e;
  e.type = Type::Acceleration;
  e.acceleration = g;
  return e;
}

InputEvent InputEvent::Resize(float width, float height) {
  InputEvent e;
  e.type = Type::Resize;
  e.position = {width, height};
  return e;
}

// Unlike a key's name, this text keeps its case all the way to the text field.
InputEvent InputEvent::Text(std::string utf8) {
  InputEvent e;
  e.type = Type::Text;
  e.name = std::move(utf8);
  return e;
}

InputEvent InputEvent::Scroll(float x, float y) {
  InputEvent e;
  e.type = Type::Scroll;
  e.position = {x, y};
  return e;
}

}  // namespace engine::input

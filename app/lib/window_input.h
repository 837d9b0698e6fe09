#pragma once
// Turns the window's input events into the engine's neutral input events: the mouse is finger
// 0, touches are fingers 1 and up, keys and pads keep their names.
#include <optional>

#include "engine/input/input_event.h"
#include "engine/window/window_event.h"

namespace overtake {

std::optional<engine::input::InputEvent> ToInputEvent(const engine::window::WindowEvent& e,
                                                      int screenWidth, int screenHeight);

}  // namespace overtake

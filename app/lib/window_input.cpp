/*
 * Translates one window event into the game's input event, or into nothing when the event has no
 * counterpart. Mouse and touch both become pointer events told apart by id, and touch positions,
 * unlike mouse positions, are scaled by the given width and height.
 */
#include "app/lib/window_input.h"

namespace overtake {

using engine::input::InputEvent;
using engine::input::PointerPhase;
using engine::window::EventType;

std::optional<InputEvent> ToInputEvent(const engine::window::WindowEvent& e, int w, int h) {
  switch (e.type) {
    case EventType::KeyDown:
      // A held key sends repeats; dropping them leaves a single press until the key comes up.
      if (e.repeat) return std::nullopt;
      return InputEvent::Key(e.key, true);
    case EventType::KeyUp:
      return InputEvent::Key(e.key, false);
    case EventType::MouseButtonDown:
      // Button 1 alone acts as the pointer; other buttons are dropped on press and release alike,
      // so they leave no unmatched Up.
      if (e.button != 1) return std::nullopt;
      return InputEvent::Pointer(0, PointerPhase::Down, static_cast<float>(e.x),
                                 static_cast<float>(e.y));
    case EventType::MouseButtonUp:
      if (e.button != 1) return std::nullopt;
      return InputEvent::Pointer(0, PointerPhase::Up, static_cast<float>(e.x),
                                 static_cast<float>(e.y));
    case EventType::MouseMotion:
      return InputEvent::Pointer(0, PointerPhase::Move, static_cast<float>(e.x),
                                 static_cast<float>(e.y));
    case EventType::MouseWheel:
      return InputEvent::Scroll(static_cast<float>(e.dx), static_cast<float>(e.dy));
    case EventType::FingerDown:
    case EventType::FingerUp:
    case EventType::FingerMotion: {
      PointerPhase phase = e.type == EventType::FingerDown ? PointerPhase::Down
                           : e.type == EventType::FingerUp ? PointerPhase::Up
                                                           : PointerPhase::Move;
      // Id 0 belongs to the mouse, so fingers start at 1: finger 0 gives 1 and finger 2345 gives
      // 346. Fingers whose ids lie 1000 apart share a pointer.
      int id = 1 + static_cast<int>(e.finger % 1000);
      return InputEvent::Pointer(id, phase, e.fx * static_cast<float>(w),
                                 e.fy * static_cast<float>(h));
    }
    case EventType::ControllerAxis:
      return InputEvent::PadAxis(e.key, e.value);
    case EventType::ControllerButtonDown:
      return InputEvent::PadButton(e.key, true);
    case EventType::ControllerButtonUp:
      return InputEvent::PadButton(e.key, false);
    case EventType::ControllerAdded:
      return InputEvent::PadConnection(true);
    case EventType::ControllerRemoved:
      return InputEvent::PadConnection(false);
    case EventType::TextInput:
      return InputEvent::Text(e.key);
    default:
      return std::nullopt;
  }
}

}  // namespace overtake

/*
 * Turns the events queued since the last frame into input state and UI presses. BeforeUpdate
 * starts a new Input frame, settles a pending focus loss, then hands the queued events in order to
 * Input::Apply and Route, except key presses that a focused text field takes. Route matches keys,
 * pad buttons and axes against the binding table, and SetBindingState turns a change into one
 * virtual press or release. active_ runs parallel to the table, so the two must change together.
 */
#include "engine/input/input_system.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/input/key_name.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_input.h"

namespace engine::input {

InputSystem::InputSystem() { SetBindings(BindingTable::DrivingDefaults()); }

// There is no lock, so events must be queued from the thread that runs BeforeUpdate.
void InputSystem::Queue(const InputEvent& event) { queue_.push_back(event); }

void InputSystem::SetBindings(BindingTable table) {
  // Must come before the move: active_ and the virtual source numbers are indices into the old
  // table.
  ReleaseBindings();
  bindings_ = std::move(table);
  active_.assign(bindings_.bindings().size(), false);
}

void InputSystem::ReleaseBindings() {
  for (size_t i = 0; i < active_.size(); ++i) SetBindingState(i, false, false);
}

void InputSystem::SetBindingState(size_t index, bool active, bool click) {
  // Only changes pass, so repeated reports of a held key or axis press the control once.
  if (active_[index] == active) return;
  active_[index] = active;
  int source = static_cast<int>(index);
  if (!active) {
    if (click) {
      ui::EventSystem::ReleaseVirtual(source);
    } else {
      ui::EventSystem::CancelVirtual(source);
    }
    return;
  }
  // Looked up by name at each press, so no pointer to a control outlives its scene. When nothing
  // is found the binding still counts as active, and the key must go up before it can press again.
  GameObject* target = GameObject::Find(bindings_.bindings()[index].button);
  if (!target) return;
  for (ui::Selectable* s : target->GetComponents<ui::Selectable>()) {
    if (s->isActiveAndEnabled()) {
      ui::EventSystem::PressVirtual(source, *s);
      return;
    }
  }
}

void InputSystem::Route(const InputEvent& e) {
  using Type = InputEvent::Type;
  switch (e.type) {
    case Type::Pointer:
      switch (e.phase) {
        case PointerPhase::Down:
          // A press anywhere but on the field with the keyboard lets the keyboard go.
          if (ui::TextInput* field = ui::TextInput::focusedInput();
              field && ui::EventSystem::SelectableAt(e.position) != field)
            field->Blur();
          ui::EventSystem::PointerDown(e.pointerId, e.position.x, e.position.y);
          break;
        case PointerPhase::Move:
          ui::EventSystem::PointerMove(e.pointerId, e.position.x, e.position.y);
          break;
        case PointerPhase::Up:
          ui::EventSystem::PointerUp(e.pointerId, e.position.x, e.position.y);
          break;
        case PointerPhase::Cancel:
          ui::EventSystem::PointerCancel(e.pointerId);
          break;
      }
      break;
    case Type::Resize:
      ui::Canvas::SetScreenSize(e.position);
      break;
    case Type::Key:
    case Type::PadButton: {
      Binding::Source source =
          e.type == Type::Key ? Binding::Source::Key : Binding::Source::PadButton;
      std::string name = KeyName(e.name);
      const auto& list = bindings_.bindings();
      for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].source == source && list[i].name == name) SetBindingState(i, e.pressed);
      }
      break;
    }
    case Type::PadAxis: {
      std::string name = KeyName(e.name);
      const auto& list = bindings_.bindings();
      for (size_t i = 0; i < list.size(); ++i) {
        const Binding& b = list[i];
        if (b.source != Binding::Source::PadAxis || b.name != name) continue;
        // With below set and a threshold of -0.5, a value of -0.6 presses and -0.2 lets go, which
        // counts as a click.
        SetBindingState(i, b.below ? e.value <= b.threshold : e.value >= b.threshold);
      }
      break;
    }
    case Type::PadConnection:
      if (!e.pressed) {
        for (size_t i = 0; i < active_.size(); ++i) {
          if (bindings_.bindings()[i].source != Binding::Source::Key)
            SetBindingState(i, false, false);
        }
      }
      break;
    case Type::Acceleration:
    case Type::Scroll:
      break;
    case Type::Text:
      ui::TextInput::TypeText(e.name);
      break;
  }
}

void InputSystem::BeforeUpdate() {
  Input::BeginFrame();
  if (lostFocus_) {
    lostFocus_ = false;
    Input::ReleaseAll();
    ReleaseBindings();
    ui::EventSystem::Reset();
  }
  std::vector<InputEvent> events;
  // Events queued while these are handled land in the emptied queue and wait for the next frame,
  // so the loop never walks a growing vector.
  events.swap(queue_);
  for (const InputEvent& e : events) {
    // While a text field has the keyboard, a key going down is the field's alone: typing a
    // "w" does not press the gas, and Escape lets the field go rather than closing the panel.
    if (e.type == InputEvent::Type::Key && e.pressed && ui::TextInput::focusedInput() &&
        ui::TextInput::PressEditKey(KeyName(e.name)))
      continue;
    // Key releases always get here, so a key held since before the field took the keyboard still
    // lets go of its control.
    Input::Apply(e);
    Route(e);
  }
}

void InputSystem::OnApplicationFocus(bool hasFocus) {
  // Regaining focus does not clear the flag: a loss and return between two frames still releases
  // everything.
  if (!hasFocus) lostFocus_ = true;
}

void InputSystem::OnSceneUnloading(Scene&) {
  // The controls are about to go; the keys stay held, but must press again in the new scene.
  ReleaseBindings();
  ui::EventSystem::Reset();
  ui::TextInput::BlurAll();
}

}  // namespace engine::input

#pragma once
// Feeds the frame's input: the platform queues events as they arrive, and before Update the
// system brings Input's state up to date, hands pointers to the UI's event system and presses
// the controls bound to keys and pad buttons. Losing focus lets go of everything, so a key
// held while the window lost focus cannot leave the car accelerating.
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/binding_table.h"
#include "engine/input/input_event.h"

namespace engine::input {

class InputSystem : public EngineSystem {
 public:
  InputSystem();

  void Queue(const InputEvent& event);
  // Replaces the bindings; controls held through the old table are let go first.
  void SetBindings(BindingTable table);
  const BindingTable& bindings() const { return bindings_; }

  void BeforeUpdate() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnSceneUnloading(Scene&) override;

 private:
  void Route(const InputEvent& e);
  // A binding let go of by its key clicks; one taken away (focus, unplugging) does not.
  void SetBindingState(size_t index, bool active, bool click = true);
  void ReleaseBindings();
  std::vector<InputEvent> queue_;
  BindingTable bindings_;
  std::vector<bool> active_;  // per binding: its key or pad control is down
  bool lostFocus_ = false;
};

}  // namespace engine::input

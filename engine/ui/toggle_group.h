#pragma once
// Keeps at most one of its toggles on: the graphics level, the control scheme, the difficulty.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine::ui {

class Toggle;

class ToggleGroup : public Component {
 public:
  // When false, a click on the toggle that is on does not switch it off.
  bool allowSwitchOff = false;

  std::vector<Toggle*> toggles() const;
  Toggle* ActiveToggle() const;  // the first one that is on
  bool AnyTogglesOn() const { return ActiveToggle() != nullptr; }
  void SetAllTogglesOff(bool notify = true);

 private:
  friend class Toggle;
  void Register(Toggle* t);
  void Unregister(Toggle* t);
  void TurnOthersOff(Toggle* keep, bool notify);
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui

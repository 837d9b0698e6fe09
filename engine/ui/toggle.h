#pragma once
// An on/off control. Clicking flips it; in a group, clicking the one that is on keeps it on
// (unless the group allows none), and turning one on turns the others off. Its checkmark
// widget is shown (alpha 1) while on and hidden (alpha 0) while off.
#include "engine/core/game_object.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable {
 public:
  Ref<Widget> checkmark;
  Signal<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void SetGroup(ToggleGroup* group);
  ToggleGroup* group() const { return group_.get(); }

  void Awake() override { UpdateVisual(); }
  void OnDestroy() override;

 protected:
  void OnClicked() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void UpdateVisual();
  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace engine::ui

/*
 * Every state change goes through Set, which updates the checkmark, has the group switch the
 * others off and then raises the signal if asked, so listeners hear the old toggle go off before
 * the new one comes on.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/toggle_group.h"
#include "engine/ui/widget.h"

namespace engine::ui {

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  UpdateVisual();
  if (on) {
    if (ToggleGroup* g = group_.get()) g->TurnOthersOff(this, notify);
  }
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->Unregister(this);
  group_ = group;
  if (group) {
    group->Register(this);
    // A toggle that joins while on wins over the one already on.
    if (isOn_) group->TurnOthersOff(this, true);
  }
}

void Toggle::OnClicked() {
  ToggleGroup* g = group_.get();
  if (isOn_ && g && !g->allowSwitchOff) return;
  SetIsOn(!isOn_);
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.get()) g->Unregister(this);
}

void Toggle::UpdateVisual() {
  if (Widget* w = checkmark.get()) w->alpha = isOn_ ? 1.0f : 0.0f;
}

}  // namespace engine::ui

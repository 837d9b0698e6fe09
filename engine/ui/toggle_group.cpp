/*
 * Holds references to its member toggles and switches them through Toggle::Set; its loops run over
 * the copy that toggles() returns, so a listener that registers or unregisters a toggle meanwhile
 * does not invalidate the iteration.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace engine::ui {

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> out;
  for (const Ref<Toggle>& t : toggles_) {
    if (Toggle* p = t.get()) out.push_back(p);
  }
  return out;
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (Toggle* t : toggles()) {
    if (t->isOn()) return t;
  }
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  for (Toggle* t : toggles()) t->Set(false, notify);
}

void ToggleGroup::Register(Toggle* t) {
  for (Toggle* existing : toggles()) {
    if (existing == t) return;
  }
  toggles_.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
  // References that no longer resolve are dropped along with t.
  std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r.get() || r.get() == t; });
}

void ToggleGroup::TurnOthersOff(Toggle* keep, bool notify) {
  for (Toggle* t : toggles()) {
    if (t != keep) t->Set(false, notify);
  }
}

}  // namespace engine::ui

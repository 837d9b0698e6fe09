/*
 * Tracks which pointers hold a control and turns them into press, drag, release and click. Press
 * comes with the first pointer down, release when the list empties by lifting, cancelling or
 * disabling; of these, lifting alone can click.
 */
#include "engine/ui/selectable.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/widget.h"

namespace engine::ui {

bool Selectable::Holds(int pointerId) const {
  return std::find(pointers_.begin(), pointers_.end(), pointerId) != pointers_.end();
}

Widget* Selectable::widget() const {
  if (!widget_) widget_ = gameObject().GetComponent<Widget>();
  return widget_;
}

bool Selectable::PointerDown(const PointerEvent& e) {
  if (!interactable || !isActiveAndEnabled()) return false;
  // A repeated down is still taken, but must not be stored twice or raise a second press.
  if (Holds(e.pointerId)) return true;
  pointers_.push_back(e.pointerId);
  if (pointers_.size() == 1) {
    OnPressed(e);
    onPress.Invoke();
  }
  return true;
}

void Selectable::PointerDrag(const PointerEvent& e) {
  // The oldest pointer still held drives drags; when it lifts, the next one takes over.
  if (!pointers_.empty() && pointers_.front() == e.pointerId) OnDragged(e);
}

void Selectable::PointerUp(const PointerEvent& e, bool over) {
  if (!Holds(e.pointerId)) return;
  std::erase(pointers_, e.pointerId);
  if (!pointers_.empty()) return;
  OnReleased();
  onRelease.Invoke();
  if (over && interactable && isActiveAndEnabled()) OnClicked();
}

void Selectable::CancelPointer(int pointerId) {
  if (!Holds(pointerId)) return;
  std::erase(pointers_, pointerId);
  if (!pointers_.empty()) return;
  OnReleased();
  onRelease.Invoke();
}

void Selectable::ReleaseAll() {
  if (pointers_.empty()) return;
  // Emptied first, so pressed() is already false when the release hooks run.
  pointers_.clear();
  OnReleased();
  onRelease.Invoke();
}

void Selectable::OnDisable() { ReleaseAll(); }

}  // namespace engine::ui

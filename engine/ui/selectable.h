#pragma once
// The part every control shares: it takes pointers (fingers, the mouse, keys bound to it) from
// the event system, knows whether it is held, and raises press and release. It is held while
// at least one pointer is down on it; release comes when the last one lets go.
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/signal.h"

namespace engine::ui {

class Widget;

struct PointerEvent {
  int pointerId = 0;
  Vec2 position{0.0f};       // screen pixels
  Vec2 pressPosition{0.0f};  // where this pointer went down
};

class Selectable : public Component {
 public:
  // A control that is not interactable still shields what lies beneath it.
  bool interactable = true;
  // Under the mouse or holding the keyboard's focus: drawn a little raised. Set by the menu's
  // focus navigator each frame.
  bool highlighted = false;
  // Holding the focus that keys or a pad move: drawn with a ring. Set by the focus navigator.
  bool focused = false;
  Signal<> onPress;
  Signal<> onRelease;

  bool pressed() const { return !pointers_.empty(); }
  int pointerCount() const { return static_cast<int>(pointers_.size()); }
  bool Holds(int pointerId) const;
  Widget* widget() const;

  // Called by the event system.
  bool PointerDown(const PointerEvent& e);
  void PointerDrag(const PointerEvent& e);
  // `over`: the pointer was lifted over this control, which makes it a click.
  void PointerUp(const PointerEvent& e, bool over);
  // Lets go of one pointer without a click (a cancelled touch).
  void CancelPointer(int pointerId);

  // A control switched off while held lets go, so a hidden pedal cannot stay pressed.
  void OnDisable() override;

 protected:
  virtual void OnPressed(const PointerEvent&) {}
  virtual void OnDragged(const PointerEvent&) {}
  virtual void OnReleased() {}
  virtual void OnClicked() {}
  int primaryPointer() const { return pointers_.empty() ? -1 : pointers_.front(); }

 private:
  void ReleaseAll();
  std::vector<int> pointers_;
  // Asked for every frame by buttons; a component lives as long as its object, so once found it
  // is kept.
  mutable Widget* widget_ = nullptr;
};

}  // namespace engine::ui

/*
 * Routes pointer input to the control under it and keeps, per pointer id, which control took the
 * press. A press picks its target by hit test; later moves and the release go to that same control
 * wherever the pointer is, and the release tells it whether it still lies underneath. Virtual
 * presses skip the hit test and name their control directly, but share the same table under
 * shifted ids. Entries leave the table before a release or cancel reaches the control, so its
 * handlers already see the pointer as up.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <map>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/modal.h"
#include "engine/ui/selectable.h"
#include "engine/ui/widget.h"

namespace engine::ui {

namespace {

// Offsets that keep virtual sources and taps apart from ordinary pointer ids, which must stay
// below 1048576; source 3 becomes 1048579.
constexpr int kVirtualBase = 1 << 20;
constexpr int kTapPointer = 1 << 24;

struct PointerState {
  Ref<Selectable> target;  // null when the pointer landed on nothing it could press
  Vec2 pressPosition{0.0f};
};

std::map<int, PointerState>& pointers() {
  static std::map<int, PointerState> state;
  return state;
}

Selectable* EnabledSelectable(GameObject& object) {
  for (Selectable* s : object.GetComponents<Selectable>()) {
    if (s->enabled()) return s;
  }
  return nullptr;
}

bool TakesPointers(const ResolvedWidget& node, Vec2 screen) {
  if (!node.widget) return false;
  // A dialog shown holds the whole screen against what lies behind it.
  if (Modal* m = node.object->GetComponent<Modal>(); m && m->enabled() && node.frame.alpha > 0.0f)
    return true;
  // An enabled control takes pointers without raycastTarget, and does so even while not
  // interactable, so it still blocks what lies behind it.
  if (!node.widget->raycastTarget && !EnabledSelectable(*node.object)) return false;
  if (node.frame.alpha <= 0.0f && !node.widget->hitWhenTransparent) return false;
  return node.frame.ContainsScreenPoint(screen);
}

// The control that answers for a hit object: its own, or the nearest one above it (a label
// inside a button).
Selectable* Owner(GameObject& hit) {
  for (Transform* t = &hit.transform(); t; t = t->parent()) {
    if (Selectable* s = EnabledSelectable(t->gameObject())) return s;
  }
  return nullptr;
}

PointerEvent Event(int id, Vec2 p, Vec2 pressPosition) { return {id, p, pressPosition}; }

}  // namespace

GameObject* EventSystem::HitTest(Vec2 screen) {
  std::vector<Canvas*> canvases = Canvas::Roots();
  // Both loops run backwards through back-to-front lists, so the first node that accepts is the
  // frontmost one.
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    if ((*c)->HeldShade() >= 0.0f) continue;  // a dialog below holds it
    std::vector<ResolvedWidget> nodes = (*c)->Collect();
    for (auto n = nodes.rbegin(); n != nodes.rend(); ++n) {
      if (TakesPointers(*n, screen)) return n->object;
    }
  }
  return nullptr;
}

Selectable* EventSystem::SelectableAt(Vec2 screen) {
  GameObject* hit = HitTest(screen);
  if (!hit) return nullptr;
  Selectable* s = Owner(*hit);
  // A control that is not interactable ends the search with null; the press does not pass on to
  // one further up.
  return (s && s->interactable) ? s : nullptr;
}

void EventSystem::PointerDown(int id, float x, float y) {
  // A second press without a release cancels the first, so its control is not left held.
  if (pointers().count(id)) PointerCancel(id);
  Vec2 p{x, y};
  PointerState state;
  state.pressPosition = p;
  if (Selectable* s = SelectableAt(p)) {
    if (s->PointerDown(Event(id, p, p))) state.target = s;
  }
  // Stored even without a target, so the pointer counts as down and sliding onto a control later
  // does not press it.
  pointers()[id] = state;
}

void EventSystem::PointerMove(int id, float x, float y) {
  auto it = pointers().find(id);
  if (it == pointers().end()) return;
  if (Selectable* s = it->second.target.get())
    s->PointerDrag(Event(id, {x, y}, it->second.pressPosition));
}

void EventSystem::PointerUp(int id, float x, float y) {
  auto it = pointers().find(id);
  if (it == pointers().end()) return;
  PointerState state = it->second;
  pointers().erase(it);
  if (Selectable* s = state.target.get()) {
    Vec2 p{x, y};
    // Brings the control to the final position before the release, in case no move reported it.
    s->PointerDrag(Event(id, p, state.pressPosition));
    s->PointerUp(Event(id, p, state.pressPosition), SelectableAt(p) == s);
  }
}

void EventSystem::PointerCancel(int id) {
  auto it = pointers().find(id);
  if (it == pointers().end()) return;
  PointerState state = it->second;
  pointers().erase(it);
  if (Selectable* s = state.target.get()) s->CancelPointer(id);
}

bool EventSystem::Tap(std::string_view objectName) {
  GameObject* o = GameObject::Find(objectName);
  return o ? Tap(*o) : false;
}

// Taps the centre through the normal hit test, so a covered or held object yields false, though
// whatever covers it does receive the tap.
bool EventSystem::Tap(GameObject& object) {
  if (!object.activeInHierarchy()) return false;
  Widget* w = object.GetComponent<Widget>();
  if (!w) return false;
  Vec2 c = w->screenCenter();
  PointerDown(kTapPointer, c.x, c.y);
  Selectable* got = PressedBy(kTapPointer);
  // Must be asked before the release, whose handlers may change what is on screen.
  bool clicked = got && SelectableAt(c) == got;
  PointerUp(kTapPointer, c.x, c.y);
  // Comparing with the owner lets a tap on a label count when the button around it took the press.
  return clicked && got == Owner(object);
}

bool EventSystem::IsPointerDown(int id) { return pointers().count(id) > 0; }

Selectable* EventSystem::PressedBy(int id) {
  auto it = pointers().find(id);
  return it == pointers().end() ? nullptr : it->second.target.get();
}

void EventSystem::PressVirtual(int source, Selectable& target) {
  int id = kVirtualBase + source;
  // A press whose control went with its scene is over: the source may press again.
  if (auto held = pointers().find(id); held != pointers().end()) {
    // While the held control is alive, a repeated press from the same source is ignored, even for
    // another target.
    if (held->second.target) return;
    pointers().erase(held);
  }
  Vec2 c{0.0f};
  if (Widget* w = target.widget()) c = w->screenCenter();
  PointerState state;
  state.pressPosition = c;
  if (target.PointerDown(Event(id, c, c))) state.target = &target;
  pointers()[id] = state;
}

void EventSystem::ReleaseVirtual(int source) {
  int id = kVirtualBase + source;
  auto it = pointers().find(id);
  if (it == pointers().end()) return;
  PointerState state = it->second;
  pointers().erase(it);
  // There is no position to slide away, so the release always counts as over the control.
  if (Selectable* s = state.target.get())
    s->PointerUp(Event(id, state.pressPosition, state.pressPosition), true);
}

void EventSystem::CancelVirtual(int source) { PointerCancel(kVirtualBase + source); }

bool EventSystem::IsVirtualDown(int source) { return pointers().count(kVirtualBase + source) > 0; }

void EventSystem::Reset() {
  // The table is emptied before any control hears of the cancel, so handlers can start new presses
  // without disturbing this loop. The clear is needed because a moved-from map is not guaranteed
  // to be empty.
  std::map<int, PointerState> all = std::move(pointers());
  pointers().clear();
  for (auto& [id, state] : all) {
    if (Selectable* s = state.target.get()) s->CancelPointer(id);
  }
}

}  // namespace engine::ui

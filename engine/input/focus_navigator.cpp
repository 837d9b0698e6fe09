/*
 * Moves a focus between menu controls and presses the focused one through a virtual pointer. Each
 * Update settles the focus from the mouse first, then from keys and pad, and ends by redrawing the
 * highlights and the ring. Reachable supplies the controls that Entry, Move and Next choose from.
 * pressing_ pairs each Press with one Release, and Focus lets go of a held press before it moves
 * on.
 */
#include "engine/input/focus_navigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_input.h"
#include "engine/ui/widget.h"

namespace engine::input {
namespace {

using ui::Canvas;
using ui::EventSystem;
using ui::ResolvedWidget;
using ui::Widget;

// Virtual pointer sources of their own, apart from the binding table's.
constexpr int kPressSource = 0xF0000;

// A control without a widget counts as lying at (0, 0).
Vec2 CentreOf(Selectable& s) {
  Widget* w = s.widget();
  return w ? w->screenCenter() : Vec2(0.0f);
}

bool AnyDown(std::initializer_list<const char*> keys) {
  for (const char* k : keys) {
    if (Input::GetKeyDown(k)) return true;
  }
  return false;
}

// The shape a control's ring goes round: its own, or the first one inside it.
ui::Sprite* RingShape(Selectable& s) {
  if (auto* own = s.GetComponent<ui::Sprite>()) return own;
  return s.gameObject().GetComponentInChildren<ui::Sprite>();
}

// Hover on a control that does not show it itself (buttons do).
void Lift(Selectable& s, bool lifted) {
  if (dynamic_cast<ui::Button*>(&s)) return;
  if (Widget* w = s.widget()) w->feedbackTint = Vec3(lifted ? 1.15f : 1.0f);
}

}  // namespace

const std::vector<std::string>& FocusNavigator::Keys() {
  static const std::vector<std::string> keys = {
      "up", "down", "left", "right", "tab", "return", "keypad enter", "space", "left shift"};
  return keys;
}

std::vector<Selectable*> FocusNavigator::Reachable() {
  std::vector<Selectable*> out;
  for (Canvas* c : Canvas::Roots()) {
    for (const ResolvedWidget& node : c->Collect()) {
      // Below half opacity a widget counts as hidden, so a panel fading in offers its controls
      // from alpha 0.5 on.
      if (!node.widget || node.frame.alpha < 0.5f) continue;
      for (Selectable* s : node.object->GetComponents<Selectable>()) {
        if (!s->isActiveAndEnabled() || !s->interactable) continue;
        // Covered by a panel in front: not pressable, so not focusable either.
        if (EventSystem::SelectableAt(node.frame.ScreenBounds().center()) != s) continue;
        out.push_back(s);
        // An object gives at most one control to the list.
        break;
      }
    }
  }
  return out;
}

// A held press is let go first, or the virtual pointer would stay down on the control that loses
// the focus. Null clears the focus.
void FocusNavigator::Focus(Selectable* control) {
  if (pressing_) Release();
  focused_ = control;
}

// The names are the outer loop, so their order in defaultControls decides, not the order of the
// controls on screen.
Selectable* FocusNavigator::Default(const std::vector<Selectable*>& reachable) const {
  for (const std::string& name : defaultControls) {
    for (Selectable* s : reachable) {
      if (s->gameObject().name() == name) return s;
    }
  }
  return nullptr;
}

// Picks where a focus starts: the default control, or else the one nearest the screen's centre.
// Null only when nothing is reachable or no distance compares as smaller.
Selectable* FocusNavigator::Entry(const std::vector<Selectable*>& reachable) const {
  if (reachable.empty()) return nullptr;
  if (Selectable* d = Default(reachable)) return d;
  Vec2 centre = Canvas::ScreenSize() * 0.5f;
  Selectable* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (Selectable* s : reachable) {
    float d = glm::length(CentreOf(*s) - centre);
    if (d < bestDistance) best = s, bestDistance = d;
  }
  return best;
}

// Without a reachable focus there is nothing to move from, so the call only lands on the entry
// control and ignores the direction.
bool FocusNavigator::Move(Vec2 direction) {
  std::vector<Selectable*> reachable = Reachable();
  Selectable* from = focused_.get();
  if (!from || std::find(reachable.begin(), reachable.end(), from) == reachable.end()) {
    Focus(Entry(reachable));
    return focused_.get() != nullptr;
  }
  Vec2 origin = CentreOf(*from);
  Selectable* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (Selectable* s : reachable) {
    if (s == from) continue;
    Vec2 v = CentreOf(*s) - origin;
    float along = glm::dot(v, direction);
    // Leaves out controls behind, level with or barely ahead of the current one.
    if (along <= 1.0f) continue;
    // The distance off the straight line, weighted 2.5 times below. Going right, a control at
    // offset (100, 0) scores 100, while one at (60, 40) scores 60 + 2.5 * 40 = 160 and loses
    // although it is nearer.
    float across = std::abs(v.x * direction.y - v.y * direction.x);
    // Straight ahead beats a nearer control far to the side.
    float score = along + 2.5f * across;
    if (score < bestScore) best = s, bestScore = score;
  }
  if (!best) return false;
  Focus(best);
  return true;
}

void FocusNavigator::Next(bool backwards) {
  std::vector<Selectable*> order = Reachable();
  if (order.empty()) return;
  std::stable_sort(order.begin(), order.end(), [](Selectable* a, Selectable* b) {
    Vec2 pa = CentreOf(*a), pb = CentreOf(*b);
    if (std::abs(pa.y - pb.y) > 8.0f) return pa.y < pb.y;
    return pa.x < pb.x;
  });
  auto at = std::find(order.begin(), order.end(), focused_.get());
  // No focus, or one that is no longer reachable: start at the end that the direction comes from.
  if (at == order.end()) {
    Focus(backwards ? order.back() : order.front());
    return;
  }
  long i = at - order.begin();
  long n = static_cast<long>(order.size());
  // Wraps at both ends. With 5 controls, going back from index 0 gives -1 % 5 = -1, and adding 5
  // turns that into 4; going on from 4 gives 0.
  Focus(order[static_cast<size_t>(((backwards ? i - 1 : i + 1) % n + n) % n)]);
}

void FocusNavigator::Press() {
  Selectable* s = focused_.get();
  if (!s || pressing_) return;
  pressing_ = true;
  EventSystem::PressVirtual(kPressSource, *s);
}

void FocusNavigator::Release() {
  if (!pressing_) return;
  // Cleared before the event goes out: a handler that moves the focus in answer would come back
  // here through Focus and must find nothing left to release.
  pressing_ = false;
  EventSystem::ReleaseVirtual(kPressSource);
}

// Undoes the previous call's highlights before setting new ones, so a control that is neither
// hovered nor focused any more goes back to normal. One that is both is listed twice, which
// changes nothing.
void FocusNavigator::Highlight(Selectable* hovered) {
  for (Ref<Selectable>& r : lit_) {
    if (Selectable* s = r.get()) s->highlighted = false, Lift(*s, false);
  }
  lit_.clear();
  for (Selectable* s : {hovered, focused_.get()}) {
    if (!s) continue;
    s->highlighted = true;
    Lift(*s, true);
    lit_.push_back(s);
  }
  // A focus taken by the mouse has no ring, so this is null until a key or the pad is used.
  Selectable* ringed = keyFocus_ ? focused_.get() : nullptr;
  if (ringed_.get() != ringed) {
    if (Selectable* old = ringed_.get()) {
      old->focused = false;
      if (ui::Sprite* shape = RingShape(*old)) shape->ring.enabled = false;
    }
    ringed_ = ringed;
  }
  if (ringed) {
    ringed->focused = true;
    if (ui::Sprite* shape = RingShape(*ringed)) shape->ring.enabled = true;
  }
}

void FocusNavigator::Update() {
  if ((activeWhen && !activeWhen()) || ui::TextInput::focusedInput()) {
    // Comes before the focus is dropped, so that no press stays down while the navigator stands
    // aside.
    Release();
    focused_ = nullptr;
    hovered_ = nullptr;
    keyFocus_ = false;
    Highlight(nullptr);
    return;
  }
  // The mouse: whatever it moves over is raised and takes the focus, so keys go on from there;
  // the ring waits for a key.
  Vec2 mouse = Input::mousePosition();
  Selectable* hovered = hovered_.get();
  if (mouse != lastMouse_) {
    // lastMouse_ starts at -1, so the first place seen is only recorded, and a pointer resting on
    // a control does not take the focus.
    bool first = lastMouse_.x < 0.0f;
    lastMouse_ = mouse;
    if (!first) {
      hovered = EventSystem::SelectableAt(mouse);
      hovered_ = hovered;
      // focused_ can be set without Focus here, as no press is held. During a press the focus
      // stays where it is.
      if (hovered && !pressing_ && hovered != focused_.get()) focused_ = hovered, keyFocus_ = false;
    }
  }
  // A control can be switched off while the mouse rests on it, which the block above would not
  // notice.
  if (hovered && !hovered->isActiveAndEnabled()) hovered = nullptr, hovered_ = nullptr;

  // A focus that can no longer be pressed is dropped.
  if (Selectable* f = focused_.get(); f && !pressing_) {
    std::vector<Selectable*> reachable = Reachable();
    if (std::find(reachable.begin(), reachable.end(), f) == reachable.end()) focused_ = nullptr;
  }

  auto slider = dynamic_cast<ui::Slider*>(focused_.get());
  auto step = [&](Vec2 direction) {
    keyFocus_ = true;
    if (slider && direction.y == 0.0f) {
      // Left and Right move a focused slider a tenth of its range.
      float range = slider->maxValue - slider->minValue;
      // With a range of 0 to 20 and a value of 5, Right asks for 7 and Left for 3.
      slider->SetValue(slider->value() + direction.x * range * 0.1f);
      return;
    }
    Move(direction);
  };
  if (AnyDown({"up"}) || Input::GetPadButtonDown("dpup")) step({0.0f, -1.0f});
  if (AnyDown({"down"}) || Input::GetPadButtonDown("dpdown")) step({0.0f, 1.0f});
  if (AnyDown({"left"}) || Input::GetPadButtonDown("dpleft")) step({-1.0f, 0.0f});
  if (AnyDown({"right"}) || Input::GetPadButtonDown("dpright")) step({1.0f, 0.0f});
  if (AnyDown({"tab"})) {
    keyFocus_ = true;
    Next(Input::GetKey("left shift") || Input::GetKey("right shift"));
  }
  if (AnyDown({"return", "keypad enter", "space"}) || Input::GetPadButtonDown("a")) {
    keyFocus_ = true;
    if (!focused_) {
      // Nothing focused: the panel's default, or else show where the focus starts.
      if (Selectable* d = Default(Reachable())) {
        Focus(d);
        Press();
      } else {
        // With no focus Move takes its entry branch, so the zero direction is never used. This
        // press only shows the focus; the next one presses it.
        Move({0.0f, 0.0f});
      }
    } else {
      Press();
    }
  }
  bool held = Input::GetKey("return") || Input::GetKey("keypad enter") || Input::GetKey("space") ||
              Input::GetPadButton("a");
  // Any one of these keys holds the press, so changing from Enter to Space without a break does
  // not end it.
  if (pressing_ && !held) Release();
  Highlight(hovered);
}

void FocusNavigator::OnDisable() {
  Release();
  focused_ = nullptr;
  keyFocus_ = false;
  Highlight(nullptr);
}

}  // namespace engine::input

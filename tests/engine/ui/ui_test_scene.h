#pragma once
// Small builders for UI trees in headless tests.
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/widget.h"

namespace ui_test {

inline engine::GameObject& MakeCanvas(engine::Scene& s, const char* name = "Canvas") {
  engine::GameObject& o = s.CreateObject(name);
  o.AddComponent<engine::ui::Canvas>();
  return o;
}

// A widget anchored at one point of its parent, its pivot placed `position` from there.
inline engine::ui::Widget& MakeWidget(engine::Scene& s, const char* name,
                                      engine::GameObject& parent, engine::Vec2 anchor,
                                      engine::Vec2 position, engine::Vec2 size) {
  engine::GameObject& o = s.CreateObject(name, &parent.transform());
  auto& w = o.AddComponent<engine::ui::Widget>();
  w.SetPointAnchor(anchor, size);
  w.SetAnchoredPosition(position);
  return w;
}

template <class T>
T& AddTo(engine::ui::Widget& w) {
  return w.gameObject().AddComponent<T>();
}

}  // namespace ui_test

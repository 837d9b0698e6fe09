#pragma once
// Routes pointers (the mouse is finger 0, touches keep their ids) to the controls of the loaded
// canvases. A pointer going down is taken by the topmost widget under it that takes pointers
// (a control, or a widget marked as a target): canvases by sort order, then draw order. Fully
// transparent and inactive widgets are passed over. The control it lands on is held by that
// pointer until it lifts; lifting over the same control is a click. A target that is not an
// interactable control swallows the pointer.
//
// Keys and pad buttons press controls through virtual pointers, exactly as a finger would.
// Everything works headless: tests and scripted drives call these functions directly.
#include <string_view>

#include "engine/core/mathf.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Selectable;

class EventSystem {
 public:
  static void PointerDown(int pointerId, float x, float y);
  static void PointerMove(int pointerId, float x, float y);
  static void PointerUp(int pointerId, float x, float y);
  // A touch the system took away (focus lost): released without a click.
  static void PointerCancel(int pointerId);

  // Press and release at the centre of the named active object (or this object). True when
  // the click landed on that object's control.
  static bool Tap(std::string_view objectName);
  static bool Tap(GameObject& object);

  // What takes a pointer at this screen point: the object hit (a control or a shield), or null.
  static GameObject* HitTest(Vec2 screen);
  // The interactable control there, or null.
  static Selectable* SelectableAt(Vec2 screen);
  static bool IsPointerDown(int pointerId);
  // The control a pointer holds, or null.
  static Selectable* PressedBy(int pointerId);

  // Key and pad presses: `source` names the key or button (any small number per source).
  // A second press from the same source while held is ignored (key repeat).
  static void PressVirtual(int source, Selectable& target);
  static void ReleaseVirtual(int source);
  // Lets go without a click (the key was taken away rather than released).
  static void CancelVirtual(int source);
  static bool IsVirtualDown(int source);

  // Lets go of every pointer without clicks (scene changes, focus loss).
  static void Reset();
};

}  // namespace engine::ui

#pragma once
// Makes a widget a modal dialog. While it shows (active, its alpha above zero) it holds the
// screen: every pointer that it and what is drawn after it do not take lands on it, wherever on
// the screen it goes down, so nothing behind it reacts to a click, a touch, a hover or the focus
// navigation (which moves only among controls a tap could press); and the whole screen behind
// it is drawn under its shade, faded with it. The widget's own rectangle stays its plate's.
// What lies in front of it (the rest of its dialog, canvases of a higher order) is untouched.
#include "engine/core/component.h"
#include "engine/core/mathf.h"

namespace engine::ui {

class Modal : public Component {
 public:
  // Drawn over the whole screen just before the widget itself (alpha 0: a cover that only
  // takes the pointers).
  Vec4 shade{0.0f, 0.0f, 0.0f, 0.55f};
  // It holds the canvases above that are held by the modals below them too (see
  // Canvas::heldByModalsBelow): a dialog does, a full screen leaves the bar over it free, even
  // while a dialog stays open under it.
  bool holdsCanvasesAbove = true;
};

}  // namespace engine::ui

#pragma once
// Something a widget shows: a sprite, a label. It draws itself into the frame's draw list at
// the place its widget was laid out, with its colour multiplied by the inherited alpha and tint.
#include "engine/core/component.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/layout_frame.h"

namespace engine::ui {

class Graphic : public Component {
 public:
  Vec4 color{1.0f};

  void SetAlpha(float a) { color.a = a; }
  virtual void Draw(DrawList& list, const LayoutFrame& frame) = 0;

 protected:
  Vec4 FinalColor(const LayoutFrame& frame, const Vec4& base) const {
    return {Vec3(base) * frame.tint, base.a * frame.alpha};
  }
};

}  // namespace engine::ui

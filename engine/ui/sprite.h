#pragma once
// A filled shape on a widget: a plain or rounded rectangle (with an optional soft shadow), a
// region of a picture, or one of the built-in icons; tinted by its colour and cut by a fill
// amount (bars, radial gauges).
#include <memory>

#include "engine/ui/fill_geometry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/icon_atlas.h"

namespace engine::ui {

struct SoftShadow {
  bool enabled = false;
  Vec4 color{0.0f, 0.0f, 0.0f, 0.45f};
  Vec2 offset{0.0f, -6.0f};  // canvas units, y up
  float softness = 14.0f;    // canvas units of blur
  float spread = 0.0f;       // grows the shadow's shape
};

class Sprite : public Graphic {
 public:
  float cornerRadius = 0.0f;  // canvas units; 0 is a sharp rectangle
  SoftShadow shadow;
  // A ring round the shape, drawn behind it like the shadow: the keyboard's focus.
  SoftShadow ring{false, {1.0f, 1.0f, 1.0f, 0.95f}, {0.0f, 0.0f}, 1.5f, 5.0f};
  Icon icon = Icon::None;
  std::shared_ptr<UiImage> texture;     // a picture to show instead of a plain colour
  Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // region of the texture, v down
  bool preserveAspect = false;          // icons and pictures keep their proportions inside the rect

  FillMethod fillMethod = FillMethod::None;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1.0f;

  void SetFillAmount(float amount) { fillAmount = Mathf::Clamp01(amount); }
  void Draw(DrawList& list, const LayoutFrame& frame) override;

  // The part of the widget's rect the shape covers (after keeping proportions).
  Rect ShapeRect(const Rect& widgetRect) const;
};

}  // namespace engine::ui

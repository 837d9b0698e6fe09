#pragma once
// UTF-8 text on a widget, aligned in the widget's rect, in a font chosen by role ("display",
// "body", "bold"; see FontLibrary). A shadow or an outline keeps it readable over the road.
// Sizes are canvas units; glyphs are baked at the pixel size they are drawn at, so text stays
// sharp at every screen size.
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine::ui {

enum class TextEffect { None, Shadow, Outline };

class Label : public Graphic {
 public:
  std::string text;
  std::string font = "body";
  float fontSize = 28.0f;
  float lineSpacing = 1.0f;
  HorizontalAlign horizontalAlign = HorizontalAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = false;  // break lines at the widget's width
  TextEffect effect = TextEffect::None;
  Vec4 effectColor{0.0f, 0.0f, 0.0f, 0.75f};
  Vec2 effectDistance{2.0f, -2.0f};  // shadow offset; for outlines its length is the width

  void SetText(std::string value) { text = std::move(value); }
  // Size of the text as laid out (wrapped at the widget's width when wrap is set).
  Vec2 Measure() const;
  // Size of the text laid out without a width limit.
  Vec2 PreferredSize() const;

  void Draw(DrawList& list, const LayoutFrame& frame) override;

 private:
  TextLayoutResult Layout(Vec2 box) const;
};

}  // namespace engine::ui

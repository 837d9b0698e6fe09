#pragma once
// Builds widget trees in the game's look: a canvas, rounded plates with a soft shadow, labels
// that stay readable on the road, amber buttons that press in, sliders and toggles.
#include <string>

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/modal.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/toggle.h"
#include "engine/ui/tween_alpha.h"
#include "engine/ui/widget.h"

namespace content::ui {

using engine::GameObject;
using engine::Vec2;
using engine::Vec4;

class UiBuilder {
 public:
  explicit UiBuilder(engine::Scene& scene) : scene_(scene) {}

  GameObject& Canvas(const std::string& name, int sortOrder = 0);
  // A widget anchored at `anchor` of the parent with its centre `position` from it.
  engine::ui::Widget& Node(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position,
                           Vec2 size);
  // A widget filling its parent, less an inset.
  engine::ui::Widget& Fill(const std::string& name, GameObject& parent, float inset = 0.0f);
  engine::ui::Sprite& Plate(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position,
                            Vec2 size, Vec4 colour = Vec4(0.06f, 0.08f, 0.12f, 0.78f));
  engine::ui::Label& Text(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position,
                          Vec2 size, const std::string& text, float fontSize,
                          const std::string& font = "body");
  engine::ui::Button& Button(const std::string& name, GameObject& parent, Vec2 anchor,
                             Vec2 position, Vec2 size, const std::string& caption);
  engine::ui::Slider& Slider(const std::string& name, GameObject& parent, Vec2 anchor,
                             Vec2 position, float width);
  engine::ui::Toggle& Toggle(const std::string& name, GameObject& parent, Vec2 anchor,
                             Vec2 position, const std::string& caption);
  // Makes a dialog modal: while it shows, nothing behind it on the screen takes a pointer or
  // the keys' focus, and all of it lies under `shade` (see engine::ui::Modal). Every dialog
  // and full screen goes through here, so they all hold the screen the same way.
  engine::ui::Modal& ModalCover(engine::ui::Widget& dialog,
                                Vec4 shade = Vec4(0.0f, 0.0f, 0.0f, 0.55f));
  // Fade tween on an object's widget: forward shows it, reverse hides it.
  engine::ui::TweenAlpha& Fade(GameObject& object, float duration = 0.25f, bool realTime = true);

 private:
  engine::Scene& scene_;
};

}  // namespace content::ui

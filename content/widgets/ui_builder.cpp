/*
 * Creates the game's basic widgets as objects in one scene, each with a Widget plus the components
 * that draw it or take input. Node is the base of the point-anchored ones: Plate and Text add a
 * Sprite or Label to it, and Button, Slider and Toggle combine these pieces. Styling is applied at
 * creation, and the returned references let callers override it afterwards. The builder holds only
 * a reference to the scene, so the scene must outlive it.
 */
#include "content/widgets/ui_builder.h"

#include <algorithm>

#include "content/widgets/ui_style.h"

namespace content::ui {

using namespace engine::ui;

GameObject& UiBuilder::Canvas(const std::string& name, int sortOrder) {
  GameObject& o = scene_.CreateObject(name);
  auto& c = o.AddComponent<engine::ui::Canvas>();
  c.sortOrder = sortOrder;
  // The player's UI scale applies in full: what is anchored to the screen's edges grows about
  // them, and each screen marks the blocks that shrink back to fit (Widget::shrinkToFit).
  return o;
}

Widget& UiBuilder::Node(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position,
                        Vec2 size) {
  GameObject& o = scene_.CreateObject(name, &parent.transform());
  auto& w = o.AddComponent<Widget>();
  w.SetPointAnchor(anchor, size);
  w.SetAnchoredPosition(position);
  return w;
}

Widget& UiBuilder::Fill(const std::string& name, GameObject& parent, float inset) {
  GameObject& o = scene_.CreateObject(name, &parent.transform());
  auto& w = o.AddComponent<Widget>();
  w.Stretch(inset);
  return w;
}

// Plates get a shadow and the standard corner radius, and are not made raycast targets here; a
// caller that wants a flat or clickable one changes it on the result.
Sprite& UiBuilder::Plate(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position,
                         Vec2 size, Vec4 colour) {
  Widget& w = Node(name, parent, anchor, position, size);
  auto& s = w.gameObject().AddComponent<Sprite>();
  s.color = colour;
  s.cornerRadius = style::kCorner;
  s.shadow.enabled = true;
  return s;
}

Label& UiBuilder::Text(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position,
                       Vec2 size, const std::string& text, float fontSize,
                       const std::string& font) {
  Widget& w = Node(name, parent, anchor, position, size);
  auto& l = w.gameObject().AddComponent<Label>();
  l.text = text;
  l.font = font;
  l.fontSize = fontSize;
  l.color = style::kText;
  l.effect = TextEffect::Shadow;
  return l;
}

Button& UiBuilder::Button(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position,
                          Vec2 size, const std::string& caption) {
  Widget& w = Node(name, parent, anchor, position, size);
  w.raycastTarget = true;
  auto& face = w.gameObject().AddComponent<Sprite>();
  face.color = style::kAccent;
  // The radius follows the height, so a button 60 high gets corners of 18.
  face.cornerRadius = size.y * 0.3f;
  face.shadow.enabled = true;
  if (!caption.empty()) {
    // The caption is half the button's height but never below kSmall: a height of 60 gives 30,
    // while 36 would give 18 and is raised to 20. The dark colour without a shadow suits the amber
    // face.
    auto& l = Text(name + "Label", w.gameObject(), {0.5f, 0.5f}, {0, 0}, size, caption,
                   std::max(style::kSmall, size.y * 0.5f), "display");
    l.color = {0.1f, 0.08f, 0.05f, 1.0f};
    l.effect = TextEffect::None;
  }
  // Inside a member of UiBuilder the plain name Button finds this method, so the component type
  // has to be qualified. The same holds for Canvas, Slider and Toggle.
  return w.gameObject().AddComponent<engine::ui::Button>();
}

Slider& UiBuilder::Slider(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position,
                          float width) {
  Widget& w = Node(name, parent, anchor, position, {width, 48.0f});
  w.raycastTarget = true;
  auto& track = Plate(name + "Track", w.gameObject(), {0.5f, 0.5f}, {0, 0}, {width, 12.0f},
                      Vec4(0.36f, 0.4f, 0.48f, 1.0f));
  track.cornerRadius = 6.0f;
  track.shadow.enabled = false;
  // The fill is as long as the track and lies over it; its horizontal fill method lets the slider
  // reveal part of it without resizing the widget.
  auto& fill =
      Plate(name + "Fill", w.gameObject(), {0.5f, 0.5f}, {0, 0}, {width, 12.0f}, style::kAccent);
  fill.cornerRadius = 6.0f;
  fill.shadow.enabled = false;
  fill.fillMethod = FillMethod::Horizontal;
  // The handle is anchored to the slider's left end, unlike the centred track and fill, so its x
  // is a distance from the start.
  Widget& handle = Node(name + "Handle", w.gameObject(), {0.0f, 0.5f}, {0, 0}, {36.0f, 36.0f});
  auto& knob = handle.gameObject().AddComponent<Sprite>();
  knob.color = style::kText;
  knob.cornerRadius = 18.0f;
  knob.shadow.enabled = true;
  auto& slider = w.gameObject().AddComponent<engine::ui::Slider>();
  slider.fill = &fill;
  slider.handle = &handle;
  return slider;
}

Toggle& UiBuilder::Toggle(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position,
                          const std::string& caption) {
  Widget& w = Node(name, parent, anchor, position, {200.0f, 48.0f});
  w.raycastTarget = true;
  // Measured from the left edge, the box covers 4 to 44 and the caption 60 to 200, which is the
  // full width of the widget.
  auto& box =
      Plate(name + "Box", w.gameObject(), {0.0f, 0.5f}, {24, 0}, {40, 40}, style::kPlateLight);
  box.cornerRadius = 10.0f;
  auto& check =
      Plate(name + "Check", box.gameObject(), {0.5f, 0.5f}, {0, 0}, {24, 24}, style::kAccent);
  check.cornerRadius = 6.0f;
  check.shadow.enabled = false;
  Text(name + "Label", w.gameObject(), {0.0f, 0.5f}, {130, 0}, {140, 40}, caption, style::kBody)
      .horizontalAlign = HorizontalAlign::Left;
  auto& t = w.gameObject().AddComponent<engine::ui::Toggle>();
  t.checkmark = check.gameObject().GetComponent<Widget>();
  return t;
}

Modal& UiBuilder::ModalCover(Widget& dialog, Vec4 shade) {
  dialog.raycastTarget = true;
  // An existing Modal is reused, so calling this again for the same dialog only updates its shade
  // and does not stack a second cover.
  auto* m = dialog.GetComponent<Modal>();
  if (!m) m = &dialog.gameObject().AddComponent<Modal>();
  m->shade = shade;
  return *m;
}

TweenAlpha& UiBuilder::Fade(GameObject& object, float duration, bool realTime) {
  auto& t = object.AddComponent<TweenAlpha>();
  t.from = 0.0f;
  t.to = 1.0f;
  t.duration = duration;
  t.ignoreTimeScale = realTime;
  // The tween is added disabled, so adding it does not start a fade; whoever shows the object has
  // to start it.
  t.SetEnabled(false);
  return t;
}

}  // namespace content::ui

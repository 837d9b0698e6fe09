/*
 * Assembles menu controls from UiBuilder's nodes, plates and labels, adding a Toggle, Button or
 * TextInput where the control takes input. The objects are created under the given parent, and
 * callers get back references or pointers to components on them, to wire up or adjust afterwards.
 * The on/off switch stores no on/off value here: whoever holds its knob moves it, and SwitchTint
 * reads the knob's position at each Update to colour the track.
 */
#include "content/widgets/menu_controls.h"

#include "content/widgets/ui_style.h"
#include "engine/ui/toggle_group.h"

namespace content::ui {

using namespace engine::ui;

namespace {

// Lights a switch's track while its knob sits on the "on" side.
class SwitchTint : public engine::Component {
 public:
  // Both pointers must be set before the first Update; OnOffSwitch does so right after adding the
  // component.
  Sprite* track = nullptr;
  Sprite* knob = nullptr;
  void Update() override {
    // The knob is anchored at the track's centre, so the sign of its x tells the side. A sliding
    // knob flips the colour as it passes the middle, and exactly 0 counts as off.
    bool on = knob->transform().localPosition().x > 0.0f;
    track->color = on ? style::kAccent : Vec4(0.3f, 0.33f, 0.4f, 1.0f);
  }
};

}  // namespace

std::vector<Toggle*> SegmentedChoice(UiBuilder& ui, const std::string& name, GameObject& parent,
                                     Vec2 anchor, Vec2 position, float width,
                                     std::vector<Choice> choices) {
  const float height = 52.0f;
  auto& track =
      ui.Plate(name, parent, anchor, position, {width, height}, Vec4(0.1f, 0.12f, 0.17f, 0.95f));
  track.cornerRadius = height * 0.5f;
  track.shadow.enabled = false;
  auto& group = track.gameObject().AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  // The chips share the width less a margin of 4 at each end, and x is a chip's centre measured
  // from the track's centre. With width 408 and four choices a chip is 100 wide, and the centres
  // fall at -150, -50, 50 and 150.
  const float chip = (width - 8.0f) / static_cast<float>(choices.size());
  float x = -0.5f * width + 4.0f + 0.5f * chip;
  for (Choice& c : choices) {
    std::string chipName = name + c.caption;
    Widget& w = ui.Node(chipName, track.gameObject(), {0.5f, 0.5f}, {x, 0}, {chip, height - 8});
    w.raycastTarget = true;
    // A light caption on the dark track; the lit chip covers it with a dark one of its own.
    auto& caption = ui.Text(chipName + "Label", w.gameObject(), {0.5f, 0.5f}, {0, 0},
                            {chip, height - 8}, c.caption, style::kBody, "display");
    caption.effect = TextEffect::None;
    caption.color = style::kTextDim;
    auto& lit = ui.Plate(chipName + "On", w.gameObject(), {0.5f, 0.5f}, {0, 0}, {chip, height - 8},
                         style::kAccent);
    lit.cornerRadius = (height - 8) * 0.5f;
    lit.shadow.enabled = false;
    auto& litCaption = ui.Text(chipName + "OnLabel", lit.gameObject(), {0.5f, 0.5f}, {0, 0},
                               {chip, height - 8}, c.caption, style::kBody, "display");
    litCaption.effect = TextEffect::None;
    litCaption.color = {0.1f, 0.08f, 0.05f, 1.0f};
    auto& t = w.gameObject().AddComponent<Toggle>();
    // The lit plate carries its own caption as a child, so the checkmark brings the amber chip and
    // the dark text together.
    t.checkmark = lit.gameObject().GetComponent<Widget>();
    t.SetGroup(&group);
    // The callback is moved into the handler, which keeps it after the local choices are gone. A
    // change to off is ignored, so leaving a chip does not run its choice, and an empty function
    // is skipped.
    t.onValueChanged.Add([chosen = std::move(c.chosen)](bool on) {
      if (on && chosen) chosen();
    });
    toggles.push_back(&t);
    x += chip;
  }
  return toggles;
}

Switch OnOffSwitch(UiBuilder& ui, const std::string& name, GameObject& parent, Vec2 anchor,
                   Vec2 position) {
  Switch s;
  Widget& w = ui.Node(name, parent, anchor, position, {200, 52});
  w.raycastTarget = true;
  auto& off = ui.Text(name + "Off", w.gameObject(), {0.5f, 0.5f}, {-72, 0}, {56, 40}, "OFF",
                      style::kSmall, "display");
  off.color = style::kTextDim;
  auto& on = ui.Text(name + "On", w.gameObject(), {0.5f, 0.5f}, {72, 0}, {56, 40}, "ON",
                     style::kSmall, "display");
  on.color = style::kTextDim;
  auto& track =
      ui.Plate(name + "Track", w.gameObject(), {0.5f, 0.5f}, {0, 0}, {84, 44}, style::kAccentDark);
  track.cornerRadius = 22.0f;
  track.shadow.enabled = false;
  // At -20 the 36-wide knob spans -38 to -2 on a track reaching from -42 to 42, a gap of 4 at the
  // end; +20 mirrors that. Changing either size means changing the travel too.
  auto& knob =
      ui.Plate(name + "Knob", track.gameObject(), {0.5f, 0.5f}, {-20, 0}, {36, 36}, style::kText);
  knob.cornerRadius = 18.0f;
  s.knob = &knob;
  s.button = &w.gameObject().AddComponent<Button>();
  auto& tint = w.gameObject().AddComponent<SwitchTint>();
  tint.track = &track;
  tint.knob = &knob;
  return s;
}

Label& RowCaption(UiBuilder& ui, const std::string& name, GameObject& parent, Vec2 anchor,
                  Vec2 position, const std::string& text, float width) {
  // Text places a label by its centre, so half the width is added to make position the left end.
  // With x 40 and width 260 the centre is 170 and the caption runs from 40 to 300.
  auto& l = ui.Text(name, parent, anchor, {position.x + 0.5f * width, position.y}, {width, 44},
                    text, style::kBody);
  l.horizontalAlign = HorizontalAlign::Left;
  return l;
}

TextInput& TextField(UiBuilder& ui, const std::string& name, GameObject& parent, Vec2 anchor,
                     Vec2 position, Vec2 size, const std::string& placeholder, bool multiLine,
                     size_t maxLength) {
  auto& plate = ui.Plate(name, parent, anchor, position, size, Vec4(0.92f, 0.94f, 0.97f, 1.0f));
  plate.cornerRadius = 12.0f;
  plate.shadow.enabled = false;
  // The plate has to be a raycast target for a pointer to reach the field, and it clips its
  // children so that long text stays within its edges.
  plate.GetComponent<Widget>()->raycastTarget = true;
  plate.GetComponent<Widget>()->clipChildren = true;
  // The label is smaller than the plate by 28 and 20, which leaves 14 free at each side and 10
  // above and below.
  auto& text = ui.Text(name + "Text", plate.gameObject(), {0.5f, 0.5f}, {0, 0},
                       {size.x - 28.0f, size.y - 20.0f}, placeholder, style::kBody);
  text.effect = TextEffect::None;
  text.horizontalAlign = HorizontalAlign::Left;
  text.verticalAlign = multiLine ? VerticalAlign::Top : VerticalAlign::Middle;
  text.wrap = multiLine;
  auto& field = plate.gameObject().AddComponent<TextInput>();
  field.label = &text;
  field.placeholder = placeholder;
  field.multiLine = multiLine;
  field.maxLength = maxLength;
  field.textColor = {0.08f, 0.09f, 0.12f, 1.0f};
  field.placeholderColor = {0.45f, 0.48f, 0.55f, 1.0f};
  return field;
}

}  // namespace content::ui

#pragma once
// Controls of the menu screens beyond the basic kit: a segmented choice (a row of chips, one
// lit), an on/off switch whose knob a screen slides, a caption at the start of a row, and a
// text field on a light plate.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/widgets/ui_builder.h"
#include "engine/ui/text_input.h"

namespace content::ui {

struct Choice {
  std::string caption;
  std::function<void()> chosen;  // runs when the chip is turned on by the player
};

// A row of chips in one toggle group, `width` wide, centred at `position`. Returns the toggles
// in the order given.
std::vector<engine::ui::Toggle*> SegmentedChoice(UiBuilder& ui, const std::string& name,
                                                 GameObject& parent, Vec2 anchor, Vec2 position,
                                                 float width, std::vector<Choice> choices);

struct Switch {
  engine::ui::Button* button = nullptr;
  engine::ui::Sprite* knob = nullptr;  // slides between x −20 (off) and +20 (on)
};
// A pill-shaped switch with "OFF" and "ON" at its ends.
Switch OnOffSwitch(UiBuilder& ui, const std::string& name, GameObject& parent, Vec2 anchor,
                   Vec2 position);

// A row's caption, left-aligned, starting at `position`.
engine::ui::Label& RowCaption(UiBuilder& ui, const std::string& name, GameObject& parent,
                              Vec2 anchor, Vec2 position, const std::string& text,
                              float width = 260.0f);

// A field the player types into, on a light plate; a multi-line one wraps from its top-left.
engine::ui::TextInput& TextField(UiBuilder& ui, const std::string& name, GameObject& parent,
                                 Vec2 anchor, Vec2 position, Vec2 size,
                                 const std::string& placeholder, bool multiLine, size_t maxLength);

}  // namespace content::ui

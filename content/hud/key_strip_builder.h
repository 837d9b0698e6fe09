#pragma once
// A key strip on a dark plate saying what each key does, for the pause page and the driving
// tutorial: one wide line, or two lines on a narrower plate where the screen has no full-width
// row to spare.
#include "content/widgets/ui_builder.h"

namespace content {

engine::GameObject& BuildKeyStrip(ui::UiBuilder& ui, engine::GameObject& parent,
                                  const std::string& name, engine::Vec2 anchor,
                                  engine::Vec2 position, int lines = 1);

}  // namespace content

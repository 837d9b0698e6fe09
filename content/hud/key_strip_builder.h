#pragma once
// A key strip on a dark plate: one line saying what each key does, for the pause page and the
// driving tutorial.
#include "content/widgets/ui_builder.h"

namespace content {

engine::GameObject& BuildKeyStrip(ui::UiBuilder& ui, engine::GameObject& parent,
                                  const std::string& name, engine::Vec2 anchor,
                                  engine::Vec2 position);

}  // namespace content

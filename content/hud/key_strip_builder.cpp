#include "content/hud/key_strip_builder.h"

#include "content/widgets/ui_style.h"
#include "game/hud/gui_key_strip.h"

namespace content {

engine::GameObject& BuildKeyStrip(ui::UiBuilder& ui, engine::GameObject& parent,
                                  const std::string& name, engine::Vec2 anchor,
                                  engine::Vec2 position, int lines) {
  // One line is wide enough for every action's key at the smallest text size, inside 1280
  // units; two, a size smaller, fit between the thumbs' controls at the bottom of a 1280x720
  // screen.
  const engine::Vec2 size = lines == 2 ? engine::Vec2{560.0f, 76.0f} : engine::Vec2{1180.0f, 44.0f};
  auto& plate = ui.Plate(name, parent, anchor, position, size, style::kPlate);
  plate.cornerRadius = 12.0f;
  auto& line =
      ui.Text(name + "Text", plate.gameObject(), {0.5f, 0.5f}, {0.0f, 0.0f},
              {size.x - 24.0f, size.y}, "", lines == 2 ? style::kSmall - 2.0f : style::kSmall);
  line.color = style::kTextDim;
  auto& strip = plate.gameObject().AddComponent<game::GUI_KeyStrip>();
  strip.label = &line;
  strip.lines = lines;
  return plate.gameObject();
}

}  // namespace content

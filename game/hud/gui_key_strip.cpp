#include "game/hud/gui_key_strip.h"

#include "engine/ui/label.h"
#include "game/vehicle/control_bindings.h"

namespace game {

void GUI_KeyStrip::OnEnable() { Refresh(); }

void GUI_KeyStrip::Update() { Refresh(); }

void GUI_KeyStrip::Refresh() {
  if (!label) return;
  std::string line = ControlBindings::KeyStrip();
  if (label->text != line) label->text = std::move(line);
}

}  // namespace game

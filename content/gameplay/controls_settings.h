#pragma once
// Settings of the on-screen driving controls, read from data/controls.json: where each button
// goes in every layout (in the panel's 1280x720 reference space, the panel's centre at 0,0, y
// up), how far the arrows steer, which keys and pad controls press which button, and the
// actions those bindings make up for the player.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/mathf.h"
#include "engine/input/binding_table.h"
#include "game/vehicle/control_bindings.h"

namespace content {

// The layout places, named as the driving input names them.
struct ControlsLayout {
  engine::Vec3 rightButton_Auto{}, leftButton_Auto{}, gasButton_Auto{}, brakeButton_Auto{};
  engine::Vec3 rightButton_Manual{}, leftButton_Manual{}, gasButton_Manual{}, brakeButton_Manual{};
  engine::Vec3 gasButton_Manual_Tilt{}, brakeButton_Manual_Tilt{};
  engine::Vec3 gasButton_Auto_Tilt{}, brakeButton_Auto_Tilt{};
  engine::Vec3 steeringWheel_Right{}, steeringWheel_left{};
  engine::Vec3 horn_Right{}, horn_Left{}, nos_Right{}, nos_Left{};
  // Where the slow-motion button sits; it is the same in every layout.
  engine::Vec3 slowmoButton{};
};

struct ControlsSettings {
  // The arrows steer towards ± steeringHelper × 0.5.
  float steeringHelper = 2.0f;
  ControlsLayout layout;
  engine::input::BindingTable bindings;
  // The driving actions a player can rebind, in the order the settings and the key strip
  // show them.
  std::vector<game::ControlAction> actions;

  static constexpr const char* kFileName = "controls.json";

  // A bad file throws engine::ContentError naming the file and the field.
  static ControlsSettings Load(const std::filesystem::path& file);
  static ControlsSettings Parse(std::string_view text, std::string name);
};

}  // namespace content

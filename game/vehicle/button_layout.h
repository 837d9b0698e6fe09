#pragma once
// The one table of where the on-screen driving buttons go: for every control scheme,
// acceleration and side, which buttons show and which place of the controls panel each takes.
// Both driving inputs lay their buttons out from it (the kinematic car's always on the right).
#include "engine/core/mathf.h"

namespace engine {
class GameObject;
}

namespace game {

enum class ControllerType { Buttons = 0, Accelerometer = 1, Steering = 2 };
enum class AccelrationType { Auto = 0, Manual = 1 };
enum class DrivingMode { Right = 0, Left = 1 };

// The places a button can take: offsets from the controls panel's centre in its 1280-wide
// reference layout.
struct ButtonPositions {
  engine::Vec3 rightButton_Auto{}, leftButton_Auto{}, gasButton_Auto{}, brakeButton_Auto{};
  engine::Vec3 rightButton_Manual{}, leftButton_Manual{}, gasButton_Manual{}, brakeButton_Manual{};
  engine::Vec3 gasButton_Manual_Tilt{}, brakeButton_Manual_Tilt{};
  engine::Vec3 gasButton_Auto_Tilt{}, brakeButton_Auto_Tilt{};
  engine::Vec3 steeringWheel_Right{}, steeringWheel_left{};
  engine::Vec3 horn_Right{}, horn_Left{}, nos_Right{}, nos_Left{};
};

// The buttons a layout moves; any may be missing.
struct DrivingButtons {
  engine::GameObject* gas = nullptr;
  engine::GameObject* brake = nullptr;
  engine::GameObject* brake2 = nullptr;  // the second brake button
  engine::GameObject* right = nullptr;
  engine::GameObject* left = nullptr;
  engine::GameObject* wheel = nullptr;
  engine::GameObject* nos = nullptr;
  engine::GameObject* horn = nullptr;
};

// One row of the table: the place of each button, null for a button the row leaves hidden
// (the brake is always shown; boost and horn go by side alone).
struct ButtonLayout {
  using Place = engine::Vec3 ButtonPositions::*;
  Place gas = nullptr;
  Place brake = nullptr;
  Place brake2 = nullptr;
  Place right = nullptr;
  Place left = nullptr;
  Place wheel = nullptr;
};

// Puts a button at its place, held to the nearer side edge of the panel and the nearer of its
// top and bottom: on a wider screen (a phone's 2400x1080) it keeps the distance from those
// edges the reference layout gives it, so the thumbs' controls sit out at the screen's corners
// and grow about them with the UI scale; a place on the vertical centre line stays centred on
// it, one on the middle row is held by the bottom with the rest of the cluster.
void PlaceButton(engine::GameObject& button, engine::Vec3 place);
constexpr float kButtonLayoutWidth = 1280.0f, kButtonLayoutHeight = 720.0f;

// The row for this scheme, acceleration and side.
const ButtonLayout& LayoutFor(ControllerType scheme, AccelrationType acceleration,
                              DrivingMode side);

// Places and shows the buttons by that row, and boost and horn by side; every button the row
// does not show is hidden (the arrows only from sight and touch: keys still press them).
void LayOutButtons(const DrivingButtons& buttons, const ButtonPositions& at, ControllerType scheme,
                   AccelrationType acceleration, DrivingMode side);

// Whether a laid-out button is there for a finger: switched on and drawn.
bool ShownForTouch(const engine::GameObject& button);

}  // namespace game

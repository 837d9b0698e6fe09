#include "game/vehicle/button_layout.h"

#include "engine/core/game_object.h"
#include "engine/ui/widget.h"

namespace game {

namespace {

using P = ButtonPositions;

struct Row {
  ControllerType scheme;
  AccelrationType acceleration;
  DrivingMode side;
  bool eitherSide;
  ButtonLayout layout;
};

// Pedals and arrows swap sides for left-handed play; tilt has no side. Fields: gas, brake,
// second brake, right arrow, left arrow, wheel.
constexpr ControllerType kButtons = ControllerType::Buttons;
constexpr ControllerType kTilt = ControllerType::Accelerometer;
constexpr ControllerType kWheel = ControllerType::Steering;
constexpr AccelrationType kManual = AccelrationType::Manual;
constexpr AccelrationType kAuto = AccelrationType::Auto;
constexpr DrivingMode kRight = DrivingMode::Right;
constexpr DrivingMode kLeft = DrivingMode::Left;

const Row kRows[] = {
    {kButtons,
     kManual,
     kRight,
     false,
     {&P::gasButton_Manual, &P::brakeButton_Manual, nullptr, &P::rightButton_Manual,
      &P::leftButton_Manual, nullptr}},
    {kButtons,
     kManual,
     kLeft,
     false,
     {&P::rightButton_Manual, &P::leftButton_Manual, nullptr, &P::gasButton_Manual,
      &P::brakeButton_Manual, nullptr}},
    {kButtons,
     kAuto,
     kRight,
     false,
     {nullptr, &P::brakeButton_Auto, nullptr, &P::rightButton_Auto, &P::leftButton_Auto, nullptr}},
    {kButtons,
     kAuto,
     kLeft,
     false,
     {nullptr, &P::brakeButton_Auto, nullptr, &P::gasButton_Manual, &P::leftButton_Manual,
      nullptr}},
    {kTilt,
     kManual,
     kRight,
     true,
     {&P::gasButton_Manual_Tilt, &P::brakeButton_Manual_Tilt, nullptr, nullptr, nullptr, nullptr}},
    {kTilt,
     kAuto,
     kRight,
     true,
     {nullptr, &P::brakeButton_Auto_Tilt, &P::gasButton_Auto_Tilt, nullptr, nullptr, nullptr}},
    {kWheel,
     kManual,
     kRight,
     false,
     {&P::gasButton_Manual, &P::brakeButton_Manual, nullptr, nullptr, nullptr,
      &P::steeringWheel_Right}},
    {kWheel,
     kManual,
     kLeft,
     false,
     {&P::rightButton_Manual, &P::leftButton_Manual, nullptr, nullptr, nullptr,
      &P::steeringWheel_left}},
    {kWheel,
     kAuto,
     kRight,
     false,
     {nullptr, &P::gasButton_Auto_Tilt, nullptr, nullptr, nullptr, &P::steeringWheel_Right}},
    {kWheel,
     kAuto,
     kLeft,
     false,
     {nullptr, &P::leftButton_Manual, nullptr, nullptr, nullptr, &P::steeringWheel_left}},
};

void Put(engine::GameObject* button, const ButtonPositions& at, ButtonLayout::Place place) {
  if (!button) return;
  button->SetActive(place != nullptr);
  if (place) PlaceButton(*button, at.*place);
}

// An arrow a row leaves out is neither drawn nor touched, but stays switched on: its keys and
// the pad still press it, so the arrow keys steer in every scheme.
void PutArrow(engine::GameObject* button, const ButtonPositions& at, ButtonLayout::Place place) {
  if (!button) return;
  button->SetActive(true);
  if (auto* w = button->GetComponent<engine::ui::Widget>()) w->alpha = place ? 1.0f : 0.0f;
  if (place) PlaceButton(*button, at.*place);
}

}  // namespace

bool ShownForTouch(const engine::GameObject& button) {
  if (!button.activeSelf()) return false;
  const auto* w = button.GetComponent<engine::ui::Widget>();
  return !w || w->alpha > 0.0f;
}

void PlaceButton(engine::GameObject& button, engine::Vec3 place) {
  // Held by the nearest edges, so that a larger UI scale grows the controls about the screen's
  // corners instead of pushing them off it. A place on the middle row goes with the bottom,
  // where the thumbs' cluster is: held by the middle, it would drift from its neighbours below
  // as the UI scale changes the canvas's height.
  const float side = place.x < 0.0f ? 0.0f : (place.x > 0.0f ? 1.0f : 0.5f);
  const float row = place.y > 0.0f ? 1.0f : 0.0f;
  if (auto* w = button.GetComponent<engine::ui::Widget>()) {
    w->anchorMin.x = w->anchorMax.x = side;
    w->anchorMin.y = w->anchorMax.y = row;
    place.x -= (side - 0.5f) * kButtonLayoutWidth;
    place.y -= (row - 0.5f) * kButtonLayoutHeight;
  }
  button.transform().SetLocalPosition(place);
}

const ButtonLayout& LayoutFor(ControllerType scheme, AccelrationType acceleration,
                              DrivingMode side) {
  for (const Row& r : kRows) {
    if (r.scheme == scheme && r.acceleration == acceleration && (r.eitherSide || r.side == side))
      return r.layout;
  }
  return kRows[0].layout;  // every combination has its row; unreachable
}

void LayOutButtons(const DrivingButtons& buttons, const ButtonPositions& at, ControllerType scheme,
                   AccelrationType acceleration, DrivingMode side) {
  const bool right = side == DrivingMode::Right;
  if (buttons.nos) PlaceButton(*buttons.nos, right ? at.nos_Right : at.nos_Left);
  if (buttons.horn) PlaceButton(*buttons.horn, right ? at.horn_Right : at.horn_Left);
  const ButtonLayout& row = LayoutFor(scheme, acceleration, side);
  Put(buttons.gas, at, row.gas);
  // The brake is never hidden by a layout, only moved.
  if (buttons.brake) PlaceButton(*buttons.brake, at.*row.brake);
  Put(buttons.brake2, at, row.brake2);
  PutArrow(buttons.right, at, row.right);
  PutArrow(buttons.left, at, row.left);
  Put(buttons.wheel, at, row.wheel);
}

}  // namespace game

#pragma once
// The garage's turntable: turns the car on show slowly so the player sees it from every side,
// holds still while the player turns the view, and starts again a moment after they let go.
// A new car arrives turned towards the camera.
#include "engine/core/component.h"

namespace game {

class MainMenuCamera;

class ShowroomTurntable : public engine::Component {
 public:
  MainMenuCamera* orbit = nullptr;
  float degreesPerSecond = 8.0f;
  float restartAfterSeconds = 2.5f;
  float presentYaw = 215.0f;  // the three-quarter front view a new car arrives in

  void Update() override;
  // Turns the table back to the presenting angle (a new car on it).
  void Present();

 private:
  float idle_ = 0.0f;
};

}  // namespace game

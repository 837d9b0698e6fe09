#pragma once
// The first-run menu guide: on the first menu start after the first-launch continue it points
// the player, one step at a time, at the buttons that lead to a first run (quick start, a mode,
// the first highway, and on). The notification centre keeps quiet meanwhile. It shows once per
// process: the start-up screen's flag is cleared when the guide takes it.
#include <vector>

#include "engine/core/component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class TweenPosition;
class TweenRotation;
class Widget;
}  // namespace engine::ui

namespace game {

class GUI_Tutorial01 : public engine::Component {
 public:
  // Scene settings.
  engine::ui::Widget* thisPanel = nullptr;
  std::vector<engine::GameObject*> steps;  // 0..3, in order
  engine::ui::TweenRotation *secondStepRot = nullptr, *thirdStepRot = nullptr;
  engine::ui::TweenPosition* lastStepPosition = nullptr;
  engine::GameObject* notifications = nullptr;

  // Before the notification centre, which it may keep from starting.
  int ExecutionOrder() const override { return -50; }
  void Start() override;

  // Button handlers: each click moves the guide on by one step.
  void ClickQuickStart();
  void ClickFreeMode();
  void ClickEnv01();

 private:
  void ShowStep(int step, bool shown);
};

}  // namespace game

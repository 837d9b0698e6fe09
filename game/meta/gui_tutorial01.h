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

class GUI_BackButton;

class GUI_Tutorial01 : public engine::Component {
 public:
  // Scene settings.
  engine::ui::Widget* thisPanel = nullptr;
  std::vector<engine::GameObject*> steps;  // 0..3, in order
  engine::ui::TweenRotation *secondStepRot = nullptr, *thirdStepRot = nullptr;
  engine::ui::TweenPosition* lastStepPosition = nullptr;
  engine::GameObject* notifications = nullptr;
  // The line along the top that says what the guide is about. It shows only while one of
  // `guideScreens` (the screens its pointers hang on) is the one in front by `router`'s
  // reckoning, so it never lies over the garage, the shop or a notice.
  engine::ui::Widget* strip = nullptr;
  const GUI_BackButton* router = nullptr;
  std::vector<const engine::ui::Widget*> guideScreens;

  // Before the notification centre, which it may keep from starting.
  int ExecutionOrder() const override { return -50; }
  void Start() override;
  void Update() override;

  // Button handlers: each click moves the guide on by one step.
  void ClickQuickStart();
  void ClickFreeMode();
  void ClickEnv01();

 private:
  void ShowStep(int step, bool shown);
};

}  // namespace game

#pragma once
// The double-score offer on the results screen: a rewarded video doubles the run's score, which
// grants its experience (and adds its lifetime statistics) a second time. It is offered until
// the player has taken it once.
#include <functional>

#include "engine/core/component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class TweenAlpha;
class Widget;
}  // namespace engine::ui

namespace game {

class DoubleMoney : public engine::Component {
 public:
  // Scene settings.
  engine::ui::TweenAlpha* notificationPanel = nullptr;
  engine::ui::Widget* adNotAvailable = nullptr;
  engine::ui::Widget* doubleScoreNotification = nullptr;
  engine::GameObject* score = nullptr;
  engine::GameObject* doubledScore = nullptr;

  // "A double was just granted" is the run's: RunState::doubleMoney.check.
  // The results screen's payment of the double, called the moment it is granted, so that
  // leaving before the next frame still keeps it. May stay empty.
  std::function<void()> onRewardGranted;

  void WatchVideoAD();
  void GiveReward();
};

}  // namespace game

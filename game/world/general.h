#pragma once
// Scene-wide housekeeping of a gameplay scene: the master volume, and a game that freezes while
// the app is in the background and comes back as it was left.
#include "engine/core/component.h"

namespace game {

class General : public engine::Component {
 public:
  void Awake() override;
  void OnApplicationFocus(bool hasFocus) override;

 private:
  // The time scale when focus went; the game stands still until focus comes back.
  float scaleBeforeFocusLost_ = 1.0f;
  bool frozenForFocus_ = false;
};

}  // namespace game

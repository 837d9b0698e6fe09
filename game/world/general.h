#pragma once
// Scene-wide housekeeping of a gameplay scene: the master volume, and a game that freezes while
// the app is in the background.
#include "engine/core/component.h"

namespace game {

class General : public engine::Component {
 public:
  void Awake() override;
  void OnApplicationFocus(bool hasFocus) override;
};

}  // namespace game

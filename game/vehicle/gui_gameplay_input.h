#pragma once
// The driving input of the kinematic car (CarController): its process-wide driving values.
#include "engine/core/component.h"

namespace game {

class GUIGameplayInput : public engine::Component {
 public:
  // Process-wide driving values of the kinematic car (reset when the component starts).
  static inline float gasInput = 0.0f;
  static inline float brakeInput = 0.0f;
  static inline float steerInput = 0.0f;
  static inline bool horn = false;
  static inline bool nos = false;
};

}  // namespace game

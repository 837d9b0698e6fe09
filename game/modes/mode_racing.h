#pragma once
// Racing runs. The process-wide outcome is read by the gameplay controller and the results.
#include "engine/core/component.h"

namespace game {

class Mode_Racing : public engine::Component {
 public:
  // The race of this run was won.
  static inline bool raceWon = false;

  static void ResetRunFlags() { raceWon = false; }
};

}  // namespace game

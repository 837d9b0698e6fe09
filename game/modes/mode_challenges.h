#pragma once
// Challenge runs. Their process-wide outcome flags are read across the run (the driving input
// marks braking, the gameplay controller checks completion); they are reset when a gameplay
// scene loads.
#include "engine/core/component.h"

namespace game {

class Mode_Challenges : public engine::Component {
 public:
  // The challenge of this run was completed.
  static inline bool complete = false;
  // The brake was used in this run.
  static inline bool brakes = false;
  // Stars collected in this run; the stars count themselves in.
  static inline int starsCollected = 0;

  static void ResetRunFlags() {
    complete = false;
    brakes = false;
    starsCollected = 0;
  }
};

}  // namespace game

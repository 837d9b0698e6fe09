#pragma once
// The pause menu of a run. Its process-wide flag tells the driving input to leave the time
// scale alone while the run is paused or resuming.
#include "engine/core/component.h"

namespace game {

class GUI_PauseMenu : public engine::Component {
 public:
  // The run is paused or still in the slow resume.
  static inline bool gamePaused = false;
};

}  // namespace game

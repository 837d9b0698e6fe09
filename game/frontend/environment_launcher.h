#pragma once
// Starts a run on a chosen highway from the menu: a run costs one fuel unit, so with an empty
// tank the top bar's fuel shop opens instead; otherwise the unit is spent (the refill clock
// starts when the tank first drops below full) and the highway loads through the loading
// screen.
#include "engine/core/component.h"

namespace game {

class GUI_TopBar;

class EnvironmentLauncher : public engine::Component {
 public:
  GUI_TopBar* topBarScript = nullptr;

  // Returns whether the run was started.
  bool StartRun(int buildIndex, int gameMode);
};

}  // namespace game

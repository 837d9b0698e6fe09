#pragma once
// A layer that steps back while a panel lies over it: the run's read-outs and driving controls
// under the pause menu and the results, the pause menu's buttons under the fuel panel. It fades
// out as soon as one of the panels starts to show, so the panel's text never lies over the
// layer's, and comes back once every panel is gone. Sits on the object that holds the layer;
// works in real time, as the panels do while the run stands still.
#include <vector>

#include "engine/core/component.h"

namespace engine::ui {
class Widget;
}

namespace game {

class HudStepBack : public engine::Component {
 public:
  // The panels that cover the run; any one showing (even faintly) sends the HUD away.
  std::vector<engine::ui::Widget*> panels;
  float hideSeconds = 0.1f;  // quicker than any panel's fade in, so the two never cross
  float showSeconds = 0.25f;

  void LateUpdate() override;
  bool covered() const { return covered_; }

 private:
  bool covered_ = false;
};

}  // namespace game

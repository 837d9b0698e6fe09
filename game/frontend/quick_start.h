#pragma once
// The front door of this build until the main-menu hub exists: pick a highway and drive an
// endless run. Starting a run costs one fuel unit, with the same fuel rules as every start.
#include "engine/core/component.h"

namespace engine::ui {
class Label;
}

namespace game {

class QuickStart : public engine::Component {
 public:
  engine::ui::Label* fuelText = nullptr;
  engine::ui::Label* noticeLabel = nullptr;

  void Start() override;
  void Update() override;
  // Button handlers: an endless run on highway 1 (day) or 2 (night).
  void PlayDayHighway() { StartRun(3); }
  void PlayNightHighway() { StartRun(4); }

 private:
  void StartRun(int buildIndex);
};

}  // namespace game

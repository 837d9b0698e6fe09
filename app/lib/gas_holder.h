#pragma once
// --hold-gas: holds the on-screen gas pedal down for the whole session, the way a finger
// resting on it would (pressed again whenever a scene brings a fresh pedal).
#include "engine/core/engine.h"

namespace engine::ui {
class Selectable;
}

namespace overtake {

class GasHolder : public engine::EngineSystem {
 public:
  static constexpr const char* kPedal = "gasButton";
  void BeforeUpdate() override;

 private:
  engine::ui::Selectable* held_ = nullptr;
};

}  // namespace overtake

#pragma once
// The end state of a session as one JSON line: the scene and, when a run was driven, the
// run's statistics and how it ended. Every headless run prints it at exit.
#include <cstdint>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace game {
class PlayerHandler;
}

namespace overtake {

class RunReport : public engine::EngineSystem {
 public:
  // Follows the player's top speed; the rest is read at the end.
  void AfterLateUpdate() override;
  void OnSceneLoaded(engine::Scene&) override;

  std::string JsonLine(uint64_t seed) const;

 private:
  float topSpeed_ = 0.0f;
  // The run tracker once found (the car is spawned after its scene loads).
  engine::Ref<game::PlayerHandler> player_;
};

}  // namespace overtake

#pragma once
// The gameplay scenes: the two highway environments (build indices 3 and 4) and the extra
// scene 8 that always drives the first car.
#include "game/core/gameplay_handler.h"

namespace engine {
class Scene;
}

namespace content {

struct GameplaySceneSettings {
  game::DayOrNight dayOrNight = game::DayOrNight::Day;
  float policeChaseSpeed = 120.0f;  // km/h
  unsigned scenerySeed = 1;
};

void BuildGameplayScene(engine::Scene& scene, const GameplaySceneSettings& settings);

}  // namespace content

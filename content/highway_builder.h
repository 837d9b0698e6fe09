#pragma once
// The highway of a gameplay scene: four recycled 450 m segments, each carrying its road,
// ground and barrier colliders, a road-pool marker, and the scenery beside it.
#include <array>

#include "engine/core/scene.h"
#include "game/core/gameplay_handler.h"

namespace content {

struct HighwayLook {
  game::DayOrNight time = game::DayOrNight::Day;
  unsigned seed = 1;
};

struct Highway {
  std::array<engine::Transform*, 4> segments{};
  engine::GameObject* pooler = nullptr;
};

Highway BuildHighway(engine::Scene& scene, const HighwayLook& look);
// Sun, sky and fog of the time of day.
void BuildLook(engine::Scene& scene, game::DayOrNight time);

}  // namespace content

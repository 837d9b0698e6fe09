#pragma once
// The template of one traffic kind: the vehicle model with its body collider lifted clear of
// the road, a rigid body that keeps to its lane, brake, signal and flashing head lamps, engine
// and horn, and the TrafficCar driving it with the kind's speeds.
#include "content/traffic/traffic_kinds.h"
#include "engine/core/prefab.h"
#include "game/core/gameplay_handler.h"

namespace content {

// Where templates are built: far behind the start, so the pool places every car on the first
// frame of the run.
inline constexpr float kTrafficTemplateZ = -1000.0f;

// `copy` picks the paint, so the copies of a kind come in its colours in turn. At night the
// head lamps glow all the time.
engine::GameObject& BuildTrafficCar(engine::Scene& scene, const TrafficKind& kind,
                                    const TrafficKinds& table, int copy, game::DayOrNight time);

// A prefab that builds the next copy of the kind each time it is called.
engine::Prefab TrafficCarPrefab(const TrafficKind& kind, const TrafficKinds& table,
                                game::DayOrNight time);

}  // namespace content

#pragma once
// The spray a car throws up from a wet road: a grey mist behind its rear wheels, left hanging in
// the air as the car drives on.
#include <glm/glm.hpp>

#include "engine/core/scene.h"

namespace content {

// A spray emitter behind the rear axle of `car` (its local `at`, the middle of the axle on the
// road); `strength` scales how much it throws (the player's car 1, traffic less).
engine::GameObject& AddRainSpray(engine::Scene& scene, engine::GameObject& car, glm::vec3 at,
                                 float width, float strength, unsigned seed);

}  // namespace content

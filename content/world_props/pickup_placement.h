#pragma once
// Puts the run's pickups on the road: a handful of each kind in the six lanes ahead, each
// moving further up the road once collected or passed.
namespace engine {
class Scene;
}

namespace content {

// Objects "Pickup_<kind>_<n>" with their trigger, spin and pick-up sound.
void AddPickups(engine::Scene& scene);

}  // namespace content

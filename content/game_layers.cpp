#include "content/game_layers.h"

#include "engine/physics/layers.h"

namespace content {

void GameLayers::Register() {
  using engine::Layers;
  Layers::SetName(kTraffic, "TrafficCar");
  Layers::SetName(kTrafficVolume, "TrafficCarVolume");
  Layers::SetName(kRoad, "Road");
  Layers::SetName(kPlayer, "Player");
  Layers::SetName(kBarrier, "Barrier");
  Layers::SetName(kPickup, "Pickup");
  Layers::SetName(kMarker, "Marker");
  // Look-ahead volumes and markers only care about cars, never about the road or barriers.
  for (int quiet : {kTrafficVolume, kMarker}) {
    for (int other : {kRoad, kBarrier, kPickup, kDefault})
      Layers::IgnoreLayerCollision(quiet, other);
  }
  Layers::IgnoreLayerCollision(kTrafficVolume, kMarker);
  // A look-ahead volume only looks for car bodies, never for another car's volume.
  Layers::IgnoreLayerCollision(kTrafficVolume, kTrafficVolume);
  // Traffic rides at its own height: touching the road would count as a crash.
  Layers::IgnoreLayerCollision(kTraffic, kRoad);
  Layers::IgnoreLayerCollision(kPickup, kRoad);
  Layers::IgnoreLayerCollision(kPickup, kBarrier);
}

}  // namespace content

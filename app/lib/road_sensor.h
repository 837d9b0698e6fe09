#pragma once
// The autopilot's eyes: the cars on the traffic layer (highway traffic, an opponent) as plain
// positions and speeds, looked up in the running scene. The list of cars is looked up again
// every second, since pools fill and cars come and go.
#include <vector>

#include "app/lib/road_view.h"
#include "engine/core/game_object.h"

namespace overtake {

class RoadSensor {
 public:
  // The cars seen now, leaving out `self`.
  std::vector<SensedCar> Look(const engine::GameObject* self);
  void Forget() {
    cars_.clear();
    lastScan_ = -1;
  }

 private:
  void Scan();
  std::vector<engine::Ref<engine::GameObject>> cars_;
  long lastScan_ = -1;
};

}  // namespace overtake

/*
 * Keeps a list of traffic cars between frames and reads their positions and speeds afresh on each
 * look. Scan, the costly walk over all scene objects, runs only when the list is missing or 60
 * frames old.
 */
#include "app/lib/road_sensor.h"

#include "content/game_layers.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"

namespace overtake {
namespace {
constexpr long kScanEveryFrames = 60;
}

void RoadSensor::Scan() {
  cars_.clear();
  for (const auto& object : engine::SceneManager::GetActiveScene().objects()) {
    // A car is the body on the traffic layer; its colliders below it share the layer.
    if (object->layer() == content::GameLayers::kTraffic &&
        object->GetComponent<engine::Rigidbody>())
      cars_.emplace_back(object.get());
  }
  lastScan_ = engine::Time::frameCount;
}

std::vector<SensedCar> RoadSensor::Look(const engine::GameObject* self) {
  // A negative lastScan_ means no list yet, at the start or after Forget. A scan on frame 100
  // serves until frame 159.
  if (lastScan_ < 0 || engine::Time::frameCount - lastScan_ >= kScanEveryFrames) Scan();
  std::vector<SensedCar> seen;
  seen.reserve(cars_.size());
  for (const auto& ref : cars_) {
    engine::GameObject* car = ref.get();
    // Hidden cars stay in the list and are only passed over here, so one that is switched on
    // between scans is seen at once.
    if (!car || car == self || !car->activeInHierarchy()) continue;
    engine::Vec3 p = car->transform().position();
    auto* body = car->GetComponent<engine::Rigidbody>();
    seen.push_back({p.x, p.z, body ? body->velocity().z : 0.0f});
  }
  return seen;
}

}  // namespace overtake

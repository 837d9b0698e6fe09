#pragma once
// The ordinary highway traffic of a gameplay scene: a pool of traffic cars made once when the
// scene starts, every one of them placed again 450 to 499 ahead of the camera whenever it has
// fallen more than 15 behind or run more than 500 ahead.
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"

namespace engine {
class BoxCollider;
}

namespace game {

class TrafficCar;

// One kind of traffic car and how many copies of it the pool holds.
struct TrafficCars {
  engine::Prefab trafficCar;
  int frequence = 1;
};

class TrafficPooling : public engine::Component {
 public:
  static constexpr float kBehindLimit = 15.0f;
  static constexpr float kAheadLimit = 500.0f;
  static constexpr int kPlaceAheadMin = 450;
  static constexpr int kPlaceAheadMax = 499;
  // The kinds whose count follows the difficulty setting.
  static constexpr int kDifficultyKinds[] = {4, 8, 9, 10};

  // Scene setting: the run's first placement spreads the pool along the road from this many
  // metres ahead of the camera out to the usual 450..499, so that cars are in sight from the
  // first second instead of all arriving together from the fog. 0 places the first cars like
  // any other.
  float openingNearest = 0.0f;

  engine::Transform* reference = nullptr;
  std::vector<engine::Transform*> lines;
  std::vector<TrafficCars> trafficCars;
  std::vector<TrafficCar*> _trafficCars;

  // The pool of the running gameplay scene, found in it on first use; null when it has none.
  static inline TrafficPooling* instance = nullptr;
  static TrafficPooling* Instance();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ReAlignTraffic(TrafficCar& car);
  // The same placement at a chosen distance ahead of the camera.
  void ReAlignTraffic(TrafficCar& car, float ahead);
  // Whether the look-ahead volume of a car just placed overlaps that of another active car.
  bool CheckIfClipping(const engine::BoxCollider& volume) const;

 private:
  bool DueForPlacement(const TrafficCar& car, float referenceZ) const;
  void PlaceOpening(float referenceZ);
  void Place(TrafficCar& car, std::optional<float> ahead);
  bool opened_ = false;
};

}  // namespace game

#include "game/world/traffic_pooling.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/graphics/camera.h"
#include "engine/physics/box_collider.h"
#include "game/core/gameplay_handler.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/world/traffic_car.h"

namespace game {

TrafficPooling* TrafficPooling::Instance() {
  if (instance) return instance;
  for (const auto& object : engine::SceneManager::GetActiveScene().objects()) {
    if (object->destroyed()) continue;
    if (auto* pool = object->GetComponent<TrafficPooling>()) return instance = pool;
  }
  return nullptr;
}

void TrafficPooling::Awake() { instance = this; }

void TrafficPooling::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void TrafficPooling::Start() {
  // Everything is measured against the camera, wherever the player car is.
  if (engine::Camera* camera = engine::Camera::main()) reference = &camera->transform();
  // Denser traffic on a harder setting.
  int difficulty = ProfileStore::ReadInt("Difficulty", 0);
  if (difficulty >= 0 && difficulty <= 2) {
    for (int kind : kDifficultyKinds) {
      if (kind < static_cast<int>(trafficCars.size()))
        trafficCars[static_cast<size_t>(kind)].frequence = difficulty + 1;
    }
  }
  // Racing brings its own traffic.
  if (ProfileStore::ReadInt("GameMode", 0) == 4) return;
  engine::Scene& scene = gameObject().scene();
  for (TrafficCars& kind : trafficCars) {
    if (!kind.trafficCar) continue;
    for (int copy = 0; copy < kind.frequence; ++copy) {
      engine::GameObject& car = kind.trafficCar(scene);
      if (auto* traffic = car.GetComponent<TrafficCar>()) _trafficCars.push_back(traffic);
      car.SetActive(false);
    }
  }
}

void TrafficPooling::Update() {
  if (!TheRun().gameplay.gameStarted || !reference) return;
  const float referenceZ = reference->position().z;
  if (!opened_) {
    opened_ = true;
    if (openingNearest > 0.0f) {
      PlaceOpening(referenceZ);
      return;
    }
  }
  for (TrafficCar* car : _trafficCars) {
    if (DueForPlacement(*car, referenceZ)) ReAlignTraffic(*car);
  }
}

bool TrafficPooling::DueForPlacement(const TrafficCar& car, float referenceZ) const {
  const float carZ = car.transform().position().z;
  // Fallen behind the camera, or run too far ahead.
  return referenceZ > carZ + kBehindLimit || referenceZ < carZ - kAheadLimit;
}

void TrafficPooling::PlaceOpening(float referenceZ) {
  std::vector<TrafficCar*> due;
  for (TrafficCar* car : _trafficCars)
    if (DueForPlacement(*car, referenceZ)) due.push_back(car);
  // Evenly along the stretch, each at a random spot within its own share of it, in a random
  // order of the kinds so that the big vehicles are not all in one place.
  for (size_t i = due.size(); i > 1; --i)
    std::swap(due[i - 1], due[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(i)))]);
  const float far = static_cast<float>(kPlaceAheadMax);
  const float share = (far - openingNearest) / static_cast<float>(std::max<size_t>(due.size(), 1));
  for (size_t i = 0; i < due.size(); ++i) {
    float ahead = openingNearest + share * (static_cast<float>(i) + engine::Random::Value());
    ReAlignTraffic(*due[i], std::floor(ahead));
  }
}

void TrafficPooling::ReAlignTraffic(TrafficCar& car) { Place(car, std::nullopt); }

void TrafficPooling::ReAlignTraffic(TrafficCar& car, float ahead) { Place(car, ahead); }

void TrafficPooling::Place(TrafficCar& car, std::optional<float> ahead) {
  if (!reference) return;
  engine::GameObject& object = car.gameObject();
  engine::Transform& t = car.transform();
  // A parked car is woken to be placed again.
  if (!object.activeSelf()) object.SetActive(true);
  // A random lane.
  car.currentLine = engine::Random::Range(0, static_cast<int>(lines.size()));
  // On that lane's line, a random distance ahead of the player.
  float x = lines.empty() || !lines[static_cast<size_t>(car.currentLine)]
                ? t.position().x
                : lines[static_cast<size_t>(car.currentLine)]->position().x;
  if (!ahead)
    ahead = static_cast<float>(engine::Random::RangeInclusive(kPlaceAheadMin, kPlaceAheadMax));
  t.SetPosition({x, t.position().y, reference->position().z + *ahead});
  // The left half of the road carries the oncoming traffic.
  t.SetRotation(x <= 0.0f ? engine::Quaternion::Euler(0.0f, 180.0f, 0.0f)
                          : engine::Quaternion::identity);
  // The car starts afresh in its new place (its speed, signals and lane change).
  object.SendMessage("OnReAligned");
  // Parked out of sight until the camera has passed its spot.
  if (car.triggerCollider && CheckIfClipping(*car.triggerCollider)) object.SetActive(false);
}

bool TrafficPooling::CheckIfClipping(const engine::BoxCollider& volume) const {
  const engine::Vec3 centre = volume.transform().position();
  const engine::Bounds placed = volume.bounds();
  for (TrafficCar* other : _trafficCars) {
    if (!other->triggerCollider || other->triggerCollider == &volume) continue;
    if (!other->gameObject().activeInHierarchy()) continue;
    if (placed.Contains(other->triggerCollider->ClosestPoint(centre))) return true;
  }
  return false;
}

}  // namespace game

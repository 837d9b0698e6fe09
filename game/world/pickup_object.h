#pragma once
// A pickup lying in a lane ahead: a bonus coin, a boost refill, a slow-motion refill or a
// shield. Collected or passed, it moves further up the road, so a handful serve a whole run.
#include <functional>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class AudioSource;
}

namespace game {

enum class ObjectType { nos = 0, coin = 1, slowmo = 2, sheild = 3 };

class PickupObject : public engine::Component {
 public:
  // Scene settings.
  ObjectType thisobject = ObjectType::coin;
  float startRange01 = 100.0f, startRange02 = 300.0f;
  float realignRange01 = 200.0f, realignRange02 = 500.0f;
  std::vector<float> lanes;
  engine::AudioSource* PickUpSound = nullptr;

  // Where the dashboard plugs in its bonus-coin pop-up; may stay empty.
  static inline std::function<void()> dashboardBonusCoin;

  // The main camera's z, updated every frame.
  float reference = 0.0f;

  // Moves the pickup further ahead, into a random lane.
  void ReAlign();

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  float RandomLane() const;
};

}  // namespace game

#pragma once
// The player car's engine note: a looping tone whose pitch climbs with the revs through each
// gear and whose level follows the throttle; silent while the engine is off.
#include "engine/core/component.h"

namespace engine {
class AudioSource;
class VehicleController;
}  // namespace engine

namespace game {

class EngineSound : public engine::Component {
 public:
  engine::AudioSource* source = nullptr;
  engine::VehicleController* vehicle = nullptr;
  float idlePitch = 0.55f;
  float topPitch = 1.65f;

  void Start() override;
  void Update() override;
};

}  // namespace game

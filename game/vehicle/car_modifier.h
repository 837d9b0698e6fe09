#pragma once
// A player car's identity, its performance table (three levels of top speed, acceleration,
// handling and brakes) and its look. When the car is spawned it reads the car's upgrade levels
// and customisation from the profile and writes them into the vehicle controller and wheels;
// during the run it lights the brake lights while the brake is applied.
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class MeshRenderer;
class VehicleController;
class VehicleWheel;
class WheelCollider;
}  // namespace engine

namespace game {

class CarModifier : public engine::Component {
 public:
  // Identity. carName is the car's key in the profile: every per-car key is carName + suffix.
  std::string carCompany, carName, carYear;

  // Performance table: top speed (km/h), engine torque, high-speed steering angle (degrees)
  // and brake torque at upgrade levels 1, 2 and 3, in the vehicle controller's units.
  float SpeedLevel01 = 0.0f, SpeedLevel02 = 0.0f, SpeedLevel03 = 0.0f;
  float AccLevel01 = 0.0f, AccLevel02 = 0.0f, AccLevel03 = 0.0f;
  float HandlingLevel01 = 0.0f, HandlingLevel02 = 0.0f, HandlingLevel03 = 0.0f;
  float BrakesLevel01 = 0.0f, BrakesLevel02 = 0.0f, BrakesLevel03 = 0.0f;

  // Look.
  engine::MeshRenderer* bodyToColor = nullptr;  // its material colour is the paint
  engine::MeshRenderer* brakesMesh = nullptr;   // its material glows while braking
  // The four wheel objects; each holds every rim style below it.
  engine::GameObject* FLParent = nullptr;
  engine::GameObject* FRParent = nullptr;
  engine::GameObject* RLParent = nullptr;
  engine::GameObject* RRParent = nullptr;
  std::vector<engine::VehicleWheel*> wc;               // carry the camber
  std::vector<engine::WheelCollider*> wheelColliders;  // carry the suspension
  engine::VehicleController* thisCarController = nullptr;
  // The stock rim style (1-based): shown when the profile names none, or one this car does not
  // carry, so the car drives on the rims the garage shows for it.
  int defaultRim = 1;

  // Filled at set-up: the wheel object, then everything below it, depth first.
  std::vector<engine::GameObject*> rimsFL, rimsFR, rimsRL, rimsRR;

  void Start() override;
  void Update() override;

  // Applies the stored set-up at once and ends one second later.
  engine::Routine SetUp();

 private:
  void ShowRims(std::vector<engine::GameObject*>& rims, engine::GameObject* wheel);
};

}  // namespace game

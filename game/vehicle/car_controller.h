#pragma once
// A much simpler car than the player car: it moves by translating its transform (no physics
// wheels), at a speed that eases towards its top or its minimum, tilts its body and chassis
// into steering, braking and acceleration, and drives on GUIGameplayInput's values.
#include <array>

#include "engine/core/component.h"

namespace engine {
class AudioSource;
class Rigidbody;
class TrailRenderer;
}  // namespace engine

namespace game {

class CarController : public engine::Component {
 public:
  enum class GearShift { Auto = 0, Manual = 1 };

  GearShift thisGearShift = GearShift::Auto;
  float maxSpeed = 0.0f;  // scene setting
  float steerSensitivity = 1.0f;
  float accSpeed = 0.5f;
  float dccSpeed = 0.1f;
  float brakeIntensity = 0.25f;
  float minSpeed = 10.0f;
  float currentSpeed = 0.0f;
  int currentGear = 1;
  std::array<float, 5> gearShiftingSpeeds{};
  float rotationX = 0.0f, rotationY = 0.0f, rotationZ = 0.0f;  // tilt angles, degrees

  // Scene objects.
  engine::TrailRenderer* skidmarks01 = nullptr;
  engine::TrailRenderer* skidmarks02 = nullptr;
  engine::GameObject* headlights = nullptr;
  engine::GameObject* speedParticles = nullptr;
  engine::GameObject* nosEffect = nullptr;
  engine::Rigidbody* rigid = nullptr;
  engine::Transform* chassis = nullptr;
  engine::Transform* body = nullptr;
  std::array<engine::Transform*, 4> tyres{};
  engine::AudioSource* hornSound = nullptr;
  engine::AudioSource* engineSound = nullptr;
  engine::AudioSource* brakeSound = nullptr;
  engine::AudioSource* boostSound = nullptr;
  engine::AudioSource* gearShiftUpSound = nullptr;
  engine::AudioSource* gearShiftDownSound = nullptr;

  void ShiftUp();
  void ShiftDown();

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
};

}  // namespace game

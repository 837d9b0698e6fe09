#pragma once
// An automatic gearbox for the car's sound and read-outs: the gear and engine speed that go
// with a road speed. It does not shape the drive force.
namespace engine {

class VehicleGearbox {
 public:
  int totalGears = 6;
  float minEngineRPM = 900.0f;
  float maxEngineRPM = 7000.0f;

  // speedFraction: forward speed over top speed; gas 0..1; running false stops the engine.
  void Update(float speedFraction, float gas, bool running, float dt);
  int gear() const { return gear_; }
  float rpm() const { return rpm_; }

 private:
  int gear_ = 1;
  float rpm_ = 0.0f;
};

}  // namespace engine

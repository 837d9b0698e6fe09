#pragma once
// The driving values of a run: what the on-screen controls (and the keys that press them) ask
// of the car. The input components write them every frame; the car takes them every physics
// step; the camera, the boost, the brake lights and the challenges read them. One record, so
// there is one way from a key to the car.
namespace game {

struct DriveControls {
  float gasInput = 0.0f;    // 0..1
  float brakeInput = 0.0f;  // 0..1
  float steerInput = 0.0f;  // -1 left .. 1 right
  // Reserves, 0..1: a run starts with half a boost and a full slow motion.
  float nosInput = 0.5f;
  float slowmoInput = 1.0f;
  float boostInput = 0.0f;  // 1 while the boost button is held during a run
  bool horn = false;        // held
  bool nos = false;         // the boost button is held
  // Written by the car every physics step: it is below its minimum speed, so manual
  // acceleration keeps it rolling.
  bool gasinputCheck = false;
  bool brakeButtonbool = false;  // brakeInput > 0
  // The active scheme, set by the layout.
  bool accelerometerControls = false;
  bool buttonControls = false;
  bool steeringControls = false;

  bool operator==(const DriveControls&) const = default;
};

}  // namespace game

#pragma once
// The light bar of a police car: red twice, then blue twice, over and over (1.35 s a cycle). The
// colour-blind-safe look flashes the sides in rhythms of their own: one long red, three quick blue.
#include "engine/core/component.h"

namespace game {

class PoliceLights : public engine::Component {
 public:
  engine::GameObject* redLight = nullptr;
  engine::GameObject* blueLight = nullptr;
  engine::GameObject* redHalo = nullptr;
  engine::GameObject* blueHalo = nullptr;

  // The flashing starts each time the car is switched on: hiding the police stops timed
  // sequences, and the bar must flash again when they come back.
  void OnEnable() override;

 private:
  engine::Routine Flash();
  void SetRed(bool on);
  void SetBlue(bool on);
};

}  // namespace game

#pragma once
// One car of the garage's showroom: its identity, price and ratings as the garage shows them,
// and its look (paint, rims, ride height, camber). When the car is first shown it gives itself
// its stored set-up, and stores its stock colour if it has none yet, so every car the player
// has seen has a colour to go back to. The garage screen previews on it and saves through it.
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class CarModifierMainMenu : public engine::Component {
 public:
  // Scene settings.
  int carPriceGold = 0;
  int carPriceSilver = 0;
  // carName is the car's key in the profile: owned when it holds 1; every set-up key is
  // carName + suffix.
  std::string carCompany, carName, carYear;
  // The model's name as the garage shows it after the maker (the profile key is often a
  // short working name such as "458").
  std::string displayName;
  // The garage's rating bars, 0..1: speed, handling, brakes, power.
  float maxspeed = 0.0f, highspeedsteerAngle = 0.0f, brakeTorque = 0.0f, engineTorque = 0.0f;
  engine::GameObject* chasis = nullptr;         // its local height is the ride height
  engine::MeshRenderer* bodyToColor = nullptr;  // its material colour is the paint
  engine::GameObject* FLParent = nullptr;
  engine::GameObject* FRParent = nullptr;
  engine::GameObject* RLParent = nullptr;
  engine::GameObject* RRParent = nullptr;
  // The rim style shown when the stored one names no rim of this car (1-based, as "Rims").
  int defaultRim = 1;

  // Filled at start-up: each wheel object, then everything under it; rim style N is entry N.
  std::vector<engine::GameObject*> rimsFL, rimsFR, rimsRL, rimsRR;
  float temp = 0.0f;  // the ride height worked out at start-up

  void Start() override { SetUp(); }
  // The start-up sequence, once: the garage runs it as it shows the car, so the screen reads
  // the car's levels and colour in the same frame the car comes onto the turntable.
  void SetUp();

  bool Owned() const;
  // How many rim styles every wheel of this car carries.
  int RimCount() const;
  // Hides every rim style and shows style `style` (1-based) on all four wheels; a style the
  // car does not carry shows its default instead.
  void ShowRim(int style);
  // The stored "Rims", or the car's stock rim when it is absent or names no rim of this car.
  int StoredRim() const;

  void SetColor(float r, float g, float b, float a);
  void SaveColor(float r, float g, float b, float a);
  // Paints the body with the stored colour.
  void RestoreColor();
  void SetCamber(float degrees);
  void SaveCamber(float degrees);
  void SetSuspension(float rideHeight);
  void SaveSuspension(float sliderValue);

  // The ride height (and slider position) a stored suspension stands for.
  static float RideHeightFor(float storedSuspension);
  // What a suspension slider position stores when applied.
  static float StoredSuspensionFor(float sliderValue);

 private:
  void CollectRims();
  bool started_ = false;
};

}  // namespace game

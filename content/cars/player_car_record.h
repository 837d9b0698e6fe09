#pragma once
// One player car as data/cars.json describes it: garage identity, prices and ratings, the
// performance table the car's CarModifier takes, and its look.
#include <array>
#include <glm/glm.hpp>
#include <string>

namespace content {

struct PlayerCarRecord {
  std::string key;          // the car's name in the profile
  std::string maker;        // shown before the name in the garage
  std::string displayName;  // the model name shown in the garage
  std::string year;
  int priceGold = 0;
  int priceSilver = 0;
  // Garage bars, 0..1: speed, power, handling, brakes.
  float maxspeed = 0.0f;
  float engineTorque = 0.0f;
  float highspeedsteerAngle = 0.0f;
  float brakeTorque = 0.0f;
  // Levels 1..3 in the vehicle controller's units (km/h, N·m, degrees, N·m).
  std::array<float, 3> speed{}, acc{}, handling{}, brakes{};
  std::string shape;
  glm::vec3 paint{1.0f};
  int rims = 1;  // stock rim style, 1..16
  int nosMultiplier = 0;
  int nosPlusSpeed = 0;
};

}  // namespace content

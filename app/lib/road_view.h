#pragma once
// What the autopilot sees of the road at one moment: for every lane, the car ahead in it (how
// far, how fast the gap closes) and whether a car is right beside the player there. Built from
// plain positions so that the decisions can be worked out without a scene.
#include <array>
#include <vector>

#include "content/models/scenery_models.h"

namespace overtake {

struct SensedCar {
  float x = 0.0f, z = 0.0f;  // centre, world metres
  float vz = 0.0f;           // m/s along +z (negative: oncoming)
};

struct LaneView {
  float gapAhead = kClear;  // m from the player's nose to the tail of the next car ahead
  float closing = 0.0f;     // m/s the gap shrinks by (negative: it opens)
  bool beside = false;      // a car overlaps the player's length in this lane
  bool passable = true;     // no car beside and room to move in ahead
  static constexpr float kClear = 250.0f;

  // Seconds until the player reaches the car ahead at the present speeds; kNever if never.
  float TimeToContact() const;
  static constexpr float kNever = 1000.0f;
};

struct RoadView {
  static constexpr int kLanes = 2 * content::HighwayLayout::kLanesPerDirection;
  float x = 0.0f;   // the player's centre
  float vz = 0.0f;  // m/s
  int ownLane = kLanes / 2;
  std::array<LaneView, kLanes> lanes{};

  // The soonest contact in any lane the car's body reaches into now (seconds).
  float ThreatUnderCar() const;

  // Lanes 0 .. kLanes/2 - 1 carry the oncoming traffic.
  static bool Oncoming(int lane) { return lane < kLanes / 2; }
  static float LaneCentre(int lane) { return content::HighwayLayout::LaneCentre(lane); }
  // The lane whose centre is nearest to x.
  static int LaneAt(float x);

  // Sorts the cars into the lanes around a player at (x, z) driving at vz.
  static RoadView Build(float x, float z, float vz, const std::vector<SensedCar>& cars);
};

}  // namespace overtake

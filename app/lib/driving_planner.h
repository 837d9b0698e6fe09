#pragma once
// The autopilot's judgement, one look at the road at a time: which lane to head for (one lane
// over at a time, into room, close past other cars for the near misses, the oncoming half only
// when it pays), and whether to hold the gas, brake, boost or flash the car ahead.
#include "app/lib/driving_style.h"
#include "app/lib/road_view.h"

namespace overtake {

struct DrivingDecision {
  int lane = 0;  // where to steer now: the own lane or a neighbour
  bool gas = true;
  bool brake = false;
  bool boost = false;
  bool flash = false;
};

struct DriverState {
  int targetLane = -1;        // the lane being headed for; -1 at the start
  float speed = 0.0f;         // km/h
  float boostReserve = 0.0f;  // 0..1
  bool flashFirst = false;    // stay behind the slow car ahead until it is in flash reach
};

class DrivingPlanner {
 public:
  static DrivingDecision Decide(const RoadView& road, const DriverState& state,
                                const DrivingStyle& style);
  // How good a lane looks to be in: mostly the seconds of room ahead.
  static float LaneScore(const RoadView& road, int lane, const DrivingStyle& style);

  // A lane change is kept unless another lane looks this much better.
  static constexpr float kStickiness = 6.0f;
  // What staying behind a slow car to flash it is worth, while there is time to spare.
  static constexpr float kFlashFirstBonus = 40.0f;
  static constexpr float kFlashFirstSpare = 0.4f;
};

}  // namespace overtake

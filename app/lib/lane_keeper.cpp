/*
 * Steers in two steps: the distance from the goal sets a wanted sideways speed, and the arrow
 * corrects the miss.
 */
#include "app/lib/lane_keeper.h"

#include <algorithm>

namespace overtake {

LaneKeeper::Arrow LaneKeeper::Steer(float x, float goal, float lateralSpeed) {
  float wanted = std::clamp((goal - x) * kGain, -kMaxLateral, kMaxLateral);
  // One metre left of the goal asks for 1.3 m/s; drifting at 0.5 m/s leaves a miss of 0.8, above
  // the 0.6 slack, so Right goes down.
  float miss = wanted - lateralSpeed;
  if (miss > kSlack) return Arrow::Right;
  if (miss < -kSlack) return Arrow::Left;
  return Arrow::None;
}

}  // namespace overtake

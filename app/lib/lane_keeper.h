#pragma once
// Holds the car on a lane's centre with nothing but the two arrow buttons: which arrow to hold
// this frame, from where the car is, where it should be and how fast it drifts sideways.
namespace overtake {

class LaneKeeper {
 public:
  enum class Arrow { None, Left, Right };
  // x and goal in metres (+x is right), lateral speed in m/s.
  static Arrow Steer(float x, float goal, float lateralSpeed);

  // Sideways speed asked for per metre off the goal, and at most (m/s).
  static constexpr float kGain = 1.3f;
  static constexpr float kMaxLateral = 6.0f;
  // How far the sideways speed may miss the asked one before an arrow goes down (m/s).
  static constexpr float kSlack = 0.6f;
};

}  // namespace overtake

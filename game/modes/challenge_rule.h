#pragma once
// One row of the challenge table: what completes the task (its kind and goal) and the limits
// that can fail it. The rows come with the content; Mode_Challenges holds the logic of each
// kind and each limit.
#include <optional>

namespace game {

struct ChallengeRule {
  enum class Kind {
    Reach,        // a run statistic reaches the goal
    Stars,        // stars appear in pairs; the goal counts the stars collected
    HoldSpeed,    // `speed` km/h or more without a dip for `goal` seconds
    LeftHalf,     // `goal` seconds in total on the oncoming half of the road
    LeftStretch,  // `goal` km in one stretch on the oncoming half
  };
  // The statistic a Reach task counts.
  enum class Stat { Distance, NearMisses, Score };

  Kind kind = Kind::Reach;
  Stat stat = Stat::Distance;
  float goal = 0.0f;
  // Reach and Stars: the count must be exactly the goal, not just reach it.
  bool exactly = false;
  float speed = 0.0f;  // HoldSpeed, km/h

  // Limits; a rule without any never fails by itself.
  std::optional<float> countdown;  // seconds on the clock
  std::optional<float> withinKm;   // the goal must be met within this distance
  bool withinIncludesEnd = true;   // whether exactly withinKm still counts as within
  bool noBraking = false;          // one touch of the brake fails the task

  bool UsesClock() const { return kind == Kind::HoldSpeed || kind == Kind::LeftHalf; }
};

}  // namespace game

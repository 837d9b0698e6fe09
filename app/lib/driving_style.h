#pragma once
// How the autopilot drives a run of one mode: how fast it insists on going, how readily it
// boosts, how much it dares on the oncoming half, how often it slips up. The one place to tune
// the autopilot per mode.
namespace overtake {

struct DrivingStyle {
  // km/h it refuses to drop below unless boxed in (0: no floor).
  float minimumSpeed = 0.0f;
  // Boost whenever the reserve has at least this much and the lane ahead is clear.
  float boostReserve = 0.3f;
  // Seconds of clear road ahead before boosting.
  float boostClearTime = 4.0f;
  // Score taken off a lane of the oncoming half (its traffic closes twice as fast).
  float oncomingPenalty = 25.0f;
  // Score added to a lane with a car to pass right beside it, for the near miss.
  float nearMissBonus = 6.0f;
  // Seconds to contact with the car ahead below which the brake goes on.
  float brakeTime = 1.1f;
  // Mean game seconds between slips (a late look or a wrong move); 0: never.
  float secondsBetweenMistakes = 75.0f;
  // Flash the car ahead out of the lane when closing on it this fast (m/s); 0: never.
  float flashClosingSpeed = 6.0f;
  // The chance of staying behind a slow car to flash it instead of going round at once.
  float flashChance = 0.3f;

  // The style for a run mode 1..6; challenges and races may look at their number.
  static DrivingStyle ForMode(int mode, int challengeOrRace = 0);
};

}  // namespace overtake

#include "app/lib/driving_style.h"

#include "game/core/gameplay_handler.h"
#include "game/core/run_state.h"

namespace overtake {

DrivingStyle DrivingStyle::ForMode(int mode, int /*challengeOrRace*/) {
  DrivingStyle s;
  switch (mode) {
    case 2:  // challenges: drive well, a slip costs the task
      s.secondsBetweenMistakes = 240.0f;
      s.oncomingPenalty = 40.0f;
      break;
    case 3:  // police chase: the meter fills below the chase speed, so never dawdle
      s.minimumSpeed = game::TheRun().gameplay.policeChaseSpeed + 10.0f;
      s.boostReserve = 0.1f;
      s.boostClearTime = 2.5f;
      s.brakeTime = 0.8f;
      s.secondsBetweenMistakes = 75.0f;
      break;
    case 4:  // racing: flat out for the line
    case 5:  // time trial: the checkpoints add time only to the quick
      s.boostReserve = 0.02f;
      s.boostClearTime = 2.5f;
      s.secondsBetweenMistakes = 150.0f;
      break;
    case 6:  // free mode: no crash ends it, so cruise and enjoy the traffic
      s.boostReserve = 0.6f;
      s.nearMissBonus = 8.0f;
      s.secondsBetweenMistakes = 120.0f;
      break;
    default:  // endless: one slip every minute or two, as a player crashes
      break;
  }
  return s;
}

}  // namespace overtake

/*
 * Creates the shared record on first use and resets it in place, so references already taken stay
 * valid.
 */
#include "game/core/run_state.h"

namespace game {

RunState& TheRun() {
  static RunState state;
  return state;
}

void ResetRun() { TheRun() = RunState{}; }

}  // namespace game

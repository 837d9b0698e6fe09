/*
 * Keeps the single MenuState, built on first use; resetting overwrites it in place, so held
 * references stay valid.
 */
#include "game/frontend/menu_state.h"

namespace game {

MenuState& TheMenu() {
  static MenuState state;
  return state;
}

void ResetMenu() { TheMenu() = MenuState{}; }

}  // namespace game

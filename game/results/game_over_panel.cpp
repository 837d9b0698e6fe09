/*
 * Puts the crash look on screen once the run's crash flag is set, and passes the player-died
 * notice on to the results.
 */
#include "game/results/game_over_panel.h"

#include "engine/core/game_object.h"
#include "engine/graphics/render_settings.h"
#include "game/core/run_state.h"
#include "game/results/gui_game_over.h"
#include "game/vehicle/player_handler.h"

namespace game {

void GameOverPanel::Update() {
  if (!TheRun().player.collisionOccured) return;
  if (collisionImage) collisionImage->SetActive(true);
  if (black_WhiteEffect) {
    black_WhiteEffect->lookup = lookupTextureBW;
    black_WhiteEffect->strength = 1.0f;
    black_WhiteEffect->SetEnabled(true);
  }
}

void GameOverPanel::PlayerDied() {
  // A notice that arrives while the component is inactive leaves notified_ unset, so a later one
  // still gets through.
  if (!isActiveAndEnabled() || notified_) return;
  notified_ = true;
  if (gameOverPanel) gameOverPanel->ShowPanel();
}

}  // namespace game

/*
 * Start plays one random clip from the list; once the run has started, Update plays "Left" again
 * whenever it is not playing.
 */
#include "game/world/police_animation.h"

#include "engine/animation/animation.h"
#include "engine/core/random.h"
#include "game/core/gameplay_handler.h"
#include "game/core/run_state.h"

namespace game {

void PoliceAnimation::Start() {
  if (!thisAnimation || animationNames.empty()) return;
  int pick = engine::Random::Range(0, static_cast<int>(animationNames.size()));
  thisAnimation->Play(animationNames[static_cast<size_t>(pick)]);
}

void PoliceAnimation::Update() {
  if (!thisAnimation || !TheRun().gameplay.gameStarted) return;
  // Asked by name, so a random clip still running does not hold "Left" back.
  if (!thisAnimation->IsPlaying("Left")) thisAnimation->Play("Left");
}

}  // namespace game

/*
 * Restores normal time, waits, then loads the scene index held in the menu state.
 */
#include "game/frontend/loading_script.h"

#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "game/frontend/menu_state.h"

namespace game {

void LoadingScript::Start() {
  // The wait counts game seconds, so a time scale left at 0 would hold this screen forever.
  engine::Time::timeScale = 1.0f;
  StartCoroutine(LoadNext());
}

engine::Routine LoadingScript::LoadNext() {
  co_await engine::Wait(loadingTimer);
  engine::SceneManager::LoadScene(TheMenu().leveltoload);
}

}  // namespace game

/*
 * Checks and spends fuel, records the chosen mode and target, then loads the scene that leads to
 * the run. A refused start writes nothing.
 */
#include "game/frontend/environment_launcher.h"

#include "engine/core/scene_manager.h"
#include "engine/platform/culture.h"
#include "engine/platform/system_clock.h"
#include "game/core/profile_store.h"
#include "game/frontend/gui_top_bar.h"
#include "game/frontend/menu_state.h"

namespace game {

bool EnvironmentLauncher::StartRun(int buildIndex, int gameMode) {
  int fuel = ProfileStore::ReadInt("FUEL");
  if (fuel < 1) {
    if (topBarScript) topBarScript->ShowFuelPanel();
    return false;
  }
  // Only a start from a full tank stamps the time. Stamping on later runs would restart a refill
  // already under way.
  if (fuel == GUI_TopBar::kFullTank) {
    ProfileStore::WriteString(
        "FuelTime", engine::Culture::Current().FormatDateTime(engine::SystemClock::Now()));
  }
  ProfileStore::WriteInt("FUEL", fuel - 1);
  ProfileStore::WriteInt("GameMode", gameMode);
  // Must be set before the load, as the loading screen takes its target from here.
  TheMenu().leveltoload = buildIndex;
  engine::SceneManager::LoadScene(2);
  return true;
}

}  // namespace game

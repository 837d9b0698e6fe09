#include "game/frontend/quick_start.h"

#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/platform/culture.h"
#include "engine/platform/system_clock.h"
#include "engine/ui/label.h"
#include "game/core/profile_store.h"
#include "game/frontend/loading_script.h"

namespace game {

void QuickStart::Start() {
  engine::Time::timeScale = 1.0f;
  // A first launch gets a full tank, as the first-start screen gives one.
  if (!ProfileStore::Contains("FUEL")) {
    ProfileStore::WriteInt("FUEL", 10);
    ProfileStore::WriteString(
        "FuelTime", engine::Culture::Current().FormatDateTime(engine::SystemClock::Now()));
  }
}

void QuickStart::Update() {
  if (fuelText) fuelText->text = "FUEL " + std::to_string(ProfileStore::ReadInt("FUEL")) + "/10";
}

void QuickStart::StartRun(int buildIndex) {
  int fuel = ProfileStore::ReadInt("FUEL");
  if (fuel < 1) {
    if (noticeLabel) noticeLabel->text = "OUT OF FUEL: ONE UNIT COMES BACK EVERY 5 MINUTES";
    return;
  }
  // The refill clock starts when the tank first drops below full.
  if (fuel == 10) {
    ProfileStore::WriteString(
        "FuelTime", engine::Culture::Current().FormatDateTime(engine::SystemClock::Now()));
  }
  ProfileStore::WriteInt("FUEL", fuel - 1);
  ProfileStore::WriteInt("GameMode", 1);
  LoadingScript::leveltoload = buildIndex;
  engine::SceneManager::LoadScene(2);
}

}  // namespace game

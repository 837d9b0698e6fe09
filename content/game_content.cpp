#include "content/game_content.h"

#include <optional>

#include "content/cars/player_car_table.h"
#include "content/menu/garage_settings.h"
#include "content/menu/notice_settings.h"
#include "content/meta/award_table.h"
#include "content/meta/credits_settings.h"
#include "content/modes/challenge_table.h"
#include "content/modes/free_mode_settings.h"
#include "content/modes/race_settings.h"
#include "content/traffic/traffic_kinds.h"

namespace content {
namespace {

struct Loaded {
  std::filesystem::path dataDir = OVERTAKE_CONTENT_DATA_DIR;
  std::optional<ControlsSettings> controls;
  std::optional<std::vector<PlayerCarRecord>> cars;
};

Loaded& State() {
  static Loaded loaded;
  return loaded;
}

}  // namespace

void GameContent::Load(const std::filesystem::path& dataDir) {
  Loaded fresh;
  fresh.dataDir = dataDir;
  fresh.controls = ControlsSettings::Load(dataDir / ControlsSettings::kFileName);
  fresh.cars = PlayerCarTable::Load(dataDir / "cars.json");
  TrafficKinds::LoadFrom(dataDir / "traffic.json");
  RaceSettings::LoadFrom(dataDir / RaceSettings::kFileName);
  // Checked here so a broken file stops start-up; the scenes read it again on first use.
  FreeModeSettings::Load(dataDir / FreeModeSettings::kFileName);
  ChallengeTable::ReadFile(dataDir / ChallengeTable::kFileName);
  GarageSettings::Load(dataDir / GarageSettings::kFileName);
  CreditsSettings::Load(dataDir / CreditsSettings::kFileName);
  AwardTable::Load(dataDir / AwardTable::kFileName);
  State() = std::move(fresh);
  // After the cars, whose prices it looks up.
  NoticeSettings::Load(dataDir / NoticeSettings::kFileName);
}

const std::filesystem::path& GameContent::dataDir() { return State().dataDir; }

const ControlsSettings& GameContent::controls() {
  // Tests build scenes without the app's start-up: read the built-in files then.
  if (!State().controls)
    State().controls = ControlsSettings::Load(State().dataDir / ControlsSettings::kFileName);
  return *State().controls;
}

const std::vector<PlayerCarRecord>& GameContent::playerCars() {
  if (!State().cars) State().cars = PlayerCarTable::Load(State().dataDir / "cars.json");
  return *State().cars;
}

}  // namespace content

#include "content/results/leaderboard_badge_builder.h"

#include "content/game_content.h"
#include "content/widgets/ui_builder.h"
#include "content/widgets/ui_style.h"
#include "game/core/leaderboard.h"
#include "game/core/profile_store.h"
#include "game/results/gui_game_over.h"

namespace content {
namespace {

// What the garage calls the selected car.
std::string SelectedCar() {
  const auto& cars = GameContent::playerCars();
  if (cars.empty()) return "";
  int index = game::ProfileStore::ReadInt("SELECTEDCAR");
  if (index < 0 || index >= static_cast<int>(cars.size())) index = 0;
  const PlayerCarRecord& car = cars[static_cast<size_t>(index)];
  return car.maker + " " + car.displayName;
}

}  // namespace

void BuildLeaderboardBadge(engine::Scene& scene, game::GUI_GameOver& results) {
  ui::UiBuilder ui(scene);
  auto& badge = ui.Plate("LeaderboardBadge", results.gameObject(), {0.5f, 1.0f}, {0, -150},
                         {420, 56}, style::kAccent);
  results.leaderboardBadgeText = &ui.Text("LeaderboardBadgeText", badge.gameObject(), {0.5f, 0.5f},
                                          {0, 0}, {400, 48}, "", style::kBody, "display");
  results.leaderboardBadgeText->color = {0.1f, 0.08f, 0.05f, 1.0f};
  results.leaderboardBadgeText->effect = engine::ui::TextEffect::None;
  results.leaderboardBadge = &badge.gameObject();
  badge.gameObject().SetActive(false);
  results.enterLeaderboard = [](float score, float km, int nearMisses) {
    return game::Leaderboard::Submit({game::ProfileStore::ReadInt("GameMode"), score, km,
                                      nearMisses, game::Leaderboard::Today(), SelectedCar()});
  };
}

}  // namespace content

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
  // In the right-hand column under the double offer: over the table it would hide the score.
  // Dark with amber letters, so it reads as a note and not as one more button.
  auto& badge = ui.Plate("LeaderboardBadge", results.gameObject(), {0.5f, 0.5f}, {400, -160},
                         {320, 56}, style::kPlate);
  results.leaderboardBadgeText = &ui.Text("LeaderboardBadgeText", badge.gameObject(), {0.5f, 0.5f},
                                          {0, 0}, {300, 48}, "", style::kBody, "display");
  results.leaderboardBadgeText->color = style::kAccent;
  results.leaderboardBadgeText->effect = engine::ui::TextEffect::None;
  results.leaderboardBadge = &badge.gameObject();
  badge.gameObject().SetActive(false);
  results.enterLeaderboard = [](float score, float km, int nearMisses) {
    return game::Leaderboard::Submit({game::ProfileStore::ReadInt("GameMode"), score, km,
                                      nearMisses, game::Leaderboard::Today(), SelectedCar()});
  };
}

}  // namespace content

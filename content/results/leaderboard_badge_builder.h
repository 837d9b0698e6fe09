#pragma once
// The results screen's way into the local leaderboard: the run is offered to its mode's board
// when its pay is written, and a badge with its place shows with the statistics.
#include "engine/core/scene.h"

namespace game {
class GUI_GameOver;
}

namespace content {

void BuildLeaderboardBadge(engine::Scene& scene, game::GUI_GameOver& results);

}  // namespace content

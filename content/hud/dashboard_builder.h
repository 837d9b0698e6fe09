#pragma once
// The in-run dashboard in the game's look, on the gameplay canvas: score and distance top
// left, the speed dial top centre with the high-speed and wrong-way badges under it, near
// misses and bonus coins top right with the camera button, the pop-ups in the middle and the
// police meter across the top.
#include "engine/core/scene.h"

namespace game {
class GUI_DashboardDisplay;
}

namespace content {

game::GUI_DashboardDisplay& BuildDashboard(engine::Scene& scene, engine::GameObject& canvas);

}  // namespace content

#pragma once
// The fuel panel of a run: shown when the player wants to play again with an empty tank.
#include "engine/core/scene.h"

namespace game {
class GUI_Fuel;
}

namespace content {

game::GUI_Fuel& BuildFuelPanel(engine::Scene& scene, engine::GameObject& canvas);

}  // namespace content

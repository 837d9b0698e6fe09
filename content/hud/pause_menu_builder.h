#pragma once
// The pause button and the pause menu of a run in the game's look: resume, restart, main menu
// and the options page (volumes, tilt sensitivity, graphics quality, acceleration, side of the
// controls, horizon tilt, control scheme).
#include "engine/core/scene.h"

namespace engine::ui {
class TweenAlpha;
}

namespace game {
class GameplayHandler;
class GUI_PauseMenu;
class MyInputManager;
}  // namespace game

namespace content {

// The pause button goes under `hud` (the run's read-outs, which step back while the menu is
// open) when given, else on the canvas with the menu.
game::GUI_PauseMenu& BuildPauseMenu(engine::Scene& scene, engine::GameObject& canvas,
                                    game::GameplayHandler& gameplay, game::MyInputManager* inputs,
                                    engine::ui::TweenAlpha* controlsFade,
                                    engine::GameObject* hud = nullptr);

}  // namespace content

#pragma once
// The first-run driving tutorial of a gameplay scene: its four pages over the paused run (a
// welcome, the three steering schemes as picture cards, automatic or manual acceleration, the
// chosen scheme explained) and the button lesson's arrows, names and dark cover. Built after
// the driving controls, the dashboard and the pause menu: the lesson is bound to their buttons.
#include "engine/core/scene.h"

namespace game {
class GUI_PauseMenu;
class GUI_TutorialGameplay;
}  // namespace game

namespace content {

game::GUI_TutorialGameplay& BuildGameplayTutorial(engine::Scene& scene, engine::GameObject& canvas,
                                                  game::GUI_PauseMenu& pauseMenu);

}  // namespace content

#pragma once
// Keys and pads in a run's menus and panels: the focus that Enter presses while the pause
// menu, the tutorial's pages or the results are up; the back key's way through the panels that
// can stand over the run; and the on-screen driving controls stepping back while keys or a pad
// drive.
#include "content/widgets/ui_builder.h"

namespace game {
class GUI_PauseMenu;
class GUI_TutorialGameplay;
}  // namespace game

namespace content {

// The layer the driving controls are built in, faded out while keys or a pad drive.
engine::GameObject& BuildDrivingControlsLayer(ui::UiBuilder& ui, engine::GameObject& canvas);

// Once the pause menu, the tutorial and the panels over the run are built.
void BuildRunKeys(engine::Scene& scene, engine::GameObject& drivingControlsLayer,
                  game::GUI_PauseMenu& pause, game::GUI_TutorialGameplay& tutorial);

}  // namespace content

#pragma once
// The on-screen driving controls of a gameplay scene: gas and brake pedals, a second brake, the
// steering arrows, a steering wheel, boost and slow motion with their reserve bars, and the horn,
// wired to the driving input that lays them out for the player's scheme. Keys and pads press the
// same buttons through the bindings of ControlsSettings.
#include "content/gameplay/controls_settings.h"
#include "engine/core/scene.h"

namespace engine::ui {
class TweenAlpha;
class Widget;
}  // namespace engine::ui

namespace game {
class MyInputManager;
}

namespace content {

struct ControlsPanel {
  game::MyInputManager* input = nullptr;   // on the panel object
  engine::ui::Widget* widget = nullptr;    // the panel, filling its parent
  engine::ui::TweenAlpha* fade = nullptr;  // forward shows the controls, reverse hides them
};

// Builds the panel under `parent` (the scene's canvas, 1280x720 reference). The panel starts
// transparent: the start sequence of the run shows it.
ControlsPanel BuildControlsPanel(engine::Scene& scene, engine::GameObject& parent,
                                 const ControlsSettings& settings);

}  // namespace content

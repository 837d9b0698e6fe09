#pragma once
// The results screen of a gameplay scene in the game's look: the wallets, level and fuel across
// the top, the big heading, the statistics table with the coins each line earned, the reward
// box, the double-score offer with its notices, play again and main menu, the crash picture, the
// police-chase ending and the black-and-white crash grade on the camera.
#include "engine/core/mathf.h"
#include "engine/core/scene.h"

namespace engine {
class AudioSource;
}
namespace engine::ui {
class TweenAlpha;
}
namespace game {
class GameplayHandler;
class GUI_GameOver;
}  // namespace game

namespace content {

struct ResultsSceneParts {
  engine::GameObject& canvas;  // the gameplay canvas
  game::GameplayHandler& gameplay;
  engine::ui::TweenAlpha* controlsFade;  // the driving controls' fade
  engine::AudioSource* music;            // the driving music
  engine::GameObject& cameraLens;        // the object with the main camera
  engine::Vec3 policeChaseEnd;           // where the car stands when the police have it
};

game::GUI_GameOver& BuildResultsPanel(engine::Scene& scene, const ResultsSceneParts& parts);

}  // namespace content

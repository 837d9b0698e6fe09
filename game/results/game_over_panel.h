#pragma once
// The crash look of the results: once a run has ended in a crash the crash picture shows and
// the camera's picture turns black and white.
#include <memory>

#include "engine/core/component.h"

namespace engine {
class ColorLookupEffect;
class GameObject;
namespace render {
class ColorLookup;
}
}  // namespace engine

namespace game {

class GUI_GameOver;

class GameOverPanel : public engine::Component {
 public:
  // Scene settings.
  GUI_GameOver* gameOverPanel = nullptr;
  engine::GameObject* collisionImage = nullptr;
  std::shared_ptr<const engine::render::ColorLookup> lookupTextureBW;
  engine::ColorLookupEffect* black_WhiteEffect = nullptr;

  void Update() override;
  // The player-died notification: opens the results once. Every run also reaches them through
  // the game-over flag, and the results open only once whichever comes first.
  void PlayerDied();

 private:
  bool notified_ = false;
};

}  // namespace game

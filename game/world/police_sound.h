#pragma once
// The police chase as the player hears and sees it: the siren and the red and blue tint at the
// screen edges, loud while the police sit on the tail and quiet once the player is faster than
// the chase speed. (The police meter itself is the dashboard's.)
#include <functional>

#include "engine/core/component.h"

namespace engine {
class AudioSource;
namespace ui {
class Sprite;
class Widget;
}  // namespace ui
}  // namespace engine

namespace game {

class PlayerHandler;

class PoliceSound : public engine::Component {
 public:
  // Scene settings.
  engine::ui::Widget* guiPoliceLights = nullptr;
  engine::ui::Sprite* redColor = nullptr;
  engine::ui::Sprite* blueColor = nullptr;
  engine::AudioSource* policeSound = nullptr;
  float speed = 2.0f;  // rate at which siren volume and tint follow their targets

  // The run tracker, looked up until found.
  PlayerHandler* playerCar = nullptr;
  float alphaValue = 0.0f;

  void Start() override;
  void Update() override;

 private:
  void FindPlayer();
};

}  // namespace game

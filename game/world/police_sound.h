#pragma once
// The police chase as the player hears and sees it: the siren and the red and blue tint at the
// screen edges, loud while the police sit on the tail and quiet once the player is faster than
// the chase speed. (The police meter itself is the dashboard's.) In the colour-blind-safe look
// the edges show stripes and dots as well as their hues.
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
  // The colour-blind-safe tint: each edge also carries a pattern of its own (stripes on the
  // left, dots on the right), shown only in that look, and the hues are ones that stay apart.
  engine::ui::Widget* redPattern = nullptr;
  engine::ui::Widget* bluePattern = nullptr;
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

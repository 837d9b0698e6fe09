#pragma once
// The police chase as the player hears and sees it: the siren and the red and blue tint at the
// screen edges, loud while the police sit on the tail and quiet once the player is faster than
// the chase speed. It also keeps the police meter: slow driving fills it in 5 seconds, and the
// run tracker busts the player when it is full.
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

  // The police meter, 0..1, shown by the dashboard; 1 means busted.
  static inline float fillAmount = 0.0f;
  // Where the dashboard plugs in its police bar: slid in (true) while the police are on the
  // tail, out (false) once the player is faster. May stay empty.
  static inline std::function<void(bool forward)> policeBar;

  void Start() override;
  void Update() override;

 private:
  void FindPlayer();
  void UpdateMeter(float playerSpeed);
};

}  // namespace game

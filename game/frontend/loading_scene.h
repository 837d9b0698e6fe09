#pragma once
// The splash loader, the app's first screen: it counts the app's openings, starts the ad
// library, fills its bar over five seconds and then loads the first-start screen by name.
#include <string>

#include "engine/core/component.h"

namespace engine::ui {
class Sprite;
}

namespace game {

class LoadingScene : public engine::Component {
 public:
  int appOpen = 0;      // openings of the app, this one included
  float speed = 20.0f;  // percent of the bar per game second
  // Scene settings.
  std::string SceneName = "FirstStart";
  engine::ui::Sprite* bgProg = nullptr;

  void Start() override;
  void Update() override;

  void IniAds();
  void LoadMenuScene();

 private:
  float fill_ = 0.0f;
  bool full_ = false;
};

}  // namespace game

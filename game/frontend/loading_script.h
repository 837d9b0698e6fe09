#pragma once
// The loading screen (build index 2): every change between the main menu and a run passes it.
// The caller sets leveltoload and loads this scene; it waits loadingTimer game seconds and
// loads the target.
#include "engine/core/component.h"

namespace game {

class LoadingScript : public engine::Component {
 public:
  // Scene setting: how long the loading screen stays, in game seconds.
  float loadingTimer = 2.0f;
  // The build index to load next is MenuState::leveltoload: it outlives the scene change.

  void Start() override;

 private:
  engine::Routine LoadNext();
};

}  // namespace game

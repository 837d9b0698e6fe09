#pragma once
// Keeps a menu backdrop level with a reference object in depth: every frame its own position
// takes the reference's z and keeps its own x and y.
#include "engine/core/component.h"

namespace engine {
class GameObject;
}

namespace game {

class MoveWallpaper : public engine::Component {
 public:
  engine::GameObject* reference = nullptr;

  void Update() override;
};

}  // namespace game

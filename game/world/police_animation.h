#pragma once
// The police group's movement behind the player: a random clip at the start, then the clip
// "Left" over and over for the whole run.
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Animation;
}

namespace game {

class PoliceAnimation : public engine::Component {
 public:
  engine::Animation* thisAnimation = nullptr;
  std::vector<std::string> animationNames;  // five clip names

  void Start() override;
  void Update() override;
};

}  // namespace game

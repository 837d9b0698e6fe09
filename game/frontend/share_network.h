#pragma once
// Shares the game: hands a line of text with the store address to the platform's share action.
#include <string>

#include "engine/core/component.h"

namespace game {

class ShareNetwork : public engine::Component {
 public:
  // Scene setting: the text that is shared.
  std::string link;

  void shareText();
};

}  // namespace game

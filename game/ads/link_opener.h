#pragma once
// A button that opens this game's own page in the store, when the device is online.
#include "engine/core/component.h"

namespace game {

class LinkOpener : public engine::Component {
 public:
  // Button handler.
  void FunctionLinkOpen();
};

}  // namespace game

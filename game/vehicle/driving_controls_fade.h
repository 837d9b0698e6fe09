#pragma once
// The on-screen driving controls step back while a keyboard or a pad drives: they fade out at
// the first key or pad input and back in at the first touch or click. (The pause menu and the
// results fade the controls panel itself; this fades the layer it sits in, so both hold.)
#include <functional>

#include "engine/core/component.h"
#include "engine/input/input.h"

namespace engine::ui {
class TweenAlpha;
}

namespace game {

class DrivingControlsFade : public engine::Component {
 public:
  engine::ui::TweenAlpha* fade = nullptr;  // the layer holding the driving controls
  // While this says so the controls stay in sight whatever drives (the driving lesson points
  // at them).
  std::function<bool()> keepShown;

  void Start() override;
  void Update() override;

  // Whether the controls are meant to be in sight now.
  bool shown() const { return shown_; }

 private:
  bool Wanted() const;
  bool shown_ = true;
};

}  // namespace game

#pragma once
// The autopilot's fingers: holds and lets go of on-screen controls by object name, through the
// same virtual presses the keys and pads use, and taps widgets by name. A control that is
// hidden cannot be pressed, as with a real finger.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"

namespace engine::ui {
class Selectable;
}

namespace overtake {

class ButtonHand {
 public:
  // Holds the control down (pressing it once) or lets it go. Returns true while it is held.
  bool Hold(const std::string& name, bool down);
  bool Holding(const std::string& name) const;
  // Lets go of every control (a scene change takes the controls away).
  void ReleaseAll();
  // Forgets what was held without releasing (the engine already let go of every pointer).
  void Forget();
  // Taps a visible widget; false when it is not there or not shown.
  static bool Tap(std::string_view name);
  // Whether a widget of that name is on screen.
  static bool Shown(std::string_view name);

  // Presses of each control so far, for the record.
  const std::map<std::string, int>& presses() const { return presses_; }

 private:
  struct Finger {
    int source = 0;
    engine::Ref<engine::ui::Selectable> held;
  };
  std::map<std::string, Finger> fingers_;
  std::map<std::string, int> presses_;
};

}  // namespace overtake

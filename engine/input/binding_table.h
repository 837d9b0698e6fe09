#pragma once
// Which keys and pad controls press which on-screen controls (by object name), so a keyboard or
// a pad plays through the same handlers a finger does: held while the key is held, a click
// when it is let go. One key may press several controls; only the active ones are pressed.
//
// The table is data: LoadJson reads a list such as
//   [{"key": "up", "button": "gasButton"},
//    {"pad": "a", "button": "nosButton"},
//    {"axis": "lefttrigger", "above": 0.5, "button": "brakeButton"},
//    {"axis": "leftx", "below": -0.5, "button": "leftButton"}]
#include <string>
#include <string_view>
#include <vector>

namespace engine::input {

struct Binding {
  enum class Source { Key, PadButton, PadAxis };
  Source source = Source::Key;
  std::string name;       // key, pad button or pad axis, lower case
  float threshold = 0.5;  // axis: pressed while value >= threshold (or <= it when `below`)
  bool below = false;
  std::string button;  // the control's object name
};

class BindingTable {
 public:
  void Add(Binding binding);
  void Bind(std::string key, std::string button);  // a key binding
  void Clear() { bindings_.clear(); }
  const std::vector<Binding>& bindings() const { return bindings_; }

  // Replaces the table. On an error the table is left as it was and the message names the
  // entry and what was expected.
  bool LoadJson(std::string_view text, std::string* error = nullptr);

  // The driving controls: arrows and WASD steer, accelerate and brake, space boosts, shift
  // slows time, H sounds the horn, C changes the camera, Escape pauses; a pad's triggers,
  // stick, D-pad and face buttons do the same.
  static BindingTable DrivingDefaults();

 private:
  std::vector<Binding> bindings_;
};

}  // namespace engine::input

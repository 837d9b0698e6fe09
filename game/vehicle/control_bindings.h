#pragma once
// The player's keys and pad buttons for the driving actions (steer, gas, brake, boost, slow
// motion, horn, camera, pause). The game ships default bindings (data/controls.json); the
// player may rebind each action on the settings screen. What the player chose is kept in the
// profile under keys of its own, "KeyBind.<action>" and "PadBind.<action>" (the names,
// comma-separated; absent or empty: the defaults), and takes effect at once.
//
// A key or pad button can belong to one action only: a choice already taken is refused and
// says by what. Escape, Tab and Enter stay the menus' keys and the pad's start pauses, so none
// of them can be given to an action.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/binding_table.h"

namespace game {

struct ControlAction {
  std::string name;   // "gas"; the profile keys end in it
  std::string label;  // "GAS", as the rebinding page shows it
  std::string hint;   // "GAS", as the key strip says it; neighbours with one hint share it
  std::vector<std::string> buttons;  // the on-screen controls it presses
  bool fixed = false;                // shown, but not rebindable
};

// Two actions sharing a key or a pad button.
struct BindingConflict {
  std::string input;          // the key or pad button, as shown
  std::string first, second;  // action labels
};

class ControlBindings {
 public:
  enum class Device { Keys, Pad };

  // What the game ships: the actions and the table of default bindings (pad axes included).
  static void SetDefaults(std::vector<ControlAction> actions, engine::input::BindingTable table);
  static const std::vector<ControlAction>& actions();
  static const ControlAction* Find(std::string_view action);

  // The action's keys (or pad buttons) in effect: the player's, else the defaults.
  static std::vector<std::string> Inputs(std::string_view action, Device device);
  // The defaults with the player's choices laid over them.
  static engine::input::BindingTable Effective();
  // Hands Effective() to the running input system, if there is one.
  static void Apply();

  // Gives the action a key: slot 0 replaces its first key, slot 1 every other. Returns the
  // refusal as the player reads it ("H IS ALREADY HORN"), or nothing when it was taken.
  static std::optional<std::string> SetInput(std::string_view action, Device device, int slot,
                                             std::string_view input);
  // Forgets every choice of the player.
  static void RestoreDefaults();
  static std::vector<BindingConflict> Conflicts();

  // One line saying what each key does: "LEFT/RIGHT STEER   UP GAS   ...".
  static std::string KeyStrip();
  // How a key or pad button is written on screen: "L-SHIFT", "ESC", "D-PAD UP", "RB".
  static std::string Label(std::string_view input, Device device);

  static std::string ProfileKey(std::string_view action, Device device);

 private:
  static std::string MakeKeyStrip();
};

}  // namespace game

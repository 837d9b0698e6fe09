#pragma once
// Mouse, keyboard and pad for menus. The mouse raises the control under it (hover); the arrow
// keys, Tab (Shift+Tab back) and the pad's D-pad move a focus between the controls that can be
// pressed now (shown, interactable and not covered by another panel), drawn with a ring;
// Enter, Space and the pad's A press the focused control and let go of it as a finger would, so
// it presses in and clicks. With nothing focused they press the panel's default control (the
// first of `defaultControls` that can be pressed), or else show where the focus starts. Left
// and Right move a focused slider. A focus whose control was hidden or covered is dropped; the
// next move starts from the default control or the one nearest the screen's centre. Nothing
// is done while a text field has the keyboard.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine::ui {
class Selectable;
}

namespace engine::input {

using ui::Selectable;

class FocusNavigator : public Component {
 public:
  // The controls Enter presses with nothing focused, and a first move lands on, by object
  // name: the first that can be pressed now.
  std::vector<std::string> defaultControls;
  // While this says no, the navigator stands aside (a run's menus are closed and the arrow
  // keys steer the car).
  std::function<bool()> activeWhen;

  // The keys it listens to, for the checks of a script.
  static const std::vector<std::string>& Keys();

  void Update() override;
  void OnDisable() override;

  Selectable* focused() const { return focused_.get(); }
  void Focus(Selectable* control);
  // Moves the focus one step in a screen direction (x right, y down); false if none lies there.
  bool Move(Vec2 direction);
  // Tab order: reading order, top rows first, left to right.
  void Next(bool backwards);
  // Presses and lets go of the focused control: a click.
  void Press();
  void Release();

  // Every control that a tap could press right now.
  static std::vector<Selectable*> Reachable();

 private:
  Selectable* Entry(const std::vector<Selectable*>& reachable) const;
  void Highlight(Selectable* hovered);
  Selectable* Default(const std::vector<Selectable*>& reachable) const;
  bool keyFocus_ = false;  // moved by keys or a pad: the ring shows
  Ref<Selectable> focused_;
  Ref<Selectable> hovered_;
  std::vector<Ref<Selectable>> lit_;
  Ref<Selectable> ringed_;
  Vec2 lastMouse_{-1.0f};
  bool pressing_ = false;
};

}  // namespace engine::input

#pragma once
// Mouse, keyboard and pad for menus. The mouse raises the control under it; the arrow keys,
// Tab (Shift+Tab back) and the pad's D-pad move a focus between the controls that can be
// pressed now (shown, interactable and not covered by another panel); Enter and the pad's A
// press the focused control and let go of it as a finger would, so it presses in and clicks.
// A focus whose control was hidden or covered is dropped; the next move starts from the
// control nearest the screen's centre (or the one named as the default).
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
  // The control a first move lands on when it can be pressed (an object name).
  std::string defaultControl;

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
  Ref<Selectable> focused_;
  Ref<Selectable> hovered_;
  std::vector<Ref<Selectable>> lit_;
  Vec2 lastMouse_{-1.0f};
  bool pressing_ = false;
};

}  // namespace engine::input

#pragma once
// The settings screen's page of keys and pad: every driving action with its two keys and its
// pad button, each changed by pressing it and then the key (or pad button) wanted; a choice
// already taken is refused and says by what, conflicts are shown, the defaults come back with
// one button. The pad's steering sensitivity and dead zone are set here too. Everything is
// kept in the profile under keys of its own and applied at once.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/vehicle/control_bindings.h"

namespace engine::input {
class FocusNavigator;
}
namespace engine::ui {
class Label;
class Selectable;
class Slider;
}  // namespace engine::ui

namespace game {

class GUI_ControlsSettings : public engine::Component {
 public:
  // One changeable cell: an action's key slot (0 first, 1 the others) or its pad button.
  struct Cell {
    std::string action;
    ControlBindings::Device device = ControlBindings::Device::Keys;
    int slot = 0;
    engine::ui::Label* label = nullptr;
    engine::ui::Selectable* button = nullptr;
  };

  // Scene settings: the page's cells, its message line and the pad's two sliders.
  std::vector<Cell> cells;
  engine::ui::Label* message = nullptr;
  engine::ui::Slider* padSensitivity = nullptr;  // "PadSteerSensitivity", 0..1
  engine::ui::Slider* padDeadZone = nullptr;     // "PadDeadZone", 0..1
  // Stands aside while a key is awaited, so the arrows and Enter can be chosen.
  engine::input::FocusNavigator* navigator = nullptr;
  // Cells read in the buttons' ink (a clash in the refusal colour); the message line in its
  // own colour, the accent once something was set, the refusal colour when refused.
  engine::Vec4 okColour{1.0f}, refusedColour{1.0f}, textColour{1.0f}, messageColour{1.0f};

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Button handlers.
  void CellButton(int index);
  void RestoreDefaultsButton();
  // The back key: while a key is awaited it gives up waiting and says true; otherwise false,
  // and the screen goes back as usual. The pad's B and back are the back key too, so an
  // awaited pad button may be one of them.
  bool BackButton();

  bool listening() const { return listening_ >= 0; }
  void Refresh();

 private:
  void Take(const std::string& input);
  void StopListening();
  std::string CellText(const Cell& cell) const;
  int listening_ = -1;
};

}  // namespace game

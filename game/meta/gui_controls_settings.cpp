/*
 * Lets the player rebind a control by picking a cell and pressing an input, with listening_ as the
 * shared state: the index of the waiting cell, or -1. CellButton sets it, Update polls the device
 * of that cell, and Take hands the input to ControlBindings. StopListening ends the wait and gives
 * the navigator back. Refresh then redraws the cells from the stored bindings, so no label keeps a
 * copy that could go stale.
 */
#include "game/meta/gui_controls_settings.h"

#include <algorithm>

#include "engine/input/focus_navigator.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "game/core/profile_store.h"
#include "game/vehicle/my_input_manager.h"

namespace game {
namespace {

using Device = ControlBindings::Device;
using engine::input::Input;

constexpr const char* kSensitivityKey = "PadSteerSensitivity";
constexpr const char* kDeadZoneKey = "PadDeadZone";

}  // namespace

void GUI_ControlsSettings::Start() {
  if (padSensitivity) {
    // Shown without notifying, so filling the slider does not count as a change by the player;
    // from then on each change is written straight to the profile.
    padSensitivity->SetValueWithoutNotify(
        ProfileStore::ReadFloat(kSensitivityKey, MyInputManager::kDefaultPadSensitivitySetting));
    padSensitivity->onValueChanged.Add(
        [](float v) { ProfileStore::WriteFloat(kSensitivityKey, v); });
  }
  if (padDeadZone) {
    padDeadZone->SetValueWithoutNotify(
        ProfileStore::ReadFloat(kDeadZoneKey, MyInputManager::kDefaultPadDeadZoneSetting));
    padDeadZone->onValueChanged.Add([](float v) { ProfileStore::WriteFloat(kDeadZoneKey, v); });
  }
  Refresh();
}

void GUI_ControlsSettings::OnEnable() {
  if (message) message->text.clear();
  Refresh();
}

void GUI_ControlsSettings::OnDisable() { StopListening(); }

// Does nothing when no cell waits, so callers need not check first. It leaves the labels alone: a
// caller that wants the ring and the prompt gone calls Refresh afterwards.
void GUI_ControlsSettings::StopListening() {
  if (listening_ < 0) return;
  // Fetched before the index is cleared, because -1 cast to size_t would point far outside the
  // cells.
  engine::ui::Selectable* cell = cells[static_cast<size_t>(listening_)].button;
  listening_ = -1;
  if (navigator) {
    navigator->SetEnabled(true);
    // Keys go on from the cell just set.
    if (cell) navigator->Focus(cell);
  }
}

// With three keys bound, slot 0 shows the first and the other slot joins the second and third with
// " / ". A pad cell ignores its slot and joins all its inputs. An action with nothing bound reads
// "-".
std::string GUI_ControlsSettings::CellText(const Cell& cell) const {
  std::vector<std::string> inputs = ControlBindings::Inputs(cell.action, cell.device);
  std::string text;
  if (cell.device == Device::Pad) {
    for (const std::string& i : inputs)
      text += (text.empty() ? "" : " / ") + ControlBindings::Label(i, Device::Pad);
  } else if (cell.slot == 0) {
    if (!inputs.empty()) text = ControlBindings::Label(inputs.front(), Device::Keys);
  } else {
    for (size_t i = 1; i < inputs.size(); ++i)
      text += (text.empty() ? "" : " / ") + ControlBindings::Label(inputs[i], Device::Keys);
  }
  return text.empty() ? "-" : text;
}

void GUI_ControlsSettings::Refresh() {
  std::vector<BindingConflict> conflicts = ControlBindings::Conflicts();
  for (size_t i = 0; i < cells.size(); ++i) {
    Cell& c = cells[i];
    if (!c.label) continue;
    // The cell waiting for its key wears the focus ring, the keyboard's own being away.
    if (auto* shape = c.button ? c.button->GetComponent<engine::ui::Sprite>() : nullptr)
      shape->ring.enabled = static_cast<int>(i) == listening_;
    // The waiting cell shows its prompt in the plain colour and skips the clash test, since its
    // old binding is about to be replaced or kept.
    if (static_cast<int>(i) == listening_) {
      c.label->text = "PRESS";
      c.label->color = textColour;
      continue;
    }
    c.label->text = CellText(c);
    // A cell that shares an input with another action reads in the refusal colour.
    bool clash = false;
    // Conflicts name actions by label while a cell holds the action's id, so the id is looked up
    // first; an unknown id is never marked as a clash.
    const ControlAction* action = ControlBindings::Find(c.action);
    for (const BindingConflict& k : conflicts) {
      if (action && (k.first == action->label || k.second == action->label) &&
          c.label->text.find(k.input) != std::string::npos)
        clash = true;
    }
    c.label->color = clash ? refusedColour : textColour;
  }
  // Only an empty line takes the notice, so it cannot overwrite a prompt or the result of the last
  // choice. Just the first conflict is named, though every clashing cell is coloured.
  if (message && listening_ < 0 && !conflicts.empty() && message->text.empty()) {
    const BindingConflict& k = conflicts.front();
    message->text = k.input + " IS BOTH " + k.first + " AND " + k.second + ": CHANGE ONE";
    message->color = refusedColour;
  }
}

void GUI_ControlsSettings::Update() {
  if (listening_ < 0) return;
  const Cell& cell = cells[static_cast<size_t>(listening_)];
  std::string pressed;
  if (cell.device == Device::Keys) {
    pressed = Input::firstKeyDown();
    // Escape is the back key's: it gives up waiting (BackButton).
    if (pressed == "escape") return;
  } else {
    // B and back are left for BackButton, which passes them to Take when a pad cell is waiting.
    pressed = Input::firstPadButtonDown();
    if (pressed == "b" || pressed == "back") return;  // the back key's as well
  }
  // An empty string means nothing was pressed this frame, and the wait goes on.
  if (!pressed.empty()) Take(pressed);
}

// Must be called only while a cell waits, because listening_ is used as an index without a check;
// Update and BackButton both test it first.
void GUI_ControlsSettings::Take(const std::string& input) {
  // Read before StopListening, which resets the index to -1.
  const Cell cell = cells[static_cast<size_t>(listening_)];
  // The wait ends before the binding is tried, so after a refusal the player has to pick the cell
  // again.
  StopListening();
  std::optional<std::string> refused =
      ControlBindings::SetInput(cell.action, cell.device, cell.slot, input);
  if (message) {
    const ControlAction* action = ControlBindings::Find(cell.action);
    // Written before Refresh, which then finds the line filled and leaves the answer in place.
    message->text = refused ? *refused
                            : (action ? action->label : cell.action) + ": " +
                                  ControlBindings::Label(input, cell.device);
    message->color = refused ? refusedColour : okColour;
  }
  Refresh();
}

void GUI_ControlsSettings::CellButton(int index) {
  if (index < 0 || static_cast<size_t>(index) >= cells.size()) return;
  // Gives up any cell already waiting. This also switches the navigator on again, so it has to
  // come before the navigator is switched off below.
  StopListening();
  listening_ = index;
  if (navigator) navigator->SetEnabled(false);
  if (message) {
    const Cell& cell = cells[static_cast<size_t>(index)];
    const ControlAction* action = ControlBindings::Find(cell.action);
    const std::string what = action ? action->label : cell.action;
    message->text = cell.device == Device::Keys
                        ? "PRESS THE KEY FOR " + what + " (ESC KEEPS IT)"
                        : "PRESS THE PAD BUTTON FOR " + what + " (ESC KEEPS IT)";
    message->color = messageColour;
  }
  Refresh();
}

void GUI_ControlsSettings::RestoreDefaultsButton() {
  ControlBindings::RestoreDefaults();
  // The sliders are moved below without notifying, so their handlers do not run and the two
  // defaults have to be stored here.
  ProfileStore::WriteFloat(kSensitivityKey, MyInputManager::kDefaultPadSensitivitySetting);
  ProfileStore::WriteFloat(kDeadZoneKey, MyInputManager::kDefaultPadDeadZoneSetting);
  if (padSensitivity)
    padSensitivity->SetValueWithoutNotify(MyInputManager::kDefaultPadSensitivitySetting);
  if (padDeadZone) padDeadZone->SetValueWithoutNotify(MyInputManager::kDefaultPadDeadZoneSetting);
  if (message) {
    message->text = "DEFAULTS RESTORED";
    message->color = okColour;
  }
  Refresh();
}

// True tells the caller that the press was used up here and the screen should stay open.
bool GUI_ControlsSettings::BackButton() {
  if (listening_ < 0) return false;
  const Cell& cell = cells[static_cast<size_t>(listening_)];
  if (cell.device == Device::Pad) {
    // The pad's B was the button pressed: it is the choice, not a way back.
    std::string pressed = Input::firstPadButtonDown();
    if (pressed == "b" || pressed == "back") {
      Take(pressed);
      return true;
    }
  }
  StopListening();
  // Emptying the line before Refresh lets a remaining conflict be reported in it again.
  if (message) message->text.clear();
  Refresh();
  return true;
}

}  // namespace game

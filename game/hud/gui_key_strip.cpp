/*
 * Builds the hint line again from the bindings on enabling and on each update, breaks it in two if
 * asked, and writes the label only when the text differs.
 */
#include "game/hud/gui_key_strip.h"

#include <algorithm>

#include "engine/ui/label.h"
#include "game/vehicle/control_bindings.h"

namespace game {

void GUI_KeyStrip::OnEnable() { Refresh(); }

void GUI_KeyStrip::Update() { Refresh(); }

void GUI_KeyStrip::Refresh() {
  if (!label) return;
  std::string line = ControlBindings::KeyStrip();
  if (lines == 2) line = InTwoLines(line);
  if (label->text != line) label->text = std::move(line);
}

std::string GUI_KeyStrip::InTwoLines(const std::string& line) {
  static const std::string kGap = "   ";
  // The break that leaves the longer of the two lines shortest.
  std::string::size_type best = std::string::npos, bestLonger = line.size();
  for (auto at = line.find(kGap); at != std::string::npos; at = line.find(kGap, at + 1)) {
    // For "AAAA   BB   CC" the gaps at 4 and 9 leave longer lines of 7 and 9, so it breaks at 4.
    const std::string::size_type longer = std::max(at, line.size() - at - kGap.size());
    if (longer < bestLonger) best = at, bestLonger = longer;
  }
  if (best == std::string::npos) return line;
  return line.substr(0, best) + "\n" + line.substr(best + kGap.size());
}

}  // namespace game

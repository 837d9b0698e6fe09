#pragma once
// Profile keys written from the command line before the first frame (--set), and the whole
// profile written out as JSON when the game ends (--dump-profile).
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/storage/stored_value.h"

namespace overtake {

struct ProfilePreset {
  std::string key;
  engine::StoredValue value;
};

// Reads "KEY=int:7", "KEY=float:0.5" or "KEY=string:TEXT". On a bad text returns nullopt and
// says why in `error`.
std::optional<ProfilePreset> ParseProfilePreset(std::string_view text, std::string& error);

void ApplyProfilePreset(const ProfilePreset& preset);
// The preset text that writes this value back exactly ("KEY=float:0.1" round-trips the float).
std::string PresetText(const std::string& key, const engine::StoredValue& value);

// Every key of the open profile, sorted, as {"KEY": {"type": "int", "value": 7}, ...}.
void WriteProfileJson(std::ostream& out);

}  // namespace overtake

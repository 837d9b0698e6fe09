#pragma once
// Key, button and axis names compare without regard to case ("Space", "space"): every table
// and lookup of the input module keeps them lowered.
#include <cctype>
#include <string>
#include <string_view>

namespace engine::input {

inline std::string KeyName(std::string_view name) {
  std::string out(name);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace engine::input

#pragma once
// Text from a file or a command line, quoted in a message: in single quotes and cut after about
// 80 characters (at a character, not inside one), so a huge line never floods the terminal.
#include <string>
#include <string_view>

namespace overtake {

inline constexpr std::size_t kLongestQuote = 80;

std::string Quote(std::string_view text);

}  // namespace overtake

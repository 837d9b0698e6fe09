#pragma once
// UTF-8 to code points for text layout.
#include <string>
#include <string_view>

namespace engine::ui {

// Malformed sequences (stray continuation bytes, overlong forms, surrogates, cut-off ends)
// become U+FFFD each, so a bad string still shows where it went wrong instead of vanishing.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine::ui

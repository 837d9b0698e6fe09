#pragma once
// The spaces that number and date text may hold: plain, tab, no-break (U+00A0) and narrow
// no-break (U+202F, which newer culture data writes as a group separator and before AM/PM).
#include <cstddef>
#include <string_view>

namespace engine::text_spaces {

inline constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
inline constexpr std::string_view kNarrowNoBreakSpace = "\xE2\x80\xAF";

// Length of the space at the front of text, or 0.
inline std::size_t SpaceLength(std::string_view text, bool tabsToo = true) {
  if (text.starts_with(' ') || (tabsToo && text.starts_with('\t'))) return 1;
  if (text.starts_with(kNoBreakSpace)) return kNoBreakSpace.size();
  if (text.starts_with(kNarrowNoBreakSpace)) return kNarrowNoBreakSpace.size();
  return 0;
}

inline std::string_view SkipLeadingSpaces(std::string_view text) {
  while (std::size_t n = SpaceLength(text)) text.remove_prefix(n);
  return text;
}

inline std::string_view TrimTrailingSpaces(std::string_view text) {
  for (bool trimmed = true; trimmed;) {
    trimmed = false;
    for (std::string_view space :
         {std::string_view(" "), std::string_view("\t"), kNoBreakSpace, kNarrowNoBreakSpace}) {
      if (text.ends_with(space)) {
        text.remove_suffix(space.size());
        trimmed = true;
      }
    }
  }
  return text;
}

inline std::string_view TrimSpaces(std::string_view text) {
  return TrimTrailingSpaces(SkipLeadingSpaces(text));
}

}  // namespace engine::text_spaces

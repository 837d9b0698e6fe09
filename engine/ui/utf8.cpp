/*
 * Decodes in one forward pass: the lead byte sets the length and smallest legal value,
 * continuation bytes add six bits each, then the result is checked.
 */
#include "engine/ui/utf8.h"

namespace engine::ui {

std::u32string DecodeUtf8(std::string_view text) {
  constexpr char32_t kReplacement = 0xFFFD;
  std::u32string out;
  // Each code point uses at least one byte, so this is enough room.
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (c < 0x80) {
      out.push_back(c);
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1, cp = c & 0x1F, minimum = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, cp = c & 0x0F, minimum = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, cp = c & 0x07, minimum = 0x10000;
    } else {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    size_t j = i + 1;
    bool ok = true;
    for (int k = 0; k < extra; ++k, ++j) {
      if (j >= text.size() || (static_cast<unsigned char>(text[j]) & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      // E2 82 AC goes 0x2, 0x82, 0x20AC.
      cp = (cp << 6) | (static_cast<unsigned char>(text[j]) & 0x3F);
    }
    // C0 80 decodes to 0, under its minimum 0x80, so it is refused; j is already past both bytes,
    // giving one replacement.
    if (!ok || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(kReplacement);
      i = j;  // the byte that broke the sequence starts the next one
      continue;
    }
    out.push_back(cp);
    i = j;
  }
  return out;
}

}  // namespace engine::ui

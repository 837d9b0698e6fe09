/*
 * Quotes text whole up to 80 bytes; longer text is cut and followed by its full length in bytes.
 */
#include "app/lib/message_quote.h"

namespace overtake {

std::string Quote(std::string_view text) {
  if (text.size() <= kLongestQuote) return "'" + std::string(text) + "'";
  // Backs off while the first dropped byte is a UTF-8 continuation byte, so a two-byte letter at
  // bytes 79 and 80 is dropped whole.
  std::size_t cut = kLongestQuote;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return "'" + std::string(text.substr(0, cut)) + "...' (" + std::to_string(text.size()) +
         " bytes)";
}

}  // namespace overtake

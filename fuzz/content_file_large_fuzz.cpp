// The content reader on large texts, in time and memory that grow with the text. The input's
// first byte says how many thousand times to repeat; the rest is split at '|' into up to four
// parts P|A|B|S, and the text is P, then A repeated, then B repeated, then S, with each '#' in
// A and B replaced by the repetition's number: "|[|]|" gives brackets opened and closed by the
// thousand, "{|\"f#\": 1, ||\"z\": 0}" an object of thousands of fields. A reader whose cost
// grows faster than its text meets the run's time and memory limits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content_error.h"
#include "engine/content/content_file.h"

namespace {

// Up to twice the largest content file, so the size limit is met too.
constexpr std::size_t kLongest = 2 * engine::ContentFile::kLargestFile;

void Repeat(std::string& text, std::string_view part, std::size_t times) {
  for (std::size_t i = 0; i < times && text.size() + part.size() + 8 <= kLongest; ++i) {
    for (const char c : part) {
      if (c == '#') {
        text += std::to_string(i);
      } else {
        text += c;
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t times = (static_cast<std::size_t>(data[0]) + 1) * 1000;
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  std::vector<std::string_view> parts;
  while (parts.size() < 3) {
    const std::size_t bar = rest.find('|');
    if (bar == std::string_view::npos) break;
    parts.push_back(rest.substr(0, bar));
    rest.remove_prefix(bar + 1);
  }
  parts.push_back(rest);
  parts.resize(4);
  std::string text(parts[0].substr(0, kLongest));
  Repeat(text, parts[1], times);
  Repeat(text, parts[2], times);
  text += parts[3].substr(0, kLongest - std::min(kLongest, text.size()));
  try {
    const engine::ContentFile file = engine::ContentFile::Parse(text, "large.json");
    file.Read([](engine::ContentObject& root) { root.Int("z"); });
  } catch (const engine::ContentError& e) {
    if (e.File() != "large.json") std::abort();
  }
  return 0;
}

// data/controls.json edited by hand: read, or refused with a ContentError naming the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "content/gameplay/controls_settings.h"
#include "engine/content/content_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    (void)content::ControlsSettings::Parse(text, "controls.json");
  } catch (const engine::ContentError& e) {
    if (e.File() != "controls.json") std::abort();
  }
  return 0;
}

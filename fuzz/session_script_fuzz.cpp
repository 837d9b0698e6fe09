// Session scripts are written by hand: any text is played or refused with "FILE:LINE: what"
// messages, never a crash or an escaping exception.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/lib/session_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // Once unchecked, once against the names the game knows (the keys in lower case).
  overtake::ScriptCheck open;
  overtake::ScriptCheck known;
  known.keys = {"left shift", "space", "up", "left"};
  known.objects = {"gasButton", "leftButton", "pauseButton"};
  known.frameTime = 0.02f;
  for (const overtake::ScriptCheck* check : {&open, &known}) {
    std::vector<std::string> errors;
    const auto script = overtake::ParseScript("fuzz.txt", text, *check, errors);
    if (script.has_value() == !errors.empty()) std::abort();
    if (script && !std::isfinite(script->EndSeconds(check->frameTime))) std::abort();
  }
  return 0;
}

// data/tuning.json edited by hand: read, or refused with a ContentError naming the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/content/content_error.h"
#include "game/core/game_tuning.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const game::GameTuning tuning = game::GameTuning::Parse(text, "tuning.json");
    // One layer's mask, as the traffic ray casts expect.
    if (tuning.trafficCarsLayer == 0 || (tuning.trafficCarsLayer & (tuning.trafficCarsLayer - 1)))
      std::abort();
  } catch (const engine::ContentError& e) {
    if (e.File() != "tuning.json") std::abort();
  }
  return 0;
}

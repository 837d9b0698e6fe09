// A recorded drive handed to --replay: any text is played or refused with a message naming the
// file and line, never a crash or an escaping exception. What is accepted must replay: the
// wall clock is pinned to the recorded moment and moved on by every frame.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/lib/session_recording.h"
#include "engine/platform/date_time.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto recording = overtake::Recording::Parse(text, "fuzz.replay", error);
  if (recording.has_value() == !error.empty()) std::abort();
  if (!recording) return 0;
  double seconds = 0.0;
  for (float dt : recording->frameDeltas) seconds += dt;
  // Throws, and so ends the fuzzer with a report, when the clock cannot hold the drive.
  (void)engine::DateTime::FromSeconds(recording->clockSeconds)
      .AddSeconds(static_cast<std::int64_t>(std::ceil(seconds)));
  return 0;
}

#pragma once
// One entry of the silent backend's record: a sound the game started, as it asked for it.
#include <string>

namespace engine::audio {

struct PlayedSound {
  std::string clip;
  float volume = 1.0f;  // the source's volume (times the one-shot scale), 0..1
  float gain = 1.0f;    // what the listener hears at the start: volume x listener x distance
  float pitch = 1.0f;
  bool loop = false;
  bool oneShot = false;
};

}  // namespace engine::audio

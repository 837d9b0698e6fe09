#pragma once
// A snapshot of one sounding voice, for tests and debug read-outs.
#include <string>

#include "engine/audio/voice_params.h"

namespace engine::audio {

struct VoiceState {
  int voice = -1;
  std::string clip;
  bool oneShot = false;
  VoiceParams params;
};

}  // namespace engine::audio

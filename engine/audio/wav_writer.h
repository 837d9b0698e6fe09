#pragma once
// Writes a clip as a plain 16-bit mono WAV file, for listening to what the synth makes.
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine::audio {

class WavWriter {
 public:
  // False (and logged) if the file cannot be written in full.
  static bool Write(const AudioClip& clip, const std::string& path);
};

}  // namespace engine::audio

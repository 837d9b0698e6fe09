#pragma once
// Every sound of the game, made in code. The same name always gives the same samples.
// Levels are balanced against each other and every clip peaks below -1 dBFS.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::audio {

class Synth {
 public:
  struct ClipInfo {
    std::string_view name;
    bool loop;  // built to repeat without a seam
    int sampleRate;
    int sampleCount;  // what Make renders: a silent copy has the same length without rendering
  };

  // nullptr for a name that is not in Names().
  static ClipPtr Make(std::string_view name);
  // The clip's length in silence, for a device nobody hears: a sound plays and ends exactly as
  // the real one would, and costs no synthesis. nullptr for an unknown name.
  static ClipPtr MakeSilent(std::string_view name);
  static const std::vector<ClipInfo>& Clips();
  static std::vector<std::string> Names();
  static bool IsLoop(std::string_view name);
};

}  // namespace engine::audio

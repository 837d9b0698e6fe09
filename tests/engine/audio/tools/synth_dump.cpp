// overtake_synth_dump DIR: writes every synthesised clip to DIR/<name>.wav for listening.
#include <cstdio>
#include <string>

#include "engine/audio/synth.h"
#include "engine/audio/wav_writer.h"

// Renders each clip Synth names and writes it into the folder given as the only argument. A clip
// that fails is counted and skipped while the rest are still written; the exit code is then 1, and
// 2 means wrong usage.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  int failures = 0;
  for (const std::string& name : engine::audio::Synth::Names()) {
    const auto clip = engine::audio::Synth::Make(name);
    const std::string path = dir + "/" + name + ".wav";
    if (!clip || !engine::audio::WavWriter::Write(*clip, path)) {
      ++failures;
      continue;
    }
    std::printf("%s  %.2f s  %d Hz\n", path.c_str(), clip->length(), clip->sampleRate());
  }
  return failures == 0 ? 0 : 1;
}

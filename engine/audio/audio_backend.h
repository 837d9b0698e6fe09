#pragma once
// The output behind the mixer: a fixed number of voices that each play one clip. The mixer owns
// all game-facing state; a backend only starts, adjusts and stops voices.
#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/played_sound.h"
#include "engine/audio/voice_params.h"

namespace engine::audio {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual int VoiceCount() const = 0;
  // Starts `clip` on a voice from `offset` samples in; false if the output refused it.
  virtual bool Start(int voice, const ClipPtr& clip, int64_t offset, const VoiceParams& params) = 0;
  virtual void Apply(int voice, const VoiceParams& params) = 0;
  virtual void Stop(int voice) = 0;
  // Playback position in samples of the clip.
  virtual int64_t Offset(int voice) = 0;
  // True once a voice that does not loop has run off the end of its clip.
  virtual bool Finished(int voice) = 0;

  // Moves a simulated clock on; a real device keeps its own time.
  virtual void Advance(double /*seconds*/) {}
  // Frees what no voice and no owner uses any more.
  virtual void Collect() {}
  // Told of every sound the game starts; the silent backend keeps the list.
  virtual void Played(const PlayedSound& /*sound*/) {}
  virtual bool IsSilent() const = 0;
};

}  // namespace engine::audio

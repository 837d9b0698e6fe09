#pragma once
// The silent output used headless, in CI and when no sound card opens: it keeps time for every
// voice as a device would and records what was played, so tests can listen without speakers.
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"

namespace engine::audio {

class NullAudioBackend final : public AudioBackend {
 public:
  explicit NullAudioBackend(int voices);

  int VoiceCount() const override { return static_cast<int>(voices_.size()); }
  bool Start(int voice, const ClipPtr& clip, int64_t offset, const VoiceParams& params) override;
  void Apply(int voice, const VoiceParams& params) override;
  void Stop(int voice) override;
  int64_t Offset(int voice) override;
  bool Finished(int voice) override;
  void Advance(double seconds) override;
  void Played(const PlayedSound& sound) override { recorded_.push_back(sound); }
  bool IsSilent() const override { return true; }

  const std::vector<PlayedSound>& recorded() const { return recorded_; }
  // The next `seconds` of what a sound card would put out, summed to mono at `rate`: every
  // voice's clip from where it stands, at its pitch and gain. Full scale is 1; nothing is
  // clipped, so a sum over 1 shows as such.
  std::vector<float> Mix(double seconds, int rate = AudioClip::kRate44k) const;
  void ClearRecorded() { recorded_.clear(); }

 private:
  struct Voice {
    ClipPtr clip;
    double offset = 0.0;  // samples
    VoiceParams params;
    bool finished = false;
  };
  bool Valid(int voice) const { return voice >= 0 && voice < VoiceCount(); }

  std::vector<Voice> voices_;
  std::vector<PlayedSound> recorded_;
};

}  // namespace engine::audio

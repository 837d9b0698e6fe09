#pragma once
// The game's sound output. Opens the default OpenAL device; with none (headless, CI, no sound
// card) or when asked, it runs silently with the same behaviour and records what is played.
#include <memory>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/played_sound.h"
#include "engine/audio/voice_state.h"

namespace engine::audio {

struct AudioDeviceOptions {
  bool silent = false;  // skip the sound card and use the silent backend
  int voices = 32;      // how many sounds are heard at once; the rest wait their turn
};

class AudioDevice {
 public:
  explicit AudioDevice(const AudioDeviceOptions& options = {});
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool isSilent() const;
  int voiceCapacity() const;

  AudioSource CreateSource();
  AudioListener& listener() { return listener_; }
  const AudioListener& listener() const { return listener_; }

  // Once per frame with the real (unscaled) frame time: sound keeps going while the game's time
  // is slowed or stopped.
  void Update(float unscaledDeltaTime);

  // What was started while silent, in order; always empty with a sound card.
  const std::vector<PlayedSound>& recordedAudio() const;
  void ClearRecordedAudio();
  // While silent, the next `seconds` of the mixed output as a sound card would play it (mono,
  // full scale 1); empty with a sound card.
  std::vector<float> MixedOutput(double seconds) const;
  // The sounds that hold a voice right now and what each voice was told.
  std::vector<VoiceState> Voices() const;

 private:
  std::shared_ptr<AudioMixer> mixer_;
  AudioListener listener_;
};

}  // namespace engine::audio

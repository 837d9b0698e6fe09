/*
 * Connects the game to one mixer, whose output is chosen once, at construction: OpenAL if it
 * opens, otherwise the silent backend. The listener and the sources are given the same shared
 * mixer. The recording calls look for the silent backend and come back empty, or do nothing, with
 * a real device.
 */
#include "engine/audio/audio_device.h"

#include <algorithm>

#include "engine/audio/null_audio_backend.h"
#include "engine/audio/open_al_backend.h"
#include "engine/core/log.h"

namespace engine::audio {
namespace {

std::shared_ptr<AudioMixer> MakeMixer(const AudioDeviceOptions& options) {
  // A request for 0 voices becomes 1 and one for 1000 becomes 255, whichever backend is used.
  const int voices = std::clamp(options.voices, 1, 255);
  std::unique_ptr<AudioBackend> backend;
  if (options.silent) {
    Log::Warn("audio: silent output requested; sounds are recorded, not heard");
  } else {
    backend = OpenALBackend::Open(voices);
    if (!backend)
      Log::Warn(
          "audio: no sound device could be opened (none present, or already in use); "
          "running silent");
  }
  // Reached both when silence was asked for and when opening failed, so the mixer is handed a
  // backend either way.
  if (!backend) backend = std::make_unique<NullAudioBackend>(voices);
  return std::make_shared<AudioMixer>(std::move(backend));
}

}  // namespace

// The listener is built from mixer_, so mixer_ has to stay declared before it in the class.
AudioDevice::AudioDevice(const AudioDeviceOptions& options)
    : mixer_(MakeMixer(options)), listener_(mixer_) {}

AudioDevice::~AudioDevice() = default;

bool AudioDevice::isSilent() const { return mixer_->backend().IsSilent(); }

int AudioDevice::voiceCapacity() const { return mixer_->backend().VoiceCount(); }

AudioSource AudioDevice::CreateSource() { return AudioSource(mixer_, mixer_->CreateSource()); }

void AudioDevice::Update(float unscaledDeltaTime) { mixer_->Update(unscaledDeltaTime); }

const std::vector<PlayedSound>& AudioDevice::recordedAudio() const {
  // The result is a reference, so the empty answer needs a list that outlives the call.
  static const std::vector<PlayedSound> none;
  const auto* silent = dynamic_cast<const NullAudioBackend*>(&mixer_->backend());
  return silent ? silent->recorded() : none;
}

void AudioDevice::ClearRecordedAudio() {
  if (auto* silent = dynamic_cast<NullAudioBackend*>(&mixer_->backend())) silent->ClearRecorded();
}

std::vector<float> AudioDevice::MixedOutput(double seconds) const {
  const auto* silent = dynamic_cast<const NullAudioBackend*>(&mixer_->backend());
  return silent ? silent->Mix(seconds) : std::vector<float>();
}

std::vector<VoiceState> AudioDevice::Voices() const { return mixer_->Voices(); }

}  // namespace engine::audio

#pragma once
// A sound on a scene object: a synthesised clip with loop, volume, pitch and, for 3D sounds,
// the object's position. Switching the object off stops it.
#include <functional>
#include <optional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioSource() = default;
  explicit AudioSource(std::string clipName, bool loop = false, float volume = 1.0f)
      : clipName(std::move(clipName)), loop(loop), volume(volume) {}

  std::string clipName;
  bool loop = false;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool playOnAwake = false;
  bool ignoreListenerPause = false;
  bool ignoreListenerVolume = false;
  float spatialBlend = 0.0f;  // 0 = 2D, 1 = 3D
  float minDistance = 1.0f;
  float maxDistance = 500.0f;
  // Inverse: minDistance / distance, held at the maximum distance's level beyond it; Linear:
  // full up to the minimum, silent from the maximum on.
  audio::Rolloff rolloff = audio::Rolloff::Inverse;

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  void PlayOneShot(const std::string& clip, float volumeScale = 1.0f);
  bool isPlaying() const;

  // Told of every sound started (the clip's name and the source), for captions of what is
  // heard. One listener at a time, the latest set; clearing by its owner only, so a scene
  // that goes after the next one was built does not silence the new listener.
  using PlayListener = std::function<void(const std::string& clip, const AudioSource& source)>;
  static void SetPlayListener(const void* owner, PlayListener listener);
  static void ClearPlayListener(const void* owner);

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  audio::AudioSource& Voice();
  void Apply();
  std::optional<audio::AudioSource> voice_;
  std::string appliedClip_;
};

}  // namespace engine

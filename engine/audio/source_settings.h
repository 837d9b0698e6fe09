#pragma once
// Everything a game sets on one audio source.
#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/audio/spatial.h"

namespace engine::audio {

struct SourceSettings {
  ClipPtr clip;
  float volume = 1.0f;  // 0..1
  float pitch = 1.0f;   // 0..kMaxPitch; 2 plays an octave up and twice as fast
  bool loop = false;
  bool ignoreListenerPause = false;
  bool ignoreListenerVolume = false;
  // 0 plays flat and centred (2D), 1 fully placed in the world (3D); between blends the gain.
  float spatialBlend = 0.0f;
  glm::vec3 position{0.0f};
  float minDistance = 1.0f;
  float maxDistance = 500.0f;
  Rolloff rolloff = Rolloff::Inverse;

  static constexpr float kMaxPitch = 8.0f;
};

}  // namespace engine::audio

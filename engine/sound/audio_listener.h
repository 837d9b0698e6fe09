#pragma once
// Where the game is heard from (usually on the camera), and the global volume and pause that
// apply to every sound that does not ignore them.
#include "engine/core/component.h"

namespace engine {

class AudioListener : public Component {
 public:
  static float volume();
  static void SetVolume(float volume);
  static bool pause();
  static void SetPause(bool paused);

  AudioListener();
  ~AudioListener() override;
  AudioListener(const AudioListener&) = delete;
  AudioListener& operator=(const AudioListener&) = delete;

  // The enabled listener of the loaded scenes, if any (the active scene's first). Asked for
  // every frame, so it looks through the listeners that exist, not the scene's objects.
  static AudioListener* Active();
};

}  // namespace engine

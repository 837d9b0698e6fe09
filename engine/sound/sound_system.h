#pragma once
// The game's sound: one audio device for the process (silent without a sound card or in a
// headless run), the synthesised clips by name, and the listener that follows the camera.
#include <future>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/core/engine.h"

namespace engine {

class SoundSystem : public EngineSystem {
 public:
  // `warmUp` starts making every clip in the background at once; the destructor waits for it.
  explicit SoundSystem(const audio::AudioDeviceOptions& options = {}, bool warmUp = true);
  ~SoundSystem() override;

  // The running sound system; when none was set up (a test), a silent one made on first use.
  static SoundSystem& Get();

  audio::AudioDevice& device() { return device_; }
  // A synthesised clip by name, made once; null for an unknown name. Every clip is made in the
  // background from the start, so a sound heard for the first time mid-run costs no frame.
  audio::ClipPtr Clip(const std::string& name);

  void AfterLateUpdate() override;

 private:
  audio::AudioDevice device_;
  std::map<std::string, audio::ClipPtr> clips_;
  std::map<std::string, std::future<audio::ClipPtr>> making_;
};

}  // namespace engine

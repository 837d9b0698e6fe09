#pragma once
// The game's sound: one audio device for the process (silent without a sound card or in a
// headless run), the synthesised clips by name, and the listener that follows the camera.
#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/core/engine.h"
#include "engine/core/worker_pool.h"

namespace engine {

class SoundSystem : public EngineSystem {
 public:
  // `warmUp` queues every clip on the background workers at once, so a sound heard for the first
  // time mid-run costs no frame; a silent device has no use for them until one is asked for.
  explicit SoundSystem(const audio::AudioDeviceOptions& options = {}, bool warmUp = true);
  ~SoundSystem() override;

  // The running sound system; when none was set up (a test), a silent one made on first use.
  static SoundSystem& Get();

  audio::AudioDevice& device() { return device_; }
  // A silent device plays silent clips of the same lengths; a test that listens to the mixed
  // output asks for the real ones (the clips made so far are made again when next asked for).
  void SetSynthesiseWhenSilent(bool real);
  // A synthesised clip by name, made once; null for an unknown name.
  audio::ClipPtr Clip(const std::string& name);

  void AfterLateUpdate() override;

 private:
  audio::AudioDevice device_;
  std::map<std::string, audio::ClipPtr> clips_;
  bool synthesiseWhenSilent_ = false;
  struct Making {
    WorkerPool::Job job;
    std::shared_ptr<audio::ClipPtr> clip;
  };
  std::map<std::string, Making> making_;
};

}  // namespace engine

#pragma once
// The state behind every AudioSource and the listener: which sounds play, which are held by a
// pause, and which of them own one of the backend's few voices. Sounds beyond the voice budget
// keep time silently and take a voice back as soon as one is free or they outrank a quieter one.
#include <cstdint>
#include <limits>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/source_settings.h"
#include "engine/audio/voice_state.h"

namespace engine::audio {

class AudioMixer {
 public:
  using SourceId = uint32_t;
  // The mix keeps this much headroom: the voices' peaks, each at the gain it plays at, never add
  // up to more than -1 dBFS, so however many loud sounds meet (the engine at full throttle, the
  // wind, a passing car, a horn) no sample reaches full scale. When they would, every voice is
  // turned down together at once, and comes back up smoothly once there is room again.
  static constexpr float kHeadroom = 0.89f;
  // How fast the mix comes back up after a loud moment, in gain per second.
  static constexpr float kRecovery = 0.5f;

  explicit AudioMixer(std::unique_ptr<AudioBackend> backend);
  ~AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  SourceId CreateSource();
  void DestroySource(SourceId id);

  const SourceSettings& Settings(SourceId id) const;
  // Replaces a source's settings (clamped to their ranges) and re-applies them to what it plays.
  void SetSettings(SourceId id, const SourceSettings& settings);

  void Play(SourceId id);
  void Stop(SourceId id);
  void Pause(SourceId id);
  void UnPause(SourceId id);
  void PlayOneShot(SourceId id, const ClipPtr& clip, float volumeScale);
  // The source's own clip is playing and the source is not paused. A listener pause holds the
  // sound without stopping it, so this stays true and a game that restarts a sound "if it is not
  // playing" does not restart it every paused frame.
  bool IsPlaying(SourceId id) const;
  // Gain the source's own clip is heard at right now (0 while stopped, paused or held).
  float HeardGain(SourceId id) const;

  float listenerVolume() const { return listenerVolume_; }
  void SetListenerVolume(float volume);
  bool listenerPaused() const { return listenerPaused_; }
  void SetListenerPaused(bool paused);
  const ListenerPose& listenerPose() const { return pose_; }
  void SetListenerPose(const ListenerPose& pose);

  // Advances time by the real (unscaled) frame time: finished sounds end, voices are shared out.
  void Update(double seconds);

  AudioBackend& backend() { return *backend_; }
  const AudioBackend& backend() const { return *backend_; }
  std::vector<VoiceState> Voices() const;
  // What every voice is scaled by to keep the headroom, 0..1.
  float busGain() const { return busGain_; }
  size_t sourceCount() const { return sources_.size(); }

 private:
  struct Source;
  struct Playback {
    Source* owner = nullptr;
    ClipPtr clip;
    bool loop = false;
    bool oneShot = false;
    float scale = 1.0f;
    double offset = 0.0;  // samples; kept while the playback has no voice
    int voice = -1;
    bool done = false;
    // Gain() is asked for every voice whenever any source changes (the headroom sums them all),
    // so it is kept until this playback's source or the listener changes: see gainStamp_.
    mutable float gain = 0.0f;
    mutable uint64_t gainStamp = 0;
    // What its voice was last told of the two things that keep a quiet clip's time; see Tell.
    float toldPitch = std::numeric_limits<float>::quiet_NaN();
    bool toldLoop = false;
  };
  struct Source {
    SourceSettings settings;
    uint64_t settingsStamp = 0;  // when its settings last changed; see gainStamp_
    bool paused = false;
    std::unique_ptr<Playback> main;
    std::list<Playback> oneShots;
  };

  Source* Find(SourceId id);
  const Source* Find(SourceId id) const;
  bool Running(const Source& source) const;
  float Gain(const Playback& playback) const;
  VoiceParams Params(const Playback& playback) const;
  template <class F>
  void ForEachPlayback(Source& source, F&& f);
  // Gives a playback a voice: a free one, or the quietest one if this sound is louder by `margin`.
  bool Acquire(Playback& playback, float margin);
  void Release(Playback& playback);  // keeps the position so the sound can carry on later
  void Drop(Playback& playback);
  void Reconcile(Source& source);  // voices follow the pause state
  void Refresh(Source& source);
  // Tells a playing voice its params; a quiet clip is heard nowhere at any gain, so its voice
  // hears only of a new pitch or looping, which keep its time.
  void Tell(Playback& playback);
  void Record(const Playback& playback);
  void AdvanceSilent(Playback& playback, double seconds);
  void Rebalance();
  // The sum of the peaks the voices play at (with `extra` more about to start), before the bus.
  float Demand(float extra = 0.0f) const;
  // Turns the bus down at once if the voices need it, or `seconds` of recovery towards 1.
  void Rebus(double seconds, float extra = 0.0f);

  std::unique_ptr<AudioBackend> backend_;
  std::unordered_map<SourceId, Source> sources_;
  std::vector<Playback*> voiceOwner_;
  // Voices whose clip makes any sound. With none (a silent run's clips are all quiet) nothing
  // needs headroom, and the sum over the voices is skipped.
  int loudVoices_ = 0;
  SourceId nextId_ = 1;
  float listenerVolume_ = 1.0f;
  float busGain_ = 1.0f;
  bool listenerPaused_ = false;
  ListenerPose pose_;
  // A clock of changes to what gains depend on: a kept gain is good while it is newer than both
  // its source's settings and the listener's volume and position.
  uint64_t gainStamp_ = 0;
  uint64_t listenerStamp_ = 0;
};

}  // namespace engine::audio

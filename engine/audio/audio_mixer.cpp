/*
 * Shares the backend's fixed voices among the sounds of all sources. A change to a source or the
 * listener updates the state here, then Reconcile gives or takes voices and Refresh tells the
 * playing ones their new parameters. Update moves time on, retires what has ended, hands voices to
 * waiting sounds and lets the bus recover. A playback's voice number and its entry in voiceOwner_
 * mirror each other and have to change together. As voiceOwner_ holds plain pointers, a playback
 * must give up its voice before it is destroyed.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {
namespace {

// NaN would pass straight through std::clamp, so it is caught first. An infinity also takes the
// fallback and not the nearer bound: an infinite volume becomes 0, not 1.
float Sane(float value, float lo, float hi, float fallback) {
  if (!std::isfinite(value)) return fallback;
  return std::clamp(value, lo, hi);
}

const SourceSettings& Defaults() {
  static const SourceSettings defaults;
  return defaults;
}

// A sound waiting without a voice must be this much louder than the quietest playing one before
// it takes that voice, so two sounds of about the same level do not swap voices every frame.
constexpr float kStealMargin = 1.25f;

}  // namespace

// The count is read from backend_, as the parameter has been moved from by then; this relies on
// backend_ being declared before voiceOwner_.
AudioMixer::AudioMixer(std::unique_ptr<AudioBackend> backend)
    : backend_(std::move(backend)), voiceOwner_(backend_->VoiceCount(), nullptr) {}

AudioMixer::~AudioMixer() {
  for (int v = 0; v < static_cast<int>(voiceOwner_.size()); ++v) {
    if (voiceOwner_[v]) backend_->Stop(v);
  }
}

AudioMixer::SourceId AudioMixer::CreateSource() {
  const SourceId id = nextId_++;
  // Indexing creates the entry. Map nodes stay put when the table grows, so the owner pointers
  // kept in playbacks remain valid.
  sources_[id];
  return id;
}

void AudioMixer::DestroySource(SourceId id) {
  Source* source = Find(id);
  if (!source) return;
  // Has to come before the erase, or voiceOwner_ would still point at the freed playbacks.
  Stop(id);
  sources_.erase(id);
}

AudioMixer::Source* AudioMixer::Find(SourceId id) {
  auto found = sources_.find(id);
  return found == sources_.end() ? nullptr : &found->second;
}

const AudioMixer::Source* AudioMixer::Find(SourceId id) const {
  auto found = sources_.find(id);
  return found == sources_.end() ? nullptr : &found->second;
}

const SourceSettings& AudioMixer::Settings(SourceId id) const {
  const Source* source = Find(id);
  return source ? source->settings : Defaults();
}

void AudioMixer::SetSettings(SourceId id, const SourceSettings& wanted) {
  Source* source = Find(id);
  if (!source) return;
  SourceSettings s = wanted;
  s.volume = Sane(s.volume, 0.0f, 1.0f, 0.0f);
  s.pitch = Sane(s.pitch, 0.0f, SourceSettings::kMaxPitch, 1.0f);
  s.spatialBlend = Sane(s.spatialBlend, 0.0f, 1.0f, 0.0f);
  // The minimum is settled first because it is the lower bound of the maximum: a wanted range of
  // 10 to 5 becomes 10 to 10.
  s.minDistance = Sane(s.minDistance, 0.0f, 1e9f, 1.0f);
  s.maxDistance = Sane(s.maxDistance, s.minDistance, 1e9f, s.minDistance);
  if (!std::isfinite(s.position.x + s.position.y + s.position.z))
    s.position = source->settings.position;
  source->settings = std::move(s);
  // Stamped before the calls below, so they work out new gains and do not reuse kept ones.
  source->settingsStamp = ++gainStamp_;
  // Looping can be switched on or off while the clip plays; a new clip waits for the next Play.
  if (source->main) source->main->loop = source->settings.loop;
  // The new settings may switch ignoreListenerPause, which can start or hold the source's sounds.
  Reconcile(*source);
  Refresh(*source);
}

template <class F>
void AudioMixer::ForEachPlayback(Source& source, F&& f) {
  if (source.main) f(*source.main);
  for (Playback& p : source.oneShots) f(p);
}

bool AudioMixer::Running(const Source& source) const {
  return !source.paused && !(listenerPaused_ && !source.settings.ignoreListenerPause);
}

float AudioMixer::Gain(const Playback& p) const {
  // A gain kept while the clock reads 5 is stamped 6. The next change is stamped 6 as well, and
  // since 6 > 6 fails, the gain is worked out again. Changes to other sources leave it valid.
  if (p.gainStamp > listenerStamp_ && p.gainStamp > p.owner->settingsStamp) return p.gain;
  const SourceSettings& s = p.owner->settings;
  // The scale can lift a quiet source but not past full gain: volume 0.5 at scale 4 gives 1.
  float gain = std::clamp(s.volume * p.scale, 0.0f, 1.0f);
  if (!s.ignoreListenerVolume) gain *= listenerVolume_;
  if (s.spatialBlend > 0.0f) {
    const float distance = glm::length(s.position - pose_.position);
    const float attenuation = DistanceGain(s.rolloff, distance, s.minDistance, s.maxDistance);
    // Blends between unattenuated and fully attenuated: a blend of 0.25 with an attenuation of 0.5
    // gives 0.75 + 0.125 = 0.875.
    gain *= 1.0f - s.spatialBlend + s.spatialBlend * attenuation;
  }
  p.gain = gain;
  p.gainStamp = gainStamp_ + 1;  // newer than every change so far, older than the next
  return gain;
}

VoiceParams AudioMixer::Params(const Playback& p) const {
  const SourceSettings& s = p.owner->settings;
  VoiceParams params;
  params.gain = Gain(p) * busGain_;
  params.pitch = s.pitch;
  params.loop = p.loop;
  if (s.spatialBlend > 0.0f) params.position = ToListenerSpace(pose_, s.position);
  return params;
}

// Takes the first free voice, otherwise looks for the owner with the lowest gain. On false the
// playback stays without a voice, and Update keeps its time until Rebalance tries again.
bool AudioMixer::Acquire(Playback& p, float margin) {
  if (p.voice >= 0) return true;
  const float gain = Gain(p);
  int chosen = -1;
  float quietest = 0.0f;
  for (int v = 0; v < static_cast<int>(voiceOwner_.size()); ++v) {
    if (!voiceOwner_[v]) {
      chosen = v;
      break;
    }
    const float g = Gain(*voiceOwner_[v]);
    if (chosen < 0 || g < quietest) {
      chosen = v;
      quietest = g;
    }
  }
  if (chosen < 0) return false;
  if (voiceOwner_[chosen]) {
    // Equal gains leave the voice where it is. With the margin of 1.25 and a quietest gain of 0.4,
    // a newcomer needs more than 0.5.
    if (!(gain > quietest * margin) || gain <= 0.0f) return false;
    // Release and not Drop, so the sound that loses its voice can carry on from its position
    // later.
    Release(*voiceOwner_[chosen]);
  }
  // Room for the new voice first, so it never starts over the ceiling.
  Rebus(0.0, gain * p.clip->peak());
  // Read after the Rebus above, so the voice starts at the bus gain that already allows for it.
  const VoiceParams params = Params(p);
  // Ownership is recorded only after a successful start; on failure the slot stays empty and the
  // playback voiceless.
  if (!backend_->Start(chosen, p.clip, static_cast<int64_t>(p.offset), params)) return false;
  p.toldPitch = params.pitch;
  p.toldLoop = params.loop;
  p.voice = chosen;
  voiceOwner_[chosen] = &p;
  // Release and Drop count down under the same peak test; the three must agree, or Demand would
  // skip its sum while loud voices play.
  if (p.clip->peak() > 0.0f) ++loudVoices_;
  return true;
}

void AudioMixer::Release(Playback& p) {
  if (p.voice < 0) return;
  // The backend is asked before the voice is stopped. A clip that has already ended is marked
  // done, so lifting a pause does not start it again.
  if (backend_->Finished(p.voice)) {
    p.done = true;
  } else {
    p.offset = static_cast<double>(backend_->Offset(p.voice));
  }
  backend_->Stop(p.voice);
  voiceOwner_[p.voice] = nullptr;
  if (p.clip->peak() > 0.0f) --loudVoices_;
  p.voice = -1;
}

// Gives the voice back without saving the position, for playbacks that are replaced, cleared or
// finished.
void AudioMixer::Drop(Playback& p) {
  if (p.voice < 0) return;
  backend_->Stop(p.voice);
  voiceOwner_[p.voice] = nullptr;
  if (p.clip->peak() > 0.0f) --loudVoices_;
  p.voice = -1;
}

void AudioMixer::Reconcile(Source& source) {
  const bool running = Running(source);
  ForEachPlayback(source, [&](Playback& p) {
    // An ended playback can linger until the next Update removes it and must not get a voice
    // meanwhile.
    if (p.done) return;
    if (!running) {
      Release(p);
    } else if (p.voice < 0) {
      Acquire(p, 1.0f);
    }
  });
}

void AudioMixer::Refresh(Source& source) {
  // The bus is settled first, so the voices told below get its current value. With 0 seconds it
  // can go down but not up.
  Rebus(0.0);
  ForEachPlayback(source, [&](Playback& p) {
    if (p.voice >= 0) Tell(p);
  });
}

void AudioMixer::Tell(Playback& p) {
  const float pitch = p.owner->settings.pitch;
  // A clip with any sound in it is told every time, as its gain, position or the bus may have
  // changed.
  if (p.clip->peak() <= 0.0f && p.toldPitch == pitch && p.toldLoop == p.loop) return;
  backend_->Apply(p.voice, Params(p));
  p.toldPitch = pitch;
  p.toldLoop = p.loop;
}

float AudioMixer::Demand(float extra) const {
  float demand = extra;
  if (loudVoices_ == 0) return demand;  // every voice would add nothing
  for (const Playback* p : voiceOwner_) {
    if (p) demand += Gain(*p) * p->clip->peak();
  }
  return demand;
}

// A demand of 1.78 leaves room for 0.89 / 1.78 = 0.5, and the bus drops there at once. When demand
// falls below the headroom, a 0.1 s step lifts it to 0.55, so full recovery takes a second. Calls
// with 0 seconds never raise it, so many changes in one frame do not speed up the recovery.
void AudioMixer::Rebus(double seconds, float extra) {
  const float demand = Demand(extra);
  const float room = demand > kHeadroom ? kHeadroom / demand : 1.0f;
  float next = busGain_;
  if (room < busGain_) {
    next = room;
  } else if (seconds > 0.0) {
    next = std::min(room, busGain_ + static_cast<float>(seconds) * kRecovery);
  }
  // Voices are told again only when the bus moved, since it scales each of them.
  if (next == busGain_) return;
  busGain_ = next;
  for (Playback* p : voiceOwner_) {
    if (p) Tell(*p);
  }
}

// Reports a sound when it is asked for, before a voice is sought, so sounds that find none are
// reported too. The gain is the one before the bus.
void AudioMixer::Record(const Playback& p) {
  PlayedSound sound;
  sound.clip = p.clip->name();
  sound.volume = std::clamp(p.owner->settings.volume * p.scale, 0.0f, 1.0f);
  sound.gain = Gain(p);
  sound.pitch = p.owner->settings.pitch;
  sound.loop = p.loop;
  sound.oneShot = p.oneShot;
  backend_->Played(sound);
}

void AudioMixer::Play(SourceId id) {
  Source* source = Find(id);
  if (!source || !source->settings.clip) return;
  // The old playback gives up its voice before the assignment below destroys it.
  if (source->main) Drop(*source->main);
  source->main = std::make_unique<Playback>();
  Playback& p = *source->main;
  p.owner = source;
  p.clip = source->settings.clip;
  p.loop = source->settings.loop;
  // Playing lifts the source's own pause, so Reconcile also resumes one-shots that the pause was
  // holding.
  source->paused = false;
  Record(p);
  Reconcile(*source);
}

void AudioMixer::Stop(SourceId id) {
  Source* source = Find(id);
  if (!source) return;
  ForEachPlayback(*source, [&](Playback& p) { Drop(p); });
  source->main.reset();
  source->oneShots.clear();
  source->paused = false;
}

void AudioMixer::Pause(SourceId id) {
  Source* source = Find(id);
  // With nothing to hold, a pause is ignored; otherwise it would catch a one-shot played later.
  if (!source || source->paused || (!source->main && source->oneShots.empty())) return;
  source->paused = true;
  Reconcile(*source);
}

void AudioMixer::UnPause(SourceId id) {
  Source* source = Find(id);
  if (!source || !source->paused) return;
  source->paused = false;
  Reconcile(*source);
}

void AudioMixer::PlayOneShot(SourceId id, const ClipPtr& clip, float volumeScale) {
  Source* source = Find(id);
  if (!source || !clip) return;
  // A list keeps its elements in place as others come and go, which the pointers in voiceOwner_
  // need.
  Playback& p = source->oneShots.emplace_back();
  p.owner = source;
  p.clip = clip;
  p.oneShot = true;
  p.scale = Sane(volumeScale, 0.0f, 1e6f, 0.0f);
  Record(p);
  // While paused the one-shot waits at its beginning and seeks a voice when the pause ends.
  if (Running(*source)) Acquire(p, 1.0f);
}

bool AudioMixer::IsPlaying(SourceId id) const {
  const Source* source = Find(id);
  return source && source->main && !source->paused;
}

float AudioMixer::HeardGain(SourceId id) const {
  const Source* source = Find(id);
  if (!source || !source->main || !Running(*source)) return 0.0f;
  return Gain(*source->main);
}

void AudioMixer::SetListenerVolume(float volume) {
  listenerVolume_ = Sane(volume, 0.0f, 1.0f, 0.0f);
  // Outdates every kept gain, so the Refresh calls see the new volume.
  listenerStamp_ = ++gainStamp_;
  for (auto& [id, source] : sources_) Refresh(source);
}

void AudioMixer::SetListenerPaused(bool paused) {
  if (paused == listenerPaused_) return;
  listenerPaused_ = paused;
  for (auto& [id, source] : sources_) Reconcile(source);
}

void AudioMixer::SetListenerPose(const ListenerPose& pose) {
  if (!std::isfinite(pose.position.x + pose.position.y + pose.position.z + pose.forward.x +
                     pose.forward.y + pose.forward.z + pose.up.x + pose.up.y + pose.up.z)) {
    return;
  }
  // Gains depend on where the listener stands, not on where it looks.
  if (pose.position != pose_.position) listenerStamp_ = ++gainStamp_;
  pose_ = pose;
  // Each 3D sound hears the new pose; the headroom is checked once, before the first of them,
  // as every later check would find the same sum.
  bool rebused = false;
  for (auto& [id, source] : sources_) {
    // A 2D sound takes neither gain nor position from the pose, so it needs no news of it.
    if (source.settings.spatialBlend <= 0.0f) continue;
    if (!rebused) Rebus(0.0);
    rebused = true;
    ForEachPlayback(source, [&](Playback& p) {
      if (p.voice >= 0) Tell(p);
    });
  }
}

// Moves a voiceless sound on by arithmetic. At offset 47000 of 48000 samples, 0.05 s at 48000 Hz
// and pitch 1 leads to 49400: a loop wraps to 1400, any other sound is done.
void AudioMixer::AdvanceSilent(Playback& p, double seconds) {
  const double count = static_cast<double>(p.clip->sampleCount());
  p.offset += seconds * p.clip->sampleRate() * p.owner->settings.pitch;
  if (p.offset < count) return;
  if (p.loop) {
    p.offset = std::fmod(p.offset, count);
  } else {
    p.done = true;
  }
}

void AudioMixer::Update(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0.0) seconds = 0.0;
  // The backend moves first, so the checks for finished voices below see this frame's state.
  backend_->Advance(seconds);
  for (auto& [id, source] : sources_) {
    const bool running = Running(source);
    ForEachPlayback(source, [&](Playback& p) {
      if (p.voice >= 0) {
        if (backend_->Finished(p.voice)) {
          Drop(p);
          p.done = true;
        }
      } else if (running && !p.done) {
        AdvanceSilent(p, seconds);
      }
    });
    if (source.main && source.main->done) {
      Drop(*source.main);
      source.main.reset();
    }
    // Removal waits until the walk over the playbacks is over, as erasing inside it would break
    // the iteration.
    source.oneShots.remove_if([&](Playback& p) {
      if (p.done) Drop(p);
      return p.done;
    });
    // A source left with no sounds drops its pause, so the next one-shot is not held by it.
    if (!source.main && source.oneShots.empty()) source.paused = false;
  }
  // Voices are shared out before the bus recovers, so the recovery counts the sounds that just got
  // one.
  Rebalance();
  Rebus(seconds);
  backend_->Collect();
}

void AudioMixer::Rebalance() {
  std::vector<Playback*> waiting;
  for (auto& [id, source] : sources_) {
    if (!Running(source)) continue;
    ForEachPlayback(source, [&](Playback& p) {
      if (p.voice < 0 && !p.done) waiting.push_back(&p);
    });
  }
  if (waiting.empty()) return;
  // Loudest first, so the first sound that fails to get a voice ends the search. Equal gains keep
  // the order they were gathered in.
  std::stable_sort(waiting.begin(), waiting.end(),
                   [&](const Playback* a, const Playback* b) { return Gain(*a) > Gain(*b); });
  for (Playback* p : waiting) {
    if (!Acquire(*p, kStealMargin)) break;  // the rest are quieter still
  }
}

std::vector<VoiceState> AudioMixer::Voices() const {
  std::vector<VoiceState> out;
  for (int v = 0; v < static_cast<int>(voiceOwner_.size()); ++v) {
    const Playback* p = voiceOwner_[v];
    if (!p) continue;
    out.push_back({v, p->clip->name(), p->oneShot, Params(*p)});
  }
  return out;
}

}  // namespace engine::audio

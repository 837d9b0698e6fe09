/*
 * Plays clips through OpenAL, one source per voice. Open claims the process-wide context and
 * creates the sources; Start uploads a clip's samples on first use and attaches that buffer to a
 * source. Each buffer counts the voices using it: Start raises the count, Stop lowers it through
 * Release, and Collect deletes buffers that nobody needs. Finished voices keep their claim until
 * they are stopped or started again.
 */
#include "engine/audio/open_al_backend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <atomic>

#include "engine/core/log.h"

namespace engine::audio {
namespace {
// OpenAL has one current context per process; a second backend would silently take it over.
std::atomic<bool> g_open{false};
}  // namespace

std::unique_ptr<OpenALBackend> OpenALBackend::Open(int voices) {
  // Claims the flag in one atomic step. This return must leave it set, as it belongs to the other
  // backend; the later failures hand it back.
  if (g_open.exchange(true)) return nullptr;
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    g_open = false;
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    g_open = false;
    return nullptr;
  }
  alGetError();
  // The mixer does distance and listener placement itself; OpenAL only pans.
  alDistanceModel(AL_NONE);
  alDopplerFactor(0.0f);
  std::vector<unsigned> sources;
  // Asks for sources one at a time, so VoiceCount can end up lower than `voices`.
  for (int i = 0; i < std::max(voices, 1); ++i) {
    ALuint id = 0;
    alGenSources(1, &id);
    if (alGetError() != AL_NO_ERROR) break;  // the driver's limit: use what it gave
    // Positions are read relative to the listener, so VoiceParams::position is an offset from it.
    alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(id, AL_ROLLOFF_FACTOR, 0.0f);
    sources.push_back(id);
  }
  if (sources.empty()) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
    g_open = false;
    return nullptr;
  }
  return std::unique_ptr<OpenALBackend>(new OpenALBackend(device, context, std::move(sources)));
}

OpenALBackend::OpenALBackend(ALCdevice* device, ALCcontext* context, std::vector<unsigned> sources)
    : device_(device),
      context_(context),
      sources_(std::move(sources)),
      playing_(sources_.size(), nullptr) {}

// The order matters: OpenAL refuses to delete a buffer still attached to a source, and the deletes
// need a current context. The flag is cleared last, so a new Open cannot succeed halfway through.
OpenALBackend::~OpenALBackend() {
  for (unsigned id : sources_) {
    alSourceStop(id);
    alSourcei(id, AL_BUFFER, 0);
  }
  alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
  for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
  g_open = false;
}

// Reading the error also clears it. Callers call alGetError before their own work so an older
// error is not blamed on them; the result is true for each failure, logged or not.
bool OpenALBackend::Failed(const char* what) {
  const ALenum error = alGetError();
  if (error == AL_NO_ERROR) return false;
  if (!reportedError_) {
    reportedError_ = true;
    Log::Error("audio: OpenAL error 0x", std::hex, error, std::dec, " in ", what);
  }
  return true;
}

// Entries are keyed by clip address, and each holds a ClipPtr so that address cannot be reused
// while it exists. The returned pointer survives later insertions into the map, but not Collect
// erasing the entry.
OpenALBackend::Buffer* OpenALBackend::BufferFor(const ClipPtr& clip) {
  auto found = buffers_.find(clip.get());
  if (found != buffers_.end()) return &found->second;
  alGetError();
  ALuint id = 0;
  alGenBuffers(1, &id);
  if (Failed("alGenBuffers")) return nullptr;
  const auto& samples = clip->samples();
  alBufferData(id, AL_FORMAT_MONO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip->sampleRate());
  if (Failed("alBufferData")) {
    alDeleteBuffers(1, &id);
    return nullptr;
  }
  return &(buffers_[clip.get()] = Buffer{clip, id, 0});
}

// Clearing `playing_` first makes a second call harmless, so the count drops once per successful
// Start.
void OpenALBackend::Release(int voice) {
  const AudioClip* clip = playing_[voice];
  if (!clip) return;
  playing_[voice] = nullptr;
  auto found = buffers_.find(clip);
  if (found != buffers_.end()) --found->second.users;
}

bool OpenALBackend::Start(int voice, const ClipPtr& clip, int64_t offset,
                          const VoiceParams& params) {
  if (!Valid(voice) || !clip) return false;
  // Frees the voice's old buffer first, so a failure below leaves the voice idle with its counts
  // right.
  Stop(voice);
  Buffer* buffer = BufferFor(clip);
  if (!buffer) return false;
  const ALuint id = sources_[voice];
  alGetError();
  alSourcei(id, AL_BUFFER, static_cast<ALint>(buffer->id));
  Apply(voice, params);
  // An offset past the end becomes the last sample: 50000 in a 44100-sample clip starts at 44099.
  alSourcei(id, AL_SAMPLE_OFFSET,
            static_cast<ALint>(std::clamp<int64_t>(offset, 0, clip->sampleCount() - 1)));
  alSourcePlay(id);
  if (Failed("starting a voice")) {
    alSourceStop(id);
    alSourcei(id, AL_BUFFER, 0);
    return false;
  }
  // Counted only once playback has started; the failure path above has nothing to undo here.
  playing_[voice] = clip.get();
  ++buffer->users;
  return true;
}

void OpenALBackend::Apply(int voice, const VoiceParams& params) {
  if (!Valid(voice)) return;
  const ALuint id = sources_[voice];
  alSourcef(id, AL_GAIN, std::clamp(params.gain, 0.0f, 1.0f));
  alSourcef(id, AL_PITCH, std::max(params.pitch, 0.0f));
  alSourcei(id, AL_LOOPING, params.loop ? AL_TRUE : AL_FALSE);
  alSource3f(id, AL_POSITION, params.position.x, params.position.y, params.position.z);
}

void OpenALBackend::Stop(int voice) {
  if (!Valid(voice)) return;
  // A source must be stopped before its buffer can be detached, and detached before Release, so
  // that a buffer with no users is attached nowhere and Collect can delete it.
  alSourceStop(sources_[voice]);
  alSourcei(sources_[voice], AL_BUFFER, 0);
  Release(voice);
}

int64_t OpenALBackend::Offset(int voice) {
  if (!Valid(voice)) return 0;
  ALint offset = 0;
  alGetSourcei(sources_[voice], AL_SAMPLE_OFFSET, &offset);
  return offset;
}

// An idle voice is not finished: this turns true only after a clip started here has run out, and
// stays so until Stop.
bool OpenALBackend::Finished(int voice) {
  if (!Valid(voice) || !playing_[voice]) return false;
  ALint state = AL_STOPPED;
  alGetSourcei(sources_[voice], AL_SOURCE_STATE, &state);
  return state == AL_STOPPED;
}

void OpenALBackend::Collect() {
  for (auto it = buffers_.begin(); it != buffers_.end();) {
    // Keep a buffer while a voice plays it or someone still holds the clip to play it again.
    if (it->second.users == 0 && it->second.clip.use_count() == 1) {
      alDeleteBuffers(1, &it->second.id);
      it = buffers_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::audio

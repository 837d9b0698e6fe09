#pragma once
// The sound card through OpenAL Soft: a fixed set of OpenAL sources, and one buffer per clip
// uploaded the first time it plays.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace engine::audio {

class OpenALBackend final : public AudioBackend {
 public:
  // Opens the default output; nullptr when there is none (no sound card, headless) or when
  // another backend already holds OpenAL's one current context.
  static std::unique_ptr<OpenALBackend> Open(int voices);
  ~OpenALBackend() override;
  OpenALBackend(const OpenALBackend&) = delete;
  OpenALBackend& operator=(const OpenALBackend&) = delete;

  int VoiceCount() const override { return static_cast<int>(sources_.size()); }
  bool Start(int voice, const ClipPtr& clip, int64_t offset, const VoiceParams& params) override;
  void Apply(int voice, const VoiceParams& params) override;
  void Stop(int voice) override;
  int64_t Offset(int voice) override;
  bool Finished(int voice) override;
  void Collect() override;
  bool IsSilent() const override { return false; }

  // Buffers currently uploaded (one per clip in use).
  size_t bufferCount() const { return buffers_.size(); }

 private:
  struct Buffer {
    ClipPtr clip;
    unsigned id = 0;
    int users = 0;
  };
  OpenALBackend(ALCdevice_struct* device, ALCcontext_struct* context,
                std::vector<unsigned> sources);
  Buffer* BufferFor(const ClipPtr& clip);
  void Release(int voice);
  bool Valid(int voice) const { return voice >= 0 && voice < VoiceCount(); }
  // Logs the first OpenAL error only: a broken driver would otherwise fill the log every frame.
  bool Failed(const char* what);

  ALCdevice_struct* device_;
  ALCcontext_struct* context_;
  std::vector<unsigned> sources_;
  std::vector<const AudioClip*> playing_;  // the clip on each voice, for buffer use counts
  std::unordered_map<const AudioClip*, Buffer> buffers_;
  bool reportedError_ = false;
};

}  // namespace engine::audio

#pragma once
// A sound held in memory: mono, signed 16-bit samples at 44.1 or 22.05 kHz.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::audio {

class AudioClip {
 public:
  static constexpr int kRate44k = 44100;
  static constexpr int kRate22k = 22050;

  // Returns nullptr (and logs) for an empty clip or a rate other than the two supported ones,
  // so a bad clip is refused where it is made rather than when it is first heard.
  static std::shared_ptr<const AudioClip> Create(std::string name, int sampleRate,
                                                 std::vector<int16_t> samples);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  const std::vector<int16_t>& samples() const { return samples_; }
  int64_t sampleCount() const { return static_cast<int64_t>(samples_.size()); }
  // Length in seconds.
  double length() const { return static_cast<double>(samples_.size()) / sampleRate_; }
  // The loudest sample, 0..1 of full scale.
  float peak() const { return peak_; }

 private:
  AudioClip(std::string name, int sampleRate, std::vector<int16_t> samples);

  std::string name_;
  int sampleRate_;
  std::vector<int16_t> samples_;
  float peak_ = 0.0f;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine::audio

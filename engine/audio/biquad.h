#pragma once
// Second-order filter (the familiar "audio EQ cookbook" shapes) for the synthesised clips.
namespace engine::audio {

class Biquad {
 public:
  void LowPass(float frequency, float q, float sampleRate);
  void HighPass(float frequency, float q, float sampleRate);
  // Peak gain 1 at the centre, whatever the q.
  void BandPass(float frequency, float q, float sampleRate);

  float Process(float x) {
    const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }
  void Reset() { x1_ = x2_ = y1_ = y2_ = 0.0f; }

 private:
  void Set(float b0, float b1, float b2, float a0, float a1, float a2);

  float b0_ = 1.0f, b1_ = 0.0f, b2_ = 0.0f, a1_ = 0.0f, a2_ = 0.0f;
  float x1_ = 0.0f, x2_ = 0.0f, y1_ = 0.0f, y2_ = 0.0f;
};

}  // namespace engine::audio

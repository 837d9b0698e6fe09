#pragma once
// A value animated between two ends over a duration: the shared part of the position, alpha,
// scale and rotation tweens. A tween is enabled exactly while it plays; one that is not
// playing never touches its value.
//
//  - PlayForward runs towards `to` from wherever the tween is; PlayReverse runs back to `from`.
//    A tween already at the end it is asked to play to stays as it is: no change, no event.
//  - The delay is waited at every start of play (and again after ResetToBeginning), not when
//    a playing tween only changes direction.
//  - ResetToBeginning puts the value at `from` (factor 0) at once.
//  - Game time by default (a pause stops it); ignoreTimeScale runs it in real time, for menus
//    shown while the game is paused.
//  - onFinished is raised when a play reaches its end; looping styles never finish.
#include "engine/core/component.h"
#include "engine/ui/signal.h"

namespace engine::ui {

enum class Ease { Linear, EaseIn, EaseOut, EaseInOut };
enum class TweenStyle { Once, Loop, PingPong };

float ApplyEase(Ease ease, float t);

class Tweener : public Component {
 public:
  Tweener();

  float duration = 1.0f;
  float delay = 0.0f;
  Ease ease = Ease::Linear;
  TweenStyle style = TweenStyle::Once;
  bool ignoreTimeScale = false;
  Signal<> onFinished;

  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Play(bool forward);
  void ResetToBeginning();
  // Jumps to a point (0 = from, 1 = to) and applies it, without playing.
  void Sample(float factor);

  float factor() const { return factor_; }
  bool playing() const { return enabled(); }
  bool playingForward() const { return forward_; }

  void Update() override;

 protected:
  // Writes the value for an eased factor (may lie outside 0..1 for no ease used here).
  virtual void Apply(float eased) = 0;
  float eased() const { return ApplyEase(ease, factor_); }

 private:
  void Step(float dt);
  float factor_ = 0.0f;
  bool forward_ = true;
  bool started_ = false;  // the current play has begun its delay
  float delayLeft_ = 0.0f;
};

}  // namespace engine::ui

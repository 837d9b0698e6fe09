/*
 * Advances a 0..1 factor on Update and hands its eased form to the subclass's Apply. Play enables
 * the component, Update waits out the delay, and Step moves the factor and, for the Once style,
 * disables the component again at the end. started_ tells a running play from one whose delay must
 * be armed afresh.
 */
#include "engine/ui/tweener.h"

#include "engine/core/time.h"

namespace engine::ui {

float ApplyEase(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::EaseIn:
      return t * t;
    case Ease::EaseOut:
      return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::EaseInOut:
      return t * t * (3.0f - 2.0f * t);
  }
  return t;
}

Tweener::Tweener() { SetEnabled(false); }

void Tweener::Play(bool forward) {
  forward_ = forward;
  if (playing() && started_) return;  // only the direction changes
  if (style == TweenStyle::Once &&
      ((forward && factor_ >= 1.0f) || (!forward && factor_ <= 0.0f))) {
    return;
  }
  started_ = true;
  delayLeft_ = delay;
  SetEnabled(true);
}

void Tweener::ResetToBeginning() {
  started_ = false;
  factor_ = 0.0f;
  Apply(eased());
}

void Tweener::Sample(float factor) {
  factor_ = Mathf::Clamp01(factor);
  Apply(eased());
}

void Tweener::Update() {
  if (!started_) {
    started_ = true;
    delayLeft_ = delay;
  }
  float dt = ignoreTimeScale ? Time::unscaledDeltaTime : Time::deltaTime;
  if (delayLeft_ > 0.0f) {
    delayLeft_ -= dt;
    if (delayLeft_ > 0.0f) return;
    // With 0.010 left and a 0.016 frame, the remaining 0.006 goes to Step.
    dt = -delayLeft_;  // the part of this frame after the delay ended
    delayLeft_ = 0.0f;
  }
  Step(dt);
}

void Tweener::Step(float dt) {
  float delta = duration > 0.0f ? dt / duration : 1.0f;
  if (duration <= 0.0f && style != TweenStyle::Once) delta = 0.0f;  // nothing to loop over
  factor_ += forward_ ? delta : -delta;

  if (style == TweenStyle::Loop) {
    // 1.25 becomes 0.25, and running backwards -0.25 becomes 0.75.
    factor_ -= std::floor(factor_);
  } else if (style == TweenStyle::PingPong) {
    while (factor_ > 1.0f || factor_ < 0.0f) {
      // Mirrors the overshoot, 1.25 to 0.75, and turns round; a long frame may bounce several
      // times.
      factor_ = factor_ > 1.0f ? 2.0f - factor_ : -factor_;
      forward_ = !forward_;
    }
  }
  bool finished = style == TweenStyle::Once && (forward_ ? factor_ >= 1.0f : factor_ <= 0.0f);
  factor_ = Mathf::Clamp01(factor_);
  Apply(eased());
  if (finished) {
    // State is settled before the event, so a listener can call Play and have it stick.
    started_ = false;
    SetEnabled(false);
    onFinished.Invoke();
  }
}

}  // namespace engine::ui

/*
 * Rolls a number in a label up to its final value, with a sound while it runs. GetNumber or
 * GetNumber02 stores the goal read from the label, Count then sets the roll going, and Update
 * moves the shown value until it arrives. Without a stored goal the roll ends at 0 on its first
 * frame.
 */
#include "game/results/count_animation.h"

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/platform/culture.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/label.h"
#include "game/core/game_tuning.h"

namespace game {

void CountAnimation::Awake() {
  text = GetComponent<engine::ui::Label>();
  if (text) originalText = text->text;
}

void CountAnimation::Show(float value) {
  if (text) text->text = engine::Culture::Current().Format(value, "F0");
}

float CountAnimation::ParseLabel() const {
  if (!text) return 0.0f;
  auto parsed = engine::Culture::Current().ParseNumber(text->text);
  return parsed ? static_cast<float>(*parsed) : 0.0f;
}

void CountAnimation::GetNumber() {
  originalValue = ParseLabel();
  if (text) text->text.assign(1, '0');  // (g++ 12 warns falsely on assigning a literal here)
}

// The label's own number is the goal and targetval the start: with 900 in the label and 400
// passed, it rolls from 400 to 900.
void CountAnimation::GetNumber02(float targetval) {
  if (!check) return;
  originalValue = ParseLabel();
  targetValue = targetval;
  Show(targetValue);
}

void CountAnimation::Count() {
  const std::string& clip = GameTuning::Instance().countingPointsAudioClip;
  engine::GameObject* shared = engine::GameObject::Find(clip);
  countingAudioSource = shared ? shared->GetComponent<engine::AudioSource>() : nullptr;
  if (!countingAudioSource) {
    if (engine::Camera* main = engine::Camera::main()) {
      ownSound_ = &engine::GameObject::Create("CountingSound", &main->transform());
      countingAudioSource = &ownSound_->AddComponent<engine::AudioSource>(clip, true, 1.0f);
      countingAudioSource->Play();
    }
  }
  if (countingAudioSource) {
    // The results are shown over a paused game, at whatever volume the player chose for it.
    countingAudioSource->ignoreListenerPause = true;
    countingAudioSource->ignoreListenerVolume = true;
  }
  actNow = true;
}

void CountAnimation::Update() {
  if (!actNow || endedAnimation) return;
  // Another user of a shared source may have stopped it, so it is started again while this label
  // still counts.
  if (countingAudioSource && !countingAudioSource->isPlaying()) countingAudioSource->Play();
  // At 1500 per second a 0.02 s frame adds 30, so 3000 takes 2 s.
  targetValue = engine::Mathf::MoveTowards(targetValue, originalValue,
                                           kCountSpeed * engine::Time::unscaledDeltaTime);
  Show(targetValue);
  // A start above the goal makes the difference negative, so the roll ends at once on the goal.
  if (originalValue - targetValue <= 0.05f) {
    if (countingAudioSource) countingAudioSource->Stop();
    if (ownSound_) {
      engine::GameObject::Destroy(ownSound_);
      ownSound_ = nullptr;
      countingAudioSource = nullptr;
    }
    Show(originalValue);
    endedAnimation = true;
    SetEnabled(false);
  }
}

}  // namespace game

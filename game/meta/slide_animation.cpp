/*
 * Moves a label from an off-screen start to the place the scene gave it, then waits for its
 * count-up before reporting the end. Awake records the place, StartSlide finds the sound and sets
 * actNow, and Update moves the label until Land takes over. The endedAnimation flag is what a
 * chained label waits for.
 */
#include "game/meta/slide_animation.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/sound/audio_source.h"
#include "game/core/game_tuning.h"
#include "game/results/count_animation.h"

namespace game {

void SlideAnimation::Awake() {
  // Has to be read before the move, since StartPlace and the landing both work from it.
  originalPosition = transform().localPosition();
  transform().SetLocalPosition(StartPlace());
}

// Only the axis of travel changes: a label at (120, -40) coming from the left starts at (-1000,
// -40).
engine::Vec3 SlideAnimation::StartPlace() const {
  float x = originalPosition.x, y = originalPosition.y;
  switch (slideFrom) {
    case SlideFrom::Left:
      return {-1000.0f, y, 0.0f};
    case SlideFrom::Right:
      return {1000.0f, y, 0.0f};
    case SlideFrom::Top:
      return {x, 500.0f, 0.0f};
    case SlideFrom::Buttom:
      return {x, -500.0f, 0.0f};
  }
  return originalPosition;
}

void SlideAnimation::OnEnable() {
  if (!actWhenEnabled) return;
  transform().SetLocalPosition(StartPlace());
  endedAnimation = false;
  StartSlide();
}

void SlideAnimation::StartSlide() {
  const std::string& clip = GameTuning::Instance().labelSlideAudioClip;
  engine::GameObject* shared = clip.empty() ? nullptr : engine::GameObject::Find(clip);
  slidingAudioSource = shared ? shared->GetComponent<engine::AudioSource>() : nullptr;
  // A source of its own is made only when no shared one is found, and only if none is left from an
  // earlier slide.
  if (!slidingAudioSource && !clip.empty() && !ownSound_) {
    if (engine::Camera* main = engine::Camera::main()) {
      ownSound_ = &engine::GameObject::Create("SlideSound", &main->transform());
      slidingAudioSource = &ownSound_->AddComponent<engine::AudioSource>(clip, false, 1.0f);
    }
  }
  if (slidingAudioSource) {
    // Labels slide over the paused game, at the sound level the player chose for it.
    slidingAudioSource->ignoreListenerPause = true;
    slidingAudioSource->ignoreListenerVolume = true;
  }
  actNow = true;
}

// The source sits on the destroyed object, so both pointers are cleared together.
void SlideAnimation::DropOwnSound() {
  if (!ownSound_) return;
  engine::GameObject::Destroy(ownSound_);
  ownSound_ = nullptr;
  slidingAudioSource = nullptr;
}

void SlideAnimation::Update() {
  if (endedAnimation && !actWhenEnabled) {
    SetEnabled(false);
    return;
  }
  if (!actNow || endedAnimation) return;
  if (playWhenThisEnds && !playWhenThisEnds->endedAnimation) return;
  if (slidingAudioSource && playSound && !slidingAudioSource->isPlaying())
    slidingAudioSource->Play();
  engine::Vec3 at = transform().localPosition();
  engine::Vec3 to = originalPosition;
  engine::Vec3 step = to - at;
  float left = glm::length(step);
  // At 0.016 s a frame this is 80 units, so a label 1000 away arrives in the 13th frame. The test
  // below prevents overshoot and a division by zero when the label is already there.
  float reach = kSpeed * engine::Time::unscaledDeltaTime;
  transform().SetLocalPosition(left <= reach ? to : at + step / left * reach);
  if (glm::length(transform().localPosition() - to) < kLanded) Land();
}

// Runs again each frame until the count-up ends, so its steps must bear repeating.
void SlideAnimation::Land() {
  if (slidingAudioSource && playSound && slidingAudioSource->isPlaying())
    slidingAudioSource->Stop();
  DropOwnSound();
  transform().SetLocalPosition(originalPosition);
  CountAnimation* count = gameObject().GetComponentInChildren<CountAnimation>();
  if (!count) {
    endedAnimation = true;
    return;
  }
  if (!count->actNow) {
    // The number is what the label shows when it lands; the count-up starts from 0.
    count->GetNumber();
    count->Count();
  }
  if (count->endedAnimation) endedAnimation = true;
}

}  // namespace game

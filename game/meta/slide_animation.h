#pragma once
// A label that flies in from off-screen to its place, with the slide sound, and then lets the
// count-up label it carries run. Chained through playWhenThisEnds, the labels of a screen
// arrive one after another, each waiting for the previous one's count-up. Positions are the
// label's place in its parent, in canvas units.
#include "engine/core/component.h"
#include "engine/core/mathf.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

class CountAnimation;

enum class SlideFrom { Left = 0, Right = 1, Top = 2, Buttom = 3 };

class SlideAnimation : public engine::Component {
 public:
  static constexpr float kSpeed = 5000.0f;  // canvas units per second of real time
  static constexpr float kLanded = 0.05f;

  // Scene settings.
  SlideFrom slideFrom = SlideFrom::Left;
  bool actWhenEnabled = false;
  bool playSound = true;
  SlideAnimation* playWhenThisEnds = nullptr;

  bool actNow = false;
  bool endedAnimation = false;
  engine::Vec3 originalPosition{0.0f};
  engine::AudioSource* slidingAudioSource = nullptr;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  // Sets the slide off; called when enabled with actWhenEnabled.
  void StartSlide();
  engine::Vec3 StartPlace() const;

 private:
  void Land();
  void DropOwnSound();
  engine::GameObject* ownSound_ = nullptr;
};

}  // namespace game

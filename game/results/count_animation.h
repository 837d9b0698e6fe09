#pragma once
// A numeric label that counts up to its value. The sliding label that carries it calls Count
// when it has landed; GetNumber and GetNumber02 may be bound to UI events. Counting runs in
// real time, so it also moves while the game under the results is paused.
#include <string>

#include "engine/core/component.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
namespace engine::ui {
class Label;
}

namespace game {

class CountAnimation : public engine::Component {
 public:
  static constexpr float kCountSpeed = 1500.0f;  // per second of real time

  engine::ui::Label* text = nullptr;  // the label on this object, found at creation
  std::string originalText;
  float originalValue = 0.0f;  // the final value
  float targetValue = 0.0f;    // the value shown now
  bool actNow = false;
  bool endedAnimation = false;
  bool check = false;  // scene setting: GetNumber02 works only when set
  engine::AudioSource* countingAudioSource = nullptr;

  void Awake() override;
  void Update() override;

  void GetNumber();
  void GetNumber02(float targetval);
  void Count();

 private:
  void Show(float value);
  float ParseLabel() const;
  // The sound source this component made on the main camera (removed when counting ends).
  engine::GameObject* ownSound_ = nullptr;
};

}  // namespace game

/*
 * Moves the star backwards at a steady rate; the first touch by a "Player" collider plays the
 * sound, schedules the removal and adds one to the run's star count.
 */
#include "game/world/star_script.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/sound/audio_source.h"
#include "game/core/run_state.h"
#include "game/modes/mode_challenges.h"

namespace game {

namespace {
constexpr float kDriftSpeed = 10.0f;
constexpr float kDestroyDelay = 1.0f;
}  // namespace

void StarScript::Update() {
  transform().Translate(engine::Vector3::back * kDriftSpeed * engine::Time::deltaTime);
}

void StarScript::OnTriggerEnter(engine::Collider& other) {
  if (collected_ || !other.gameObject().CompareTag("Player")) return;
  collected_ = true;
  if (starSound) starSound->Play();
  // The delay leaves the sound time to play; collected_ blocks a second count meanwhile.
  engine::GameObject::Destroy(&gameObject(), kDestroyDelay);
  TheRun().challenges.starsCollected += 1;
}

}  // namespace game

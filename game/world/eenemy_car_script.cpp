#include "game/world/eenemy_car_script.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/core/gameplay_handler.h"
#include "game/core/run_state.h"

namespace game {

void EenemyCarScript::Start() { StartCoroutine(StartSequence()); }

engine::Routine EenemyCarScript::StartSequence() {
  // An opponent with too short a list of rates uses what it has rather than reading past it.
  const int count = static_cast<int>(values.size());
  if (count >= 2) {
    tempTime =
        values[static_cast<size_t>(engine::Random::RangeInclusive(1, std::min(4, count - 1)))];
  } else if (count == 1) {
    tempTime = values[0];
  }
  if (count < 5) {
    engine::Log::Warn("EenemyCarScript on '", gameObject().name(), "' has ", count,
                      " easing rates; five are expected");
  }
  co_await engine::Wait(0.1f);
}

void EenemyCarScript::Update() {
  // Before the start the car stands.
  if (!TheRun().gameplay.gameStarted) return;
  const float dt = engine::Time::deltaTime;
  speed = engine::Mathf::Lerp(speed, _speed, dt * tempTime);
  transform().Translate({0.0f, 0.0f, speed * dt});
  for (size_t i = 0; i < tyres.size() && i < 4; ++i) {
    if (tyres[i]) tyres[i]->Rotate({_speed * 0.5f, 0.0f, 0.0f});
  }
}

}  // namespace game

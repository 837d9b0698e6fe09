#include "game/modes/mode_challenges.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/culture.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/core/analytics.h"
#include "game/core/gameplay_handler.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/core/saturating_count.h"
#include "game/vehicle/player_handler.h"

namespace game {

using Kind = ChallengeRule::Kind;

namespace {

constexpr float kDecisionDelay = 0.1f;

void SetText(engine::ui::Label* label, std::string text) {
  if (label) label->text = std::move(text);
}

std::string Number(float value, const char* format) {
  return engine::Culture::Current().Format(value, format);
}

void SendEvent(const char* name) {
  Analytics::CustomEvent(name, {{"ChallengesIndex", ProfileStore::ReadInt("ChallengeNumber")}});
}

std::string ChallengeKey(int number) { return "Challenge" + std::to_string(number); }

}  // namespace

void Mode_Challenges::Awake() {
  // The win sound plays through the paused results; the star count shows only in challenges that
  // count stars.
  if (soundWin) soundWin->ignoreListenerPause = true;
  if (starsCollectedObject) starsCollectedObject->SetActive(false);
  // Only a challenge run keeps the component.
  if (ProfileStore::ReadInt("GameMode") != 2) {
    gameObject().SetActive(false);
    return;
  }
  // The challenge's number and its description.
  challengeNumber_ = ProfileStore::ReadInt("ChallengeNumber");
  if (challengeDescriptionContainer) challengeDescriptionContainer->SetActive(true);
  int index = challengeNumber_ - 1;
  if (index >= 0 && index < static_cast<int>(challengeDescriptions.size()))
    SetText(challengeDesText, challengeDescriptions[static_cast<size_t>(index)]);
  if (timerLabel && timerLabel->transform().parent())
    timerLabel->transform().parent()->gameObject().SetActive(false);
  SendEvent("ChallengesStart");
}

void Mode_Challenges::Update() {
  if (!TheRun().gameplay.gameStarted) return;
  // The clock and the star count.
  WriteClock();
  SetText(starsCollectedLabel, std::to_string(TheRun().challenges.starsCollected));
  // The player car is spawned after the scene is built; wait for it.
  if (!thisPlayer) {
    if (engine::GameObject* car = engine::GameObject::FindWithTag("Player"))
      thisPlayer = car->GetComponentInChildren<PlayerHandler>(true);
    return;
  }
  if (thisPlayer->gameOver) return;
  // Any number outside the table applies no rule.
  int index = challengeNumber_ - 1;
  if (index < 0 || index >= static_cast<int>(rules.size())) return;
  ApplyRule(rules[static_cast<size_t>(index)], challengeNumber_);
}

void Mode_Challenges::ApplyRule(const ChallengeRule& rule, int number) {
  if (!setupDone) SetUp(rule);
  if (rule.countdown) RunCountdown();
  // The goal is looked at every frame, since the timed kinds keep their clock with it.
  const bool goal = GoalMet(rule);
  const bool inside = InsideLimits(rule);
  WriteProgress(rule);
  // Completion is tested before failure: a run that meets its goal inside the limits in this
  // frame is completed, and `once` keeps the failure test from deciding it again.
  if (goal && inside) Completed(number);
  if (!inside) Failed();
}

// The first frame of a task: the countdown's start value and the stars. The left-half stretch
// uses `setupDone` for its own start instead (it has neither).
void Mode_Challenges::SetUp(const ChallengeRule& rule) {
  if (rule.kind == Kind::LeftStretch) return;
  setupDone = true;
  if (rule.countdown) timer = *rule.countdown;
  if (rule.kind == Kind::Stars) {
    StartCoroutine(SpawnGreenCards());
    if (starsCollectedObject) starsCollectedObject->SetActive(true);
  }
}

bool Mode_Challenges::GoalMet(const ChallengeRule& rule) {
  switch (rule.kind) {
    case Kind::Reach:
      return Reach(rule);
    case Kind::Stars:
      return Stars(rule);
    case Kind::HoldSpeed:
      return HoldSpeed(rule);
    case Kind::LeftHalf:
      return LeftHalf(rule);
    case Kind::LeftStretch:
      return LeftStretch(rule);
  }
  return false;
}

bool Mode_Challenges::InsideLimits(const ChallengeRule& rule) const {
  return TimeLeft(rule) && WithinDistance(rule) && NotBraked(rule);
}

void Mode_Challenges::Completed(int number) {
  if (once) return;
  once = true;
  if (ProfileStore::ReadInt(ChallengeKey(number)) != 1) AddToProfileCount("AWARDSCOMPLETED", 1);
  ChallengeComplete(number);
}

void Mode_Challenges::Failed() {
  if (once) return;
  once = true;
  ChallengeFailed();
}

void Mode_Challenges::ChallengeComplete(int number) {
  TheRun().challenges.complete = true;
  SendEvent("ChallengeCompleted");
  if (thisPlayer) thisPlayer->OnGameOver(kDecisionDelay);
  ProfileStore::WriteInt(ChallengeKey(number), 1);
  if (soundWin) soundWin->Play();
}

void Mode_Challenges::ChallengeFailed() {
  TheRun().challenges.complete = false;
  SendEvent("ChallengeFailed");
  if (thisPlayer) thisPlayer->OnGameOver(kDecisionDelay);
}

// --- The kinds ------------------------------------------------------------------------------

float Mode_Challenges::Statistic(const ChallengeRule& rule) const {
  switch (rule.kind) {
    case Kind::Stars:
      return static_cast<float>(TheRun().challenges.starsCollected);
    case Kind::HoldSpeed:
    case Kind::LeftHalf:
      return timer;
    case Kind::LeftStretch:
      return std::max(0.0f, thisPlayer->distance - tempDistance);
    case Kind::Reach:
      break;
  }
  switch (rule.stat) {
    case ChallengeRule::Stat::Distance:
      return thisPlayer->distance;
    case ChallengeRule::Stat::NearMisses:
      return static_cast<float>(thisPlayer->nearMisses);
    case ChallengeRule::Stat::Score:
      return thisPlayer->score;
  }
  return 0.0f;
}

bool Mode_Challenges::Reach(const ChallengeRule& rule) const {
  float value = Statistic(rule);
  return rule.exactly ? value == rule.goal : value >= rule.goal;
}

bool Mode_Challenges::Stars(const ChallengeRule& rule) const { return Reach(rule); }

// A dip below the speed starts the clock again.
bool Mode_Challenges::HoldSpeed(const ChallengeRule& rule) {
  if (thisPlayer->speed >= rule.speed) {
    ShowClock();
    timer += engine::Time::deltaTime;
    return timer >= rule.goal;
  }
  timer = 0.0f;
  return false;
}

// Time on the right half does not reset the total.
bool Mode_Challenges::LeftHalf(const ChallengeRule& rule) {
  if (CarX() < 0.0f) {
    ShowClock();
    timer += engine::Time::deltaTime;
  }
  return timer >= rule.goal;
}

// One frame on the right half ends the stretch; the next entry to the left starts a new one.
bool Mode_Challenges::LeftStretch(const ChallengeRule& rule) {
  const float x = CarX();
  if (!setupDone && x < 0.0f) {
    setupDone = true;
    tempDistance = thisPlayer->distance;
  }
  if (x >= 0.0f) {
    setupDone = false;
    tempDistance = kNoStretch;
  }
  return thisPlayer->distance - tempDistance >= rule.goal;
}

// --- The limits -----------------------------------------------------------------------------

void Mode_Challenges::RunCountdown() {
  ShowClock();
  timer -= engine::Time::deltaTime;
}

// Time must be left after this frame's subtraction.
bool Mode_Challenges::TimeLeft(const ChallengeRule& rule) const {
  return !rule.countdown || timer > 0.0f;
}

bool Mode_Challenges::WithinDistance(const ChallengeRule& rule) const {
  if (!rule.withinKm) return true;
  const float d = thisPlayer->distance;
  return rule.withinIncludesEnd ? d <= *rule.withinKm : d < *rule.withinKm;
}

bool Mode_Challenges::NotBraked(const ChallengeRule& rule) const {
  return !rule.noBraking || !TheRun().challenges.brakes;
}

// --- Stars ----------------------------------------------------------------------------------

engine::Routine Mode_Challenges::SpawnGreenCards() {
  if (lanes.size() < static_cast<size_t>(kLanes) || !starModel) {
    engine::Log::Warn("Mode_Challenges: no star template or fewer than ", kLanes,
                      " lanes; no stars");
    co_return;
  }
  while (true) {
    co_await engine::Wait(kStarInterval);
    if (!thisPlayer) continue;
    const float z = thisPlayer->transform().position().z + kStarAhead;
    const int sides[2][2] = {{0, 3}, {4, 7}};
    for (const auto& side : sides) {
      float x = lanes[static_cast<size_t>(engine::Random::RangeInclusive(side[0], side[1]))];
      engine::GameObject& star = starModel(gameObject().scene());
      star.transform().SetPosition({x, 1.0f, z});
      star.transform().SetRotation(engine::Quaternion::identity);
      // A collected star destroys itself sooner; a second destroy of the same star is ignored.
      engine::GameObject::Destroy(&star, kStarInterval);
    }
  }
}

// --- Read-outs ------------------------------------------------------------------------------

void Mode_Challenges::ShowClock() {
  if (timerLabel && timerLabel->transform().parent())
    timerLabel->transform().parent()->gameObject().SetActive(true);
}

// The clock of the time trial: whole minutes, and the seconds left over rounded (so from x:59.5
// it reads :60 until the minute changes). An expired countdown reads "00:00", not a time below
// zero, for the frames until the run ends.
void Mode_Challenges::WriteClock() {
  const float shown = std::max(0.0f, timer);
  minutes = engine::Culture::Current().Format(static_cast<long>(std::floor(shown / 60.0f)), "D2");
  seconds = engine::Culture::Current().Format(std::lround(std::fmod(shown, 60.0f)), "D2");
  SetText(timerLabel, minutes + ":" + seconds);
}

void Mode_Challenges::WriteProgress(const ChallengeRule& rule) {
  if (!progressBar && !progressLabel) return;
  // An exact count past its goal shows as it is: the task can no longer be met.
  const float value = rule.exactly ? Statistic(rule) : std::min(Statistic(rule), rule.goal);
  if (progressBar)
    progressBar->fillAmount = rule.goal > 0.0f ? std::min(1.0f, value / rule.goal) : 0.0f;
  const bool km = rule.kind == Kind::LeftStretch ||
                  (rule.kind == Kind::Reach && rule.stat == ChallengeRule::Stat::Distance);
  const bool timed = rule.UsesClock();
  const char* format = km ? "F2" : "F0";
  std::string unit = km ? " KM" : timed ? " S" : "";
  // Timed kinds show whole seconds gone, never a second before it has fully passed.
  const float shown = timed ? std::floor(value) : value;
  SetText(progressLabel, Number(shown, format) + " / " + Number(rule.goal, "F0") + unit);
}

float Mode_Challenges::CarX() const { return thisPlayer->transform().position().x; }

}  // namespace game

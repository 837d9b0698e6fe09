#include "app/lib/autopilot.h"

#include <algorithm>

#include "app/lib/lane_keeper.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/core/gameplay_handler.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/results/gui_pause_menu.h"
#include "game/vehicle/my_input_manager.h"

namespace overtake {
namespace {

// The pause menu's value of "Controls" for the arrow buttons.
constexpr int kArrowScheme = 0;

int ModeNumberKey(int mode) {
  if (mode == 2) return game::ProfileStore::ReadInt("ChallengeNumber");
  if (mode == 4) return game::ProfileStore::ReadInt("RaceSelected");
  return 0;
}

}  // namespace

void Autopilot::OnSceneLoaded(engine::Scene&) {
  // The arrows, chosen as a player chooses them; the pause menu applies them as the run starts.
  if (game::ProfileStore::ReadInt("Controls", -1) != kArrowScheme)
    game::ProfileStore::WriteInt("Controls", kArrowScheme);
  mode_ = std::clamp(game::ProfileStore::ReadInt("GameMode", 1), 1, 6);
  style_ = DrivingStyle::ForMode(mode_, ModeNumberKey(mode_));
  hand_.Forget();
  sensor_.Forget();
  car_ = nullptr;
  targetLane_ = -1;
  decision_ = {};
  havePreviousX_ = false;
  lateralSpeed_ = 0.0f;
  flashLeft_ = flashPause_ = 0.0f;
  slip_ = Slip::None;
  slipLeft_ = 0.0f;
  slipIn_ = NextSlipIn();
}

void Autopilot::OnSceneUnloading(engine::Scene&) { hand_.ReleaseAll(); }

float Autopilot::NextSlipIn() const {
  if (style_.secondsBetweenMistakes <= 0.0f) return 1e9f;
  // Anywhere from half to one and a half times the mean, so slips do not come like clockwork.
  return style_.secondsBetweenMistakes * engine::Random::Range(0.5f, 1.5f);
}

void Autopilot::BeforeUpdate() {
  TapPanels();
  if (!car_) car_ = engine::GameObject::FindWithTag("Player");
  engine::GameObject* car = car_.get();
  if (!car || game::TheRun().gameplay.gameOver) {
    LetGo();
    return;
  }
  // Paused: fingers stay where they are, as a player's do over the paused screen.
  if (game::TheRun().pause.gamePaused || engine::Time::deltaTime <= 0.0f) return;
  // A finger rests on the gas from the start, waiting for the car to be handed over.
  if (!game::TheRun().gameplay.gameStarted) {
    hand_.Hold(kGas, true);
    return;
  }
  Drive(*car);
}

void Autopilot::LetGo() {
  for (const char* name : {kGas, kBrake, kLeft, kRight, kBoost, kHorn}) hand_.Hold(name, false);
}

void Autopilot::TapPanels() {
  // A glance at the screen every so often, as a player's, not a search of it every frame.
  if (tapThrough_.empty() || engine::Time::unscaledTime - lastTap_ < kTapInterval) return;
  lastTap_ = engine::Time::unscaledTime;
  for (const PanelTap& rule : tapThrough_) {
    if (!ButtonHand::Shown(rule.shown)) continue;
    // A finger resting on the control (the gas, held from the start) lifts to tap it.
    if (hand_.Holding(rule.tap)) hand_.Hold(rule.tap, false);
    if (ButtonHand::Tap(rule.tap)) {
      ++tally_.taps;
      return;
    }
  }
}

void Autopilot::Look(engine::GameObject& car) {
  engine::Vec3 p = car.transform().position();
  auto* body = car.GetComponent<engine::Rigidbody>();
  float vz = body ? body->velocity().z : 0.0f;
  RoadView road = RoadView::Build(p.x, p.z, vz, sensor_.Look(&car));

  DriverState state;
  state.targetLane = targetLane_;
  auto* vc = car.GetComponentInChildren<engine::VehicleController>(true);
  state.speed = vc ? vc->speed() : vz * 3.6f;
  // Read off the boost bar, as a player glances at it.
  state.boostReserve = game::TheRun().controls.nosInput;

  // A slow car coming up in the lane: sometimes stay behind it and flash it out of the way.
  const LaneView& mine = road.lanes[road.ownLane];
  bool slowAhead = !RoadView::Oncoming(road.ownLane) && mine.gapAhead < kFlashNotice &&
                   mine.closing > style_.flashClosingSpeed;
  if (!slowAhead) {
    flashChosen_ = flashIntent_ = false;
  } else if (!flashChosen_) {
    flashChosen_ = true;
    flashIntent_ = engine::Random::Value() < style_.flashChance;
  }
  state.flashFirst = flashIntent_;

  if (slip_ == Slip::None) {
    slipIn_ -= kLookInterval;
    if (slipIn_ <= 0.0f) StartSlip(road);
  }
  if (slip_ == Slip::Late) return;  // still looking elsewhere: the last decision stands
  if (slip_ == Slip::Wrong) {
    decision_.brake = false;
    decision_.gas = true;
    return;
  }
  DrivingDecision d = DrivingPlanner::Decide(road, state, style_);
  if (d.lane != decision_.lane && d.lane != road.ownLane) ++tally_.laneChanges;
  if (d.brake && !decision_.brake) ++tally_.brakes;
  if (d.boost && !decision_.boost) ++tally_.boosts;
  decision_ = d;
  targetLane_ = d.lane;
}

void Autopilot::StartSlip(const RoadView& road) {
  ++tally_.slips;
  slipIn_ = NextSlipIn();
  slipLeft_ = engine::Random::Range(1.2f, 2.6f);
  if (engine::Random::Value() < 0.5f) {
    // Eyes off the road: whatever is ahead comes unseen.
    slip_ = Slip::Late;
    decision_.brake = false;
    decision_.gas = true;
    return;
  }
  // A move the wrong way: into the fullest lane beside.
  slip_ = Slip::Wrong;
  int own = road.ownLane;
  int pick = own;
  float worst = LaneView::kNever + 1.0f;
  for (int side : {own - 1, own + 1}) {
    if (side < 0 || side >= RoadView::kLanes) continue;
    float t = road.lanes[side].beside ? 0.0f : road.lanes[side].TimeToContact();
    if (t < worst) {
      worst = t;
      pick = side;
    }
  }
  decision_.lane = pick;
  targetLane_ = pick;
}

void Autopilot::Drive(engine::GameObject& car) {
  const float dt = engine::Time::deltaTime;
  // A look at the road every so often; slips run their course in between.
  if (slip_ != Slip::None) {
    slipLeft_ -= dt;
    if (slipLeft_ <= 0.0f) slip_ = Slip::None;
  }
  lookTimer_ -= dt;
  if (lookTimer_ <= 0.0f) {
    lookTimer_ += kLookInterval;
    if (lookTimer_ <= 0.0f) lookTimer_ = kLookInterval;
    Look(car);
  }

  // Steering, every frame, towards the chosen lane's centre.
  float x = car.transform().position().x;
  if (havePreviousX_) lateralSpeed_ = (x - previousX_) / dt;
  previousX_ = x;
  havePreviousX_ = true;
  LaneKeeper::Arrow arrow =
      LaneKeeper::Steer(x, RoadView::LaneCentre(decision_.lane), lateralSpeed_);
  hand_.Hold(kLeft, arrow == LaneKeeper::Arrow::Left);
  hand_.Hold(kRight, arrow == LaneKeeper::Arrow::Right);

  // Pedals and boost.
  hand_.Hold(kBrake, decision_.brake);
  hand_.Hold(kGas, decision_.gas);
  hand_.Hold(kBoost, decision_.boost && !decision_.brake);

  // A short flash of the high beams (the horn button) at a slow car ahead.
  flashPause_ -= dt;
  if (flashLeft_ > 0.0f) {
    flashLeft_ -= dt;
    if (flashLeft_ <= 0.0f) hand_.Hold(kHorn, false);
  } else if (decision_.flash && flashPause_ <= 0.0f && hand_.Hold(kHorn, true)) {
    ++tally_.flashes;
    flashLeft_ = kFlashLength;
    flashPause_ = kFlashPause;
  }
}

}  // namespace overtake

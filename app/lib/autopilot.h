#pragma once
// --autopilot: a driver that plays a run the way a player does, with nothing but the on-screen
// controls: it holds the gas, picks a lane with room, weaves past traffic for near misses,
// flashes slow cars out of the way, boosts on clear road, brakes when boxed in, and now and then
// looks up too late or swerves the wrong way and crashes. Every choice it makes by chance comes
// from the game's seeded random source, so the same seed drives the same run.
//
// It chooses the arrow-button scheme in the profile, as a player would in the pause menu, and
// keeps to the style of the run's mode (police chase stays above the chase speed, races and
// time trials drive hard, free mode cruises).
#include <string>
#include <vector>

#include "app/lib/button_hand.h"
#include "app/lib/driving_planner.h"
#include "app/lib/road_sensor.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace overtake {

class Autopilot : public engine::EngineSystem {
 public:
  // The names of the driving controls it presses.
  static constexpr const char* kGas = "gasButton";
  static constexpr const char* kBrake = "brakeButton";
  static constexpr const char* kLeft = "leftButton";
  static constexpr const char* kRight = "rightButton";
  static constexpr const char* kBoost = "nosButton";
  static constexpr const char* kHorn = "hornButton";
  // Seconds of game time between two looks at the road.
  static constexpr float kLookInterval = 0.1f;
  // How long a flash lasts, and the least time between two.
  static constexpr float kFlashLength = 0.35f;
  static constexpr float kFlashPause = 2.5f;
  // How far ahead a slow car is noticed, to decide whether to flash it rather than go round.
  static constexpr float kFlashNotice = 150.0f;
  // Seconds of real time between two taps on a panel that asks to be tapped through.
  static constexpr float kTapInterval = 0.6f;

  // What it did, for the record and for tests.
  struct Tally {
    int laneChanges = 0;
    int flashes = 0;
    int boosts = 0;
    int brakes = 0;
    int slips = 0;
    int taps = 0;
  };

  // Plays a first run's driving lesson through as a player would: the arrow buttons and the
  // manual gas it drives with on the pages, then each control the lesson's arrow points at.
  Autopilot() {
    TapThrough({"ContinueButton01", "ButtonsCard", "ManualCard", "LastContinueButton"});
    int arrow = 0;
    for (const char* control : {kGas, kBrake, kBoost, kHorn, "cameraButton"})
      TapWhenShown("TutorialArrow" + std::to_string(arrow++), control);
  }

  // After each run's results, plays again (an attract mode, a long measured session).
  void KeepPlaying() { TapThrough({"PlayAgainButton"}); }

  // Widgets it taps whenever one of them is shown, such as a panel's "next" and "close"
  // buttons, in order of preference.
  void TapThrough(const std::vector<std::string>& widgetNames) {
    for (const std::string& name : widgetNames) tapThrough_.push_back({name, name});
  }
  // Taps `tap` while `shown` is on screen (a lesson's arrow pointing at a control).
  void TapWhenShown(std::string shown, std::string tap) {
    tapThrough_.push_back({std::move(shown), std::move(tap)});
  }

  const Tally& tally() const { return tally_; }
  const ButtonHand& hand() const { return hand_; }

  void OnSceneLoaded(engine::Scene& scene) override;
  void OnSceneUnloading(engine::Scene& scene) override;
  void BeforeUpdate() override;

 private:
  enum class Slip { None, Late, Wrong };

  void Drive(engine::GameObject& car);
  void Look(engine::GameObject& car);
  void StartSlip(const RoadView& road);
  void TapPanels();
  void LetGo();
  float NextSlipIn() const;

  ButtonHand hand_;
  RoadSensor sensor_;
  DrivingStyle style_;
  DrivingDecision decision_;
  engine::Ref<engine::GameObject> car_;
  int mode_ = 1;
  int targetLane_ = -1;
  float lookTimer_ = 0.0f;
  float previousX_ = 0.0f;
  bool havePreviousX_ = false;
  float lateralSpeed_ = 0.0f;
  float flashLeft_ = 0.0f;   // the horn is held for this much longer
  float flashPause_ = 0.0f;  // no new flash before this much time has passed
  float slipIn_ = 0.0f;      // game seconds until the next slip
  float slipLeft_ = 0.0f;    // game seconds the present slip lasts
  Slip slip_ = Slip::None;
  bool flashChosen_ = false;  // the slow car ahead has been weighed up
  bool flashIntent_ = false;  // and it is to be flashed rather than passed
  double lastTap_ = -1e9;
  struct PanelTap {
    std::string shown;
    std::string tap;
  };
  std::vector<PanelTap> tapThrough_;
  Tally tally_;
};

}  // namespace overtake

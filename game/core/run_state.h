#pragma once
// Everything a run keeps process-wide, in one record grouped by the component that writes it:
// the start sequence and the end, the run tracker's flags, the mode outcomes, the pause, the
// camera view and the driving values. It is reset once, when a gameplay scene loads, so a run,
// a restart or a test starts from a known state whatever the run before it left behind.
//
// What must survive a scene change between the menu and a run (the loading screen's target)
// is not here: see MenuState.
#include "game/vehicle/drive_controls.h"

namespace game {

struct RunState {
  // GameplayHandler: the start sequence has handed the car over; the run has ended (0.1 s after
  // the crash, the bust or the mode's end); the chase camera may leave its start pose.
  struct Gameplay {
    bool gameStarted = false;
    bool gameOver = false;
    bool cameraStart = false;
    float policeChaseSpeed = 0.0f;  // km/h; in police chase the police keep up to it

    bool operator==(const Gameplay&) const = default;
  } gameplay;

  // PlayerHandler, the run tracker on the player car.
  struct Player {
    float movement = 0.0f;  // sideways drift per physics step
    bool collisionOccured = false;
    int bonusCoinsCounter = 0;

    bool operator==(const Player&) const = default;
  } player;

  // Mode_Racing: the race of this run was won.
  struct Racing {
    bool raceWon = false;

    bool operator==(const Racing&) const = default;
  } racing;

  // Mode_Challenges: the challenge was completed; the brake was used; stars collected (the
  // stars count themselves in).
  struct Challenges {
    bool complete = false;
    bool brakes = false;
    int starsCollected = 0;

    bool operator==(const Challenges&) const = default;
  } challenges;

  // GUI_PauseMenu: the run is paused or still in the slow resume.
  struct Pause {
    bool gamePaused = false;

    bool operator==(const Pause&) const = default;
  } pause;

  // DoubleMoney: a double was just granted and the results screen has not yet reacted.
  struct DoubleReward {
    bool check = false;

    bool operator==(const DoubleReward&) const = default;
  } doubleMoney;

  // ChaseCamera: the view (0 chase, 1 close, 2 high; the dashboard's camera button cycles it)
  // and the forward glide per frame after the run, also read by the road decoration.
  struct Camera {
    int cameraCounter = 0;
    float speed = 1.0f;

    bool operator==(const Camera&) const = default;
  } camera;

  // GUI_DashboardDisplay: the police meter, 0..1 (a full meter is busted).
  struct Dashboard {
    float fillAmount = 0.0f;

    bool operator==(const Dashboard&) const = default;
  } dashboard;

  // The driving input's values, read by the car each physics step.
  DriveControls controls;

  bool operator==(const RunState&) const = default;
};

// The running process's run.
RunState& TheRun();
// A fresh run: every field back to its start value. Called when a gameplay scene loads.
void ResetRun();

}  // namespace game

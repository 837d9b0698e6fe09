#pragma once
// The lucky wheel of the free-gift panel: every twelve hours the player may spin a wheel of
// eight 45° sectors that turns on a motorised hinge. The motor drives it at full power for
// three seconds, then slows by a jittered 20..79 degrees per second in every second until it
// stands; the sector that stops under the pointer decides a gold prize of 0 to 100 coins.
// Where it stops is the physics' doing, never chosen in advance.
//
// The same component keeps the gift timers of the panel: the wheel's twelve-hour wait (its
// stamp "HELLO", written when a prize is claimed) and the waits of the two ad gifts.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/physics/hinge_joint.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Label;
class Selectable;
class Tweener;
class TweenAlpha;
}  // namespace engine::ui

namespace game {

class CoinsManager;

class SpinningWheel : public engine::Component {
 public:
  static constexpr int kSectors = 8;
  static constexpr float kSectorDegrees = 45.0f;
  // The gold of each sector, by the wheel's angle z about its axis: sector s holds
  // 45·s < z ≤ 45·(s + 1). The wheel's art is drawn from this table.
  static constexpr std::array<int, kSectors> kSectorGold{10, 80, 20, 0, 50, 100, 30, 0};

  static constexpr const char* kStampKey = "HELLO";
  static constexpr const char* kStaticStampKey = "STATICTIME";
  static constexpr const char* kVideoStampKey = "VIDEOTIME";
  static constexpr long long kWaitSeconds = 12 * 60 * 60;
  static constexpr long long kStaticWaitSeconds = 2 * 60;
  static constexpr long long kVideoWaitSeconds = 5 * 60;
  static constexpr float kFullPowerSeconds = 3.0f;
  static constexpr int kSlowestSpin = 300, kFastestSpin = 499;   // degrees per second
  static constexpr int kLeastSlowDown = 20, kMostSlowDown = 79;  // degrees per second, per second
  static constexpr float kMotorTorque = 1000.0f;
  static constexpr const char* kSpinOffer = "SPIN THE WHEEL TO WIN UP TO $100";
  static constexpr const char* kStaticOffer = "WATCH STATIC AD TO GET INSTANT CASH REWARD OF $50";
  static constexpr const char* kVideoOffer = "WATCH VIDEO AD TO GET FREE $500";

  // The sector under the pointer at angle z (degrees, 0 ≤ z < 360), or -1 at exactly 0, where
  // the last prize stands.
  static int SectorAt(float z);
  // What the reward label says for a prize: "Earned $ 80", or "NO REWARD".
  static std::string PrizeText(int gold);

  // Scene settings.
  engine::ui::TweenAlpha* spinWheelPanel = nullptr;
  engine::ui::Label *rewardLabel = nullptr, *timerLabel = nullptr, *StaticTimerLabel = nullptr,
                    *VideoTimerLabel = nullptr;
  engine::ui::Tweener* freeGiftPanel = nullptr;  // slides in forward, out in reverse
  // Clickable while interactable.
  engine::ui::Selectable *freeGiftButton = nullptr, *staticButton = nullptr, *videoButton = nullptr;
  engine::HingeJoint* pivotPoint = nullptr;  // drives the wheel
  engine::GameObject *spinButton = nullptr, *claimRewardButton = nullptr;
  engine::GameObject* wheel = nullptr;  // the turning body
  // The wheel's picture, turned with the body every frame.
  engine::Transform* wheelArt = nullptr;
  // Prizes are paid through the gold counter, so the balance on screen rolls up to them.
  CoinsManager* goldCoinsManager = nullptr;

  // Run-time state.
  engine::HingeJoint::Motor tempMotor;
  int reward = 0;
  float timer = kFullPowerSeconds;
  bool spin = false;        // full-power phase
  bool stopSpin = false;    // slow-down phase
  bool giveinaam = false;   // stopped: the prize is to be read
  float value = 0.0f;       // the last motor speed of the slow-down
  bool prizeReady = false;  // a prize is shown and not yet claimed

  void Update() override;
  void LateUpdate() override;

  // Button handlers.
  void FreeGiftButton();
  void FreeGiftCloseButton();
  void SpinPanelShowButton();
  void SpinButton();
  void ClaimReward();
  // The two ad gifts have no behaviour yet.
  void ViewStaticAD() {}
  void ViewVideoAd() {}
  void ShowAD() {}

  // Whether the wheel's twelve hours since the last claim have passed (no claim yet counts).
  static bool WaitOver();

 private:
  void RefreshTimers();
  void ReadPrize();
  void PushMotor();
};

}  // namespace game

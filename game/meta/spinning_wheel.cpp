#include "game/meta/spinning_wheel.h"

#include <cmath>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "engine/ui/tween_alpha.h"
#include "engine/ui/tweener.h"
#include "game/core/coins_manager.h"
#include "game/core/profile_store.h"
#include "game/meta/stored_moment.h"

namespace game {
namespace {

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetText(engine::ui::Label* label, const std::string& text) {
  if (label) label->text = text;
}

void Clickable(engine::ui::Selectable* button, bool clickable) {
  if (button) button->interactable = clickable;
}

// One gift's wait: its button is clickable exactly while no stamp holds it back, and its label
// says what the gift offers or how long is left.
template <class Countdown>
void RefreshGift(const char* key, const char* what, long long waitSeconds,
                 engine::ui::Selectable* button, engine::ui::Label* label, const char* offer,
                 Countdown countdown) {
  const std::optional<long long> elapsed = StoredMoment::SecondsSince(key, what);
  if (!elapsed) {
    Clickable(button, true);
    return;
  }
  if (*elapsed >= waitSeconds) {
    Clickable(button, true);
    SetText(label, offer);
    return;
  }
  Clickable(button, false);
  SetText(label, countdown(*elapsed / 3600, *elapsed / 60 % 60, *elapsed % 60));
}

}  // namespace

int SpinningWheel::SectorAt(float z) {
  if (!(z > 0.0f)) return -1;
  const int sector = static_cast<int>(std::ceil(z / kSectorDegrees)) - 1;
  return sector < kSectors ? sector : -1;
}

std::string SpinningWheel::PrizeText(int gold) {
  return gold > 0 ? "Earned $ " + std::to_string(gold) : "NO REWARD";
}

bool SpinningWheel::WaitOver() {
  const auto elapsed = StoredMoment::SecondsSince(kStampKey, "lucky wheel");
  return !elapsed || *elapsed >= kWaitSeconds;
}

void SpinningWheel::Update() {
  // 1.
  RefreshTimers();
  // 2. Full power for three seconds.
  if (spin) {
    if (timer >= 0.0f) timer -= engine::Time::deltaTime;
    if (timer <= 0.0f) {
      timer = kFullPowerSeconds;
      spin = false;
      stopSpin = true;
    }
  }
  // 3. Slowing down, by a fresh 20..79 degrees per second every frame.
  if (stopSpin) {
    const float speed = pivotPoint ? pivotPoint->motor().motorSpeed : 0.0f;
    if (speed == 0.0f) {
      stopSpin = false;
      giveinaam = true;
    } else {
      const int r = engine::Random::RangeInclusive(kLeastSlowDown, kMostSlowDown);
      value = engine::Mathf::MoveTowards(speed, 0.0f, engine::Time::deltaTime * r);
      tempMotor.motorSpeed = value;
      PushMotor();
    }
  }
  // 4.
  if (giveinaam) {
    ReadPrize();
    giveinaam = false;
  }
}

// The picture follows the body, carried on by its spin for the time since the last physics
// step so it turns smoothly at any frame rate; a wheel at rest shows exactly where it stands.
void SpinningWheel::LateUpdate() {
  if (!wheel || !wheelArt) return;
  float z = wheel->transform().localEulerAngles().z;
  if (pivotPoint) {
    const double ahead = engine::Time::time - engine::Time::fixedTime;
    if (ahead > 0.0 && ahead < engine::Time::fixedDeltaTime)
      z += pivotPoint->jointSpeed() * static_cast<float>(ahead);
  }
  wheelArt->SetLocalEulerAngles({0.0f, 0.0f, z});
}

void SpinningWheel::ReadPrize() {
  const float z = wheel ? wheel->transform().localEulerAngles().z : 0.0f;
  const int sector = SectorAt(z);
  if (sector >= 0) {
    reward = kSectorGold[static_cast<size_t>(sector)];
    SetText(rewardLabel, PrizeText(reward));
  }
  Show(claimRewardButton, true);
  prizeReady = true;
}

void SpinningWheel::RefreshTimers() {
  // The wheel's wait holds whatever the scene started with: only a stamp twelve hours old (or
  // none) lets the player spin, so coming back to the menu gives no extra spin.
  RefreshGift(kStampKey, "lucky wheel", kWaitSeconds, freeGiftButton, timerLabel, kSpinOffer,
              [](long long h, long long m, long long s) {
                return std::to_string(11 - h) + " : " + std::to_string(59 - m) + " : " +
                       std::to_string(59 - s);
              });
  auto minutes = [](long long wait) {
    return [wait](long long, long long m, long long s) {
      return "00 : " + std::to_string(wait / 60 - 1 - m) + " : " + std::to_string(59 - s);
    };
  };
  RefreshGift(kStaticStampKey, "static-ad gift", kStaticWaitSeconds, staticButton, StaticTimerLabel,
              kStaticOffer, minutes(kStaticWaitSeconds));
  RefreshGift(kVideoStampKey, "video-ad gift", kVideoWaitSeconds, videoButton, VideoTimerLabel,
              kVideoOffer, minutes(kVideoWaitSeconds));
}

void SpinningWheel::PushMotor() {
  if (!pivotPoint) return;
  pivotPoint->SetUseMotor(true);
  pivotPoint->SetMotor(tempMotor);
}

void SpinningWheel::FreeGiftButton() {
  if (freeGiftPanel) freeGiftPanel->PlayForward();
}

void SpinningWheel::FreeGiftCloseButton() {
  if (freeGiftPanel) freeGiftPanel->PlayReverse();
}

void SpinningWheel::SpinPanelShowButton() {
  if (spinWheelPanel) spinWheelPanel->PlayForward();
  if (freeGiftPanel) freeGiftPanel->PlayReverse();
}

void SpinningWheel::SpinButton() {
  // One spin per wait, and none while the wheel turns or a prize waits.
  if (spin || stopSpin || prizeReady || !WaitOver()) return;
  spin = true;
  timer = kFullPowerSeconds;
  tempMotor.motorSpeed =
      static_cast<float>(engine::Random::RangeInclusive(kSlowestSpin, kFastestSpin));
  tempMotor.maxMotorTorque = kMotorTorque;
  PushMotor();
  Show(spinButton, false);
}

void SpinningWheel::ClaimReward() {
  if (!prizeReady) return;
  prizeReady = false;
  if (spinWheelPanel) spinWheelPanel->PlayReverse();
  if (goldCoinsManager) {
    goldCoinsManager->IncreaseCoins(reward);
  } else {
    ProfileStore::WriteInt(CoinsManager::kBalanceKey,
                           ProfileStore::ReadInt(CoinsManager::kBalanceKey) + reward);
  }
  Show(claimRewardButton, false);
  StoredMoment::StampNow(kStampKey);
  Clickable(freeGiftButton, false);
  // Ready for the spin after the wait, should the player still be in the menu then.
  Show(spinButton, true);
}

}  // namespace game

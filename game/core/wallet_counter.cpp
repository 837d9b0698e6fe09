/*
 * Animates a displayed number towards a balance that is kept separately in the profile.
 * IncreaseCoins and DecreaseCoins change the stored balance at once and set a target, a speed and
 * a direction flag; Update then moves the shown number frame by frame and finishes by reading the
 * stored balance back. Deposit and CountUp split the same work for callers that pay first and
 * animate later.
 */
#include "game/core/wallet_counter.h"

#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/platform/culture.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/label.h"
#include "game/core/profile_store.h"
#include "game/core/saturating_count.h"

namespace game {

void WalletCounter::Show(float value) {
  shown_ = engine::Culture::Current().Format(static_cast<double>(value), "N0");
  if (coinsLabel) coinsLabel->text = shown_;
}

void WalletCounter::Start() {
  originalValue = static_cast<float>(ProfileStore::ReadInt(key_));
  Show(originalValue);
}

void WalletCounter::ShowBalance() {
  // Count() sets actNow and this class does not clear it, so after the first count endedAnimation
  // is what tells a finished count from a running one.
  if (actNow && !endedAnimation) return;
  originalValue = static_cast<float>(ProfileStore::ReadInt(key_));
  Show(originalValue);
}

void WalletCounter::Count() {
  if (countingAudioSource) {
    countingAudioSource->loop = true;
    countingAudioSource->ignoreListenerVolume = true;
    countingAudioSource->ignoreListenerPause = true;
    countingAudioSource->Play();
  }
  actNow = true;
}

void WalletCounter::IncreaseCoins(int value) {
  CountUp(value);
  Deposit(value);
}

void WalletCounter::Deposit(int value) { AddToProfileCount(key_, value); }

void WalletCounter::CountUp(int value) {
  // Speed scales with the amount, so large and small changes take about equally long: 500 coins at
  // a factor of 0.5 run at 250 coins per second, roughly two seconds.
  speed = static_cast<float>(value) * factor_;
  endedAnimation = false;
  increaseBool = true;
  targetValue = originalValue + static_cast<float>(value);
  Count();
}

void WalletCounter::DecreaseCoins(int value) {
  endedAnimation = false;
  speed = static_cast<float>(value) * factor_;
  targetValue = originalValue - static_cast<float>(value);
  decreaseBool = true;
  Count();
  // Widened before the negation, because the smallest int has no positive counterpart. The sum
  // stops at zero: spending 150 from a balance of 100 stores 0.
  AddToProfileCount(key_, -static_cast<long long>(value));
}

void WalletCounter::Update() {
  if (!actNow || endedAnimation) return;
  if (countingAudioSource && !countingAudioSource->isPlaying()) countingAudioSource->Play();
  originalValue = engine::Mathf::MoveTowards(originalValue, targetValue,
                                             engine::Time::unscaledDeltaTime * speed);
  Show(originalValue);
  bool increaseDone = increaseBool && targetValue - originalValue <= 1.0f;
  bool decreaseDone = decreaseBool && originalValue - targetValue <= 1.0f;
  if (increaseDone || decreaseDone) {
    if (countingAudioSource && countingAudioSource->isPlaying()) countingAudioSource->Stop();
    // The count ends within one coin of its target, and a float cannot hold every whole number
    // above 16,777,216, so the exact integer is read back for the final display.
    int stored = ProfileStore::ReadInt(key_);
    Show(static_cast<float>(stored));
    originalValue = static_cast<float>(stored);
    endedAnimation = true;
    if (increaseDone) {
      increaseBool = false;
    } else {
      decreaseBool = false;
    }
  }
}

}  // namespace game

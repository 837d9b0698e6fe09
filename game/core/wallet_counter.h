#pragma once
// The on-screen counter of one coin balance. A change reaches the profile at once; only the
// number shown counts towards it, in real time, so it also runs while the game is paused. The
// end of every count shows the stored balance, so the display never stays stale.
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace engine {
class AudioSource;
}
namespace engine::ui {
class Label;
}

namespace game {

class WalletCounter : public engine::Component {
 public:
  // Scene settings.
  engine::ui::Label* coinsLabel = nullptr;
  engine::AudioSource* countingAudioSource = nullptr;

  // Counting state.
  float speed = 0.0f;  // coins per second of real time
  float originalValue = 0.0f;
  float targetValue = 0.0f;
  bool actNow = false;
  bool endedAnimation = false;
  bool increaseBool = false;
  bool decreaseBool = false;

  // Deposit and count up in one: the balance changes at once and the number counts towards it.
  void IncreaseCoins(int value);
  // The two halves of IncreaseCoins, for a screen that pays at once and shows the coins
  // arriving later: the stored balance changes now, the number shown only on CountUp.
  void Deposit(int value);
  void CountUp(int value);
  // Shows the stored balance at once, unless a count is running: for a counter that was out
  // of sight while the balance changed elsewhere.
  void ShowBalance();
  // Does not check the balance: buyers test it first.
  void DecreaseCoins(int value);
  void Count();

  void Start() override;
  void Update() override;

  const std::string& balanceKey() const { return key_; }
  // What the counter shows right now.
  const std::string& shownText() const { return shown_; }

 protected:
  WalletCounter(std::string key, float factor) : key_(std::move(key)), factor_(factor) {}

 private:
  void Show(float value);
  std::string key_;
  float factor_;
  std::string shown_;
};

}  // namespace game

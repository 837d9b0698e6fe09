#pragma once
// The main menu's notification centre. When it starts it tests the connection (off the main
// thread; the menu goes on meanwhile) and keeps the menu-wide no-internet flag that the ad,
// shop and link buttons consult; it shows a handful of one-time notices: no internet, low
// memory, a newer version, the first-launch welcome and a notice for returning players.
//
// The centre starts when it is first enabled in the menu scene (Begin): at menu start when no
// daily bonus is due, otherwise on the bonus panel's close, however it closes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class AudioSource;
}
namespace engine::net {
class ConnectionProbe;
}  // namespace engine::net
namespace engine::ui {
class TweenAlpha;
class Widget;
}  // namespace engine::ui

namespace game {

class GUI_Notify : public engine::Component {
 public:
  // The notices in `childrens`, by index.
  static constexpr std::size_t kNoInternet = 0;
  static constexpr std::size_t kLowMemory = 1;
  static constexpr std::size_t kNewVersion = 6;
  static constexpr std::size_t kFirstLaunch = 7;
  static constexpr std::size_t kReturningPlayer = 8;
  // A device with this much memory or less gets the low-memory notice and no connection test.
  static constexpr int64_t kLowMemoryMB = 1024;
  // How long after a good connection test the welcome notices wait.
  static constexpr float kWelcomeDelay = 2.0f;
  static constexpr int kMainMenuBuildIndex = 1;

  // Scene settings.
  engine::ui::TweenAlpha* notificationsPanel = nullptr;
  std::vector<engine::ui::Widget*> childrens;
  // This build's version and the newest version known to exist.
  int currentVersion = 0, updatedVersion = 0;
  engine::AudioSource* notificationShowSound = nullptr;
  // Where the connection test goes; the process's probe when not set.
  engine::net::ConnectionProbe* probe = nullptr;

  void Start() override;
  void Update() override;

  // Starts the centre if it has not started in this scene (enables it).
  void Begin();
  // Button handlers.
  void CloseNotification();
  void UpdateButton();
  void CloseGame();
  void PlaySound();

  // The connection test of this start has answered online.
  bool answeredOnline() const { return answeredOnline_; }

 private:
  engine::Routine StartUp();
  void Show(std::size_t notice);
  bool answeredOnline_ = false;
};

}  // namespace game

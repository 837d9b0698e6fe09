#pragma once
// The first-start screen, between the splash and the main menu. On the very first launch it
// shows the welcome gift and, when the player continues, writes the first profile; on every
// later launch it shows the player's lifetime statistics. Meanwhile it loads the menu in the
// background, held, and offers the continue control once that load has begun.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class GameObject;
struct AsyncOperation;
}  // namespace engine
namespace engine::ui {
class Label;
class TweenAlpha;
}  // namespace engine::ui

namespace game {

class FirstStartScene : public engine::Component {
 public:
  // Scene settings.
  engine::ui::TweenAlpha *firstTimePanel = nullptr, *startPanel = nullptr;
  engine::GameObject* continueButtonStart = nullptr;
  engine::ui::Label *freeGoldLabel = nullptr, *freeSilverLabel = nullptr;
  engine::GameObject* loadingText = nullptr;
  engine::ui::Label *stats_totalDistance = nullptr, *stats_totalOvertakes = nullptr,
                    *stats_totalScore = nullptr, *stats_totalWrongDirection = nullptr,
                    *stats_totalHighspeedTime = nullptr, *stats_totalGoldGained = nullptr;
  int freeGoldAmount = 0;
  int freeSilverAmount = 0;
  // Each car's rims key and its stock rim style, which a car without a stored style shows.
  std::vector<std::pair<std::string, int>> rimDefaults;
  // What loads behind this screen: the menu, or on a first launch the scene named here (the
  // intro drive, which brings the player to the menu itself) when it is set.
  int menuBuildIndex = 1;
  std::string firstLaunchScene;

  // Handle of the background load; absent until the continue control is offered.
  std::shared_ptr<engine::AsyncOperation> sceneLoad;

  void Start() override;

  void IniAds();
  void LoadMenuScene();
  void CheckUpdate();
  void SetRims();
  // Button handlers.
  void ContinueButtonDetails();
  void StartGame();
  void PrivacyPolicyLink();

  bool firstLaunch() const { return firstLaunch_; }

  // The tank a first launch fills. A session opened straight into a scene on a fresh profile
  // never passes this screen, and gets it too (a full tank needs no refill clock yet: it starts
  // once the tank is below full).
  static constexpr int kFirstLaunchFuel = 10;
  static void GiveFirstLaunchFuel();

 private:
  engine::Routine LoadMainMenu();
  void ShowStatistics();
  void ShowGift();
  void WriteFirstProfile();
  bool firstLaunch_ = false;
};

}  // namespace game

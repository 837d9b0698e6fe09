#pragma once
// The leaderboard screen of the main menu: the ten best runs of one mode (place, score,
// distance, near misses, day and car), with a tab for each of the six modes.
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class TweenAlpha;
}  // namespace engine::ui

namespace game {

class GUI_TopBar;

class GUI_Leaderboard : public engine::Component {
 public:
  struct RowLabels {
    engine::GameObject* row = nullptr;
    engine::ui::Label *place = nullptr, *score = nullptr, *distance = nullptr,
                      *nearMisses = nullptr, *date = nullptr, *car = nullptr;
  };

  // Scene settings.
  engine::ui::TweenAlpha* thisPanel = nullptr;
  engine::ui::Label* modeTitle = nullptr;
  std::vector<RowLabels> rows;                   // 10, best first
  std::vector<engine::GameObject*> tabSelected;  // by GameMode - 1
  engine::GameObject* emptyText = nullptr;       // "no runs yet"
  std::vector<std::string> modeTitles;           // by GameMode - 1
  GUI_TopBar* topBarScript = nullptr;

  int mode() const { return mode_; }

  // Opens the screen on a mode's board (a mode outside 1..6 opens endless).
  void Open(int gameMode);
  // Shows another mode's board (the tabs).
  void ShowMode(int gameMode);
  void Close();

 private:
  int mode_ = 1;
};

// How the board shows a stored day (YYYY-MM-DD): in the player's culture, or as stored when it
// does not read as a day.
std::string LeaderboardDay(const std::string& stored);

}  // namespace game

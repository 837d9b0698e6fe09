/*
 * Fills a fixed set of scene rows from one mode's best runs and fades the panel that holds them.
 * Opening takes the same path as a tab press, so the board is read anew each time a mode is shown,
 * and only the mode number is kept between calls.
 */
#include "game/meta/gui_leaderboard.h"

#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/platform/culture.h"
#include "engine/platform/date_time.h"
#include "engine/ui/label.h"
#include "engine/ui/tween_alpha.h"
#include "game/core/leaderboard.h"
#include "game/frontend/gui_top_bar.h"

namespace game {
namespace {

void Set(engine::ui::Label* label, std::string text) {
  if (label) label->text = std::move(text);
}

}  // namespace

std::string LeaderboardDay(const std::string& stored) {
  int y = 0, m = 0, d = 0;
  char tail = 0;
  // The %c has to find nothing: "2024-03-05" converts three fields and goes on, while
  // "2024-03-05x" converts four and is returned as stored.
  if (std::sscanf(stored.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3) return stored;
  std::optional<engine::DateTime> day = engine::DateTime::FromParts(y, m, d);
  if (!day) return stored;
  // The culture's general form with the time left off.
  const std::string full = engine::Culture::Current().FormatDateTime(*day);
  // With no space in the text, find gives npos and substr keeps all of it.
  return full.substr(0, full.find(' '));
}

void GUI_Leaderboard::Open(int gameMode) {
  ShowMode(gameMode);
  if (thisPanel) thisPanel->PlayForward();
  if (topBarScript) topBarScript->purchaseButtons = true;
}

void GUI_Leaderboard::Close() {
  if (thisPanel) thisPanel->PlayReverse();
  if (topBarScript) topBarScript->purchaseButtons = false;
}

void GUI_Leaderboard::ShowMode(int gameMode) {
  // Clamping first keeps the index from wrapping round: mode 0 becomes 1, so index is 0.
  mode_ = gameMode >= 1 && gameMode <= Leaderboard::kModes ? gameMode : 1;
  const size_t index = static_cast<size_t>(mode_ - 1);
  if (index < modeTitles.size()) Set(modeTitle, modeTitles[index]);
  for (size_t i = 0; i < tabSelected.size(); ++i) {
    if (tabSelected[i]) tabSelected[i]->SetActive(i == index);
  }
  const std::vector<LeaderboardEntry> board = Leaderboard::Best(mode_);
  const engine::Culture& c = engine::Culture::Current();
  for (size_t i = 0; i < rows.size(); ++i) {
    RowLabels& r = rows[i];
    const bool filled = i < board.size();
    if (r.row) r.row->SetActive(filled);
    // A row past the end of the board keeps its old label texts and is only switched off.
    if (!filled) continue;
    const LeaderboardEntry& e = board[i];
    Set(r.place, std::to_string(i + 1));
    Set(r.score, c.Format(e.score, "N0"));
    Set(r.distance, c.Format(e.distance, "F2") + " km");
    Set(r.nearMisses, c.Format(e.nearMisses, "N0"));
    Set(r.date, LeaderboardDay(e.date));
    Set(r.car, e.car);
  }
  if (emptyText) emptyText->SetActive(board.empty());
}

}  // namespace game

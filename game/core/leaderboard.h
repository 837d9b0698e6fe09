#pragma once
// The local leaderboard: the ten best runs of each mode (by score), with the distance, the near
// misses, the day and the car of each, kept in a table of their own in the profile's file.
// Every run a mode can end with is offered; it takes its place when it beats the tenth of its
// mode (or the board is not full), and a run level with one already there goes below it.
#include <string>
#include <vector>

#include "engine/storage/row_table.h"

namespace game {

struct LeaderboardEntry {
  int mode = 1;  // GameMode 1..6
  float score = 0.0f;
  float distance = 0.0f;  // km
  int nearMisses = 0;
  std::string date;  // the day of the run, YYYY-MM-DD
  std::string car;   // what the garage calls the car
};

class Leaderboard {
 public:
  static constexpr int kPlaces = 10;
  static constexpr int kModes = 6;
  static constexpr const char* kTable = "leaderboard";

  static const engine::RowTableSchema& Table();
  // The mode's board, best first; empty for a mode the game does not have.
  static std::vector<LeaderboardEntry> Best(int mode);
  // Offers a run: its place 1..10 on its mode's board, or 0 when it did not make the board.
  // Scores, distances or counts that are not finite or below zero count as 0.
  static int Submit(LeaderboardEntry run);
  // Today's date as the board keeps it.
  static std::string Today();
};

}  // namespace game

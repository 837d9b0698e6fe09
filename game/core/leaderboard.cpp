/*
 * Keeps the best runs of all modes in one shared table of the profile. A submitted run has its
 * unusable numbers set to 0 and is placed on a sorted copy of its mode's board; the whole table is
 * then written back, because the store replaces a table's rows as a unit. Rows and entries are
 * converted by column position, so the schema and both converters have to agree on the order.
 */
#include "game/core/leaderboard.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/platform/system_clock.h"
#include "game/core/profile_store.h"

namespace game {
namespace {

using engine::StoredRow;
using engine::StoredValue;

float Sane(float v) { return std::isfinite(v) && v > 0.0f ? v : 0.0f; }

StoredRow ToRow(const LeaderboardEntry& e) {
  return {StoredValue(static_cast<std::int32_t>(e.mode)),
          StoredValue(e.score),
          StoredValue(e.distance),
          StoredValue(static_cast<std::int32_t>(e.nearMisses)),
          StoredValue(e.date),
          StoredValue(e.car)};
}

LeaderboardEntry FromRow(const StoredRow& r) {
  // std::get throws when a column holds another type, so the types here must match the schema in
  // Table().
  return {std::get<std::int32_t>(r[0]), std::get<float>(r[1]),       std::get<float>(r[2]),
          std::get<std::int32_t>(r[3]), std::get<std::string>(r[4]), std::get<std::string>(r[5])};
}

std::vector<LeaderboardEntry> All() {
  std::vector<LeaderboardEntry> all;
  for (const StoredRow& r : ProfileStore::ReadRows(Leaderboard::kTable)) all.push_back(FromRow(r));
  return all;
}

}  // namespace

const engine::RowTableSchema& Leaderboard::Table() {
  using engine::ValueType;
  static const engine::RowTableSchema table{kTable,
                                            {{"mode", ValueType::Int},
                                             {"score", ValueType::Float},
                                             {"distance", ValueType::Float},
                                             {"near_misses", ValueType::Int},
                                             {"date", ValueType::String},
                                             {"car", ValueType::String}}};
  return table;
}

std::vector<LeaderboardEntry> Leaderboard::Best(int mode) {
  std::vector<LeaderboardEntry> board;
  for (LeaderboardEntry& e : All()) {
    if (e.mode == mode) board.push_back(std::move(e));
  }
  // Kept in order already; a file written by hand is put right here.
  std::stable_sort(board.begin(), board.end(),
                   [](const auto& a, const auto& b) { return a.score > b.score; });
  if (board.size() > static_cast<size_t>(kPlaces)) board.resize(kPlaces);
  return board;
}

int Leaderboard::Submit(LeaderboardEntry run) {
  if (run.mode < 1 || run.mode > kModes) return 0;
  run.score = Sane(run.score);
  run.distance = Sane(run.distance);
  run.nearMisses = std::max(run.nearMisses, 0);
  std::vector<LeaderboardEntry> board = Best(run.mode);
  // Below every run with the same score or better.
  auto at = std::find_if(board.begin(), board.end(),
                         [&run](const LeaderboardEntry& e) { return e.score < run.score; });
  // Taken before the insert, which invalidates the iterator. With scores 900, 700, 700, 500, a run
  // of 700 stops at the 500, index 3, and gets place 4.
  const int place = static_cast<int>(at - board.begin()) + 1;
  // On a full board with no lower score the search ends at index 10, which gives place 11, and
  // nothing is written.
  if (place > kPlaces) return 0;
  board.insert(at, run);
  if (board.size() > static_cast<size_t>(kPlaces)) board.resize(kPlaces);

  std::vector<StoredRow> rows;
  for (const LeaderboardEntry& e : All()) {
    // Rows of the other modes are carried over, or replacing the table would delete them.
    if (e.mode != run.mode) rows.push_back(ToRow(e));
  }
  for (const LeaderboardEntry& e : board) rows.push_back(ToRow(e));
  ProfileStore::WriteRows(kTable, std::move(rows));
  return place;
}

std::string Leaderboard::Today() {
  const engine::DateTime now = engine::SystemClock::Now();
  char text[16];
  // For a four-digit year the ten characters and the terminator fit the 16 bytes.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", now.Year(), now.Month(), now.Day());
  return text;
}

}  // namespace game

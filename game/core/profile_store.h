#pragma once
// The player's profile: every bit of progress and every setting, as typed values under
// case-sensitive keys. The whole game reads and writes it through these static calls.
//
// Reads come from memory. Writes are visible at once and reach the disk at the next Flush()
// or EndOfFrame(), all together in one transaction; a crash loses at most the current frame.
//
// Writes made while no profile is open (before Open, after Close) are not lost: they wait in
// memory, reads see them, and the next Open lays them over the profile it loads (they are the
// newer values) and saves them with its first flush; Open logs how many there were. Until then
// Flush() and EndOfFrame() return false, because nothing is on disk.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/key_value_store.h"

namespace game {

class ProfileStore {
 public:
  using ValueType = engine::ValueType;
  using Value = engine::StoredValue;
  using Entry = engine::KeyValueEntry;

  struct OpenResult {
    bool ok = false;
    std::string error;  // names the file or folder when !ok
    explicit operator bool() const { return ok; }
  };

  // Opens (or creates) the profile file, after flushing and closing any open profile. A
  // damaged file is salvaged: what still reads is kept, the damaged file moved aside beside
  // it, and DamageNotice() tells the player once. Fails when the file is not a profile at all
  // (left as it is, unless `ownedByTheGame`: the game's own data folder, where it is moved
  // aside and a fresh profile started), or when the file or its folder cannot be written; the
  // game must not run on without saving.
  static OpenResult Open(const std::filesystem::path& path, bool ownedByTheGame = false);
  // A profile that lives in memory only, for tests and tools.
  static void OpenInMemory();
  // Flushes and closes; returns whether everything was saved. A no-op when nothing is open.
  static bool Close();
  static bool IsOpen();
  // The open file; empty in memory or when closed.
  static std::filesystem::path Path();

  static int ReadInt(std::string_view key, int fallback = 0);
  static float ReadFloat(std::string_view key, float fallback = 0.0f);
  static std::string ReadString(std::string_view key, std::string_view fallback = "");
  static bool Contains(std::string_view key);

  static void WriteInt(std::string_view key, int value);
  static void WriteFloat(std::string_view key, float value);
  static void WriteString(std::string_view key, std::string_view value);

  // Saves every change now. True when all of it is on disk (or in the in-memory profile).
  static bool Flush();
  // The main loop's save at the end of every frame; does no disk work when nothing changed.
  static bool EndOfFrame();

  // Every key with its type and value, sorted by key.
  static std::vector<Entry> Keys();

  // The profile's row tables, each a table of its own in the profile's file beside the keys
  // (the leaderboard's best runs). Rows are read from memory and saved with the keys' next
  // flush; a row that does not fit its table's columns is refused (false, nothing changes).
  using Row = engine::StoredRow;
  static const std::vector<engine::RowTableSchema>& Tables();
  static const std::vector<Row>& ReadRows(std::string_view table);
  static bool WriteRows(std::string_view table, std::vector<Row> rows);

  // "Your save was damaged; N of M entries were recovered" once after Open salvaged a damaged
  // file; empty every other time.
  static std::string TakeDamageNotice();
  // Whether the latest save failed (a full disk, a removed folder); changes wait in memory.
  static bool SavingFails();
  // Changes not yet on disk.
  static std::size_t UnsavedCount();
};

static_assert(sizeof(int) == sizeof(std::int32_t), "profile integers are 32-bit");

}  // namespace game

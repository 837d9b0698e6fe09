/*
 * Routes the static profile calls to one current store: an open profile, or a temporary in-memory
 * one that is created on demand while none is open. Opening closes the old profile, loads the new
 * one, copies the waiting writes over it and then makes it current.
 */
#include "game/core/profile_store.h"

#include <memory>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/storage_error.h"
#include "game/core/leaderboard.h"

namespace game {
namespace {

using engine::KeyValueStore;
using engine::Log;

struct State {
  std::unique_ptr<KeyValueStore> store;
  // False while store is null or holds only waiting writes, so a non-null store does not mean an
  // open profile.
  bool open = false;
  bool warned_not_open = false;
  std::string damage_notice;
};

State& S() {
  static State state;
  return state;
}

// The store the calls go to: the open profile, or the waiting room for writes made while
// none is open.
KeyValueStore& Store() {
  State& s = S();
  if (!s.store) {
    s.store = KeyValueStore::OpenInMemory(ProfileStore::Tables());
    s.open = false;
    s.warned_not_open = false;
  }
  return *s.store;
}

// Expects any earlier profile to be closed, so Store() here is the waiting room, and its contents
// must be copied before s.store is replaced.
void Attach(std::unique_ptr<KeyValueStore> store) {
  State& s = S();
  const std::vector<engine::KeyValueEntry> waiting = Store().Entries();
  for (const auto& entry : waiting) store->Write(entry.key, entry.value);
  for (const engine::RowTableSchema& t : ProfileStore::Tables()) {
    // Keys are merged one by one, but a waiting table replaces the profile's whole table; an empty
    // one is skipped so that it does not wipe saved rows.
    if (!Store().Rows(t.name).empty()) store->ReplaceRows(t.name, Store().Rows(t.name));
  }
  if (!waiting.empty()) {
    Log::Warn("profile: ", waiting.size(),
              " keys were written before the profile was opened; keeping their values");
  }
  s.store = std::move(store);
  s.open = true;
  s.warned_not_open = false;
}

}  // namespace

ProfileStore::OpenResult ProfileStore::Open(const std::filesystem::path& path,
                                            bool ownedByTheGame) {
  // Leaves waiting writes alone, since Close() returns early when nothing is open.
  Close();
  try {
    auto store = KeyValueStore::Open(
        path, {.moveAsideForeignFiles = ownedByTheGame, .tables = ProfileStore::Tables()});
    if (const auto& salvage = store->salvage()) {
      S().damage_notice = "Your save was damaged; " + std::to_string(salvage->recovered) + " of " +
                          std::to_string(salvage->total) + " entries were recovered";
      Log::Warn("profile: ", S().damage_notice, " (the damaged file is kept as ",
                salvage->aside.string(), ")");
    }
    Attach(std::move(store));
  } catch (const engine::StorageError& error) {
    // The earlier profile is closed by now, while the waiting writes remain, as Attach swaps the
    // stores last.
    Log::Error("profile: ", error.what());
    return {false, error.what()};
  }
  Log::Info("profile: opened ", path.string(), " with ", Store().Size(), " keys");
  return {true, {}};
}

void ProfileStore::OpenInMemory() {
  Close();
  Attach(KeyValueStore::OpenInMemory(Tables()));
}

bool ProfileStore::Close() {
  State& s = S();
  if (!s.open) return true;
  const bool saved = s.store->Commit();
  if (!saved) {
    Log::Error("profile: ", s.store->DirtyCount(), " changed keys were lost at close");
  }
  // Reset even after a failed commit, so the next call starts with a new, empty waiting room.
  s.store.reset();
  s.open = false;
  return saved;
}

bool ProfileStore::IsOpen() { return S().open; }

std::filesystem::path ProfileStore::Path() {
  return S().open ? S().store->path() : std::filesystem::path();
}

int ProfileStore::ReadInt(std::string_view key, int fallback) {
  return Store().ReadInt(key, fallback);
}

float ProfileStore::ReadFloat(std::string_view key, float fallback) {
  return Store().ReadFloat(key, fallback);
}

std::string ProfileStore::ReadString(std::string_view key, std::string_view fallback) {
  return std::string(Store().ReadString(key, fallback));
}

bool ProfileStore::Contains(std::string_view key) { return Store().Contains(key); }

void ProfileStore::WriteInt(std::string_view key, int value) { Store().WriteInt(key, value); }

void ProfileStore::WriteFloat(std::string_view key, float value) { Store().WriteFloat(key, value); }

void ProfileStore::WriteString(std::string_view key, std::string_view value) {
  Store().WriteString(key, value);
}

bool ProfileStore::Flush() {
  State& s = S();
  KeyValueStore& store = Store();
  if (!s.open) {
    // Warns once per waiting period, because a caller may flush every frame; Attach and a new
    // waiting room clear the flag.
    if (store.DirtyCount() > 0 && !s.warned_not_open) {
      Log::Warn("profile: not open; ", store.DirtyCount(), " changed keys wait in memory");
      s.warned_not_open = true;
    }
    return false;
  }
  return store.Commit();
}

bool ProfileStore::EndOfFrame() { return Flush(); }

std::vector<ProfileStore::Entry> ProfileStore::Keys() { return Store().Entries(); }

const std::vector<engine::RowTableSchema>& ProfileStore::Tables() {
  static const std::vector<engine::RowTableSchema> tables = {Leaderboard::Table()};
  return tables;
}

const std::vector<ProfileStore::Row>& ProfileStore::ReadRows(std::string_view table) {
  // The reference is tied to the current store, so do not hold it across a write to the table,
  // Open or Close.
  return Store().Rows(table);
}

bool ProfileStore::WriteRows(std::string_view table, std::vector<Row> rows) {
  return Store().ReplaceRows(table, std::move(rows));
}

std::string ProfileStore::TakeDamageNotice() { return std::exchange(S().damage_notice, {}); }

bool ProfileStore::SavingFails() { return S().open && S().store->CommitFailing(); }

// Reports 0 for waiting writes, because they have no profile to be saved to yet.
std::size_t ProfileStore::UnsavedCount() { return S().open ? S().store->DirtyCount() : 0; }

}  // namespace game

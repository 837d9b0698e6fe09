// Costs of the profile store on a real file: reads and writes are memory-only; a commit is one
// SQLite transaction, and a commit with nothing dirty must not touch the disk at all.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/key_value_store.h"

namespace {

namespace fs = std::filesystem;
using engine::KeyValueStore;

// A store shaped like a well-played profile: a few hundred keys of all three types.
class ProfileFile {
 public:
  ProfileFile() {
    std::string pattern = "/tmp/overtake-profile-bench-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    dir_ = pattern;
    store_ = KeyValueStore::Open(dir_ / "profile.db");
    for (int i = 0; i < 300; ++i) {
      keys_.push_back("Key" + std::to_string(i) + (i % 2 ? "Speed" : "Rims"));
      if (i % 3 == 0) store_->WriteInt(keys_.back(), i);
      if (i % 3 == 1) store_->WriteFloat(keys_.back(), i * 0.5f);
      if (i % 3 == 2) store_->WriteString(keys_.back(), "12/23/2024 10:15:03 AM");
    }
    store_->WriteInt("Currency", 1000);
    store_->Commit();
  }
  ~ProfileFile() {
    store_.reset();
    fs::remove_all(dir_);
  }

  KeyValueStore& store() { return *store_; }
  const std::vector<std::string>& keys() const { return keys_; }
  off_t WalSize() const {
    struct stat st {};
    return stat((dir_ / "profile.db-wal").c_str(), &st) == 0 ? st.st_size : -1;
  }

 private:
  fs::path dir_;
  std::unique_ptr<KeyValueStore> store_;
  std::vector<std::string> keys_;
};

void BM_ReadHit(benchmark::State& state) {
  ProfileFile file;
  const std::string_view key = "Currency";
  for (auto _ : state) benchmark::DoNotOptimize(file.store().ReadInt(key));
}
BENCHMARK(BM_ReadHit);

void BM_ReadHitLongKey(benchmark::State& state) {
  ProfileFile file;
  const std::string_view key = "NotificationInteractMode";
  file.store().WriteInt(key, 1);
  for (auto _ : state) benchmark::DoNotOptimize(file.store().ReadInt(key));
}
BENCHMARK(BM_ReadHitLongKey);

void BM_ReadStringHit(benchmark::State& state) {
  ProfileFile file;
  const std::string_view key = file.keys()[2];
  for (auto _ : state) benchmark::DoNotOptimize(file.store().ReadString(key));
}
BENCHMARK(BM_ReadStringHit);

void BM_ReadMiss(benchmark::State& state) {
  ProfileFile file;
  const std::string_view key = "GameplayTutorial";
  for (auto _ : state) benchmark::DoNotOptimize(file.store().ReadInt(key, 1));
}
BENCHMARK(BM_ReadMiss);

void BM_Write(benchmark::State& state) {
  ProfileFile file;
  const std::string_view key = "Currency";
  std::int32_t value = 0;
  for (auto _ : state) file.store().WriteInt(key, ++value);
}
BENCHMARK(BM_Write);

// Commit with range(0) keys dirty. Besides the mean, reports the median and 99th percentile of
// single commits and, for 0 keys, how many transactions and WAL bytes the commits produced.
void BM_Commit(benchmark::State& state) {
  ProfileFile file;
  KeyValueStore& store = file.store();
  const int dirty = static_cast<int>(state.range(0));
  std::vector<double> micros;
  const auto commits_before = store.CommitCount();
  const off_t wal_before = file.WalSize();
  std::int32_t value = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ++value;
    for (int i = 0; i < dirty; ++i) store.WriteInt(file.keys()[i], value);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    const bool ok = store.Commit();
    const auto end = std::chrono::steady_clock::now();
    if (!ok) state.SkipWithError("commit failed");
    micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  std::sort(micros.begin(), micros.end());
  if (!micros.empty()) {
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
  }
  state.counters["transactions"] = static_cast<double>(store.CommitCount() - commits_before);
  state.counters["wal_bytes_added"] = static_cast<double>(file.WalSize() - wal_before);
}
BENCHMARK(BM_Commit)->Arg(0)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

#pragma once
// The shared tuning record of the whole process: thresholds the run tracker and dashboard use,
// the traffic layer, the coin multipliers of the results screen and the two results sounds.
// It is read from data/tuning.json on first use and then stays in memory; game code may write
// to it (the gameplay controller sets minimumCollisionForGameOver for each mode) and such writes
// last for the rest of the process but are never saved. Used from the main thread only.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace game {

class GameTuning {
 public:
  // km/h: at or above it a run adds score; near misses count only above it.
  int minimumSpeedForGainScore = 0;
  // km/h: at or above it a run adds high-speed time; at half of it, opposite-direction time.
  int minimumSpeedForHighSpeed = 0;
  // Relative collision speed (m/s) from which a crash into traffic ends the run.
  int minimumCollisionForGameOver = 0;
  // Mask (1 << layer) of the one physics layer traffic cars are on; the file holds the layer.
  std::uint32_t trafficCarsLayer = 0;
  // Coins per kilometre, per near miss, per second at high speed, per second on the wrong side.
  int totalDistanceMoneyMP = 0;
  int totalNearMissMoneyMP = 0;
  int totalOverspeedMoneyMP = 0;
  int totalOppositeDirectionMP = 0;
  // Names of synthesised sound clips.
  std::string countingPointsAudioClip;
  std::string labelSlideAudioClip;

  // Where the record is read from until LoadFrom names another file: the build's own data
  // folder (the app calls LoadFrom with the data folder it was given at start-up).
  static constexpr const char* kDefaultFile = OVERTAKE_GAME_DATA_DIR "/tuning.json";

  // The process's record, read from the current source on first use. A bad file throws
  // engine::ContentError and leaves nothing loaded, so the next call tries again.
  static GameTuning& Instance();
  // Reads `file` now and makes it the source. On failure throws engine::ContentError and keeps
  // the record and source as they were.
  static void LoadFrom(const std::filesystem::path& file);
  // Drops the record, and every write made to it, so the next Instance() reads the source again.
  static void Reset();

  // Reads and checks a tuning file without touching the process's record.
  static GameTuning ReadFile(const std::filesystem::path& file);
  // The same from text already in memory; `name` stands for the file in messages.
  static GameTuning Parse(std::string_view text, std::string name);
};

}  // namespace game

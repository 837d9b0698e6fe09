/*
 * Fills one process-wide record from a JSON file, reading each number with a range and checking
 * each sound name against the known clips. A load builds a separate record first and touches the
 * shared holder only after that has succeeded, so an exception leaves the holder as it was. The
 * holder also remembers the source path, which a reset keeps for the next load.
 */
#include "game/core/game_tuning.h"

#include <utility>

#include "engine/content/content_file.h"
#include "game/core/clip_name.h"

namespace game {
namespace {

constexpr engine::ValueRange<int> kSpeedKmh{0, 400};
// Modes that no crash may end write 100000, out of reach of any car.
constexpr engine::ValueRange<int> kCollisionSpeed{0, 100000};
// Ends at 31 because the layer becomes a shift count for a 32-bit mask.
constexpr engine::ValueRange<int> kLayer{0, 31};
constexpr engine::ValueRange<int> kCoinsPerUnit{0, 10000};

// Must list the same names as the reads in Read(), since these are the keys a note may use.
constexpr const char* kFields[] = {"minimumSpeedForGainScore",    "minimumSpeedForHighSpeed",
                                   "minimumCollisionForGameOver", "trafficCarsLayer",
                                   "totalDistanceMoneyMP",        "totalNearMissMoneyMP",
                                   "totalOverspeedMoneyMP",       "totalOppositeDirectionMP",
                                   "countingPointsAudioClip",     "labelSlideAudioClip"};

struct Holder {
  GameTuning record;
  bool loaded = false;
  std::filesystem::path source = GameTuning::kDefaultFile;
};

Holder& Shared() {
  static Holder holder;
  return holder;
}

GameTuning Read(const engine::ContentFile& file) {
  GameTuning tuning;
  file.Read([&](engine::ContentObject& root) {
    // Units and ranges are written once, as notes next to the numbers; a note may only name a
    // field of this file, so notes cannot drift away from renamed fields.
    root.OptionalObject("_units", [](engine::ContentObject& notes) {
      for (const char* field : kFields) notes.OptionalString(field, "");
    });
    tuning.minimumSpeedForGainScore = root.Int("minimumSpeedForGainScore", kSpeedKmh);
    tuning.minimumSpeedForHighSpeed = root.Int("minimumSpeedForHighSpeed", kSpeedKmh);
    tuning.minimumCollisionForGameOver = root.Int("minimumCollisionForGameOver", kCollisionSpeed);
    // Layer 8 in the file becomes 1 << 8 = 256; the unsigned operand lets layer 31 give 2147483648
    // without overflowing an int.
    tuning.trafficCarsLayer = std::uint32_t{1} << root.Int("trafficCarsLayer", kLayer);
    tuning.totalDistanceMoneyMP = root.Int("totalDistanceMoneyMP", kCoinsPerUnit);
    tuning.totalNearMissMoneyMP = root.Int("totalNearMissMoneyMP", kCoinsPerUnit);
    tuning.totalOverspeedMoneyMP = root.Int("totalOverspeedMoneyMP", kCoinsPerUnit);
    tuning.totalOppositeDirectionMP = root.Int("totalOppositeDirectionMP", kCoinsPerUnit);
    tuning.countingPointsAudioClip = ReadClipName(root, "countingPointsAudioClip");
    tuning.labelSlideAudioClip = ReadClipName(root, "labelSlideAudioClip");
  });
  return tuning;
}

}  // namespace

GameTuning GameTuning::ReadFile(const std::filesystem::path& file) {
  return Read(engine::ContentFile::Load(file));
}

GameTuning GameTuning::Parse(std::string_view text, std::string name) {
  return Read(engine::ContentFile::Parse(text, std::move(name)));
}

GameTuning& GameTuning::Instance() {
  Holder& shared = Shared();
  if (!shared.loaded) {
    shared.record = ReadFile(shared.source);
    shared.loaded = true;
  }
  return shared.record;
}

void GameTuning::LoadFrom(const std::filesystem::path& file) {
  GameTuning fresh = ReadFile(file);
  Holder& shared = Shared();
  shared.record = std::move(fresh);
  shared.source = file;
  shared.loaded = true;
}

// Clears just the flag: references handed out by Instance() stay valid, show the old values until
// the next load and then the new ones, because the record is overwritten in place.
void GameTuning::Reset() { Shared().loaded = false; }

}  // namespace game

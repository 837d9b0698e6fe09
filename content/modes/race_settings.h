#pragma once
// The time trial's clock and checkpoint settings and the ten races, read from data/races.json:
// each race's description for the race list and its opponent (body, paint, the speed its
// driver aims for and the easing rates it picks from), and which traffic kinds make up the race
// traffic. Read once per process on first use (from the data folder in use unless LoadFrom
// names another file); a bad file throws engine::ContentError naming the file and the field.
#include <array>
#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace content {

struct RaceOpponent {
  std::string model;  // vehicle body, one of content::ShapeNames()
  glm::vec4 paint{1.0f};
  int rimStyle = 0;
  float targetSpeed = 40.0f;      // units (m) per second along the road
  std::array<float, 4> easing{};  // rates per second the driver picks one of at the start
};

struct RaceRecord {
  std::string title;
  std::string description;
  RaceOpponent opponent;
};

class RaceSettings {
 public:
  static constexpr const char* kFileName = "races.json";
  static constexpr int kRaces = 10;

  float timeTrialStartTime = 60.0f;      // seconds on the clock at the start
  int timeTrialBaseGap = 1000;           // units from one checkpoint to the next, before growth
  std::vector<std::string> raceTraffic;  // traffic kind names (data/traffic.json)
  std::vector<RaceRecord> races;         // race n is races[n - 1]

  const RaceRecord& Race(int number) const { return races.at(static_cast<size_t>(number - 1)); }

  static const RaceSettings& Instance();
  // Reads `file` now and makes it the source; on failure the record stays as it was.
  static void LoadFrom(const std::filesystem::path& file);
  static RaceSettings ReadFile(const std::filesystem::path& file);
  // Text already in memory; `name` stands for the file in messages.
  static RaceSettings Parse(std::string_view text, const std::string& name);
};

}  // namespace content

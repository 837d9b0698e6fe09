#pragma once
// What the menu's boards show and cost, read from data/boards.json: the six mode cards and the
// prices of the four modes bought once, the two highways and the second one's price, and the
// challenge board's titles and progress bar. Read once per process on first use (the content
// data folder unless LoadFrom names another file); a bad file throws engine::ContentError
// naming the file and the field.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace content {

struct BoardPrice {
  int gold = 0;
  int silver = 0;
};

struct BoardCard {
  std::string title;
  std::string goal;
};

class BoardSettings {
 public:
  static constexpr const char* kFileName = "boards.json";
  static constexpr int kModes = 6;
  static constexpr int kEnvironments = 2;
  static constexpr int kChallenges = 30;

  std::vector<BoardCard> modes;  // GameMode n at n - 1
  BoardPrice challenges, policeChase, racing, timeTrial, environment2;
  std::vector<BoardCard> environments;  // build index 3 at 0, 4 at 1
  std::vector<std::string> challengeTitles;
  std::vector<float> challengeProgress;

  static const BoardSettings& Instance();
  static void LoadFrom(const std::filesystem::path& file);
  // Text already in memory; `name` stands for the file in messages.
  static BoardSettings Parse(std::string_view text, const std::string& name);
};

}  // namespace content

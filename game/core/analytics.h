#pragma once
// The game's custom analytics events ("Gameover_Stats", "RaceStart", "ChallengeCompleted", ...):
// each becomes one JSON object per line, {"event":..., "time":..., "params":{...}}, in a file
// of the player's data folder. Writing happens off the main thread; without an open file the
// events are only kept in the recent list, which tests and the soak run read.
#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace game {

class Analytics {
 public:
  using Value = std::variant<int, float, std::string>;
  using Params = std::vector<std::pair<std::string, Value>>;

  struct Event {
    std::string name;
    Params params;
  };

  // Sends events to `file` from now on (appending). Closing writes what is queued.
  static void Open(const std::filesystem::path& file);
  static void Close();
  static bool IsOpen();

  static void CustomEvent(const std::string& name, const Params& params = {});

  // The last events sent in this process, oldest first (at most kRecent).
  static constexpr std::size_t kRecent = 256;
  static const std::deque<Event>& Recent();
  static void ClearRecent();
  // The most recent event of that name, or null.
  static const Event* Last(const std::string& name);

  // The JSON line of an event at the given time stamp text.
  static std::string ToJsonLine(const Event& event, const std::string& time);
  // Waits until the queued lines are on disk (tests, quit).
  static void Flush();
};

}  // namespace game

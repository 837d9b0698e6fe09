#pragma once
// The kinds of highway traffic car, read from data/traffic.json: which body each kind has, how
// many copies of it the pool holds, its top speeds by lane and its paints. Read once per process
// on first use (the built-in data folder unless LoadFrom names another file); a bad file throws
// engine::ContentError naming the file and the field.
#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace content {

struct TrafficKind {
  std::string name;   // object name of every car of this kind
  std::string shape;  // vehicle body, one of content::ShapeNames()
  int frequence = 1;
  float maximumSpeed = 10.0f;    // m/s in the lanes with an even index
  float maximumSpeed02 = 10.0f;  // m/s in the others
  float mass = 1200.0f;          // kg
  int rimStyle = 0;
  std::vector<glm::vec4> paints;  // copies take them in turn
};

class TrafficKinds {
 public:
  // The pool adjusts kinds 4, 8, 9 and 10 by difficulty, so there are at least eleven.
  static constexpr int kMinimumKinds = 11;

  std::string engineSound;
  std::string hornSound;
  // Metres ahead of the camera from which the run's first placement spreads the pool.
  float openingNearest = 0.0f;
  std::vector<TrafficKind> kinds;

  static const TrafficKinds& Instance();
  // Reads `file` now and makes it the source; on failure the record stays as it was.
  static void LoadFrom(const std::filesystem::path& file);
  static TrafficKinds ReadFile(const std::filesystem::path& file);
  // Text already in memory; `name` stands for the file in messages.
  static TrafficKinds Parse(std::string_view text, const std::string& name);
};

}  // namespace content

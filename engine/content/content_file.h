#pragma once
// A JSON content file held in memory, read through ContentObject so that every field is checked
// as the game takes it:
//
//   const auto file = engine::ContentFile::Load(dataDir / "cars.json");
//   file.Read([&](engine::ContentObject& root) {
//     root.Objects("cars", [&](engine::ContentObject& car, std::size_t) {
//       cars.push_back({car.String("name"), car.Float("topSpeed", {0.0f, 400.0f})});
//     });
//   });
//
// Everything that can go wrong (no file, malformed JSON, a field twice in one object, a missing,
// mistyped, out-of-range or unknown field) throws a ContentError.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/content_object.h"

namespace engine {

class ContentFile {
 public:
  // The game's files are a few kilobytes; anything this large is not one of them.
  static constexpr std::size_t kLargestFile = 1024 * 1024;

  // `path` as given is the file's name in messages.
  static ContentFile Load(const std::filesystem::path& path);
  // Text already in memory; `name` stands for the file in messages.
  static ContentFile Parse(std::string_view text, std::string name);

  const std::string& Name() const { return *name_; }

  // Reads the top-level object with `read`, then reports fields it did not ask for.
  void Read(const ContentObject::ReadObject& read) const;

 private:
  ContentFile(std::shared_ptr<const std::string> name, ContentJson root);

  std::shared_ptr<const std::string> name_;
  ContentJson root_;
};

}  // namespace engine

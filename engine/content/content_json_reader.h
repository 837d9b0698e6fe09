#pragma once
// Reads the text of a content file into a JSON tree in time and memory that grow in step with
// the text, whatever it holds: objects are built in file order without a search per field, a
// field that appears twice in one object is refused, and nesting deeper than any data file
// needs is refused at the bracket that goes too deep. Every problem throws a ContentError.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/content/content_object.h"

namespace engine {

class ContentJsonReader {
 public:
  // Arrays and objects inside one another; the game's files use fewer than ten.
  static constexpr int kDeepestNesting = 64;

  // `name` stands for the file in messages.
  static ContentJson Read(std::string_view text, const std::string& name);
};

}  // namespace engine

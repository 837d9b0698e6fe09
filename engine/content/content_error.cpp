/*
 * Builds the two message forms of a content failure, by field or by line and column, and keeps the
 * parts beside the finished text.
 */
#include "engine/content/content_error.h"

#include <utility>

namespace engine {
namespace {

std::string FieldMessage(const std::string& file, const std::string& field,
                         const std::string& problem) {
  if (field.empty()) return file + ": " + problem;
  return file + ": " + field + ": " + problem;
}

std::string PlaceMessage(const std::string& file, int line, int column,
                         const std::string& problem) {
  return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + problem;
}

}  // namespace

// The base class is initialised first, so the message is made before the strings are moved into
// the members.
ContentError::ContentError(std::string file, std::string field, std::string problem)
    : std::runtime_error(FieldMessage(file, field, problem)),
      file_(std::move(file)),
      field_(std::move(field)),
      problem_(std::move(problem)) {}

// The field stays empty here; the message reads like "cars.json:3:14: problem".
ContentError::ContentError(std::string file, int line, int column, std::string problem)
    : std::runtime_error(PlaceMessage(file, line, column, problem)),
      file_(std::move(file)),
      problem_(std::move(problem)),
      line_(line),
      column_(column) {}

}  // namespace engine

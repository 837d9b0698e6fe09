#pragma once
// The one kind of failure a content file can report: it always names the file, the field (a path
// such as "cars[3].topSpeed", empty for the file as a whole) and what went wrong, so a bad data
// file can be fixed from the message alone.
#include <stdexcept>
#include <string>

namespace engine {

class ContentError : public std::runtime_error {
 public:
  // A problem with one field, or with the whole file when `field` is empty.
  ContentError(std::string file, std::string field, std::string problem);
  // A problem at a place in the text (malformed JSON); line and column count from 1.
  ContentError(std::string file, int line, int column, std::string problem);

  const std::string& File() const { return file_; }
  const std::string& Field() const { return field_; }
  const std::string& Problem() const { return problem_; }
  int Line() const { return line_; }      // 0 when the error is not about a place in the text
  int Column() const { return column_; }  // 0 likewise

 private:
  std::string file_;
  std::string field_;
  std::string problem_;
  int line_ = 0;
  int column_ = 0;
};

}  // namespace engine

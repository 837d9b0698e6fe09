#include "engine/content/content_json_reader.h"

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/content/content_error.h"

namespace engine {
namespace {

// Line and column (from 1) of the byte before `byte` (nlohmann counts the bytes it has read,
// so the offending one is the last of them); its own column count is not reliable across line
// breaks, so the place is worked out from the text.
std::pair<int, int> PlaceBefore(std::string_view text, std::size_t byte) {
  const std::size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
  int line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  return {line, static_cast<int>(end - lineStart) + 1};
}

// nlohmann's message without its "[json.exception...] parse error at ...: " prefix (or just
// the "[json.exception...] " one).
std::string ParseProblem(const std::string& what) {
  const std::size_t at = what.find("parse error");
  if (at == std::string::npos) {
    const std::size_t id = what.find("] ");
    return id == std::string::npos ? what : what.substr(id + 2);
  }
  const std::size_t colon = what.find(": ", at);
  if (colon == std::string::npos) return what;
  return what.substr(colon + 2);
}

// The byte offset of the bracket that opens level `level`: the parser has read the text up to
// there as valid JSON, so brackets outside strings are exactly its nesting.
std::size_t OpeningOfLevel(std::string_view text, int level) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth == level) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return text.size();
}

// JSON lets a key appear twice in one object and keeps the last value; in a data file that is
// a copy-and-paste slip that silently changes a value, so it is refused with the field's path.
// Each open array or object keeps only its own key or index; the whole path is put together
// only for a message.
class TreeBuilder : public nlohmann::json_sax<ContentJson> {
 public:
  TreeBuilder(std::string_view text, const std::string& file) : text_(text), file_(file) {}

  ContentJson TakeRoot() { return std::move(root_); }
  bool TooDeep() const { return tooDeep_; }

  bool null() override { return Add(ContentJson(nullptr)); }
  bool boolean(bool value) override { return Add(ContentJson(value)); }
  bool number_integer(number_integer_t value) override { return Add(ContentJson(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Add(ContentJson(value)); }
  bool number_float(number_float_t value, const string_t&) override {
    return Add(ContentJson(value));
  }
  bool string(string_t& value) override { return Add(ContentJson(std::move(value))); }
  bool binary(binary_t& value) override { return Add(ContentJson::binary(value)); }

  bool start_object(std::size_t) override { return Open(ContentJson::object(), false); }
  bool start_array(std::size_t) override { return Open(ContentJson::array(), true); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& key) override {
    Frame& frame = frames_.back();
    if (!frame.keys.insert(key).second) {
      frame.key = std::move(key);
      throw ContentError(file_, ChildPath(), "the field appears twice in the same object");
    }
    frame.key = std::move(key);
    return true;
  }

  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception& error) override {
    const auto [line, column] = PlaceBefore(text_, position);
    throw ContentError(file_, line, column, "malformed JSON: " + ParseProblem(error.what()));
  }

 private:
  struct Frame {
    ContentJson* value;
    bool array;
    std::size_t index = 0;
    std::string key;
    std::unordered_set<std::string> keys;
  };

  // Objects keep their fields in file order in a plain list; with each key already known to be
  // new there, it goes straight to the end instead of being searched for first.
  ContentJson* Place(ContentJson&& value) {
    if (frames_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Frame& frame = frames_.back();
    if (frame.array) {
      ++frame.index;
      auto& list = frame.value->get_ref<ContentJson::array_t&>();
      list.push_back(std::move(value));
      return &list.back();
    }
    auto& fields = static_cast<ContentJson::object_t::Container&>(
        frame.value->get_ref<ContentJson::object_t&>());
    fields.emplace_back(frame.key, std::move(value));
    return &fields.back().second;
  }

  bool Add(ContentJson&& value) {
    Place(std::move(value));
    return true;
  }

  bool Open(ContentJson&& empty, bool array) {
    if (static_cast<int>(frames_.size()) >= ContentJsonReader::kDeepestNesting) {
      tooDeep_ = true;
      return false;
    }
    ContentJson* placed = Place(std::move(empty));
    frames_.push_back(Frame{placed, array, 0, {}, {}});
    return true;
  }

  bool Close() {
    frames_.pop_back();
    return true;
  }

  std::string ChildPath() const {
    std::string path;
    for (const Frame& frame : frames_) {
      if (frame.array) {
        // Appended piece by piece: "[" + std::to_string(...) trips GCC 12's -Wrestrict.
        path += '[';
        path += std::to_string(frame.index - 1);
        path += ']';
      } else {
        if (!path.empty()) path += ".";
        path += frame.key;
      }
    }
    return path;
  }

  std::string_view text_;
  const std::string& file_;
  ContentJson root_;
  std::vector<Frame> frames_;
  bool tooDeep_ = false;
};

}  // namespace

ContentJson ContentJsonReader::Read(std::string_view text, const std::string& name) {
  TreeBuilder builder(text, name);
  const bool read = ContentJson::sax_parse(text.begin(), text.end(), &builder);
  if (!read && builder.TooDeep()) {
    const std::size_t at = OpeningOfLevel(text, kDeepestNesting + 1);
    const auto [line, column] = PlaceBefore(text, at + 1);
    throw ContentError(name, line, column,
                       "nested too deeply: more than " + std::to_string(kDeepestNesting) +
                           " arrays and objects inside one another");
  }
  if (!read) throw ContentError(name, "", "malformed JSON");
  return builder.TakeRoot();
}

}  // namespace engine

#include "engine/content/content_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/content/content_error.h"

namespace engine {
namespace {

// Line and column (from 1) of the byte nlohmann stopped at; its own column count is not
// reliable across line breaks, so the place is worked out from the text.
std::pair<int, int> PlaceOf(std::string_view text, std::size_t byte) {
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

// JSON lets a key appear twice in one object and keeps the last value; in a data file that is
// a copy-and-paste slip that silently changes a value, so it is reported with the field's path.
class DuplicateKeyCheck {
 public:
  explicit DuplicateKeyCheck(const std::string& file) : file_(file) {}

  bool operator()(int, ContentJson::parse_event_t event, const ContentJson& parsed) {
    using Event = ContentJson::parse_event_t;
    switch (event) {
      case Event::object_start:
      case Event::array_start:
        frames_.push_back({event == Event::array_start, ChildPath(), {}, 0, {}});
        break;
      case Event::object_end:
      case Event::array_end:
        frames_.pop_back();
        ElementDone();
        break;
      case Event::key: {
        Frame& frame = frames_.back();
        frame.lastKey = parsed.get<std::string>();
        if (!frame.keys.insert(frame.lastKey).second) {
          throw ContentError(file_, ChildPath(), "the field appears twice in the same object");
        }
        break;
      }
      case Event::value:
        ElementDone();
        break;
    }
    return true;
  }

 private:
  struct Frame {
    bool array;
    std::string path;
    std::set<std::string> keys;
    std::size_t nextIndex;
    std::string lastKey;
  };

  std::string ChildPath() const {
    if (frames_.empty()) return "";
    const Frame& frame = frames_.back();
    if (frame.array) return frame.path + "[" + std::to_string(frame.nextIndex) + "]";
    return frame.path.empty() ? frame.lastKey : frame.path + "." + frame.lastKey;
  }

  void ElementDone() {
    if (!frames_.empty() && frames_.back().array) ++frames_.back().nextIndex;
  }

  const std::string& file_;
  std::vector<Frame> frames_;
};

}  // namespace

ContentFile::ContentFile(std::shared_ptr<const std::string> name, ContentJson root)
    : name_(std::move(name)), root_(std::move(root)) {}

ContentFile ContentFile::Load(const std::filesystem::path& path) {
  const std::string name = path.string();
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    throw ContentError(name, "", "cannot read the file: it is a folder");
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw ContentError(name, "", std::string("cannot open the file: ") + std::strerror(errno));
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    throw ContentError(name, "", std::string("cannot read the file: ") + std::strerror(errno));
  }
  return Parse(text.str(), name);
}

ContentFile ContentFile::Parse(std::string_view text, std::string name) {
  auto shared = std::make_shared<const std::string>(std::move(name));
  DuplicateKeyCheck check(*shared);
  try {
    ContentJson root =
        ContentJson::parse(text.begin(), text.end(),
                           [&check](int depth, ContentJson::parse_event_t event,
                                    ContentJson& parsed) { return check(depth, event, parsed); });
    return ContentFile(std::move(shared), std::move(root));
  } catch (const ContentJson::parse_error& e) {
    const auto [line, column] = PlaceOf(text, e.byte);
    throw ContentError(*shared, line, column, "malformed JSON: " + ParseProblem(e.what()));
  } catch (const ContentJson::out_of_range& e) {
    // A number too large for a double ("1e400") is refused by the parser as out of range
    // rather than as a parse error, and carries no place in the text.
    throw ContentError(*shared, "", "malformed JSON: " + ParseProblem(e.what()));
  }
}

void ContentFile::Read(const ContentObject::ReadObject& read) const {
  ContentObject::ReadChecked(root_, name_, "", read);
}

}  // namespace engine

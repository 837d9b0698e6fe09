/*
 * Brings JSON text into memory as a parsed tree and hands it out through checked reads. Loading
 * from disk ends in the same parse step as text already in memory, so both share the size limit
 * and the errors.
 */
#include "engine/content/content_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/content/content_error.h"
#include "engine/content/content_json_reader.h"

namespace engine {
namespace {

std::string SizeProblem(std::uintmax_t size) {
  return "the file is " + std::to_string(size) + " bytes long; a content file may have at most " +
         std::to_string(ContentFile::kLargestFile) + " bytes";
}

}  // namespace

ContentFile::ContentFile(std::shared_ptr<const std::string> name, ContentJson root)
    : name_(std::move(name)), root_(std::move(root)) {}

ContentFile ContentFile::Load(const std::filesystem::path& path) {
  const std::string name = path.string();
  std::error_code error;
  // With an error code passed in, a missing path gives false instead of a filesystem exception,
  // and the open below reports it.
  if (std::filesystem::is_directory(path, error)) {
    throw ContentError(name, "", "cannot read the file: it is a folder");
  }
  // A huge file (a log or a disk image given by mistake) is refused before it is read.
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // If the size cannot be found, the open decides. A file of exactly 1048576 bytes still passes.
  if (!error && size > kLargestFile) throw ContentError(name, "", SizeProblem(size));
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
  // Checked here too, for text that did not come through Load or a file that grew after its size
  // was taken.
  if (text.size() > kLargestFile) throw ContentError(*shared, "", SizeProblem(text.size()));
  ContentJson root = ContentJsonReader::Read(text, *shared);
  return ContentFile(std::move(shared), std::move(root));
}

void ContentFile::Read(const ContentObject::ReadObject& read) const {
  ContentObject::ReadChecked(root_, name_, "", read);
}

}  // namespace engine

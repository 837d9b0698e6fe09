/*
 * Finds the per-user config and data folders by the XDG rules: an absolute XDG variable first,
 * then a fixed place under the home folder. ConfigDir only builds a path, while DataDir also
 * creates the folder and throws if it cannot.
 */
#include "engine/platform/user_paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

namespace engine {
namespace fs = std::filesystem;
namespace {

fs::path HomeDir() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return home;
  // No usable HOME (a service or a stripped environment): ask the password database.
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when the system names no size, so a fixed buffer size stands in.
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  // A user without an entry gives result 0 and a null found, so both are tested. The pw_dir text
  // lives in buffer and is copied into the returned path before buffer goes.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_dir != nullptr && found->pw_dir[0] == '/')
    return found->pw_dir;
  return {};
}

// Keeps the name to a single folder below the base; a name starting with a slash would replace the
// base when joined.
bool PlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

}  // namespace

fs::path UserPaths::ConfigDir(std::string_view app_name) {
  if (!PlainName(app_name)) {
    throw UserPathsError("not a usable name for a config folder: '" + std::string(app_name) + "'");
  }
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg != nullptr && xdg[0] == '/') return fs::path(xdg) / fs::path(app_name);
  const fs::path home = HomeDir();
  if (home.empty()) return {};
  return home / ".config" / fs::path(app_name);
}

fs::path UserPaths::DataDir(std::string_view app_name) {
  if (!PlainName(app_name)) {
    throw UserPathsError("not a usable name for a data folder: '" + std::string(app_name) + "'");
  }
  fs::path base;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/') {
    base = xdg;
  } else {
    const fs::path home = HomeDir();
    if (home.empty()) {
      throw UserPathsError("cannot find the data folder for " + std::string(app_name) +
                           ": neither XDG_DATA_HOME nor a home folder is set");
    }
    base = home / ".local" / "share";
  }
  const fs::path dir = base / fs::path(app_name);
  std::error_code ec;
  fs::create_directories(dir, ec);
  // An existing folder is no error to create_directories, so the result is checked by what stands
  // at the path.
  if (ec || !fs::is_directory(dir, ec)) {
    throw UserPathsError("cannot create the data folder " + dir.string() + ": " +
                         (ec ? ec.message() : std::string("not a folder")));
  }
  return dir;
}

}  // namespace engine

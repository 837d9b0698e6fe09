#pragma once
// Where the program keeps the player's own files (the profile) on this machine.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class UserPathsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class UserPaths {
 public:
  // $XDG_DATA_HOME/<app_name>, or ~/.local/share/<app_name> when XDG_DATA_HOME is unset, empty
  // or relative (the XDG rules say to ignore a relative one). Created when missing. Throws
  // UserPathsError, naming the folder, when it cannot be found or created, or when `app_name`
  // is not a plain folder name.
  static std::filesystem::path DataDir(std::string_view app_name);
  // $XDG_CONFIG_HOME/<app_name>, or ~/.config/<app_name>, by the same rules; only found, never
  // created (the player writes the settings kept there). Empty when there is no home folder.
  static std::filesystem::path ConfigDir(std::string_view app_name);
};

}  // namespace engine

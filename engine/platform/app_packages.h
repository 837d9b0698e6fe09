#pragma once
// Other apps on the device: whether one is installed (the package manager's launch-intent
// query) and the address of its store page. The desktop has no package manager: it sees no other
// app installed unless a query is set (an Android build sets the device's, tests their own).
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class AppPackages {
 public:
  // Answers whether a launch intent exists for the package; may throw on a failed query.
  using Query = std::function<bool(const std::string& packageId)>;

  static void SetQuery(Query query);
  // True when the app can be launched. An identifier that is not a package identifier is not
  // asked about; a query that fails counts as not installed.
  static bool HasLaunchIntent(const std::string& packageId);

  // An Android package name: two or more dot-separated parts of ASCII letters, digits and
  // underscores, each starting with a letter ("com.example.game"), at most 255 characters.
  static bool IsPackageIdentifier(std::string_view id);
  // The store's details address followed by the escaped identifier; empty when `id` is not a
  // package identifier.
  static std::string StorePage(std::string_view id);
};

}  // namespace engine

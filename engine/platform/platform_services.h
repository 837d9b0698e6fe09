#pragma once
// What the device does for the game outside its own window: open a web address, share a text,
// report its memory and the app's package identifier. Headless runs record the calls instead of
// leaving the process, so tests can read them.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PlatformServices {
 public:
  enum class Mode { Desktop, Recording };

  static void SetMode(Mode mode);
  static Mode mode();

  // Opens http, https or store ("market://") addresses in the device's browser or store, with
  // no shell between; anything else is refused and logged. Returns whether it was handed on.
  static bool OpenUrl(std::string_view url);
  static bool IsOpenableUrl(std::string_view url);
  // Copies the text to the clipboard and shows a short notice.
  static void ShareText(std::string_view text);
  // The device's memory in megabytes (0 when it cannot be read).
  static int64_t DeviceMemoryMB();
  // Reports this memory instead of the machine's (trying the game as a small phone; tests);
  // 0 reports the machine's again.
  static void SetDeviceMemoryMB(int64_t megabytes);

  // The app's package identifier (a setting of the build; see data/platform.json).
  static const std::string& PackageIdentifier();
  static void SetPackageIdentifier(std::string id);
  // The address of the store's details page; the package identifier goes after it.
  static const std::string& StoreDetailsAddress();
  static void SetStoreDetailsAddress(std::string address);

  // How the platform copies to the clipboard and shows a notice (the window sets them).
  static void SetClipboardWriter(std::function<void(const std::string&)> writer);
  static void SetToastPresenter(std::function<void(const std::string&)> presenter);

  // What was asked of the device while recording (and, for tests, in any mode).
  static const std::vector<std::string>& openedUrls();
  static const std::vector<std::string>& sharedTexts();
  static void ClearRecords();
};

}  // namespace engine

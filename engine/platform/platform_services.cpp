/*
 * Carries out the game's requests to the device, with all settings, hooks and records in one
 * static State. A request is recorded first; in Recording mode it stops there, otherwise OpenUrl
 * starts xdg-open and ShareText calls the hooks that have been set. The memory figure comes from
 * an override if there is one, or else from the system.
 */
#include "engine/platform/platform_services.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <csignal>

#include "engine/core/log.h"

// POSIX leaves the declaration of environ to the program; posix_spawnp needs it to hand our
// environment to the child.
extern char** environ;

namespace engine {
namespace {

struct State {
  PlatformServices::Mode mode = PlatformServices::Mode::Desktop;
  std::string packageId = "com.overtake.highway";
  std::string storeDetails = "market://details?id=";
  std::function<void(const std::string&)> clipboard;
  std::function<void(const std::string&)> toast;
  std::vector<std::string> urls;
  std::vector<std::string> shares;
  int64_t memoryMB = 0;  // set in place of the machine's
};

State& S() {
  static State s;
  return s;
}

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

void PlatformServices::SetMode(Mode mode) { S().mode = mode; }
PlatformServices::Mode PlatformServices::mode() { return S().mode; }

bool PlatformServices::IsOpenableUrl(std::string_view url) {
  std::string_view rest;
  if (StartsWithNoCase(url, "https://"))
    rest = url.substr(8);
  else if (StartsWithNoCase(url, "http://"))
    rest = url.substr(7);
  else if (StartsWithNoCase(url, "market://"))
    rest = url.substr(9);
  else
    return false;
  // A scheme with nothing after it is refused.
  if (rest.empty()) return false;
  // No spaces or control characters: such an address was built from something it should not
  // have been, and an opener might read parts of it as options.
  for (char c : url) {
    // The cast keeps UTF-8 bytes from 0x80 up from looking negative where char is signed, so they
    // pass; 0x20 and below covers the space and the control characters.
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  }
  return true;
}

bool PlatformServices::OpenUrl(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    Log::Warn("refused to open '", url, "': only http, https and store addresses are opened");
    return false;
  }
  std::string address(url);
  // Recorded in both modes, but only after the check, so refused addresses do not appear among the
  // opened ones.
  S().urls.push_back(address);
  if (S().mode == Mode::Recording) return true;
  // xdg-open gets the address as one argument: nothing in it is run by a shell.
  char opener[] = "xdg-open";
  char* argv[] = {opener, address.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number itself. Success means the opener was started, not that
  // it showed the page.
  if (posix_spawnp(&pid, opener, nullptr, nullptr, argv, environ) != 0) {
    Log::Warn("cannot start xdg-open for ", address);
    return false;
  }
  // Reap it in the background so it never lingers as a zombie.
  signal(SIGCHLD, SIG_IGN);
  return true;
}

void PlatformServices::ShareText(std::string_view text) {
  std::string t(text);
  S().shares.push_back(t);
  if (S().mode == Mode::Recording) return;
  // Either hook may be unset, and an empty std::function would throw if called.
  if (S().clipboard) S().clipboard(t);
  if (S().toast) S().toast("Copied to the clipboard");
}

int64_t PlatformServices::DeviceMemoryMB() {
  if (S().memoryMB > 0) return S().memoryMB;
  long pages = sysconf(_SC_PHYS_PAGES);
  long size = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || size <= 0) return 0;
  // Widening before the multiplication keeps the byte count from overflowing a 32-bit long. For
  // example, 2097152 pages of 4096 bytes give 8192 MB.
  return static_cast<int64_t>(pages) * size / (1024 * 1024);
}

void PlatformServices::SetDeviceMemoryMB(int64_t megabytes) {
  // Zero and negative values both clear the override.
  S().memoryMB = megabytes > 0 ? megabytes : 0;
}

const std::string& PlatformServices::PackageIdentifier() { return S().packageId; }
void PlatformServices::SetPackageIdentifier(std::string id) { S().packageId = std::move(id); }
const std::string& PlatformServices::StoreDetailsAddress() { return S().storeDetails; }
void PlatformServices::SetStoreDetailsAddress(std::string address) {
  S().storeDetails = std::move(address);
}

void PlatformServices::SetClipboardWriter(std::function<void(const std::string&)> w) {
  S().clipboard = std::move(w);
}
void PlatformServices::SetToastPresenter(std::function<void(const std::string&)> p) {
  S().toast = std::move(p);
}

// Both accessors return the live lists, so later requests and ClearRecords show through a
// reference that is kept.
const std::vector<std::string>& PlatformServices::openedUrls() { return S().urls; }
const std::vector<std::string>& PlatformServices::sharedTexts() { return S().shares; }

void PlatformServices::ClearRecords() {
  S().urls.clear();
  S().shares.clear();
}

}  // namespace engine

/*
 * Answers questions about other apps through a replaceable process-wide callback, and builds their
 * store addresses. HasLaunchIntent and StorePage both pass the identifier through
 * IsPackageIdentifier first, so malformed text reaches neither the query nor an address. SetQuery
 * has to run before HasLaunchIntent can return true, as the stored query starts empty.
 */
#include "engine/platform/app_packages.h"

#include <exception>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/platform_services.h"

namespace engine {
namespace {

AppPackages::Query& TheQuery() {
  static AppPackages::Query query;
  return query;
}

bool Letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool Digit(char c) { return c >= '0' && c <= '9'; }

// Percent-encodes everything but the unreserved characters of an address.
std::string Escape(std::string_view text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  // Unsigned, so that c >> 4 stays within 0..15 for bytes above 0x7F; a space (0x20) becomes %20.
  for (unsigned char c : text) {
    if (Letter(static_cast<char>(c)) || Digit(static_cast<char>(c)) || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace

void AppPackages::SetQuery(Query query) { TheQuery() = std::move(query); }

bool AppPackages::HasLaunchIntent(const std::string& packageId) {
  if (!IsPackageIdentifier(packageId) || !TheQuery()) return false;
  try {
    return TheQuery()(packageId);
  } catch (const std::exception& e) {
    Log::Warn("package query for ", packageId, " failed: ", e.what());
    return false;
  }
}

bool AppPackages::IsPackageIdentifier(std::string_view id) {
  if (id.empty() || id.size() > 255) return false;
  int parts = 0;
  bool partStart = true;
  for (char c : id) {
    if (partStart) {
      if (!Letter(c)) return false;
      partStart = false;
      ++parts;
    } else if (c == '.') {
      partStart = true;
    } else if (!Letter(c) && !Digit(c) && c != '_') {
      return false;
    }
  }
  // A trailing dot leaves partStart set, and "game" alone has one part; in "a..b" the second dot
  // has already failed as a part's first character.
  return !partStart && parts >= 2;
}

std::string AppPackages::StorePage(std::string_view id) {
  if (!IsPackageIdentifier(id)) return {};
  return PlatformServices::StoreDetailsAddress() + Escape(id);
}

}  // namespace engine

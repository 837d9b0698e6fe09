/*
 * Reads and checks the platform file in one pass, so a field that fails its check ends the load
 * before any settings are returned.
 */
#include "app/lib/platform_settings.h"

#include "engine/content/content_file.h"
#include "engine/platform/platform_services.h"

namespace overtake {

PlatformSettings PlatformSettings::Load(const std::filesystem::path& file) {
  PlatformSettings s;
  engine::ContentFile::Load(file).Read([&](engine::ContentObject& root) {
    root.Ignore("_units");
    s.packageIdentifier = root.NonEmptyString("packageIdentifier");
    s.storeDetailsAddress = root.NonEmptyString("storeDetailsAddress");
    // The identifier is put straight onto the end of the store address, so it is the joined text
    // that has to be openable.
    if (!engine::PlatformServices::IsOpenableUrl(s.storeDetailsAddress + s.packageIdentifier))
      root.Fail("storeDetailsAddress", "expected an http, https or market:// address");
    s.connectionProbeAddress = root.NonEmptyString("connectionProbeAddress");
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    if (s.connectionProbeAddress.rfind("https://", 0) != 0 &&
        s.connectionProbeAddress.rfind("http://", 0) != 0)
      root.Fail("connectionProbeAddress", "expected an http or https address");
  });
  return s;
}

}  // namespace overtake

#include "content/modes/free_mode_settings.h"

#include <optional>

#include "content/game_content.h"
#include "engine/content/content_file.h"

namespace content {
namespace {

// A free run must outlast the start sequence (4.25 s) and stay a single sitting.
constexpr engine::ValueRange<float> kLength{10.0f, 3600.0f};

FreeModeSettings Read(const engine::ContentFile& file) {
  FreeModeSettings s;
  file.Read([&](engine::ContentObject& root) {
    root.Ignore("_units");
    root.Object("free", [&](engine::ContentObject& free) {
      s.freeModeLength = free.Float("freeModeLength", kLength);
    });
  });
  return s;
}

}  // namespace

FreeModeSettings FreeModeSettings::Load(const std::filesystem::path& file) {
  return Read(engine::ContentFile::Load(file));
}

FreeModeSettings FreeModeSettings::Parse(std::string_view text, std::string name) {
  return Read(engine::ContentFile::Parse(text, std::move(name)));
}

const FreeModeSettings& FreeModeSettings::Current() {
  // Read again only when the data folder changes (the app names its own at start-up).
  static std::optional<FreeModeSettings> loaded;
  static std::filesystem::path from;
  if (!loaded || from != GameContent::dataDir()) {
    from = GameContent::dataDir();
    loaded = Load(from / kFileName);
  }
  return *loaded;
}

}  // namespace content

/*
 * Load and Parse differ only in where the text comes from: both hand a ContentFile to Read, which
 * checks each field against its limits while filling in a GarageSettings. Current keeps one loaded
 * copy for the data folder in use.
 */
#include "content/menu/garage_settings.h"

#include <optional>

#include "content/game_content.h"
#include "engine/content/content_file.h"

namespace content {
namespace {

using engine::ContentObject;
using engine::ValueRange;

constexpr ValueRange<int> kPrice{0, 10000000};
// Equal bounds, so a list has to hold exactly three prices.
constexpr ValueRange<int> kThreeLevels{3, 3};

std::vector<int> Levels(ContentObject& root, const char* field) {
  return root.Ints(field, kPrice, kThreeLevels);
}

GarageSettings Read(const engine::ContentFile& file) {
  GarageSettings s;
  file.Read([&](ContentObject& root) {
    root.Ignore("_units");
    s.enginePrice = Levels(root, "enginePrice");
    s.gearPrice = Levels(root, "gearPrice");
    s.tyrePrice = Levels(root, "tyrePrice");
    s.brakePrice = Levels(root, "brakePrice");
    s.paintPrice = root.Int("paintPrice", kPrice);
    s.rimsPrice = root.Int("rimsPrice", kPrice);
    s.modificationPrice = root.Int("modificationPrice", kPrice);
    root.Objects("colors",
                 [&](ContentObject& colour, std::size_t) {
                   // Called only for its check that a name is present; the name itself isn't kept.
                   colour.NonEmptyString("name");
                   // The fixed length of three is what makes rgb[0] to rgb[2] valid below.
                   std::vector<float> rgb = colour.Floats("rgb", {0.0f, 1.0f}, {3, 3});
                   s.colors.push_back({rgb[0], rgb[1], rgb[2], 1.0f});
                 },
                 {GarageSettings::kColourCount, GarageSettings::kColourCount});
  });
  return s;
}

}  // namespace

GarageSettings GarageSettings::Load(const std::filesystem::path& file) {
  return Read(engine::ContentFile::Load(file));
}

GarageSettings GarageSettings::Parse(std::string_view text, std::string name) {
  return Read(engine::ContentFile::Parse(text, std::move(name)));
}

// A changed data folder replaces the values in place, so a reference held from an earlier call
// then shows the new folder's prices.
const GarageSettings& GarageSettings::Current() {
  static std::optional<GarageSettings> loaded;
  static std::filesystem::path from;
  if (!loaded || from != GameContent::dataDir()) {
    from = GameContent::dataDir();
    loaded = Load(from / kFileName);
  }
  return *loaded;
}

}  // namespace content

/*
 * Turns the traffic JSON into a TrafficKinds record, checking the numbers against ranges as they
 * are read, and keeps one such record for the process. ReadFile and Parse differ only in how they
 * obtain a ContentFile; both hand it to Read, which builds a fresh table and touches no shared
 * state. Instance and LoadFrom work on the shared Holder: the first fills it on demand, the second
 * replaces its contents and source.
 */
#include "content/traffic/traffic_kinds.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

#include "content/models/vehicle_models.h"
#include "engine/content/content_file.h"
#include "game/core/clip_name.h"

namespace content {
namespace {

// Zero is allowed, so a kind can stay in the list, holding its index, without any copies.
constexpr engine::ValueRange<int> kCopies{0, 20};
constexpr engine::ValueRange<float> kSpeed{1.0f, 60.0f};
constexpr engine::ValueRange<float> kMass{100.0f, 40000.0f};
constexpr engine::ValueRange<int> kRimStyle{0, 15};

constexpr engine::ValueRange<float> kOpening{0.0f, 450.0f};

constexpr const char* kNotes[] = {"frequence",   "maximumSpeed", "maximumSpeed02",
                                  "mass",        "rimStyle",     "paints",
                                  "engineSound", "hornSound",    "openingNearest"};

// "#RRGGBB" as an opaque colour; anything else is refused.
std::optional<glm::vec4> ParsePaint(const std::string& text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  unsigned rgb[3];
  for (int i = 0; i < 3; ++i) {
    // Characters 1-2, 3-4 and 5-6 become red, green and blue, and the final 0 ends the string for
    // strtoul. "#FF8000" gives 255, 128 and 0, so roughly (1.0, 0.5, 0.0).
    char pair[3] = {text[static_cast<size_t>(1 + 2 * i)], text[static_cast<size_t>(2 + 2 * i)], 0};
    // strtoul alone would accept a leading space or sign, reading "+F" as 15, so both digits are
    // tested first. The cast is needed because isxdigit is undefined for negative char values.
    if (!std::isxdigit(static_cast<unsigned char>(pair[0])) ||
        !std::isxdigit(static_cast<unsigned char>(pair[1])))
      return std::nullopt;
    rgb[i] = static_cast<unsigned>(std::strtoul(pair, nullptr, 16));
  }
  return glm::vec4(rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1.0f);
}

TrafficKinds Read(const engine::ContentFile& file) {
  TrafficKinds table;
  const std::vector<std::string> shapes = ShapeNames();
  file.Read([&](engine::ContentObject& root) {
    // The notes are read and their values dropped; nothing in "_units" reaches the table.
    root.OptionalObject("_units", [](engine::ContentObject& notes) {
      for (const char* field : kNotes) notes.OptionalString(field, "");
    });
    table.engineSound = game::ReadClipName(root, "engineSound");
    table.hornSound = game::ReadClipName(root, "hornSound");
    table.openingNearest = root.OptionalFloat("openingNearest", 0.0f, kOpening);
    root.Objects(
        "kinds",
        [&](engine::ContentObject& k, std::size_t) {
          TrafficKind kind;
          kind.name = k.NonEmptyString("name");
          kind.shape = k.NonEmptyString("shape");
          if (std::find(shapes.begin(), shapes.end(), kind.shape) == shapes.end())
            k.Fail("shape", "expected the name of a vehicle body such as \"sedan\" or \"bus\"");
          kind.frequence = k.Int("frequence", kCopies);
          kind.maximumSpeed = k.Float("maximumSpeed", kSpeed);
          kind.maximumSpeed02 = k.Float("maximumSpeed02", kSpeed);
          kind.mass = k.Float("mass", kMass);
          kind.rimStyle = k.Int("rimStyle", kRimStyle);
          for (const std::string& text : k.Strings("paints", engine::ValueRange<int>::AtLeast(1))) {
            std::optional<glm::vec4> paint = ParsePaint(text);
            // Dereferencing paint further down relies on Fail throwing rather than returning.
            if (!paint)
              k.Fail("paints", "expected colours written \"#RRGGBB\", found \"" + text + "\"");
            kind.paints.push_back(*paint);
          }
          table.kinds.push_back(std::move(kind));
        },
        engine::ValueRange<int>::AtLeast(TrafficKinds::kMinimumKinds));
  });
  return table;
}

struct Holder {
  TrafficKinds record;
  bool loaded = false;
  std::filesystem::path source = std::filesystem::path(OVERTAKE_CONTENT_DATA_DIR) / "traffic.json";
};

Holder& Shared() {
  static Holder holder;
  return holder;
}

}  // namespace

TrafficKinds TrafficKinds::ReadFile(const std::filesystem::path& file) {
  return Read(engine::ContentFile::Load(file));
}

TrafficKinds TrafficKinds::Parse(std::string_view text, const std::string& name) {
  return Read(engine::ContentFile::Parse(text, name));
}

const TrafficKinds& TrafficKinds::Instance() {
  Holder& shared = Shared();
  // The flag is set only after ReadFile returns, so a read that throws leaves it false and the
  // next call tries again.
  if (!shared.loaded) {
    shared.record = ReadFile(shared.source);
    shared.loaded = true;
  }
  return shared.record;
}

void TrafficKinds::LoadFrom(const std::filesystem::path& file) {
  // Reading into a local first means a throw leaves the holder untouched. The move then replaces
  // the old kinds, so pointers into them must not be kept across this call.
  TrafficKinds fresh = ReadFile(file);
  Holder& shared = Shared();
  shared.record = std::move(fresh);
  shared.source = file;
  shared.loaded = true;
}

}  // namespace content

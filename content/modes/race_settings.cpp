/*
 * Turns the races file into a checked RaceSettings and keeps one shared copy for the process.
 * ReadFile and Parse both end in Read, which checks values and names while it fills the record, so
 * a caller gets a complete record or an exception. Instance reads on first use and LoadFrom
 * replaces the shared record; both go through the Holder in Shared.
 */
#include "content/modes/race_settings.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "content/game_content.h"
#include "content/models/vehicle_models.h"
#include "content/traffic/traffic_kinds.h"
#include "engine/content/content_file.h"

namespace content {
namespace {

constexpr engine::ValueRange<float> kStartTime{10.0f, 600.0f};
constexpr engine::ValueRange<int> kGap{100, 20000};
constexpr engine::ValueRange<float> kTargetSpeed{5.0f, 150.0f};
constexpr engine::ValueRange<float> kEasing{0.01f, 10.0f};
constexpr engine::ValueRange<float> kColour{0.0f, 1.0f};
constexpr engine::ValueRange<int> kRimStyle{0, 15};

// Entries accepted as optional text inside "_units". They are read and dropped, so the notes have
// no effect on the settings.
constexpr const char* kNotes[] = {"timeTrial", "startTime",   "baseGap",  "raceTraffic", "races",
                                  "title",     "description", "opponent", "model",       "paint",
                                  "rimStyle",  "targetSpeed", "easing"};

RaceSettings Read(const engine::ContentFile& file) {
  RaceSettings settings;
  const std::vector<std::string> shapes = ShapeNames();
  file.Read([&](engine::ContentObject& root) {
    root.OptionalObject("_units", [](engine::ContentObject& notes) {
      for (const char* field : kNotes) notes.OptionalString(field, "");
    });
    root.Object("timeTrial", [&](engine::ContentObject& t) {
      settings.timeTrialStartTime = t.Float("startTime", kStartTime);
      settings.timeTrialBaseGap = t.Int("baseGap", kGap);
    });
    settings.raceTraffic = root.Strings("raceTraffic", engine::ValueRange<int>::AtLeast(1));
    // Checking the names needs the traffic kinds, so reading races also loads those. An unknown
    // name must stop here, because the race builder's KindNamed would otherwise quietly use the
    // first kind.
    const TrafficKinds& kinds = TrafficKinds::Instance();
    for (const std::string& name : settings.raceTraffic) {
      bool known = std::any_of(kinds.kinds.begin(), kinds.kinds.end(),
                               [&](const TrafficKind& k) { return k.name == name; });
      if (!known)
        root.Fail("raceTraffic",
                  "expected names of traffic kinds in traffic.json, found \"" + name + "\"");
    }
    root.Objects("races",
                 [&](engine::ContentObject& r, std::size_t) {
                   RaceRecord race;
                   race.title = r.NonEmptyString("title");
                   race.description = r.NonEmptyString("description");
                   r.Object("opponent", [&](engine::ContentObject& o) {
                     RaceOpponent& op = race.opponent;
                     op.model = o.NonEmptyString("model");
                     if (std::find(shapes.begin(), shapes.end(), op.model) == shapes.end())
                       o.Fail(
                           "model",
                           "expected the name of a vehicle body such as \"sedan\" or \"supercar\"");
                     // The {3, 3} demands exactly three numbers, which makes the three indexes
                     // below valid. Alpha is not read from the file and is set to 1.
                     std::vector<float> rgb = o.Floats("paint", kColour, {3, 3});
                     op.paint = glm::vec4(rgb[0], rgb[1], rgb[2], 1.0f);
                     op.rimStyle = o.Int("rimStyle", kRimStyle);
                     op.targetSpeed = o.Float("targetSpeed", kTargetSpeed);
                     // Exactly four values are required because the copy below writes into a fixed
                     // array of four without a check of its own.
                     std::vector<float> easing = o.Floats("easing", kEasing, {4, 4});
                     std::copy(easing.begin(), easing.end(), op.easing.begin());
                   });
                   // File order decides the race number: the first entry becomes race 1, at index
                   // 0. The bounds after this callback demand exactly kRaces entries, so Race(1)
                   // to Race(10) all succeed.
                   settings.races.push_back(std::move(race));
                 },
                 {RaceSettings::kRaces, RaceSettings::kRaces});
  });
  return settings;
}

// An empty record means nothing has been read yet; an empty source means the default file in the
// data folder applies.
struct Holder {
  std::optional<RaceSettings> record;
  std::filesystem::path source;
};

Holder& Shared() {
  static Holder holder;
  return holder;
}

}  // namespace

RaceSettings RaceSettings::ReadFile(const std::filesystem::path& file) {
  return Read(engine::ContentFile::Load(file));
}

RaceSettings RaceSettings::Parse(std::string_view text, const std::string& name) {
  return Read(engine::ContentFile::Parse(text, name));
}

const RaceSettings& RaceSettings::Instance() {
  Holder& shared = Shared();
  if (!shared.record) {
    std::filesystem::path source =
        shared.source.empty() ? GameContent::dataDir() / kFileName : shared.source;
    // A failed read throws before the record or source changes, so the next call tries again.
    shared.record = ReadFile(source);
    shared.source = source;
  }
  return *shared.record;
}

void RaceSettings::LoadFrom(const std::filesystem::path& file) {
  // Reading into a local first keeps a failure away from the shared record. After a success, a
  // reference from Instance shows the new values, but references to single races taken earlier
  // must not be used, as the list they pointed into has been replaced.
  RaceSettings fresh = ReadFile(file);
  Holder& shared = Shared();
  shared.record = std::move(fresh);
  shared.source = file;
}

}  // namespace content

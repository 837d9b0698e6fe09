/*
 * Turns the car list's text into checked records. Load and Parse differ only in where the text
 * comes from; both end in Read, which walks the root object, has ReadCar fill one record per car
 * and compares its key with the cars already accepted. ReadCar takes the fields within the limits
 * below and leaves the four upgrade tables to Levels.
 */
#include "content/cars/player_car_table.h"

#include <algorithm>
#include <string>

#include "content/models/vehicle_models.h"
#include "engine/content/content_file.h"

namespace content {
namespace {

using engine::ContentObject;
using engine::ValueRange;

constexpr ValueRange<int> kPrice{0, 10000000};
constexpr ValueRange<float> kRating{0.0f, 1.0f};
constexpr ValueRange<float> kSpeedKmh{50.0f, 400.0f};
constexpr ValueRange<float> kTorque{100.0f, 20000.0f};
constexpr ValueRange<float> kSteerDegrees{1.0f, 45.0f};
// Least and greatest element count, so exactly three values are asked for. The fixed indexing in
// Levels and of the paint's channels rests on it.
constexpr ValueRange<int> kThreeLevels{3, 3};
// Same value as kRimStyleCount in car_look.h, which is not included here, so the two must change
// together.
constexpr int kRimStyles = 16;

constexpr const char* kFields[] = {"key",       "maker",       "name",          "year",
                                   "priceGold", "priceSilver", "ratings",       "speed",
                                   "acc",       "handling",    "brakes",        "shape",
                                   "paint",     "rims",        "nosMultiplier", "nosPlusSpeed"};

// Three upgrade levels; an upgrade never makes the car worse.
std::array<float, 3> Levels(ContentObject& car, const char* field, ValueRange<float> limits) {
  std::vector<float> v = car.Floats(field, limits, kThreeLevels);
  // Equal neighbours pass: 180, 180, 200 is accepted, while 180, 200, 190 fails because the third
  // level is below the second.
  if (v[1] < v[0] || v[2] < v[1]) car.Fail(field, "expected levels 1, 2, 3 that never go down");
  return {v[0], v[1], v[2]};
}

PlayerCarRecord ReadCar(ContentObject& car) {
  PlayerCarRecord s;
  s.key = car.NonEmptyString("key");
  s.maker = car.NonEmptyString("maker");
  s.displayName = car.NonEmptyString("name");
  s.year = car.NonEmptyString("year");
  s.priceGold = car.Int("priceGold", kPrice);
  s.priceSilver = car.Int("priceSilver", kPrice);
  car.Object("ratings", [&](ContentObject& r) {
    s.maxspeed = r.Float("maxspeed", kRating);
    s.engineTorque = r.Float("engineTorque", kRating);
    s.highspeedsteerAngle = r.Float("highspeedsteerAngle", kRating);
    s.brakeTorque = r.Float("brakeTorque", kRating);
  });
  s.speed = Levels(car, "speed", kSpeedKmh);
  s.acc = Levels(car, "acc", kTorque);
  s.handling = Levels(car, "handling", kSteerDegrees);
  s.brakes = Levels(car, "brakes", kTorque);
  s.shape = car.NonEmptyString("shape");
  // The name is checked while the failure can still be tied to this field; BuildPlayerCar later
  // looks the shape up by this string alone.
  std::vector<std::string> shapes = ShapeNames();
  if (std::find(shapes.begin(), shapes.end(), s.shape) == shapes.end())
    car.Fail("shape", "expected one of the vehicle shapes, such as grand_tourer or supercar");
  std::vector<float> paint = car.Floats("paint", {0.0f, 1.0f}, kThreeLevels);
  s.paint = {paint[0], paint[1], paint[2]};
  s.rims = car.Int("rims", {1, kRimStyles});
  s.nosMultiplier = car.Int("nosMultiplier", {0, 100});
  s.nosPlusSpeed = car.Int("nosPlusSpeed", {0, 200});
  return s;
}

std::vector<PlayerCarRecord> Read(const engine::ContentFile& file) {
  std::vector<PlayerCarRecord> cars;
  file.Read([&](ContentObject& root) {
    // Notes may stand under the name of a car field. What is read here is dropped, so no note
    // reaches a record.
    root.OptionalObject("_units", [](ContentObject& notes) {
      for (const char* field : kFields) notes.OptionalString(field, "");
    });
    root.Objects("cars",
                 [&](ContentObject& car, std::size_t) {
                   // Checked against the cars read before it, so of two equal keys the later one
                   // is reported.
                   PlayerCarRecord desc = ReadCar(car);
                   for (const PlayerCarRecord& other : cars) {
                     // Two cars under one key would share ownership and every upgrade.
                     if (other.key == desc.key) car.Fail("key", "expected a key no other car uses");
                   }
                   cars.push_back(std::move(desc));
                 },
                 {PlayerCarTable::kCarCount, PlayerCarTable::kCarCount});
  });
  return cars;
}

}  // namespace

std::vector<PlayerCarRecord> PlayerCarTable::Load(const std::filesystem::path& file) {
  return Read(engine::ContentFile::Load(file));
}

std::vector<PlayerCarRecord> PlayerCarTable::Parse(std::string_view text, std::string name) {
  return Read(engine::ContentFile::Parse(text, std::move(name)));
}

}  // namespace content

// data/cars.json edited by hand: read, or refused with a ContentError naming the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "content/cars/player_car_table.h"
#include "engine/content/content_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const auto cars = content::PlayerCarTable::Parse(text, "cars.json");
    if (cars.size() != static_cast<std::size_t>(content::PlayerCarTable::kCarCount)) std::abort();
  } catch (const engine::ContentError& e) {
    if (e.File() != "cars.json") std::abort();
  }
  return 0;
}

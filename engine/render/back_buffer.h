#pragma once
// Reads what was just drawn into the window's back buffer, before it is shown.
#include <cstdint>
#include <vector>

namespace engine::render {

// RGBA8 of the lower-left width × height pixels, first row on top.
std::vector<uint8_t> ReadBackBuffer(int width, int height);

}  // namespace engine::render

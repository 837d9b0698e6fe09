#pragma once
// Fonts by role, loaded on first use and kept for the process:
//   "display" — Bebas Neue, for big numbers and headings,
//   "body"    — Inter Regular,   "bold" — Inter Bold,
// each backed by DejaVu Sans for missing files and missing glyphs. Any other role is DejaVu
// Sans alone.
#include <string>
#include <string_view>

#include "engine/ui/font.h"

namespace engine::ui {

class FontLibrary {
 public:
  static Font& Get(std::string_view role);
  // Where a role's main face comes from (a platform with other font folders sets these
  // before the first label is drawn). Changing a path drops that role's loaded font.
  static void SetPath(std::string_view role, std::string path);
  static std::string PathFor(std::string_view role);
  // Every role's font whose glyph atlas needs starting over does so now (once per frame).
  static void BeginFrame();
};

}  // namespace engine::ui

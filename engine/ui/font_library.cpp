/*
 * Keeps a table of paths and a cache of fonts in one function-local static. Get builds a font on
 * first request from a chain of files, the role's own first and the fallbacks after it. Fonts sit
 * behind unique_ptr, so a reference from Get holds until SetPath is called for that role.
 */
#include "engine/ui/font_library.h"

#include <map>
#include <memory>

#include "engine/core/log.h"

namespace engine::ui {

namespace {

struct Library {
  std::map<std::string, std::string, std::less<>> paths = {
      {"display", "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf"},
      {"body", "/usr/share/fonts/opentype/inter/Inter-Regular.otf"},
      {"bold", "/usr/share/fonts/opentype/inter/Inter-Bold.otf"},
      {"fallback", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
      {"fallback-bold", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
  };
  std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts;
};

Library& library() {
  static Library lib;
  return lib;
}

std::string Lookup(std::string_view role) {
  auto& paths = library().paths;
  auto it = paths.find(role);
  return it == paths.end() ? std::string() : it->second;
}

}  // namespace

void FontLibrary::SetPath(std::string_view role, std::string path) {
  library().paths[std::string(role)] = std::move(path);
  // Only the font cached under this role goes. After a change to "fallback", a "body" font already
  // loaded keeps its old fallback face.
  auto it = library().fonts.find(role);
  if (it != library().fonts.end()) library().fonts.erase(it);
}

std::string FontLibrary::PathFor(std::string_view role) { return Lookup(role); }

Font& FontLibrary::Get(std::string_view role) {
  auto& fonts = library().fonts;
  auto it = fonts.find(role);
  if (it != fonts.end()) return *it->second;

  std::vector<std::unique_ptr<FontFace>> faces;
  bool bold = role == "bold";
  std::vector<std::string> chain;
  if (role == "display" || role == "body" || role == "bold") chain.push_back(Lookup(role));
  chain.push_back(Lookup(bold ? "fallback-bold" : "fallback"));
  // Bold tries its own file, then the bold fallback, then the regular one, so a character missing
  // from both bold faces can still show.
  if (bold) chain.push_back(Lookup("fallback"));
  for (const std::string& path : chain) {
    // An unknown role or a path set to empty is skipped without a warning.
    if (path.empty()) continue;
    if (auto face = FontFace::Load(path)) {
      faces.push_back(std::move(face));
    } else {
      Log::Warn("font not readable: ", path);
    }
  }
  if (faces.empty()) Log::Error("no font for the role '", std::string(role), "': text stays blank");
  auto font = std::make_unique<Font>(std::move(faces));
  Font& ref = *font;
  // A font with no faces is cached as well, so a failing role is not read from disk and logged
  // again on every call.
  fonts.emplace(std::string(role), std::move(font));
  return ref;
}

void FontLibrary::BeginFrame() {
  for (auto& [role, font] : library().fonts) font->BeginFrame();
}

}  // namespace engine::ui

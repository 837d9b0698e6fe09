/*
 * Takes the scene text as a build index if all of it is a whole number, and as a name otherwise.
 */
#include "app/lib/scene_loading.h"

#include <charconv>

namespace overtake {

bool LoadFirstScene(engine::Engine& engine, const std::string& scene, std::ostream& err) {
  int index = 0;
  auto [ptr, ec] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
  // "3" is an index; "3x", an empty text or a number too large for an int is tried as a name.
  bool numeric = ec == std::errc() && ptr == scene.data() + scene.size();
  bool ok = numeric ? engine.LoadSceneNow(index) : engine.LoadSceneNow(scene);
  if (!ok) err << "overtake: no scene '" << scene << "'\n";
  return ok;
}

}  // namespace overtake

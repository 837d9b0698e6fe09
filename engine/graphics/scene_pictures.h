#pragma once
// Pictures of the game's own scenes for its screens (a highway on its menu card). The scene is
// built from its registered builder without being woken, staged by the caller (a camera placed,
// a car set down), drawn once before a coming frame and handed back as RGBA pixels. Only a
// window draws them, one per frame; headless, Available() is false and no answer comes, so the
// caller keeps what it shows instead.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace engine {

class Scene;

struct ScenePictureRequest {
  int buildIndex = -1;
  int width = 640;
  int height = 360;
  // Called on the built scene before it is drawn.
  std::function<void(Scene&)> stage;
  // The picture, first row on top; an empty one when the scene is unknown.
  std::function<void(int width, int height, std::vector<uint8_t> rgba)> done;
};

class ScenePictures {
 public:
  static bool Available();
  static void Request(ScenePictureRequest request);

  // --- used by the system that draws ---
  static void SetAvailable(bool available);
  // The oldest waiting request, taken off the queue.
  static std::optional<ScenePictureRequest> Next();
  // Forgets every waiting request (a drawing system going away, tests).
  static void Clear();
};

}  // namespace engine

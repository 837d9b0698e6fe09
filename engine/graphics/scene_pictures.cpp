/*
 * Queues picture requests between the screens that ask and the system that draws, in one shared
 * state made on first use. Requests made while pictures are unavailable are dropped at once; the
 * others come out oldest first.
 */
#include "engine/graphics/scene_pictures.h"

#include <deque>

namespace engine {
namespace {

struct State {
  bool available = false;
  std::deque<ScenePictureRequest> queue;
};

State& S() {
  static State s;
  return s;
}

}  // namespace

bool ScenePictures::Available() { return S().available; }

void ScenePictures::Request(ScenePictureRequest request) {
  if (!S().available) return;
  S().queue.push_back(std::move(request));
}

void ScenePictures::SetAvailable(bool available) {
  S().available = available;
  if (!available) S().queue.clear();
}

std::optional<ScenePictureRequest> ScenePictures::Next() {
  if (S().queue.empty()) return std::nullopt;
  ScenePictureRequest r = std::move(S().queue.front());
  S().queue.pop_front();
  return r;
}

void ScenePictures::Clear() { S().queue.clear(); }

}  // namespace engine

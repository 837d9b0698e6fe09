#include "game/frontend/highway_picture.h"

#include <cstring>
#include <map>

#include "engine/core/log.h"
#include "engine/graphics/scene_pictures.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_image.h"

namespace game {
namespace {

std::map<int, std::shared_ptr<engine::ui::UiImage>>& Pictures() {
  static std::map<int, std::shared_ptr<engine::ui::UiImage>> pictures;
  return pictures;
}
// Asked for once per process and highway, even when the answer is empty.
std::map<int, bool>& Asked() {
  static std::map<int, bool> asked;
  return asked;
}

}  // namespace

std::shared_ptr<engine::ui::UiImage> HighwayPicture::Cached(int buildIndex) {
  auto it = Pictures().find(buildIndex);
  return it == Pictures().end() ? nullptr : it->second;
}

void HighwayPicture::Store(int buildIndex, int width, int height,
                           const std::vector<uint8_t>& rgba) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
    engine::Log::Warn("highway picture ", buildIndex, ": nothing was drawn");
    return;
  }
  auto image = std::make_shared<engine::ui::UiImage>(width, height, 4);
  std::memcpy(image->mutablePixels().data(), rgba.data(), rgba.size());
  // The scene is drawn opaque; the back buffer's alpha says nothing.
  for (size_t i = 3; i < rgba.size(); i += 4) image->mutablePixels()[i] = 255;
  image->MarkChanged();
  Pictures()[buildIndex] = std::move(image);
}

void HighwayPicture::ForgetAll() {
  Pictures().clear();
  Asked().clear();
}

void HighwayPicture::Start() {
  if (Apply() || Asked()[buildIndex] || !engine::ScenePictures::Available()) return;
  Asked()[buildIndex] = true;
  engine::ScenePictureRequest r;
  r.buildIndex = buildIndex;
  r.width = width;
  r.height = height;
  r.stage = stage;
  int index = buildIndex;
  // The answer may come after this menu is gone: it goes to the store, which Update reads.
  r.done = [index](int w, int h, std::vector<uint8_t> rgba) { Store(index, w, h, rgba); };
  engine::ScenePictures::Request(std::move(r));
}

void HighwayPicture::Update() {
  if (picture && !picture->texture) Apply();
}

bool HighwayPicture::Apply() {
  std::shared_ptr<engine::ui::UiImage> image = Cached(buildIndex);
  if (!image || !picture) return false;
  picture->texture = image;
  picture->color = {1.0f, 1.0f, 1.0f, 1.0f};
  return true;
}

}  // namespace game

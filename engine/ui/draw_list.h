#pragma once
// What the UI hands the renderer each frame: triangles in screen pixels, back to front, in as
// few commands as the pictures and clip rectangles allow.
#include <cstdint>
#include <vector>

#include "engine/ui/rect.h"
#include "engine/ui/ui_image.h"

namespace engine::ui {

enum class DrawMode : int {
  Image = 0,     // colour × the picture's RGBA
  Coverage = 1,  // colour with alpha × the picture's single channel (text)
};

struct UiVertex {
  Vec2 position;  // screen pixels, y down
  Vec2 uv;        // 0..1, v down from the picture's top
  Vec4 color;     // straight alpha
  // Rounded-rectangle mask: `local` is the pixel offset from the shape's centre, `shape` holds
  // the half size, corner radius and edge softness in pixels. shape.x < 0 means no mask.
  Vec2 local{0.0f};
  Vec4 shape{-1.0f, 0.0f, 0.0f, 0.0f};
  float mode = 0.0f;
};

struct DrawCommand {
  const UiImage* image = nullptr;
  bool clipped = false;
  Rect clip;  // screen pixels
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

class DrawList {
 public:
  void Clear();
  void SetClip(bool clipped, const Rect& clip = {});
  // Corners in order around the quad.
  void AddQuad(const UiImage* image, const UiVertex (&corners)[4]);
  void AddTriangles(const UiImage* image, const std::vector<UiVertex>& vertices);  // 3 per tri

  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  const std::vector<DrawCommand>& commands() const { return commands_; }
  // Every picture a command refers to, once, for uploading.
  std::vector<const UiImage*> images() const;

 private:
  DrawCommand& CommandFor(const UiImage* image);
  std::vector<UiVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<DrawCommand> commands_;
  bool clipped_ = false;
  Rect clip_;
};

}  // namespace engine::ui

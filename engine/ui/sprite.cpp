/*
 * Draws a shape as textured vertices: it fits the rectangle, picks the picture, icon or plain
 * texel, then queues shadow, ring and the shape itself in that order, so later ones cover earlier
 * ones. Mapping turns local points into vertices for all three; rounded corners and soft edges
 * travel as mask values in pixels.
 */
#include "engine/ui/sprite.h"

#include <algorithm>

namespace engine::ui {

namespace {

// Holds the frame by reference, so it must not outlive the Draw call that made it.
struct Mapping {
  const LayoutFrame& frame;
  Rect shape;   // the shape's rect in widget space
  Rect uv;      // picture region, v down
  Vec2 pixels;  // pixels per unit
  Vec4 color;
  Vec4 mask;  // half size, radius, softness in pixels (x < 0: none)
  float mode;

  UiVertex At(Vec2 local) const {
    UiVertex v;
    v.position = frame.ToScreen(local);
    Vec2 t = (local - shape.min()) / glm::max(shape.size(), Vec2(1e-6f));
    // Widget y points up but v points down: the shape's top, t.y = 1, reads uv.y.
    v.uv = {uv.x + t.x * uv.width, uv.y + (1.0f - t.y) * uv.height};
    v.color = color;
    v.local = (local - shape.center()) * pixels;
    v.shape = mask;
    v.mode = mode;
    return v;
  }
};

}  // namespace

Rect Sprite::ShapeRect(const Rect& r) const {
  if (!preserveAspect) return r;
  float aspect = 1.0f;
  if (texture && icon == Icon::None) {
    float w = uvRect.width * texture->width(), h = uvRect.height * texture->height();
    if (w > 0.0f && h > 0.0f) aspect = w / h;
  }
  Vec2 size = r.size();
  // Shrinks the side that is too long: 200 by 100 at aspect 1 becomes 100 by 100, centred.
  if (size.x / std::max(size.y, 1e-6f) > aspect) {
    size.x = size.y * aspect;
  } else {
    size.y = size.x / aspect;
  }
  Vec2 c = r.center();
  return {c.x - size.x * 0.5f, c.y - size.y * 0.5f, size.x, size.y};
}

void Sprite::Draw(DrawList& list, const LayoutFrame& frame) {
  Rect shape = ShapeRect(frame.rect);
  if (shape.width <= 0.0f || shape.height <= 0.0f) return;
  Vec2 px = frame.PixelScale();
  float pxMin = std::min(px.x, px.y);

  const UiImage* image = &IconAtlas::Get().image();
  Rect uv;
  if (texture && icon == Icon::None) {
    image = texture.get();
    uv = uvRect;
  } else if (icon != Icon::None) {
    uv = IconAtlas::Get().uvRect(icon);
  } else {
    Vec2 w = IconAtlas::Get().whiteUv();
    // A region of no size gives all vertices the same uv, so the colour stays even across the
    // shape.
    uv = {w.x, w.y, 0.0f, 0.0f};
  }
  Vec4 tint = FinalColor(frame, color);
  // Capped at half the shorter side: on a 40 by 20 shape a radius of 15 becomes 10.
  float radius = std::min(cornerRadius, std::min(shape.width, shape.height) * 0.5f);
  bool rounded = radius > 0.0f && icon == Icon::None;

  auto halo = [&](const SoftShadow& look) {
    Vec4 haloColor = FinalColor(frame, look.color);
    // A see-through plate casts a faint shadow, but its focus ring stays plain to see.
    if (&look == &shadow) haloColor.a *= color.a;
    // The quad must also hold the blur: the default ring grows by 5 + 1.5 = 6.5 a side, so 100 by
    // 40 becomes 113 by 53.
    float grow = look.spread + look.softness;
    Rect s{shape.x + look.offset.x - grow, shape.y + look.offset.y - grow,
           shape.width + 2.0f * grow, shape.height + 2.0f * grow};
    Vec2 w = IconAtlas::Get().whiteUv();
    // Gives the centre the mask is measured from; it keeps the plain size because spread is added
    // to the mask's half size below.
    Rect sShape{shape.x + look.offset.x, shape.y + look.offset.y, shape.width, shape.height};
    Mapping m{
        frame,
        sShape,
        {w.x, w.y, 0.0f, 0.0f},
        px,
        haloColor,
        {(shape.width * 0.5f + look.spread) * px.x, (shape.height * 0.5f + look.spread) * px.y,
         (radius + look.spread) * pxMin, look.softness * pxMin},
        static_cast<float>(DrawMode::Image)};
    UiVertex q[4] = {m.At(s.min()), m.At({s.xMax(), s.y}), m.At(s.max()), m.At({s.x, s.yMax()})};
    list.AddQuad(&IconAtlas::Get().image(), q);
  };
  // Queued before the fill is cut, so both surround the full shape even when the fill leaves
  // nothing to draw.
  if (shadow.enabled && tint.a > 0.0f) halo(shadow);
  if (ring.enabled && tint.a > 0.0f) halo(ring);

  Mapping m{frame,
            shape,
            uv,
            px,
            tint,
            rounded
                ? Vec4(shape.width * 0.5f * px.x, shape.height * 0.5f * px.y, radius * pxMin, 0.0f)
                : Vec4(-1.0f, 0.0f, 0.0f, 0.0f),
            static_cast<float>(DrawMode::Image)};
  FillSettings fill{fillMethod, fillOrigin, fillClockwise, fillAmount};
  std::vector<Vec2> points = FillTriangles(shape, fill);
  if (points.empty()) return;
  if (points.size() == 6 && fillMethod == FillMethod::None) {
    UiVertex q[4] = {m.At(shape.min()), m.At({shape.xMax(), shape.y}), m.At(shape.max()),
                     m.At({shape.x, shape.yMax()})};
    list.AddQuad(image, q);
    return;
  }
  std::vector<UiVertex> verts;
  verts.reserve(points.size());
  for (Vec2 p : points) verts.push_back(m.At(p));
  list.AddTriangles(image, verts);
}

}  // namespace engine::ui

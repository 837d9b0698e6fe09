/*
 * Works out where a widget lies on the screen, with its alpha, tint and clip, from the transform
 * tree whenever it is asked. frame() climbs to the root canvas, then comes back down, alternating
 * Resolve for an object's own frame and ChildFrame for what its children get. Nothing is cached
 * here, so each query repeats the walk.
 */
#include "engine/ui/widget.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

namespace {

glm::mat3 Translation(Vec2 t) {
  glm::mat3 m(1.0f);
  m[2] = glm::vec3(t, 1.0f);
  return m;
}

// The columns are the images of the x and y axes, so scale applies before rotation: 90 degrees
// with scale (2, 1) takes (1, 0) to (0, 2).
glm::mat3 RotationScale(float degrees, Vec2 scale) {
  float r = degrees * Mathf::Deg2Rad;
  float c = std::cos(r), s = std::sin(r);
  glm::mat3 m(1.0f);
  m[0] = glm::vec3(c * scale.x, s * scale.x, 0.0f);
  m[1] = glm::vec3(-s * scale.y, c * scale.y, 0.0f);
  return m;
}

}  // namespace

void Widget::Stretch(float inset) {
  anchorMin = {0.0f, 0.0f};
  anchorMax = {1.0f, 1.0f};
  // The inset comes off both ends: in a parent 400 wide, an inset of 10 with a centred pivot gives
  // 380, from 10 to 390.
  sizeDelta = {-2.0f * inset, -2.0f * inset};
  SetAnchoredPosition({0.0f, 0.0f});
}

Vec2 Widget::anchoredPosition() const { return Vec2(transform().localPosition()); }

void Widget::SetAnchoredPosition(Vec2 p) {
  // Keeps z, since layout owns only x and y.
  transform().SetLocalPosition({p.x, p.y, transform().localPosition().z});
}

LayoutFrame Widget::Resolve(GameObject& object, const LayoutFrame& parent) {
  LayoutFrame f = parent;
  Widget* w = object.GetComponent<Widget>();
  if (Canvas* c = object.GetComponent<Canvas>(); c && c->isRoot()) {
    // A root canvas replaces the parent's frame, so its own anchors and size play no part.
    f = c->RootFrame();
    if (w) f.alpha *= w->alpha;
    return f;
  }
  if (!w) return f;  // plain objects in a UI tree pass their parent's frame through

  const Rect& pr = parent.rect;
  Vec2 lo = pr.min() + w->anchorMin * pr.size();
  Vec2 hi = pr.min() + w->anchorMax * pr.size();
  Vec2 size = (hi - lo) + w->sizeDelta;
  Vec2 reference = lo + (hi - lo) * w->pivot;
  Vec2 offset = w->anchoredPosition();
  const Transform& t = object.transform();
  Vec2 scale = Vec2(t.localScale()) * w->feedbackScale;
  float angle = t.localEulerAngles().z;
  float regionScale = 1.0f;
  f.growth = parent.growth;
  if (parent.growth > 1.0f) {
    if (w->shrinkToFit) {
      Rect r{-w->pivot.x * size.x, -w->pivot.y * size.y, size.x, size.y};
      // Extents around the anchor point; the absolute scale keeps a below b when the object is
      // mirrored. Rotation is not counted.
      Vec2 a = offset + glm::abs(scale) * r.min(), b = offset + glm::abs(scale) * r.max();
      float g = FitFactor(pr, reference, a, b);
      // Offset and scale shrink together, so the anchor point stays put; growth passes the
      // remaining enlargement on to the children.
      offset *= g;
      scale *= g;
      f.growth *= g;
    }
    for (int axis = 0; axis < 2; ++axis) {
      if (w->minimumSize[axis] > 0.0f && size[axis] > 0.0f)
        regionScale = std::min(regionScale, size[axis] / w->minimumSize[axis]);
    }
    f.growth *= regionScale;
  }
  Vec2 position = reference + offset;

  f.toScreen = parent.toScreen * Translation(position) * RotationScale(angle, scale * regionScale);
  // Undoes regionScale in local units: 800 wide with a minimum of 1000 gives scale 0.8 and a
  // rectangle of 1000, still covering 800 in the parent.
  size /= regionScale;
  f.rect = Rect{-w->pivot.x * size.x, -w->pivot.y * size.y, size.x, size.y};
  f.alpha = parent.alpha * w->alpha;
  f.tint = parent.tint * w->feedbackTint;
  return f;
}

// The tightest side decides: with 100 units of room and lo at -125, g is 0.8. The sign tests also
// keep the divisors above zero.
float Widget::FitFactor(const Rect& parent, Vec2 reference, Vec2 lo, Vec2 hi) {
  float g = 1.0f;
  for (int axis = 0; axis < 2; ++axis) {
    float room = reference[axis] - parent.min()[axis];  // from the anchor point to the low edge
    if (lo[axis] < 0.0f && room >= 0.0f && reference[axis] + lo[axis] < parent.min()[axis])
      g = std::min(g, room / -lo[axis]);
    room = parent.max()[axis] - reference[axis];
    if (hi[axis] > 0.0f && room >= 0.0f && reference[axis] + hi[axis] > parent.max()[axis])
      g = std::min(g, room / hi[axis]);
  }
  return g;
}

LayoutFrame Widget::ChildFrame(GameObject& object, const LayoutFrame& own) {
  LayoutFrame child = own;
  Widget* w = object.GetComponent<Widget>();
  if (w && w->clipChildren) {
    Rect bounds = own.ScreenBounds();
    // Intersecting means a nested clip can only narrow the outer one.
    child.clip = own.clipped ? Rect::Intersect(own.clip, bounds) : bounds;
    child.clipped = true;
  }
  return child;
}

LayoutFrame Widget::frame() const {
  // The chain from the root canvas (or the top of the tree) down to this object.
  std::vector<GameObject*> chain;
  size_t rootIndex = 0;
  bool foundCanvas = false;
  for (Transform* t = &transform(); t; t = t->parent()) {
    chain.push_back(&t->gameObject());
    if (Canvas* c = t->gameObject().GetComponent<Canvas>(); c && c->isRoot()) {
      rootIndex = chain.size() - 1;
      foundCanvas = true;
      break;
    }
  }
  if (!foundCanvas) rootIndex = chain.size() - 1;

  LayoutFrame parentFrame = Canvas::DefaultRootFrame();
  LayoutFrame own = parentFrame;
  // Runs from the root's index down to 0, this widget; testing before the decrement keeps the
  // unsigned index from wrapping.
  for (size_t i = rootIndex + 1; i-- > 0;) {
    own = Resolve(*chain[i], parentFrame);
    parentFrame = ChildFrame(*chain[i], own);
  }
  return own;
}

Vec2 Widget::screenCenter() const {
  LayoutFrame f = frame();
  return f.ToScreen(f.rect.center());
}

float Widget::effectiveAlpha() const {
  float a = 1.0f;
  for (Transform* t = &transform(); t; t = t->parent()) {
    // Multiplied before the canvas test, so the root canvas's own widget counts, as in Resolve.
    if (Widget* w = t->gameObject().GetComponent<Widget>()) a *= w->alpha;
    if (Canvas* c = t->gameObject().GetComponent<Canvas>(); c && c->isRoot()) break;
  }
  return a;
}

Canvas* Widget::canvas() const {
  Canvas* found = nullptr;
  for (Transform* t = &transform(); t; t = t->parent()) {
    // Later finds overwrite earlier ones, so the outermost canvas wins.
    if (Canvas* c = t->gameObject().GetComponent<Canvas>()) found = c;
  }
  return found;
}

}  // namespace engine::ui

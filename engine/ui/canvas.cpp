/*
 * Turns a tree of game objects into a flat, back-to-front list of widgets with resolved frames,
 * and that list into draw commands. The screen size, the user scale and the list of enabled
 * canvases are shared by all canvases, so a changed size or scale shows at the next call without
 * any invalidation. BuildAll takes the sorted roots, and each root collects its nodes anew before
 * drawing them. HeldShade collects the canvases below in the same way, so darkening and drawing
 * follow the same order.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/font_library.h"
#include "engine/ui/graphic.h"
#include "engine/ui/icon_atlas.h"
#include "engine/ui/modal.h"
#include "engine/ui/widget.h"

namespace engine::ui {

namespace {
Vec2 g_screen{1280.0f, 720.0f};
float g_userScale = 1.0f;
std::vector<Canvas*> g_canvases;
long g_registrations = 0;
}  // namespace

void Canvas::SetScreenSize(Vec2 pixels) { g_screen = glm::max(pixels, Vec2(1.0f)); }
Vec2 Canvas::ScreenSize() { return g_screen; }

void Canvas::SetUserScale(float scale) {
  // NaN and infinity fall back to 1, because a clamp cannot be relied on to remove a NaN.
  g_userScale = std::isfinite(scale) ? Mathf::Clamp(scale, 0.5f, 2.0f) : 1.0f;
}
float Canvas::UserScale() { return g_userScale; }

LayoutFrame Canvas::DefaultRootFrame() {
  LayoutFrame f;
  // The columns flip y: layout has y up from the bottom, the screen has y down, so (x, y) lands on
  // (x, height - y).
  f.toScreen = glm::mat3(glm::vec3(1, 0, 0), glm::vec3(0, -1, 0), glm::vec3(0, g_screen.y, 1));
  f.rect = Rect{0.0f, 0.0f, g_screen.x, g_screen.y};
  return f;
}

namespace {
// Blends the two ratios as logarithms, so doubling one axis and halving the other cancel out at
// 0.5. A 2560×720 screen against 1280×720 has logs 1 and 0; a match of 0.5 gives 2^0.5, about
// 1.41. The floor of 1 on the reference keeps the division defined.
float BaseScale(Vec2 referenceResolution, float matchWidthOrHeight) {
  Vec2 ref = glm::max(referenceResolution, Vec2(1.0f));
  float logW = std::log2(g_screen.x / ref.x);
  float logH = std::log2(g_screen.y / ref.y);
  float match = Mathf::Clamp01(matchWidthOrHeight);
  return std::exp2(logW + (logH - logW) * match);
}
}  // namespace

float Canvas::growth() const {
  return scaleFactor() / BaseScale(referenceResolution, matchWidthOrHeight);
}

float Canvas::scaleFactor() const {
  float base = BaseScale(referenceResolution, matchWidthOrHeight);
  float scale = base * g_userScale;
  // Larger than designed only while the layout still fits; a smaller scale always applies.
  if (g_userScale > 1.0f) {
    float fit = scale;
    if (minimumSize.x > 0.0f) fit = std::min(fit, g_screen.x / minimumSize.x);
    if (minimumSize.y > 0.0f) fit = std::min(fit, g_screen.y / minimumSize.y);
    // Never below the designed scale, even when the minimum size does not fit there. With base 1,
    // user scale 2, minimum width 1000 and a screen 1280 wide, the result is 1.28.
    scale = std::max(base, fit);
  }
  return scale;
}

Vec2 Canvas::size() const { return g_screen / scaleFactor(); }

LayoutFrame Canvas::RootFrame() const {
  float s = scaleFactor();
  LayoutFrame f;
  f.toScreen = glm::mat3(glm::vec3(s, 0, 0), glm::vec3(0, -s, 0), glm::vec3(0, g_screen.y, 1));
  f.rect = Rect{0.0f, 0.0f, g_screen.x / s, g_screen.y / s};
  f.growth = growth();
  return f;
}

bool Canvas::isRoot() const {
  for (Transform* t = transform().parent(); t; t = t->parent()) {
    if (t->gameObject().GetComponent<Canvas>()) return false;
  }
  return true;
}

void Canvas::CollectInto(GameObject& object, const LayoutFrame& parentChildFrame,
                         std::vector<ResolvedWidget>& out) const {
  // An inactive object ends the walk for its whole subtree; states above the canvas are checked
  // once, in Collect.
  if (!object.activeSelf()) return;
  LayoutFrame own = Widget::Resolve(object, parentChildFrame);
  Widget* w = object.GetComponent<Widget>();
  // The canvas's own object is listed even without a widget, so users of the list must expect a
  // null widget.
  if (w || &object == &gameObject()) out.push_back({&object, w, own});
  LayoutFrame childFrame = Widget::ChildFrame(object, own);

  std::vector<Transform*> children = object.transform().children();
  auto depthOf = [](Transform* t) {
    Widget* cw = t->gameObject().GetComponent<Widget>();
    return cw ? cw->depth : 0;
  };
  // Depth ranks siblings only, and a child never leaves its parent's place in the order. The
  // stable sort keeps hierarchy order among equal depths, and sorting a copy leaves the hierarchy
  // itself alone.
  std::stable_sort(children.begin(), children.end(),
                   [&](Transform* a, Transform* b) { return depthOf(a) < depthOf(b); });
  for (Transform* child : children) CollectInto(child->gameObject(), childFrame, out);
}

std::vector<ResolvedWidget> Canvas::Collect() const {
  std::vector<ResolvedWidget> out;
  if (!gameObject().activeInHierarchy()) return out;
  CollectInto(gameObject(), RootFrame(), out);
  return out;
}

namespace {
// A shown dialog's shade over everything drawn before it, on every canvas below too.
void DrawModalShade(DrawList& list, const ResolvedWidget& node) {
  Modal* m = node.object->GetComponent<Modal>();
  if (!m || !m->enabled()) return;
  Vec4 colour{Vec3(m->shade), m->shade.a * node.frame.alpha};
  if (colour.a <= 0.0f) return;
  Vec2 w = IconAtlas::Get().whiteUv();
  Vec2 s = Canvas::ScreenSize();
  auto at = [&](Vec2 p) {
    UiVertex v;
    v.position = p;
    v.uv = w;
    v.color = colour;
    return v;
  };
  UiVertex q[4] = {at({0.0f, 0.0f}), at({s.x, 0.0f}), at(s), at({0.0f, s.y})};
  // The shade must cover the full screen whatever clip the previous node left; BuildDrawList sets
  // this node's own clip afterwards.
  list.SetClip(false);
  list.AddQuad(&IconAtlas::Get().image(), q);
}
}  // namespace

float Canvas::HeldShade() const {
  if (!heldByModalsBelow) return -1.0f;
  // The frontmost dialog below decides: a full screen opened over a question frees it again.
  float shade = -1.0f;
  for (Canvas* below : Roots()) {
    // Roots are back to front, so stopping here leaves just the canvases underneath.
    if (below == this) break;
    for (const ResolvedWidget& node : below->Collect()) {
      Modal* m = node.object->GetComponent<Modal>();
      if (!m || !m->enabled() || node.frame.alpha <= 0.0f) continue;
      // Each later dialog overwrites the answer, so one that does not hold resets it to -1. Zero
      // still means held, by a fully transparent shade.
      shade = m->holdsCanvasesAbove ? m->shade.a * node.frame.alpha : -1.0f;
    }
  }
  return shade;
}

void Canvas::BuildDrawList(DrawList& list) const {
  // Under a dialog on a canvas below: as dark as its shade would make it.
  float dim = Mathf::Clamp01(HeldShade());
  for (ResolvedWidget node : Collect()) {
    if (node.frame.alpha <= 0.0f) continue;
    DrawModalShade(list, node);
    list.SetClip(node.frame.clipped, node.frame.clip);
    // A shade of 0.6 leaves 0.4 of the tint; the -1 of a canvas that is not held was clamped to 0
    // and changes nothing.
    node.frame.tint *= 1.0f - dim;
    for (Graphic* g : node.object->GetComponents<Graphic>()) {
      if (g->enabled()) g->Draw(list, node.frame);
    }
  }
  list.SetClip(false);
}

std::vector<Canvas*> Canvas::Roots() {
  std::vector<Canvas*> out;
  for (Canvas* c : g_canvases) {
    if (c->isActiveAndEnabled() && c->isRoot()) out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
    if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
    // Equal orders fall back to enabling order, so a canvas disabled and enabled again moves in
    // front of its equals.
    return a->registration_ < b->registration_;
  });
  return out;
}

void Canvas::BuildAll(DrawList& list) {
  FontLibrary::BeginFrame();
  for (Canvas* c : Roots()) c->BuildDrawList(list);
}

void Canvas::OnEnable() {
  // A repeated enable keeps the old number and must not add a second entry, which would draw the
  // canvas twice.
  if (std::find(g_canvases.begin(), g_canvases.end(), this) == g_canvases.end()) {
    registration_ = ++g_registrations;
    g_canvases.push_back(this);
  }
}

void Canvas::OnDisable() { std::erase(g_canvases, this); }
void Canvas::OnDestroy() { std::erase(g_canvases, this); }

}  // namespace engine::ui

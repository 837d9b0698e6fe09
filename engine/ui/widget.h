#pragma once
// The layout of one UI element, relative to its parent widget (or canvas): anchors as
// fractions of the parent's rectangle, a pivot, a size, and the position, scale and rotation
// of the object's transform (its local position is the pivot's offset from the anchors,
// in canvas units; rotation is the transform's angle about z, counter-clockwise).
// Alpha multiplies down the tree; depth orders siblings (higher in front). An inactive object
// is not drawn and not hit.
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/layout_frame.h"

namespace engine::ui {

class Canvas;

class Widget : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  // Size beyond what the anchors span: the whole size for point anchors.
  Vec2 sizeDelta{100.0f, 100.0f};
  float alpha = 1.0f;
  int depth = 0;
  // Takes pointers even without a control on it, shielding what lies beneath (panel plates).
  bool raycastTarget = false;
  // Hit even when fully transparent (invisible touch areas).
  bool hitWhenTransparent = false;
  // Children are cut to this widget's rectangle on the screen.
  bool clipChildren = false;
  // How a part of the screen holds the player's UI scale above 1, which the canvas applies in
  // full: what is anchored to the screen's edges grows about them, and these take back what
  // does not fit (even below their designed size where a screen holds no more: staying whole
  // and on the screen comes first).
  //  - shrinkToFit, for a block with point anchors (a dialog, a group of cards): it shrinks,
  //    with its children, about its anchor point (its offset from there included) until it lies
  //    inside its parent.
  //  - minimumSize, for a stretched region (a full screen): the room, in units, that its
  //    children's layout needs; they are laid out smaller as far as the region would otherwise
  //    offer less than that (0 = no need on that axis).
  bool shrinkToFit = false;
  Vec2 minimumSize{0.0f, 0.0f};
  // Press feedback set by controls, on top of the transform's scale and the colours.
  float feedbackScale = 1.0f;
  Vec3 feedbackTint{1.0f};

  // Convenience set-ups.
  void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min, anchorMax = max; }
  void SetPointAnchor(Vec2 anchor, Vec2 size) { anchorMin = anchorMax = anchor, sizeDelta = size; }
  // Fills the parent, leaving `inset` units free on every side.
  void Stretch(float inset = 0.0f);
  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 p);

  // Resolved on demand from the transform tree, headless.
  LayoutFrame frame() const;
  Vec2 size() const { return frame().rect.size(); }
  Rect screenRect() const { return frame().ScreenBounds(); }
  Vec2 screenCenter() const;
  float effectiveAlpha() const;
  bool ContainsScreenPoint(Vec2 screen) const { return frame().ContainsScreenPoint(screen); }
  // The root canvas this widget is laid out in, if any.
  Canvas* canvas() const;

  // How far a shrinkToFit block, its rectangle spanning lo..hi around its anchor point
  // `reference` (in the parent's units, its offset included), has to shrink to lie inside
  // `parent` (at most 1); a side its anchor point lies beyond does not count (a block parked off
  // screen for a slide-in).
  static float FitFactor(const Rect& parent, Vec2 reference, Vec2 lo, Vec2 hi);
  // One step of the layout: the frame of `object` inside its parent's frame for children.
  static LayoutFrame Resolve(GameObject& object, const LayoutFrame& parentChildFrame);
  // What this object's children are laid out in (its frame, cut if it clips).
  static LayoutFrame ChildFrame(GameObject& object, const LayoutFrame& own);
};

}  // namespace engine::ui

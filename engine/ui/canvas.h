#pragma once
// The root of a UI tree. It lays its widgets out in reference units (for example 1280×720)
// scaled to the screen: the scale follows the screen's width, its height, or a blend
// (matchWidthOrHeight 0 = width, 1 = height, in between on a log scale), so anchored screens
// fit any aspect. The screen size is set by the platform (headless: any fixed size).
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/layout_frame.h"

namespace engine::ui {

class Widget;

struct ResolvedWidget {
  GameObject* object;
  Widget* widget;
  LayoutFrame frame;
};

class Canvas : public Component {
 public:
  Vec2 referenceResolution{1280.0f, 720.0f};
  float matchWidthOrHeight = 1.0f;
  // Canvases with a higher order are drawn over (and hit before) lower ones.
  int sortOrder = 0;
  // The smallest size, in reference units, that this canvas's layout holds: the player's UI
  // scale enlarges the canvas only as far as it still offers this much room (0 = no limit, the
  // usual: anchored layouts reflow in the smaller canvas and blocks that would not fit shrink
  // back with Widget::shrinkToFit).
  Vec2 minimumSize{0.0f, 0.0f};
  // For a canvas that belongs to the screens of the canvases under it (a bar over them): a modal
  // dialog shown on one of those holds this one too, as if it lay over it. It then takes no
  // pointers and is drawn darker by the dialog's shade.
  bool heldByModalsBelow = false;

  static void SetScreenSize(Vec2 pixels);
  static Vec2 ScreenSize();
  // The player's UI scale (1 = as designed), applied to every canvas; clamped to 0.5..2.
  static void SetUserScale(float scale);
  static float UserScale();
  // A frame covering the screen at scale 1, for widgets outside any canvas.
  static LayoutFrame DefaultRootFrame();

  float scaleFactor() const;
  // The part of scaleFactor() that is the player's UI scale.
  float growth() const;
  Vec2 size() const;  // in reference units
  LayoutFrame RootFrame() const;
  // True unless another canvas is above it; only root canvases lay out and draw.
  bool isRoot() const;

  // Every active widget of the tree with its frame, back to front.
  std::vector<ResolvedWidget> Collect() const;
  void BuildDrawList(DrawList& list) const;

  // How far the frontmost modal dialog shown on the canvases under this one darkens it (0..1),
  // or a negative number while none holds it; only for a canvas held by the modals below it.
  float HeldShade() const;

  // Active root canvases, back to front.
  static std::vector<Canvas*> Roots();
  // The whole UI of the loaded scenes, as one list.
  static void BuildAll(DrawList& list);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void CollectInto(GameObject& object, const LayoutFrame& parentChildFrame,
                   std::vector<ResolvedWidget>& out) const;
  long registration_ = 0;
};

}  // namespace engine::ui

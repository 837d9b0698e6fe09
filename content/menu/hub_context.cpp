#include "content/menu/hub_context.h"

#include "content/widgets/ui_style.h"
#include "engine/ui/tween_alpha.h"
#include "engine/ui/widget.h"
#include "game/meta/gui_back_button.h"

namespace content {

void HubContext::Register(MenuPanel panel) {
  if (panel.panel) panels_[panel.panel->gameObject().name()] = panel;
}

MenuPanel HubContext::Panel(const std::string& name) const {
  auto it = panels_.find(name);
  return it == panels_.end() ? MenuPanel{} : it->second;
}

void HubContext::RunAfterBuild() {
  std::vector<std::function<void()>> steps;
  steps.swap(afterBuild_);
  for (auto& step : steps) step();
}

MenuPanel DialogPlate(HubContext& hub, const std::string& name, engine::Vec2 size,
                      engine::Vec4 colour, int depth) {
  auto& plate = hub.ui.Plate(name, hub.dialogs, {0.5f, 0.5f}, {0, -30}, size, colour);
  auto* w = plate.GetComponent<engine::ui::Widget>();
  hub.ui.ModalCover(*w);
  w->alpha = 0.0f;
  w->depth = depth;
  MenuPanel dialog{w, &hub.ui.Fade(plate.gameObject(), kFadeSeconds)};
  hub.Register(dialog);
  return dialog;
}

MenuPanel ScreenPanel(HubContext& hub, const std::string& name) {
  // Below the top bar, with a margin all round.
  auto& plate = hub.ui.Plate(name, hub.canvas, {0.5f, 0.5f}, {0, 0}, {100, 100}, style::kPlate);
  auto* w = plate.GetComponent<engine::ui::Widget>();
  w->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  w->sizeDelta = {-2.0f * kScreenMargin, -(kTopBarHeight + 2.0f * kScreenMargin)};
  w->SetAnchoredPosition({0.0f, -0.5f * kTopBarHeight});
  // It holds the screen while it shows, and its shade keeps the hub's buttons from reading
  // through the see-through plate (the road behind still does, darker).
  hub.ui.ModalCover(*w, style::kScreenShade).holdsCanvasesAbove = false;  // the bar stays free
  // A screen's pages fill the room under the bar at the reference size: a larger UI scale grows
  // the bar, and the page keeps the room it needs by laying its content out smaller again.
  w->minimumSize = {kReferenceWidth - 2.0f * kScreenMargin,
                    kReferenceHeight - kTopBarHeight - 2.0f * kScreenMargin};
  w->alpha = 0.0f;
  MenuPanel screen{w, &hub.ui.Fade(plate.gameObject(), kFadeSeconds)};
  hub.Register(screen);
  return screen;
}

engine::GameObject& ScreenBody(HubContext& hub, const MenuPanel& screen, const std::string& name) {
  const engine::Vec2 room{kReferenceWidth - 2.0f * kScreenMargin,
                          kReferenceHeight - kTopBarHeight - 2.0f * kScreenMargin};
  auto& body =
      hub.ui.Node(name, screen.panel->gameObject(), {0.5f, 1.0f}, {0.0f, -0.5f * room.y}, room);
  return body.gameObject();
}

void ScreenTitle(HubContext& hub, const MenuPanel& screen, const std::string& title) {
  auto& l = hub.ui.Text(screen.panel->gameObject().name() + "Title", screen.panel->gameObject(),
                        {0.0f, 1.0f}, {330, -46}, {600, 64}, title, style::kHeading, "display");
  l.horizontalAlign = engine::ui::HorizontalAlign::Left;
}

void ScreenBackButton(HubContext& hub, const MenuPanel& screen) {
  std::string name = screen.panel->gameObject().name();
  auto& back = hub.ui.Button(name + "Back", screen.panel->gameObject(), {0.0f, 0.0f}, {110, 50},
                             {180, 64}, "BACK");
  game::GUI_BackButton* router = hub.backButton;
  back.onClick.Add([router, name] {
    if (router) router->ClosePanel(name);
  });
}

MenuPanel PlaceholderScreen(HubContext& hub, const std::string& name, const std::string& title,
                            const std::string& line) {
  MenuPanel screen = ScreenPanel(hub, name);
  ScreenTitle(hub, screen, title);
  auto& l = hub.ui.Text(name + "Line", screen.panel->gameObject(), {0.5f, 0.5f}, {0, 0}, {900, 60},
                        line, style::kBody);
  l.color = style::kTextDim;
  ScreenBackButton(hub, screen);
  return screen;
}

}  // namespace content

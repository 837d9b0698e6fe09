/*
 * Builds the highway choice: a camera with a plain background, a canvas with two buttons, and one
 * QuickStart object that carries the behaviour. The labels for fuel, refill time and notices are
 * made first and start empty; their addresses then go to QuickStart and to Fuel_Refill on the same
 * object. Clicks travel the other way, from the buttons into QuickStart.
 */
#include "content/quick_start_scene.h"

#include "content/widgets/ui_builder.h"
#include "content/widgets/ui_style.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "game/frontend/quick_start.h"
#include "game/world/fuel_refill.h"

namespace content {

void BuildQuickStartScene(engine::Scene& scene) {
  engine::GameObject& cam = scene.CreateObject("Main Camera");
  cam.SetTag("MainCamera");
  auto& camera = cam.AddComponent<engine::Camera>();
  // No world is built here, so the camera fills the view with one colour behind the canvas.
  camera.clearFlags = engine::CameraClearFlags::SolidColor;
  camera.backgroundColor = {0.06f, 0.08f, 0.13f, 1.0f};

  ui::UiBuilder ui(scene);
  engine::GameObject& canvas = ui.Canvas("MenuCanvas");
  ui.Text("Title", canvas, {0.5f, 1.0f}, {0, -120}, {900, 140}, "OVERTAKE", style::kHeading * 2.0f,
          "display");
  auto& plate = ui.Plate("Choice", canvas, {0.5f, 0.5f}, {0, -40}, {640, 300});
  ui.Text("Pick", plate.gameObject(), {0.5f, 1.0f}, {0, -40}, {600, 50}, "ENDLESS RUN",
          style::kTitle, "display");
  auto& day = ui.Button("DayHighwayButton", plate.gameObject(), {0.5f, 0.5f}, {-150, 0}, {260, 80},
                        "DAY HIGHWAY");
  auto& night = ui.Button("NightHighwayButton", plate.gameObject(), {0.5f, 0.5f}, {150, 0},
                          {260, 80}, "NIGHT HIGHWAY");
  auto& fuel = ui.Text("FuelText", plate.gameObject(), {0.5f, 0.0f}, {-120, 50}, {300, 40}, "",
                       style::kBody, "bold");
  fuel.color = style::kGold;
  auto& refill = ui.Text("RefillTimer", plate.gameObject(), {0.5f, 0.0f}, {150, 50}, {200, 40}, "",
                         style::kBody);
  auto& notice = ui.Text("Notice", canvas, {0.5f, 0.0f}, {0, 80}, {1000, 40}, "", style::kBody);
  notice.color = style::kDanger;

  auto& menu = scene.CreateObject("QuickStart").AddComponent<game::QuickStart>();
  menu.fuelText = &fuel;
  menu.noticeLabel = &notice;
  menu.gameObject().AddComponent<game::Fuel_Refill>().refillTimer = &refill;
  // menu is a reference, so the capture leads to the component itself and not to a local of this
  // function. The component must therefore live as long as the buttons that call it.
  day.onClick.Add([&menu] { menu.PlayDayHighway(); });
  night.onClick.Add([&menu] { menu.PlayNightHighway(); });
}

}  // namespace content

/*
 * Lays out the start-up screen over the flat night backdrop: lane dashes, title, tagline and a
 * loading bar. A LoadingScene component then receives the bar and the name of the scene to go to,
 * which is the first-start screen.
 */
#include "content/frontend/splash_scene.h"

#include "content/frontend/first_start_builder.h"
#include "content/frontend/night_backdrop.h"
#include "content/widgets/ui_builder.h"
#include "content/widgets/ui_style.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "game/frontend/loading_scene.h"

namespace content {

void BuildSplashScene(engine::Scene& scene) {
  BuildNightBackdrop(scene, false);

  ui::UiBuilder ui(scene);
  engine::GameObject& canvas = ui.Canvas("SplashCanvas");
  // Three lane dashes rushing under the title: the game in one picture.
  for (int i = 0; i < 3; ++i) {
    // The dashes are centred at -260, 0 and 260 and are 180 wide, which leaves gaps of 80. Their
    // alpha climbs from 0.35 through 0.6 to 0.85, so they brighten to the right.
    auto& dash =
        ui.Plate("LaneDash" + std::to_string(i), canvas, {0.5f, 0.5f},
                 {-260.0f + 260.0f * static_cast<float>(i), -10}, {180, 10}, style::kAccent);
    dash.cornerRadius = 5.0f;
    dash.shadow.enabled = false;
    dash.color.a = 0.35f + 0.25f * static_cast<float>(i);
  }
  ui.Text("Title", canvas, {0.5f, 0.5f}, {0, 90}, {1000, 170}, "OVERTAKE", style::kHeading * 2.6f,
          "display");
  ui.Text("Tagline", canvas, {0.5f, 0.5f}, {0, -60}, {900, 48}, "HIGHWAY TRAFFIC RACING",
          style::kTitle, "display")
      .color = style::kAccent;

  auto& track = ui.Plate("LoadingTrack", canvas, {0.5f, 0.0f}, {0, 110}, {640, 16},
                         engine::Vec4(0.2f, 0.23f, 0.3f, 1.0f));
  track.cornerRadius = 8.0f;
  track.shadow.enabled = false;
  auto& bar =
      ui.Plate("LoadingBar", track.gameObject(), {0.5f, 0.5f}, {0, 0}, {640, 16}, style::kAccent);
  bar.cornerRadius = 8.0f;
  bar.shadow.enabled = false;
  // The bar is as large as its track and is revealed by fillAmount, not resized: 0.25 would show
  // 160 of its 640 units. It starts empty.
  bar.fillMethod = engine::ui::FillMethod::Horizontal;
  bar.fillAmount = 0.0f;
  ui.Text("LoadingCaption", canvas, {0.5f, 0.0f}, {0, 150}, {640, 36}, "LOADING", style::kSmall)
      .color = style::kTextDim;

  auto& splash = scene.CreateObject("LoadingScene").AddComponent<game::LoadingScene>();
  // The shared constant keeps this name the same as the one the first-start builder's header
  // declares.
  splash.SceneName = kFirstStartSceneName;
  splash.bgProg = &bar;
}

}  // namespace content

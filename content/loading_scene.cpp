/*
 * Fills the scene with a camera, a canvas with the title just above the middle and the loading
 * line just below it, and a loader object whose script is given a timer of 1.5.
 */
#include "content/loading_scene.h"

#include "content/widgets/ui_builder.h"
#include "content/widgets/ui_style.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "game/frontend/loading_script.h"

namespace content {

void BuildLoadingScene(engine::Scene& scene) {
  engine::GameObject& cam = scene.CreateObject("Main Camera");
  cam.SetTag("MainCamera");
  auto& camera = cam.AddComponent<engine::Camera>();
  // Nothing here draws a backdrop, so the camera's clear colour is the whole background.
  camera.clearFlags = engine::CameraClearFlags::SolidColor;
  camera.backgroundColor = {0.05f, 0.06f, 0.09f, 1.0f};

  ui::UiBuilder ui(scene);
  engine::GameObject& canvas = ui.Canvas("LoadingCanvas");
  ui.Text("Title", canvas, {0.5f, 0.5f}, {0, 40}, {800, 120}, "OVERTAKE", style::kHeading * 1.6f,
          "display");
  ui.Text("Loading", canvas, {0.5f, 0.5f}, {0, -50}, {600, 60}, "LOADING", style::kTitle, "display")
      .color = style::kAccent;
  scene.CreateObject("Loader").AddComponent<game::LoadingScript>().loadingTimer = 1.5f;
}

}  // namespace content

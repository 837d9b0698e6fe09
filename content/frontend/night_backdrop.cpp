/*
 * Gives a start-up screen its night look and its one camera, tilted 12 degrees upwards, for the
 * caller to lay a canvas over.
 */
#include "content/frontend/night_backdrop.h"

#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/render_settings.h"

namespace content {

void BuildNightBackdrop(engine::Scene& scene, bool sky) {
  auto& look = scene.CreateObject("BackdropLook").AddComponent<engine::RenderSettings>();
  look.sky.zenith = {0.03f, 0.04f, 0.09f};
  look.sky.horizon = {0.22f, 0.16f, 0.22f};
  look.sky.ground = {0.05f, 0.05f, 0.08f};
  look.sky.sunGlow = 0.0f;
  look.fog.enabled = false;
  engine::GameObject& cam = scene.CreateObject("Main Camera");
  cam.SetTag("MainCamera");
  // Looking a little up, so the glow sits low on the screen.
  cam.transform().SetEulerAngles({-12.0f, 0.0f, 0.0f});
  auto& camera = cam.AddComponent<engine::Camera>();
  // Without the sky, the sky colours set above don't show and the camera clears to the flat dark
  // blue of backgroundColor instead.
  camera.clearFlags = sky ? engine::CameraClearFlags::Skybox : engine::CameraClearFlags::SolidColor;
  camera.backgroundColor = {0.05f, 0.05f, 0.1f, 1.0f};
}

}  // namespace content

#include "content/scene_registry.h"

#include "content/frontend/first_start_builder.h"
#include "content/frontend/intro_drive_scene.h"
#include "content/frontend/splash_scene.h"
#include "content/gameplay_scene.h"
#include "content/garage_scene.h"
#include "content/loading_scene.h"
#include "content/menu/main_menu_scene.h"
#include "content/meta/meta_screens_tool_scene.h"
#include "content/sandbox_scene.h"
#include "content/showcase_scene.h"
#include "engine/core/scene_manager.h"

namespace content {

void RegisterScenes(engine::SceneManager& scenes) {
  scenes.Register(-1, kSandboxSceneName, BuildSandboxScene);
  scenes.Register(-1, kShowcaseSceneName, BuildShowcaseScene);
  scenes.Register(-1, kGarageSceneName, BuildGarageScene);
  scenes.Register(-1, kMetaScreensToolName, BuildMetaScreensToolScene);
  // The way in: the splash opens the app and loads the first-start screen by name.
  scenes.Register(0, kSplashSceneName, BuildSplashScene);
  scenes.Register(5, kFirstStartSceneName, BuildFirstStartScene);
  // Once, on the first launch, between the welcome gift and the hub.
  scenes.Register(6, kIntroDriveSceneName, BuildIntroDriveScene);
  scenes.Register(1, "MainMenu", BuildMainMenuScene);
  scenes.Register(2, "Loading", BuildLoadingScene);
  // The two highway environments and the extra scene that always drives the first car.
  scenes.Register(3, "HighwayDay", [](engine::Scene& s) {
    BuildGameplayScene(s, {game::DayOrNight::Day, 120.0f, 1});
  });
  scenes.Register(4, "HighwayNight", [](engine::Scene& s) {
    BuildGameplayScene(s, {game::DayOrNight::Night, 120.0f, 2});
  });
  scenes.Register(8, "HighwayFirstCar", [](engine::Scene& s) {
    BuildGameplayScene(s, {game::DayOrNight::Rainy, 120.0f, 3});
  });
}

}  // namespace content

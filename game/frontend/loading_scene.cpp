/*
 * Counts this opening in the profile, then runs two timelines side by side: ad start-up one second
 * after Start, and a bar advanced by Update that loads the next scene half a second after it
 * fills.
 */
#include "game/frontend/loading_scene.h"

#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/ui/sprite.h"
#include "game/ads/api_ads.h"
#include "game/core/profile_store.h"
#include "game/core/saturating_count.h"
#include "game/frontend/start_up_ads.h"

namespace game {

void LoadingScene::Start() {
  appOpen = SaturatingAdd(ProfileStore::ReadInt("AppShowGameOpen"), 1);
  ProfileStore::WriteInt("ShowRateUsDialog", 1);
  ProfileStore::WriteInt("AppShowGameOpen", appOpen);
  Invoke(
      "IniAds", [this] { IniAds(); }, 1.0f);
  fill_ = 0.0f;
  if (bgProg) bgProg->SetFillAmount(0.0f);
}

void LoadingScene::Update() {
  // Stops later frames from scheduling the scene load again during that half second.
  if (full_) return;
  // At speed 20 the bar gains 0.2 per second.
  fill_ += engine::Time::deltaTime * speed / 100.0f;
  if (bgProg) bgProg->SetFillAmount(fill_);
  if (fill_ >= 1.0f) {
    full_ = true;
    Invoke(
        "LoadMenuScene", [this] { LoadMenuScene(); }, 0.5f);
  }
}

void LoadingScene::IniAds() { start_up_ads::Initialise(BannerPosition::BAWAH_TENGAH); }

void LoadingScene::LoadMenuScene() {
  start_up_ads::AfterLoading();
  ApiAds::ShowBanner();
  ProfileStore::Flush();
  engine::SceneManager::LoadScene(SceneName);
}

}  // namespace game

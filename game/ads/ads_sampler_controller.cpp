/*
 * Plays the ad library's part with pictures built from prefabs: a request is mapped to a resource
 * name, the prefab is looked up and built under this object, and its canvas is put above the game.
 * Banners stay until hidden or replaced, while interstitials and rewarded videos are closed by
 * coroutines that count real time. The picture references are shared between the show methods and
 * those coroutines, so each use tests them first. The object survives scene loads, and its
 * pictures hang below it.
 */
#include "game/ads/ads_sampler_controller.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace game {
namespace {

// One below the full-screen order, so an interstitial or rewarded picture covers the banner.
constexpr int kBannerOrder = 998;
constexpr int kFullScreenOrder = 999;

// Clears the caller's reference as well, so a later show or hide finds no picture and does
// nothing.
void DestroyPicture(engine::Ref<engine::GameObject>& picture) {
  if (picture) engine::GameObject::Destroy(picture.get());
  picture = nullptr;
}

void SetCanvasOrder(engine::GameObject& picture, int order) {
  if (auto* canvas = picture.GetComponent<engine::ui::Canvas>()) canvas->sortOrder = order;
}

}  // namespace

// A smart banner depends on the position only in portrait: BAWAH_KANAN gives SMART_BANNER_BAWAH,
// while in landscape every position gives SMART_BANNER. A medium banner ignores both position and
// orientation. Only the plain BANNER type goes on to the table by position.
std::string AdsSamplerController::BannerResource(TypeBanner type, BannerPosition position,
                                                 bool landscape) {
  const std::string dir = "DummyAds/Banners/";
  switch (type) {
    case TypeBanner::SMART_BANNER:
      if (landscape) return dir + "SMART_BANNER";
      return dir + (std::string(Name(position)).find("BAWAH") != std::string::npos
                        ? "SMART_BANNER_BAWAH"
                        : "SMART_BANNER_ATAS");
    case TypeBanner::MEDIUM_BANNER:
      return dir + "MEDIUM_RECTANGLE";
    case TypeBanner::BANNER:
      break;
  }
  switch (position) {
    case BannerPosition::ATAS_KIRI:
      return dir + (landscape ? "BANNER_LANDSCAPE_ATAS_KR" : "BANNER_ATAS_KIRI");
    case BannerPosition::ATAS_TENGAH:
      return dir + (landscape ? "BANNER_LANDSCAPE_ATAS_TENGAH" : "BANNER_ATAS_TENGAH");
    case BannerPosition::ATAS_KANAN:
      return dir + (landscape ? "BANNER_LANDSCAPE_ATAS_KANAN" : "BANNER_ATAS_KANAN");
    case BannerPosition::BAWAH_KIRI:
      return dir + (landscape ? "BANNER_LANDSCAPE_BW_KR" : "BANNER_BAWAH_KIRI");
    case BannerPosition::BAWAH_TENGAH:
      return dir + (landscape ? "BANNER_LANDSCAPE_BW_TENGAH" : "BANNER_BAWAH_TENGAH");
    case BannerPosition::BAWAH_KANAN:
      return dir + (landscape ? "BANNER_LANDSCAPE_BW_KN" : "BANNER_BAWAH_KANAN");
    case BannerPosition::ATAS_FULL:
    case BannerPosition::BAWAH_FULL:
      break;
  }
  // The full-width places end here for a plain banner; Instantiate answers the empty name with a
  // warning and no picture.
  return {};
}

std::string AdsSamplerController::InterstitialResource(bool landscape) {
  return landscape ? "DummyAds/Interstitials/1024x768" : "DummyAds/Interstitials/768x1024";
}

std::string AdsSamplerController::RewardResource(bool landscape) {
  return landscape ? "DummyAds/Rewarded/1024x768" : "DummyAds/Rewarded/768x1024";
}

// A square screen counts as portrait, since the comparison is strict.
bool AdsSamplerController::Landscape() { return engine::Screen::width > engine::Screen::height; }

void AdsSamplerController::Awake() {
  instance = this;
  engine::GameObject::DontDestroyOnLoad(&gameObject());
}

void AdsSamplerController::OnDestroy() {
  // Another instance may have registered since, and its pointer must stay.
  if (instance == this) instance = nullptr;
}

engine::GameObject* AdsSamplerController::Instantiate(const std::string& resource,
                                                      const std::string& objectName,
                                                      int canvasOrder) {
  auto it = resources.find(resource);
  // An entry whose prefab is unset is treated like a missing one, so the call below has something
  // to build from.
  if (resource.empty() || it == resources.end() || !it->second) {
    engine::Log::Warn("AdsSamplerController: no dummy picture \"", resource, "\"");
    return nullptr;
  }
  engine::GameObject& picture = it->second(gameObject().scene());
  picture.SetName(objectName);
  picture.transform().SetParent(&transform(), false);
  SetCanvasOrder(picture, canvasOrder);
  return &picture;
}

void AdsSamplerController::CreateBanner(TypeBanner type, BannerPosition position) {
  engine::Log::Info("Create Banner ", Name(type), ":", Name(position));
  // The old banner goes first, so a request without a picture leaves none on screen.
  DestroyPicture(objBanner);
  objBanner =
      Instantiate(BannerResource(type, position, Landscape()), "BannerSample", kBannerOrder);
}

void AdsSamplerController::ShowBanner() {
  if (objBanner) objBanner->SetActive(true);
}

void AdsSamplerController::HideBanner() {
  if (objBanner) objBanner->SetActive(false);
}

void AdsSamplerController::ShowInterstitial() {
  DestroyPicture(objInter);
  bool landscape = Landscape();
  engine::Log::Info(landscape ? "Show Inter Landscape" : "Show Inter Portrait");
  objInter = Instantiate(InterstitialResource(landscape), "InterstitialSample", kFullScreenOrder);
  // The coroutine gets its own reference, because objInter may point to a newer picture by the
  // time it wakes.
  if (objInter) StartCoroutine(CloseInterstitial(objInter));
}

// Each picture closes one second after it opened, even when a newer one replaced it meanwhile.
engine::Routine AdsSamplerController::CloseInterstitial(engine::Ref<engine::GameObject> picture) {
  co_await engine::WaitRealtime(1.0f);
  // The reference is empty if the picture was already destroyed, for instance by a newer
  // interstitial.
  if (picture) engine::GameObject::Destroy(picture.get());
}

void AdsSamplerController::ShowReward(std::function<void(bool)> onRewardClosed) {
  // The earlier countdown must not go on and pay the new request early.
  StopCoroutine(rewardRoutine_);
  // Zero stands for no countdown running.
  rewardRoutine_ = 0;
  DestroyPicture(objReward);
  CountReward = 5;
  objReward = Instantiate(RewardResource(Landscape()), "RewardSample", kFullScreenOrder);
  OnRewardClose = std::move(onRewardClosed);
  rewardRoutine_ = StartCoroutine(RewardCountdown());
}

std::string AdsSamplerController::RemainingText(int seconds) {
  // Only 1 takes the singular, so zero reads "0 seconds remaining".
  return std::to_string(seconds) + (seconds == 1 ? " second remaining" : " seconds remaining");
}

engine::Routine AdsSamplerController::RewardCountdown() {
  // No picture, no countdown.
  if (!objReward) co_return;
  CountReward = 5;
  while (true) {
    // Five steps of 0.2 s in real time: the game is paused under the ad.
    co_await engine::WaitRealtime(0.2f);
    // The remaining count on the picture.
    --CountReward;
    // The picture may vanish during the wait; the count still goes on to zero and pays. The text
    // runs 4, 3, 2, 1, 0, about one second in all.
    if (objReward) {
      SetCanvasOrder(*objReward, kFullScreenOrder);
      if (engine::Transform* text = objReward->transform().Find("Ad/Text")) {
        if (auto* label = text->gameObject().GetComponent<engine::ui::Label>())
          label->text = RemainingText(CountReward);
      }
    }
    // At zero the picture goes and the reward is granted.
    if (CountReward <= 0) {
      DestroyPicture(objReward);
      // Cleared before the callback, which may call ShowReward: that would otherwise stop this
      // very routine. Clearing it afterwards would lose the id of the new countdown.
      rewardRoutine_ = 0;
      // Taken out first: the callback may ask for the next rewarded ad, which sets a new one,
      // and this video pays once.
      std::function<void(bool)> callback = std::exchange(OnRewardClose, nullptr);
      if (callback) callback(true);
      co_return;
    }
  }
}

void AdsSamplerController::ShowToast(const std::string& message) {
  // Without a handler the message is dropped.
  if (toast) toast(message);
}

}  // namespace game

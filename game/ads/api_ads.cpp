/*
 * Routes each ad request to one of two back ends: the device bridge if one was supplied, otherwise
 * the development simulator. Many methods try both in turn, which is harmless because Sim() gives
 * null when a bridge exists and Device() does nothing without one. The bridge and the factories
 * have to be set before Init, which starts the chosen side and then makes the object that receives
 * the library's answers. Everything but the isInit flag lives in one State, which Reset replaces
 * as a whole.
 */
#include "game/ads/api_ads.h"

#include <utility>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/ads/ad_bridge.h"
#include "game/ads/ad_simulator.h"
#include "game/ads/ads_platform_controller.h"

namespace game {
namespace {

// The bridge is owned here; the simulator is a plain pointer to an object that its factory made
// and that others may destroy.
struct State {
  std::unique_ptr<AdBridge> bridge;
  std::function<AdSimulator*()> simulatorFactory;
  std::function<void()> receiverFactory;
  AdSimulator* simulator = nullptr;
  // The simulator is a scene object; the reference tells when a test or a shutdown took it.
  engine::Ref<engine::Component> simulatorObject;
  // Tells an empty reference after destruction from one that never applied, because the simulator
  // is not a component.
  bool simulatorIsComponent = false;
  std::optional<CustomBanner> customBanner;
};

// Built on first use, so callers do not depend on the order in which static objects are
// initialised.
State& S() {
  static State state;
  return state;
}

// A simulator that is not a component cannot be tracked and counts as alive as long as the pointer
// is set.
bool SimulatorAlive() {
  State& s = S();
  return s.simulator && (!s.simulatorIsComponent || s.simulatorObject);
}

// The development simulator, made on first need; null on a device.
AdSimulator* Sim() {
  State& s = S();
  if (s.bridge) return nullptr;
  if (!SimulatorAlive()) {
    // A missing factory gives null, and the next call tries again.
    s.simulator = s.simulatorFactory ? s.simulatorFactory() : nullptr;
    auto* component = dynamic_cast<engine::Component*>(s.simulator);
    s.simulatorIsComponent = component != nullptr;
    s.simulatorObject = component;
  }
  return s.simulator;
}

// The device call, made only once the bridge is up.
void Device(const char* method, const std::vector<std::string>& args = {}) {
  if (ApiAds::isInit && S().bridge) S().bridge->Call(method, args);
}

// Answers false until Init has loaded the bridge, so nothing is reported ready too early.
bool DeviceBool(const char* method) {
  return ApiAds::isInit && S().bridge && S().bridge->CallBool(method);
}

// The search by object name keeps repeated calls from adding a second receiver.
void MakeReceiver() {
  if (S().receiverFactory && !engine::GameObject::Find("AdsPlatformController"))
    S().receiverFactory();
}

}  // namespace

// Having a bridge is what selects device mode; passing null returns to development.
void ApiAds::UseDeviceBridge(std::unique_ptr<AdBridge> bridge) { S().bridge = std::move(bridge); }

bool ApiAds::IsDevelopment() { return S().bridge == nullptr; }

void ApiAds::SetSimulatorFactory(std::function<AdSimulator*()> factory) {
  S().simulatorFactory = std::move(factory);
}

void ApiAds::SetReceiverFactory(std::function<void()> factory) {
  S().receiverFactory = std::move(factory);
}

// Unlike Sim(), this never creates a simulator.
AdSimulator* ApiAds::Simulator() { return SimulatorAlive() ? S().simulator : nullptr; }

AdBridge* ApiAds::Bridge() { return S().bridge.get(); }

// Destroys the bridge and forgets both factories, so they must be supplied again before the next
// Init.
void ApiAds::Reset() {
  S() = State{};
  isInit = false;
}

// In development, and after a failed load, isInit stays false, so a later call runs through again;
// a living simulator and an existing receiver are reused.
void ApiAds::Init() {
  if (isInit) return;
  engine::Log::Info("Init Api Ads");
  if (IsDevelopment()) {
    Sim();
    MakeReceiver();
    return;
  }
  if (!S().bridge->Load(classJavaBridge)) {
    // No bridge class: every operation stays silent and no video is ever ready.
    engine::Log::Warn("ad bridge class '", classJavaBridge, "' could not be loaded");
    return;
  }
  // Must come before MakeReceiver: the receiver's Awake sends its configuration through
  // InitBridge, and Device would drop it while this is false.
  isInit = true;
  S().bridge->Call("Init");
  engine::Log::Info("Init Api Ads Success");
  MakeReceiver();
}

void ApiAds::InitBridge(const std::string& data) { Device("Init_Data", {data}); }

void ApiAds::SetOrientationGame(GameOrientation orientation) {
  Device("SetOrientationGame", {std::to_string(OrientationNumber(orientation))});
}

void ApiAds::CreateBannerAds(TypeBanner size, BannerPosition position) {
  if (AdSimulator* sim = Sim()) sim->CreateBanner(size, position);
  Device("CreateBannerAds", {Name(size), Name(position)});
}

void ApiAds::ShowBanner() {
  if (AdSimulator* sim = Sim()) sim->ShowBanner();
  Device("ShowBanner");
}

void ApiAds::HideBanner() {
  if (AdSimulator* sim = Sim()) sim->HideBanner();
  Device("HideBanner");
}

void ApiAds::CreateInterstitialAds() { Device("CreateInterstitialAds"); }

void ApiAds::ShowInterstitialAds() {
  if (AdSimulator* sim = Sim()) sim->ShowInterstitial();
  Device("ShowInterstitialAds");
}

// The simulator needs no loading, so development always reports ready.
bool ApiAds::InterstitialIsReady() { return IsDevelopment() || DeviceBool("InterstitialIsReady"); }

void ApiAds::CreateRewardVideo() { Device("CreateRewardVideo"); }

void ApiAds::CreateVideoRewardAds() { Device("CreateVideoRewardAds"); }

bool ApiAds::IsRewardReady() { return IsDevelopment() || DeviceBool("IsRewardReady"); }

void ApiAds::ShowRewardVideo(std::function<void(bool)> onRewardClosed) {
  if (AdSimulator* sim = Sim()) {
    sim->ShowReward(std::move(onRewardClosed));
    return;
  }
  // Without a loaded bridge no video can play; the callback is dropped without being called.
  if (!isInit) return;
  // The receiver may be gone since Init, and without it there is nowhere to keep the callback.
  MakeReceiver();
  // Stored before the video is requested, so the closing message finds it.
  if (AdsPlatformController::instance)
    AdsPlatformController::instance->OnRewardClose = std::move(onRewardClosed);
  Device("ShowRewardVideo");
}

void ApiAds::CreateHouseAdsInterstitial() { Device("CreateHouseAdsInterstitial"); }

// Development has no separate house ad and shows the ordinary dummy interstitial.
void ApiAds::ShowHouseAdsInterstitial() {
  if (AdSimulator* sim = Sim()) sim->ShowInterstitial();
  Device("ShowHouseAdsInterstitial");
}

void ApiAds::CreateInterstitialsCP() { Device("CreateInterstitialsCP"); }
void ApiAds::ShowInterstitialsCP() { Device("ShowInterstitialsCP"); }
void ApiAds::LoadBannerJson() { Device("LoadBannerJson"); }

void ApiAds::ShowToast(const std::string& message) {
  // The library's toast has no desktop counterpart; the simulator shows it so the player still
  // reads "Reward ads not Completed!!".
  if (AdSimulator* sim = Sim()) sim->ShowToast(message);
  Device("ShowToast", {message});
}

void ApiAds::ShowRateUsDialog() { Device("ShowRateUsDialog"); }
void ApiAds::ShowRateUsDialogGame() { Device("ShowRateUsDialogGame"); }
void ApiAds::CheckAppUpdateVersion() { Device("CheckAppUpdateVersion"); }
void ApiAds::OpenPrivacyURL() { Device("OpenPrivacyURL"); }
void ApiAds::OpenApplicationPlayStore() { Device("OpenApplicationPlayStore"); }
void ApiAds::MoreAppOnApplicationPlayStore() { Device("MoreAppOnApplicationPlayStore"); }
void ApiAds::Vibrate(long long mili) { Device("Vibrate", {std::to_string(mili)}); }

void ApiAds::SendDataEventAnalistic(const std::string& name, const std::string& value) {
  Device("SendDataEventAnalistic", {name, value});
}

void ApiAds::SendDataErorrAnalistic(const std::string& name, const std::string& value) {
  Device("SendDataErorrAnalistic", {name, value});
}

void ApiAds::AFsendLevel(const std::string& level, const std::string& score) {
  // The bridge's method name differs from this function's name.
  Device("AFLevelSender", {level, score});
}

// One call covers both directions: true sends onPause, false sends onResume.
void ApiAds::ForwardPause(bool paused) { Device(paused ? "onPause" : "onResume"); }

void ApiAds::ForwardQuit() { Device("onDestroy"); }

std::optional<CustomBanner> ApiAds::cusBanner() {
  if (IsDevelopment()) return CustomBanner{"Tes", "Tes.app", "Tes App Banner Custom", "Tes", "Tes"};
  // Each banner is handed out once. It is taken before the next is requested, so one that arrives
  // during that request is kept for the following call; with nothing stored yet the result is
  // empty.
  std::optional<CustomBanner> banner = std::exchange(S().customBanner, std::nullopt);
  LoadBannerJson();
  return banner;
}

// A newer banner replaces one that was not collected.
void ApiAds::SetCusBanner(std::optional<CustomBanner> banner) {
  S().customBanner = std::move(banner);
}

}  // namespace game

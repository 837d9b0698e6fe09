#include "game/frontend/gui_notify.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/net/connection_probe.h"
#include "engine/platform/platform_services.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/tween_alpha.h"
#include "engine/ui/widget.h"
#include "game/core/profile_store.h"
#include "game/frontend/menu_state.h"

namespace game {

void GUI_Notify::Start() { StartCoroutine(StartUp()); }

void GUI_Notify::Begin() { SetEnabled(true); }

engine::Routine GUI_Notify::StartUp() {
  MenuState::Notify& state = TheMenu().notify;
  // A small device: the low-memory notice, and no connection test. A memory that cannot be
  // read (0) is not taken for a small one.
  const int64_t memory = engine::PlatformServices::DeviceMemoryMB();
  if (memory > 0 && memory <= kLowMemoryMB) {
    Show(kLowMemory);
    co_return;
  }

  engine::net::ConnectionProbe& asked = probe ? *probe : engine::net::ConnectionProbe::Shared();
  std::shared_ptr<const engine::net::ProbeRequest> request = asked.Start();
  // The sequence keeps the request alive; the wait holds only a plain pointer to it, since a
  // shared pointer captured in a co_await temporary loses a reference with this compiler.
  const engine::net::ProbeRequest* pending = request.get();
  co_await engine::WaitUntil([pending] { return pending->done(); });
  if (!request->answer().online) {
    engine::Log::Info("connection test: offline (", request->answer().detail, ")");
    state.noInternet = true;
    if (!state.checkOnce) {
      Show(kNoInternet);
      state.checkOnce = true;
    }
    co_return;
  }
  state.noInternet = false;
  answeredOnline_ = true;
  co_await engine::Wait(kWelcomeDelay);

  if (state.check || engine::SceneManager::GetActiveScene().buildIndex() != kMainMenuBuildIndex)
    co_return;
  if (TheMenu().firstTimePanel.firstTimeCheck) {
    Show(kFirstLaunch);
    co_return;
  }
  // The returning-player notice starts from the visit after the first one with a connection.
  if (!ProfileStore::Contains("SkipOnce")) {
    ProfileStore::WriteInt("SkipOnce", 1);
  } else if (!state.onceCheck) {
    Show(kReturningPlayer);
    PlaySound();
    state.onceCheck = true;
  }
}

void GUI_Notify::Update() {
  // The newer version is told of only once the connection is known to be there: before the
  // test has answered the flag still says nothing about it.
  MenuState::Notify& state = TheMenu().notify;
  if (answeredOnline_ && !state.noInternet && currentVersion < updatedVersion && !state.check) {
    Show(kNewVersion);
    state.check = true;
  }
}

void GUI_Notify::Show(std::size_t notice) {
  if (notificationsPanel) notificationsPanel->PlayForward();
  if (notice < childrens.size() && childrens[notice]) childrens[notice]->alpha = 1.0f;
}

void GUI_Notify::CloseNotification() {
  if (notificationsPanel) notificationsPanel->PlayReverse();
  for (engine::ui::Widget* w : childrens) {
    if (w) w->alpha = 0.0f;
  }
  // The returning-player notice follows the version notice.
  MenuState::Notify& state = TheMenu().notify;
  if (state.check && !state.onceCheck) {
    Show(kReturningPlayer);
    state.onceCheck = true;
  }
}

void GUI_Notify::UpdateButton() {
  engine::PlatformServices::OpenUrl(engine::PlatformServices::StoreDetailsAddress() +
                                    engine::PlatformServices::PackageIdentifier());
}

void GUI_Notify::CloseGame() {
  if (engine::Engine* e = engine::Engine::TryGet()) e->Quit();
}

void GUI_Notify::PlaySound() {
  if (notificationShowSound) notificationShowSound->Play();
}

}  // namespace game

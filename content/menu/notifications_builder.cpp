#include "content/menu/menu_screens.h"
#include "content/menu/notice_settings.h"
#include "content/widgets/ui_style.h"
#include "engine/core/scene.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/tween_alpha.h"
#include "game/frontend/gui_main_menu.h"
#include "game/frontend/gui_notify.h"
#include "game/frontend/gui_top_bar.h"
#include "game/meta/gui_back_button.h"
#include "game/meta/gui_daily_bonus.h"

namespace content {
namespace {

using engine::GameObject;

struct NoticeText {
  std::size_t index;
  const char* name;
  const char* title;
  const char* line;
};

// What each notice of the notification centre says.
const NoticeText kNotices[] = {
    {game::GUI_Notify::kNoInternet, "NoInternetNotice", "NO INTERNET",
     "Connect to the internet and try again."},
    {game::GUI_Notify::kLowMemory, "LowMemoryNotice", "LOW MEMORY",
     "This device has little memory. Close other apps for a smoother drive."},
    {game::GUI_Notify::kNewVersion, "NewVersionNotice", "UPDATE AVAILABLE",
     "A newer version of Overtake is waiting in the store."},
    {game::GUI_Notify::kFirstLaunch, "FirstLaunchNotice", "WELCOME, DRIVER",
     "Every run pays gold and silver. Spend them in the garage on new cars and upgrades."},
    {game::GUI_Notify::kReturningPlayer, "ReturningPlayerNotice", "WELCOME BACK",
     "Your garage kept your cars ready. Claim your daily bonus and hit the road."},
};

constexpr engine::Vec2 kPanelSize{680, 360};

engine::ui::Button& NoticeButton(HubContext& hub, const std::string& name, GameObject& notice,
                                 const std::string& caption) {
  auto& b = hub.ui.Button(name, notice, {0.5f, 0.5f}, {0, -50}, {260, 64}, caption);
  b.GetComponent<engine::ui::Sprite>()->color = style::kPlate;
  b.gameObject().GetComponentInChildren<engine::ui::Label>()->color = style::kAccent;
  return b;
}

}  // namespace

MenuPanel BuildNotifications(HubContext& hub) {
  // The shared notice panel; each notice is a widget in it shown with alpha 1.
  MenuPanel panel = DialogPlate(hub, "NotificationPanel", kPanelSize, style::kPlateSolid, 40);
  panel.panel->shrinkToFit = true;  // grows with the UI scale as far as the screen holds it
  auto& fade = *panel.fade;
  GameObject& p = panel.panel->gameObject();

  // The notification centre: its own object, which the first-run guide may keep switched off.
  GameObject& centre = hub.scene.CreateObject("Notifications");
  auto& notify = centre.AddComponent<game::GUI_Notify>();
  notify.notificationsPanel = &fade;
  notify.notificationShowSound = &centre.AddComponent<engine::AudioSource>("coin", false, 0.7f);
  const NoticeSettings& settings = NoticeSettings::Current();
  notify.currentVersion = settings.versionCode;
  notify.updatedVersion = settings.newestVersionCode;
  game::GUI_Notify* centreRef = &notify;

  for (const NoticeText& n : kNotices) {
    auto& notice = hub.ui.Fill(n.name, p);
    notice.alpha = 0.0f;
    GameObject& o = notice.gameObject();
    hub.ui.Text(std::string(n.name) + "Title", o, {0.5f, 1.0f}, {0, -48}, {620, 60}, n.title,
                style::kTitle, "display");
    auto& line = hub.ui.Text(std::string(n.name) + "Line", o, {0.5f, 0.5f}, {0, 40}, {600, 90},
                             n.line, style::kBody);
    line.wrap = true;
    line.color = style::kTextDim;
    if (notify.childrens.size() <= n.index) notify.childrens.resize(n.index + 1, nullptr);
    notify.childrens[n.index] = &notice;

    // A notice with a way on of its own has its button over the shared OK.
    if (n.index == game::GUI_Notify::kNewVersion) {
      NoticeButton(hub, std::string(n.name) + "UpdateButton", o, "UPDATE").onClick.Add([centreRef] {
        centreRef->UpdateButton();
      });
    } else if (n.index == game::GUI_Notify::kLowMemory) {
      NoticeButton(hub, std::string(n.name) + "QuitButton", o, "QUIT GAME")
          .onClick.Add([centreRef] { centreRef->CloseGame(); });
    }
  }
  // One OK for every notice in the panel, the other screens' too.
  hub.ui.Button("NotificationOkButton", p, {0.5f, 0.0f}, {0, 56}, {220, 64}, "OK")
      .onClick.Add([centreRef] { centreRef->CloseNotification(); });

  engine::ui::Widget* noInternet = notify.childrens[game::GUI_Notify::kNoInternet];
  hub.backButton->closeNotification = [centreRef] { centreRef->CloseNotification(); };
  hub.mainMenu->notificationPanelTween = &fade;
  hub.mainMenu->notificationNoInternet = noInternet;
  hub.topBar->notificationsPanelTween = &fade;
  hub.topBar->noInternetNotification = noInternet;
  hub.notify = &notify;
  // The notices wait for the daily bonus: it starts them when no bonus is due at menu start and
  // on every close of its panel. A menu without the bonus starts them at once.
  notify.SetEnabled(false);
  hub.AfterBuild([&hub, centreRef] {
    game::GUI_DailyBonus* bonus = nullptr;
    for (auto& object : hub.scene.objects()) {
      if ((bonus = object->GetComponent<game::GUI_DailyBonus>())) break;
    }
    if (bonus) {
      bonus->enableNotifications = [centreRef] { centreRef->Begin(); };
    } else {
      centreRef->Begin();
    }
  });
  return panel;
}

}  // namespace content

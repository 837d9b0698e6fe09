// The dialogs over the hub hold the screen while they show: a click or a tap on the hub or its
// top bar behind them does nothing, the keys' focus walks only the dialog's own buttons, Enter
// presses its default, and its own buttons still work.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/focus_navigator.h"
#include "engine/input/input_event.h"
#include "engine/net/connection_probe.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "game/core/profile_store.h"
#include "game/frontend/menu_state.h"
#include "tests/game/meta/menu_screen_test.h"

namespace {

using engine::ui::EventSystem;

class ModalDialogsTest : public meta_test::MenuScreenTest {
 public:
  // For the cases' openers.
  void OpenHub(double seconds, bool notices = false) {
    Open();
    // A notice of the centre may open over the dialog later on: the dialog cases keep it quiet.
    if (!notices) h.Find("Notifications")->SetActive(false);
    h.StepSeconds(seconds);
  }
  void Press(const char* name) { TapAndSettle(name); }
  void OpenFor(double seconds) { h.StepSeconds(seconds); }

 protected:
  void TearDown() override {
    engine::net::ConnectionProbe::Shared().SetFixedAnswer(true);
    MenuScreenTest::TearDown();
  }
  engine::input::FocusNavigator& Keys() {
    return *h.FindComponent<engine::input::FocusNavigator>("MainMenuHub");
  }
  static bool Inside(engine::GameObject& o, const char* panel) {
    for (engine::Transform* t = &o.transform(); t; t = t->parent())
      if (t->gameObject().name() == panel) return true;
    return false;
  }
};

struct DialogCase {
  const char* panel;
  std::function<void(ModalDialogsTest&)> open;
  std::vector<const char*> buttons;  // every control of the dialog
  const char* close;                 // the one that closes it
  bool enterCloses;                  // Enter with nothing focused presses `close`
};

const DialogCase kDialogs[] = {
    {"QuitGamePanel",
     [](ModalDialogsTest& t) {
       t.OpenHub(0.3);
       t.Press("ExitGameButton");
     },
     {"ExitGameYesButton", "ExitGameNoButton"},
     "ExitGameNoButton",
     true},
    {"SelectLeaderBoard",
     [](ModalDialogsTest& t) {
       t.OpenHub(0.3);
       t.Press("LeaderboardButton");
     },
     {"LeaderboardXpButton", "LeaderboardLevelButton", "LeaderboardCancel"},
     "LeaderboardCancel",
     false},
    {"MenuTour",  // the tour's question, over the hub
     [](ModalDialogsTest& t) {
       t.OpenHub(0.3);
       t.Press("TourButton");
     },
     {"TourCancelButton", "TourContinueButton"},
     "TourCancelButton",
     false},
    {"NotificationPanel",
     [](ModalDialogsTest& t) {
       engine::net::ConnectionProbe::Shared().SetFixedAnswer(false);  // the no-internet notice
       t.OpenHub(0.5, true);
     },
     {"NotificationOkButton"},
     "NotificationOkButton",
     true},
    {"WelcomePanel",
     [](ModalDialogsTest& t) {
       game::TheMenu().firstTimePanel.firstTimeCheck = true;
       t.OpenHub(0.5);
     },
     {"WelcomeStartButton"},
     "WelcomeStartButton",
     false},
};

// What lies behind every dialog: the hub's buttons and the top bar's, and what each opens.
const struct {
  const char* button;
  const char* opens;
} kBehind[] = {{"AwardsButton", "AwardsPanel"},
               {"PlayButton", "ModeSelection"},
               {"GarageButton", "CarSelectionPanel"},
               {"SettingsButton", "SettingsPanel"}};

TEST_F(ModalDialogsTest, NothingBehindAnOpenDialogTakesAClick) {
  for (const DialogCase& d : kDialogs) {
    SCOPED_TRACE(d.panel);
    d.open(*this);
    ASSERT_TRUE(Shown(d.panel));
    for (const auto& b : kBehind) {
      EXPECT_FALSE(EventSystem::Tap(b.button)) << b.button << " took the click";
      h.StepSeconds(0.4);
      EXPECT_TRUE(Hidden(b.opens)) << b.button << " opened " << b.opens << " behind the dialog";
    }
    EXPECT_TRUE(Shown(d.panel));
    for (const char* button : d.buttons)
      EXPECT_NE(EventSystem::SelectableAt(
                    h.Find(button)->GetComponent<engine::ui::Widget>()->screenCenter()),
                nullptr)
          << button << " can be pressed";
    TapAndSettle(d.close);
    EXPECT_TRUE(Hidden(d.panel)) << "its own button closes it";
  }
}

TEST_F(ModalDialogsTest, TheKeysFocusStaysInAnOpenDialogAndEnterPressesItsDefault) {
  for (const DialogCase& d : kDialogs) {
    SCOPED_TRACE(d.panel);
    d.open(*this);
    ASSERT_TRUE(Shown(d.panel));
    std::vector<engine::ui::Selectable*> reachable = engine::input::FocusNavigator::Reachable();
    for (engine::ui::Selectable* s : reachable)
      EXPECT_TRUE(Inside(s->gameObject(), d.panel)) << s->gameObject().name() << " is behind it";
    EXPECT_EQ(reachable.size(), d.buttons.size());
    for (const char* key : {"tab", "down", "right", "tab", "up", "left", "tab", "down"}) {
      PressKey(key);
      engine::ui::Selectable* f = Keys().focused();
      ASSERT_NE(f, nullptr) << key;
      EXPECT_TRUE(Inside(f->gameObject(), d.panel))
          << key << " moved to " << f->gameObject().name();
    }
    // The pad's D-pad walks the same controls.
    input.Queue(engine::input::InputEvent::PadConnection(true));
    std::set<std::string> visited;
    for (const char* button : {"dpdown", "dpright", "dpup", "dpleft"}) {
      input.Queue(engine::input::InputEvent::PadButton(button, true));
      h.Step();
      input.Queue(engine::input::InputEvent::PadButton(button, false));
      h.Step();
      engine::ui::Selectable* f = Keys().focused();
      ASSERT_NE(f, nullptr) << button;
      EXPECT_TRUE(Inside(f->gameObject(), d.panel))
          << button << " moved to " << f->gameObject().name();
      visited.insert(f->gameObject().name());
    }
    EXPECT_EQ(visited.size() > 1, d.buttons.size() > 1) << "the pad moves the focus";
    if (d.enterCloses) {
      Keys().Focus(nullptr);
      PressKey("return");
      h.StepSeconds(0.4);
      EXPECT_TRUE(Hidden(d.panel)) << "Enter pressed " << d.close;
    } else {
      TapAndSettle(d.close);
    }
    EXPECT_TRUE(Hidden("AwardsPanel"));
    EXPECT_TRUE(Hidden("ModeSelection"));
  }
}

// The questions that open on a screen under the top bar (a purchase, not enough coins) hold
// the bar too; a shop opened over such a question frees it again.
const DialogCase kScreenQuestions[] = {
    {"ConfirmPanelCar",
     [](ModalDialogsTest& t) {
       t.OpenHub(0.3);
       t.Press("GarageButton");
       t.OpenFor(1.0);  // the garage slides its buttons in
       t.Press("NextCarButton");
       t.Press("SelectButton");  // a locked car asks first
     },
     {"ConfirmConfirmButton", "ConfirmCancelButton"},
     "ConfirmCancelButton",
     false},
    {"ConfirmPanel",
     [](ModalDialogsTest& t) {
       game::ProfileStore::WriteInt("FreeModeUnlock", 1);
       t.OpenHub(0.3);
       t.Press("PlayButton");
       t.Press("SelectEndless");
       t.Press("UnlockButton02");
     },
     {"ConfirmPanelConfirm", "ConfirmPanelCancel"},
     "ConfirmPanelCancel",
     false},
};

TEST_F(ModalDialogsTest, AQuestionOnAScreenHoldsTheTopBarOverIt) {
  for (const DialogCase& d : kScreenQuestions) {
    SCOPED_TRACE(d.panel);
    d.open(*this);
    ASSERT_TRUE(Shown(d.panel));
    for (const char* bar : {"TopBarBackButton", "AddFuelButton", "FreeCoinsButton"})
      EXPECT_FALSE(EventSystem::Tap(bar)) << bar << " took the click";
    h.StepSeconds(0.4);
    EXPECT_TRUE(Shown(d.panel));
    EXPECT_TRUE(Hidden("PurchasePanel"));
    std::vector<engine::ui::Selectable*> reachable = engine::input::FocusNavigator::Reachable();
    for (engine::ui::Selectable* s : reachable)
      EXPECT_TRUE(Inside(s->gameObject(), d.panel)) << s->gameObject().name() << " is behind it";
    EXPECT_EQ(reachable.size(), d.buttons.size());
    TapAndSettle(d.close);
    EXPECT_TRUE(Hidden(d.panel));
    EXPECT_TRUE(EventSystem::Tap("TopBarBackButton")) << "the bar answers again";
  }
}

TEST_F(ModalDialogsTest, TheShopOpenedOverAQuestionHasItsTopBarBack) {
  game::ProfileStore::WriteInt("FreeModeUnlock", 1);
  game::ProfileStore::WriteInt("Currency", 10);
  OpenHub(0.3);
  Press("PlayButton");
  Press("SelectEndless");
  Press("UnlockButton02");
  Press("ConfirmPanelConfirm");
  ASSERT_TRUE(Shown("ResourcesPanel"));
  Press("ResourcesPanelOk");
  ASSERT_TRUE(Shown("PurchasePanel")) << "the shop, over the question left open behind it";
  ASSERT_TRUE(Shown("ConfirmPanel"));
  EXPECT_TRUE(EventSystem::Tap("TopBarBackButton"));
  h.StepSeconds(0.4);
  EXPECT_TRUE(Hidden("PurchasePanel"));
}

// A full screen over the hub shows the hub through nowhere and lets nothing of it be pressed,
// while its own controls and the top bar's back button still work.
TEST_F(ModalDialogsTest, AFullScreenHoldsTheHubBehindIt) {
  Open();
  h.StepSeconds(0.3);
  TapAndSettle("AwardsButton");
  ASSERT_TRUE(Shown("AwardsPanel"));
  for (const char* hub : {"PlayButton", "GarageButton", "LeaderboardButton", "ExitGameButton"})
    EXPECT_FALSE(EventSystem::Tap(hub)) << hub;
  for (engine::ui::Selectable* s : engine::input::FocusNavigator::Reachable())
    EXPECT_FALSE(Inside(s->gameObject(), "MainMenu")) << s->gameObject().name();
  TapAndSettle("TopBarBackButton");
  EXPECT_TRUE(Hidden("AwardsPanel"));
  EXPECT_TRUE(EventSystem::Tap("ExitGameButton")) << "the hub answers again";
}

}  // namespace

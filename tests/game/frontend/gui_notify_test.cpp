// The menu's notification centre in the real menu scene: the connection test and its flag, the
// one-time notices and when each shows.
#include "game/frontend/gui_notify.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/net/connection_probe.h"
#include "engine/platform/culture.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/system_clock.h"
#include "game/core/profile_store.h"
#include "game/frontend/gui_top_bar.h"
#include "game/frontend/menu_state.h"
#include "game/meta/gui_daily_bonus.h"
#include "tests/engine/net/http_server_process.h"
#include "tests/game/meta/menu_screen_test.h"

namespace {

using game::ProfileStore;
using game::TheMenu;

// The connection probe and the platform services are shared by the whole process, so whatever a
// test sets on them lasts beyond it. The tests steer the menu through these two and the profile
// store, and tell a menu start from a new launch by whether game::ResetMenu comes before Open.
class NotifyTest : public meta_test::MenuScreenTest {
 protected:
  // Store pages are recorded, not opened.
  void SetUp() override {
    MenuScreenTest::SetUp();
    engine::PlatformServices::SetMode(engine::PlatformServices::Mode::Recording);
  }
  // Puts the shared probe back to a fixed "online" answer and an empty configuration, so a test
  // that went offline or used the real server leaves nothing for the next one.
  void TearDown() override {
    engine::PlatformServices::SetMode(engine::PlatformServices::Mode::Desktop);
    Probe().SetFixedAnswer(true);
    Probe().Configure({});
    MenuScreenTest::TearDown();
  }
  static engine::net::ConnectionProbe& Probe() { return engine::net::ConnectionProbe::Shared(); }
  game::GUI_Notify* Centre() { return h.FindComponent<game::GUI_Notify>("Notifications"); }
  // A new main-menu start in the same process (back from a run).
  void Reopen() { Open(); }
  // Needs both the notice and the panel around it, so either one showing alone does not count.
  bool NoticeShown(const char* notice) { return Shown(notice) && Shown("NotificationPanel"); }
  // Goes by the five names listed here and does not look at the panel. A new notice has to be
  // added to the list, or the tests that expect silence will not see it.
  bool AnyNoticeShown() {
    for (const char* n : {"NoInternetNotice", "LowMemoryNotice", "NewVersionNotice",
                          "FirstLaunchNotice", "ReturningPlayerNotice"})
      if (Shown(n)) return true;
    return false;
  }
};

TEST_F(NotifyTest, AFirstLaunchWithAConnectionWelcomesAfterTwoSecondsAtEveryMenuStart) {
  // The first-launch continue was pressed, and the welcome panel and the first-run guide of the
  // first menu visit have been dealt with.
  TheMenu().firstTimePanel.firstTimeCheck = true;
  TheMenu().firstTimePanel.welcomeShown = true;
  Open();
  // The two waits close in on the delay from both sides: nothing yet at 1.8 s, and the notice up
  // by 1.8 + 0.8 = 2.6 s.
  h.StepSeconds(1.8);
  EXPECT_FALSE(AnyNoticeShown()) << "the welcome waits about two seconds";
  h.StepSeconds(0.8);
  EXPECT_TRUE(NoticeShown("FirstLaunchNotice"));
  TapAndSettle("NotificationOkButton");
  EXPECT_TRUE(Hidden("NotificationPanel"));
  EXPECT_FALSE(ProfileStore::Contains("SkipOnce")) << "not written in the first launch";

  // There is no ResetMenu here, so firstTimeCheck still stands and this menu start belongs to the
  // first launch as well.
  Reopen();  // after a run
  h.StepSeconds(2.6);
  EXPECT_TRUE(NoticeShown("FirstLaunchNotice"));
  EXPECT_FALSE(ProfileStore::Contains("SkipOnce"));
}

// With firstTimeCheck left unset the menu takes this for a later launch. The first start finds no
// SkipOnce, writes 1 and says nothing; only a start that finds it already written welcomes the
// player back.
TEST_F(NotifyTest, ALaterLaunchWritesSkipOnceSilentlyThenWelcomesBackOncePerProcess) {
  Open();
  h.StepSeconds(3.0);
  EXPECT_FALSE(AnyNoticeShown());
  EXPECT_EQ(ProfileStore::ReadInt("SkipOnce"), 1);

  Reopen();
  h.StepSeconds(2.6);
  EXPECT_TRUE(NoticeShown("ReturningPlayerNotice"));
  TapAndSettle("NotificationOkButton");
  Reopen();
  h.StepSeconds(3.0);
  EXPECT_FALSE(AnyNoticeShown()) << "once per process";

  // The reset clears the memory of the notice having been shown, while SkipOnce stays in the
  // profile. That is why the welcome comes at the first start this time and not at the second.
  game::ResetMenu();  // the next launch
  Open();
  h.StepSeconds(2.6);
  EXPECT_TRUE(NoticeShown("ReturningPlayerNotice"));
}

// The limit includes 1024 MB: 512 and 1024 count as small, 1025 does not.
TEST_F(NotifyTest, ASmallDeviceShowsLowMemoryAtEveryStartAndNeverTestsTheConnection) {
  struct Case {
    int64_t memory;
    bool small;
  } cases[] = {{512, true}, {1024, true}, {1025, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.memory);
    game::ResetMenu();
    // The probe would answer "offline", so the flag can stay false on a small device only if the
    // menu never took an answer.
    Probe().SetFixedAnswer(false);
    engine::PlatformServices::SetDeviceMemoryMB(c.memory);
    // The count of started probes runs on across the cases, so each case compares with the value
    // from before its own Open.
    const int asked = Probe().started();
    Open();
    h.StepSeconds(0.4);
    EXPECT_EQ(NoticeShown("LowMemoryNotice"), c.small);
    EXPECT_EQ(Probe().started() - asked, c.small ? 0 : 1);
    EXPECT_EQ(TheMenu().notify.noInternet, !c.small) << "a small device acts as if online";
  }
  Reopen();  // 1025 MB: the last case
  // The size changes without a ResetMenu, which shows that the menu reads it again at a start
  // within the same process: 1025 MB gave no notice, 1024 MB now does.
  engine::PlatformServices::SetDeviceMemoryMB(1024);
  Reopen();
  h.StepSeconds(0.4);
  EXPECT_TRUE(NoticeShown("LowMemoryNotice")) << "at every menu start";
}

TEST_F(NotifyTest, OfflineTheFlagHoldsTheNoticeShowsOnceAndTheVideoChannelPaysNothing) {
  Probe().SetFixedAnswer(false);
  Open();
  // The no-internet notice does not share the welcome's two-second wait, so 0.3 s is enough for
  // the fixed answer to arrive and the notice to open.
  h.StepSeconds(0.3);
  EXPECT_TRUE(TheMenu().notify.noInternet);
  EXPECT_TRUE(NoticeShown("NoInternetNotice"));
  TapAndSettle("NotificationOkButton");
  Reopen();
  // Three seconds go past the welcome's delay too, so the silence below covers both the
  // no-internet notice and the welcome.
  h.StepSeconds(3.0);
  EXPECT_TRUE(TheMenu().notify.noInternet);
  EXPECT_FALSE(AnyNoticeShown()) << "the no-internet notice shows once per process";
  // Being offline ends the round of notices before the welcome's turn, so its marker is not
  // written either.
  EXPECT_FALSE(ProfileStore::Contains("SkipOnce"));

  // The once-per-process rule binds only the menu start. A press that needs the connection brings
  // the notice up again, and must not pay, record the click or open the page.
  TapAndSettle("VideoChannelButton");
  EXPECT_TRUE(NoticeShown("NoInternetNotice"));
  EXPECT_EQ(ProfileStore::ReadInt("Currency"), 0);
  EXPECT_FALSE(ProfileStore::Contains("YoutubeLinkClick"));
  EXPECT_TRUE(engine::PlatformServices::openedUrls().empty());
  TapAndSettle("NotificationOkButton");

  Probe().SetFixedAnswer(true);  // back online: the next menu start finds out
  Reopen();
  h.StepSeconds(0.3);
  EXPECT_FALSE(TheMenu().notify.noInternet);
  TapAndSettle("VideoChannelButton");
  // The balance equals one reward exactly, since the offline press before it added nothing.
  EXPECT_EQ(ProfileStore::ReadInt("Currency"), game::GUI_TopBar::kVideoChannelGold);
  EXPECT_EQ(engine::PlatformServices::openedUrls().size(), 1u);
}

TEST_F(NotifyTest, TheVersionNoticeNeedsTheConnectionAndTheWelcomeBackFollowsIt) {
  // Written beforehand so that the welcome back is already due at the first start and has to queue
  // behind the version notice.
  ProfileStore::WriteInt("SkipOnce", 1);
  // Offline comes first on purpose: the checks after the loop go on from the online pass, with its
  // version notice still open.
  for (bool online : {false, true}) {
    SCOPED_TRACE(online ? "online" : "offline");
    game::ResetMenu();
    Probe().SetFixedAnswer(online);
    Open();
    // Set between Open and the first stepped frames, so the newer version is in place when the
    // connection answer is dealt with.
    Centre()->updatedVersion = Centre()->currentVersion + 1;
    h.StepSeconds(0.3);
    EXPECT_EQ(NoticeShown("NewVersionNotice"), online);
    EXPECT_EQ(TheMenu().notify.check, online);
  }
  // By now 0.3 + 2.5 = 2.8 s have passed, more than the welcome's delay, so only the open version
  // notice can be holding it back.
  h.StepSeconds(2.5);
  EXPECT_FALSE(Shown("ReturningPlayerNotice")) << "the version notice came first";
  TapAndSettle("NewVersionNoticeUpdateButton");
  ASSERT_EQ(engine::PlatformServices::openedUrls().size(), 1u);
  EXPECT_EQ(engine::PlatformServices::openedUrls()[0],
            engine::PlatformServices::StoreDetailsAddress() +
                engine::PlatformServices::PackageIdentifier());
  // The update button opened the store page but did not end the notice; OK does, and the waiting
  // welcome follows without another two-second wait.
  TapAndSettle("NotificationOkButton");
  EXPECT_TRUE(NoticeShown("ReturningPlayerNotice"));
  EXPECT_FALSE(Shown("NewVersionNotice"));
  PressKey("Escape");  // the back key closes notices too
  h.StepSeconds(0.4);
  EXPECT_TRUE(Hidden("NotificationPanel"));
  Reopen();
  h.StepSeconds(3.0);
  EXPECT_FALSE(AnyNoticeShown()) << "each once per process";
}

// The whole way: the menu's test asks a web server on loopback, off the main thread, and the
// menu runs its frames meanwhile.
TEST_F(NotifyTest, TheConnectionTestAsksTheConfiguredPageForReal) {
  struct Case {
    const char* status;
    bool online;
  } cases[] = {{"204", true}, {"503", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    // The process id and the status in the name keep test runs side by side, and the two cases,
    // out of each other's folders.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("overtake-notify-" + std::to_string(getpid()) + "-" + c.status);
    std::filesystem::create_directories(folder);
    net_test::HttpServerProcess server;
    std::string error;
    ASSERT_TRUE(server.Start(folder, {"--status", c.status}, error)) << error;
    game::ResetMenu();
    // Starting from the wrong value makes both cases prove a write: 204 has to turn the flag from
    // true to false, 503 from false to true.
    TheMenu().notify.noInternet = !c.online;  // the opposite, from an earlier start
    // An empty answer takes the fixed one away, so the probe really sends its request to the
    // address configured next.
    Probe().SetFixedAnswer(std::nullopt);
    Probe().Configure({server.Address(), std::chrono::milliseconds(4000), ""});
    Open();
    // The answer takes real time; the menu's frames go on meanwhile.
    const auto start = std::chrono::steady_clock::now();
    int frames = 0;
    // Ends as soon as no probe is running. The ten-second limit is real time, so a request that
    // hangs fails the running() check below instead of blocking the test.
    while (Probe().running() > 0 &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
      h.Step();
      ++frames;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The probe being done does not mean the menu has acted on it; these frames let it read the
    // result and open the notice.
    h.StepSeconds(0.4);
    EXPECT_EQ(Probe().running(), 0);
    EXPECT_EQ(TheMenu().notify.noInternet, !c.online);
    EXPECT_EQ(NoticeShown("NoInternetNotice"), !c.online);
    std::filesystem::remove_all(folder);
  }
}

}  // namespace

namespace {

TEST_F(NotifyTest, ADueDailyBonusHoldsTheNoticesUntilItsPanelClosesHoweverItCloses) {
  Probe().SetFixedAnswer(false);
  for (bool backKey : {true, false}) {
    SCOPED_TRACE(backKey ? "the back key" : "the panel's close button");
    // Needed in both passes: without it the second would begin with noInternet already true and
    // the no-internet notice already used up.
    game::ResetMenu();
    // The claim time is stored as text in the current culture's format, and has to be taken before
    // the clock moves. Advancing 30 hours, 108000 s, afterwards makes the bonus due.
    ProfileStore::WriteString(
        "DailyBonus", engine::Culture::Current().FormatDateTime(engine::SystemClock::Now()));
    h.AdvanceRealTime(30 * 3600);  // a day and more since the last claim
    Open();
    h.StepSeconds(1.0);
    ASSERT_TRUE(Shown("DailyBonus"));
    EXPECT_FALSE(AnyNoticeShown()) << "the notices wait for the bonus";
    EXPECT_FALSE(TheMenu().notify.noInternet) << "no test yet";
    if (backKey) {
      PressKey("Escape");
    } else {
      // Closes the panel by a direct call, the other way out besides the back key; the connection
      // test has to start after either.
      h.FindComponent<game::GUI_DailyBonus>("DailyBonus")->CloseNotification();
    }
    h.StepSeconds(0.5);
    EXPECT_TRUE(TheMenu().notify.noInternet);
    EXPECT_TRUE(NoticeShown("NoInternetNotice"));
  }
}

}  // namespace

// The shop in the main-menu hub, headless: fuel for gold and for a video, silver for a video,
// the static-ad offer, the social pages through the credits panel, the promoted apps' install
// rewards on the return from the store, and what the shop does offline.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/ads/ads_platform_resource.h"
#include "engine/platform/app_packages.h"
#include "engine/platform/native_messages.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/ads/ad_bridge.h"
#include "game/ads/cross_promo_controller.h"
#include "game/ads/gui_purchase_panel.h"
#include "game/frontend/menu_state.h"
#include "tests/content/menu/boards_fixture.h"

using game::ProfileStore;

namespace {

// The device's ad library: videos ready or not, every call recorded by name.
class LibraryStandIn : public game::AdBridge {
 public:
  // Both are references to the fixture's own members: a test can change the readiness or read the
  // calls after the bridge has been handed over. The fixture must therefore outlive any use of the
  // bridge.
  LibraryStandIn(std::vector<std::string>& calls, bool& ready) : calls_(calls), ready_(ready) {}
  bool Load(const std::string&) override { return true; }
  void Call(const std::string& method, const std::vector<std::string>& args) override {
    // Only the first argument is kept, joined by a space, which is how a toast's text ends up in
    // the recorded line.
    calls_.push_back(args.empty() ? method : method + " " + args.front());
  }
  // One answer for every question, whatever its name, so the flag alone decides whether a video is
  // ready.
  bool CallBool(const std::string&) override { return ready_; }

 private:
  std::vector<std::string>& calls_;
  bool& ready_;
};

// Fixture for the shop with the outside world replaced: opened addresses are recorded, installed
// apps come from a list, and the ad library can be swapped for the recording one. Without
// UseLibrary() a tapped video pays straight away.
class ShopTest : public boards_test::BoardsTest {
 protected:
  void SetUp() override {
    BoardsTest::SetUp();
    // Delivers messages posted under a receiver's name while the engine steps. Without it the
    // library's answers would stay in the queue.
    h.engine().AddSystem(&pump);
    engine::PlatformServices::SetMode(engine::PlatformServices::Mode::Recording);
    engine::PlatformServices::ClearRecords();
    engine::AppPackages::SetQuery([this](const std::string& id) {
      // Every question is noted before it is answered, so tests can check which apps were asked
      // about and in what order.
      asked.push_back(id);
      return std::find(installed.begin(), installed.end(), id) != installed.end();
    });
    // The menu state is shared and outlives a test, so the offline switch is put back both here
    // and in TearDown().
    game::TheMenu().notify.noInternet = false;
    ProfileStore::WriteInt("FUEL", 5);
  }
  void TearDown() override {
    // The query holds a pointer to this fixture and has to go before the fixture does.
    engine::AppPackages::SetQuery(nullptr);
    game::TheMenu().notify.noInternet = false;
    BoardsTest::TearDown();
  }
  // On a device: the library answers the videos through the receiver's messages.
  void UseLibrary() {
    // The receiver is installed before the bridge is set and started, so there is someone to take
    // the answers that LibraryAnswers() posts.
    content::InstallAdsReceiver(content::AdsSettings{});
    game::ApiAds::UseDeviceBridge(std::make_unique<LibraryStandIn>(library, ready));
    game::ApiAds::Init();
  }
  // The argument is the library's verdict on the video: 1 for watched to the end, 0 for closed
  // early. Posting only queues it, and the step that follows hands it over.
  void LibraryAnswers(const std::string& argument) {
    engine::NativeMessages::Post("AdsPlatformController", "Android_OnRewardClosed", argument);
    h.Step();
  }
  // The hub's shortcut decides the tab: AddFuelButton lands on fuel, FreeCoinsButton on the free
  // coins.
  void OpenShop(const char* shortcut = "AddFuelButton") {
    OpenHub();
    Tap(shortcut);
  }
  game::GUI_PurchasePanel& shop() {
    return *h.FindComponent<game::GUI_PurchasePanel>("PurchasePanel");
  }
  std::string Caption(const std::string& button) {
    return h.FindComponent<engine::ui::Label>(button + "Caption")->text;
  }
  int Silver() { return ProfileStore::ReadInt("AWARDPOINTS"); }
  // Losing and regaining the focus is what the game sees of a trip to the store. The steps
  // afterwards leave room for the rewards, which are paid one after another and not all at once.
  void ReturnFromStore() {
    h.engine().SendApplicationFocus(false);
    h.engine().SendApplicationFocus(true);
    h.Step(20);
  }

  engine::NativeMessagePump pump;
  std::vector<std::string> library;
  bool ready = true;
  std::vector<std::string> installed, asked;
};

TEST_F(ShopTest, GoldBuysTwoUnitsNeverPastAFullTank) {
  struct Case {
    int fuel, gold;
    int fuelAfter, goldAfter;
  } cases[] = {
      {0, 1200, 2, 700},   // two units
      {9, 500, 10, 0},     // the full price, the tank full
      {10, 500, 10, 500},  // full: nothing charged
      {5, 499, 5, 499},    // one coin short: nothing happens
  };
  // Each purchase costs 500 for up to two units: 0 fuel and 1,200 gold become 2 and 700. At 9 fuel
  // only one unit fits but the price stays the same, and at 10 the gold is left alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fuel);
    ProfileStore::WriteInt("FUEL", c.fuel);
    ProfileStore::WriteInt("Currency", c.gold);
    OpenShop();
    EXPECT_TRUE(Active("FuelContainer"));
    EXPECT_FALSE(Active("FreeGoldContainer"));
    EXPECT_EQ(h.FindComponent<engine::ui::Label>("FuelPriceLabel")->text, "500");
    Tap("PurchaseFuelButton");
    EXPECT_EQ(ProfileStore::ReadInt("FUEL"), c.fuelAfter);
    EXPECT_EQ(ProfileStore::ReadInt("Currency"), c.goldAfter);
    EXPECT_EQ(Alpha("NotificationPanel"), 0.0f) << "no notice either way";
  }
}

TEST_F(ShopTest, WatchedVideosPayFuelAndSilverWithTheirNotices) {
  // One below full, so the two units of a video would make 11 and the cap is what gives 10.
  ProfileStore::WriteInt("FUEL", 9);
  OpenShop();
  Tap("FuelVideoButton");
  EXPECT_EQ(ProfileStore::ReadInt("FUEL"), 10) << "two units, capped at a full tank";
  EXPECT_EQ(Alpha("FuelVideoNotice"), 1.0f);
  Tap("NotificationOkButton");
  EXPECT_EQ(Alpha("FuelVideoNotice"), 0.0f);
  EXPECT_EQ(Alpha("NotificationPanel"), 0.0f);
  // With the tank at 10 the tap asks for nothing, so neither a reward notice nor a missing-ad
  // notice may appear.
  Tap("FuelVideoButton");
  EXPECT_EQ(Alpha("NotificationPanel"), 0.0f) << "a full tank asks for no video";

  Tap("TabFreeCoinsButton");
  EXPECT_TRUE(Active("FreeGoldContainer"));
  EXPECT_FALSE(Active("FuelContainer"));
  Tap("FreeCoinsVideoButton");
  EXPECT_EQ(Silver(), 20);
  EXPECT_EQ(Alpha("FreeCoinsVideoNotice"), 1.0f);
}

TEST_F(ShopTest, OnADeviceAVideoPaysOnlyWhenWatchedAndOnlyOnce) {
  UseLibrary();
  OpenShop("FreeCoinsButton");
  // The tap asks the library first; with no video ready the player gets a notice and nothing is
  // left waiting for an answer.
  ready = false;
  Tap("FreeCoinsVideoButton");
  EXPECT_EQ(Alpha("AdNotAvailableNotice"), 1.0f);
  Tap("NotificationOkButton");

  ready = true;
  // Clears the start-up calls and the readiness refusal from the record, so the next comparison
  // can demand exactly one call.
  library.clear();
  Tap("FreeCoinsVideoButton");
  EXPECT_EQ(library, std::vector<std::string>{"ShowRewardVideo"});
  LibraryAnswers("0");  // closed early
  EXPECT_EQ(Silver(), 0);
  EXPECT_EQ(library.back(), "ShowToast Reward ads not Completed!!");

  Tap("FreeCoinsVideoButton");
  LibraryAnswers("1");
  // The first answer settled the request, so this one finds nothing to pay and the silver stays at
  // 20.
  LibraryAnswers("1");  // the library reports the same video again
  EXPECT_EQ(Silver(), 20);
  Tap("NotificationOkButton");

  ProfileStore::WriteInt("FUEL", 3);
  Tap("TabFuelButton");
  Tap("FuelVideoButton");
  // An argument that is neither 0 nor 1 must not close the request either: the video is still
  // pending, and the real answer below brings the fuel from 3 to 5.
  LibraryAnswers("garbage\x01");
  EXPECT_EQ(ProfileStore::ReadInt("FUEL"), 3) << "not an answer: nothing paid yet";
  LibraryAnswers("1");
  LibraryAnswers("1");
  EXPECT_EQ(ProfileStore::ReadInt("FUEL"), 5) << "paid once, for the real answer";
}

TEST_F(ShopTest, TheStaticAdOfferShowsTheNoAdNoticeAndItsRingDrainsWhileCoolingDown) {
  OpenShop("FreeCoinsButton");
  Tap("FreeCoinsStaticButton");
  EXPECT_EQ(Alpha("AdNotAvailableNotice"), 1.0f);
  EXPECT_EQ(Silver(), 0);
  Tap("NotificationOkButton");

  // Set by hand, because no static ad is shown in this test that could start the cooldown itself.
  shop().staticAdBool = true;
  h.StepSeconds(60.0);
  auto* ring = h.FindComponent<engine::ui::Sprite>("StaticAdRing");
  // After 60 s the ring is about half empty. The tolerance allows for the length of the steps.
  EXPECT_NEAR(ring->fillAmount, 0.5f, 0.02f);
  Tap("FreeCoinsStaticButton");
  EXPECT_EQ(Alpha("NotificationPanel"), 0.0f) << "cooling down: the button does nothing";
  // Takes the total to 121 s, just past the end. The flag drops and the timer is wound back to its
  // full length, ready for the next round.
  h.StepSeconds(61.0);
  EXPECT_FALSE(shop().staticAdBool);
  EXPECT_FLOAT_EQ(shop()._staticTimer, game::GUI_PurchasePanel::kStaticAdCooldown);
}

TEST_F(ShopTest, SocialPagesPayTheirGoldOnceThroughTheCreditsPanel) {
  ProfileStore::WriteInt("Currency", 0);
  OpenShop("FreeCoinsButton");
  Tap("ShopFacebookButton");
  // A claimed page still opens, so two addresses are recorded, but the 500 gold is paid for the
  // first visit only.
  Tap("ShopFacebookButton");
  EXPECT_EQ(ProfileStore::ReadInt("Currency"), 500);
  EXPECT_EQ(engine::PlatformServices::openedUrls(),
            (std::vector<std::string>{"https://www.facebook.com/overtakegame",
                                      "https://www.facebook.com/overtakegame"}));
  EXPECT_EQ(Caption("ShopFacebookButton"), "Claimed");
  EXPECT_FALSE(Active("ShopFacebookButtonReward"));
  // The other page keeps its own name and reward tag: claims are kept page by page.
  EXPECT_EQ(Caption("ShopTwitterButton"), "TWITTER");
  EXPECT_TRUE(Active("ShopTwitterButtonReward"));
}

TEST_F(ShopTest, AppsSentToTheStoreAreTestedInOrderOnTheReturnAndPaidOnce) {
  OpenShop("FreeCoinsButton");
  // Tapped in a different order from the one the apps are asked about later: the check follows a
  // fixed order of its own, not the order of the visits.
  Tap("OndrelButton");
  Tap("TolmarButton");
  Tap("BrisenButton");
  EXPECT_EQ(engine::PlatformServices::openedUrls(),
            (std::vector<std::string>{"market://details?id=com.overtake.ondrel",
                                      "market://details?id=com.overtake.tolmar",
                                      "market://details?id=com.overtake.brisen"}));
  // Tolmar is left out, so it is asked about but neither paid nor marked as installed.
  installed = {"com.overtake.brisen", "com.overtake.ondrel"};
  ReturnFromStore();
  EXPECT_EQ(asked, (std::vector<std::string>{"com.overtake.brisen", "com.overtake.ondrel",
                                             "com.overtake.tolmar"}));
  EXPECT_EQ(Silver(), 40) << "20 each, in two steps";
  EXPECT_EQ(ProfileStore::ReadInt("BrisenInstalled"), 1);
  EXPECT_EQ(ProfileStore::ReadInt("OndrelInstalled"), 1);
  EXPECT_FALSE(ProfileStore::Contains("TolmarInstalled"));
  EXPECT_EQ(Alpha("AppInstallRewardNotice"), 1.0f);
  EXPECT_EQ(Caption("BrisenButton"), "Installed");
  EXPECT_FALSE(Active("BrisenButtonReward"));
  EXPECT_EQ(Caption("TolmarButton"), "TOLMAR");

  // Tolmar's flag went with the first return: it takes another visit.
  installed.push_back("com.overtake.tolmar");
  asked.clear();
  ReturnFromStore();
  // Regaining the focus is not enough: with no app sent to the store since the last return, no
  // question is asked, even though Tolmar is now on the list.
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(Silver(), 40);
  Tap("NotificationOkButton");
  Tap("BrisenButton");  // paid already: the store does not open again
  Tap("TolmarButton");
  ReturnFromStore();
  EXPECT_EQ(asked, std::vector<std::string>{"com.overtake.tolmar"});
  // Only Tolmar is new here, so 40 becomes 60.
  EXPECT_EQ(Silver(), 60);
  // Three visits at first and one more for Tolmar; Brisen's second tap added none.
  EXPECT_EQ(engine::PlatformServices::openedUrls().size(), 4u);
}

TEST_F(ShopTest, AFailingPackageQueryCountsAsNotInstalled) {
  // The query throws instead of answering. The exception must not leave the return from the store,
  // and the app earns nothing.
  engine::AppPackages::SetQuery([](const std::string&) -> bool { throw std::runtime_error("x"); });
  OpenShop("FreeCoinsButton");
  Tap("BrisenButton");
  ReturnFromStore();
  EXPECT_EQ(Silver(), 0);
  EXPECT_FALSE(ProfileStore::Contains("BrisenInstalled"));
}

TEST_F(ShopTest, OfflineOnlyTheFuelTabWorks) {
  ProfileStore::WriteInt("FUEL", 0);
  // Enough for one purchase at 500 and not for a second.
  ProfileStore::WriteInt("Currency", 600);
  OpenShop();
  // Switched after the shop has opened, so the connection is lost while the player is already
  // looking at the fuel tab.
  game::TheMenu().notify.noInternet = true;
  Tap("TabFreeCoinsButton");
  EXPECT_EQ(Alpha("NoInternetNotice"), 1.0f);
  EXPECT_TRUE(Active("FuelContainer")) << "the fuel tab stays open";
  Tap("NotificationOkButton");
  Tap("PurchaseFuelButton");
  Tap("FuelVideoButton");
  // Two units bought and two from the video, starting from an empty tank.
  EXPECT_EQ(ProfileStore::ReadInt("FUEL"), 4) << "bought and watched offline";

  // Buttons of the free-coins tab, were it open: the notice and nothing else.
  for (void (game::GUI_PurchasePanel::*click)() :
       {&game::GUI_PurchasePanel::FacebookClick, &game::GUI_PurchasePanel::TolmarAdClick,
        &game::GUI_PurchasePanel::OndrelAdClick}) {
    (shop().*click)();
  }
  // The refused clicks must not have flagged an app for checking, so the return asks about none.
  ReturnFromStore();
  EXPECT_TRUE(engine::PlatformServices::openedUrls().empty());
  EXPECT_TRUE(asked.empty());
  EXPECT_FALSE(ProfileStore::Contains("FacebookLinkClick"));
  EXPECT_EQ(Alpha("NoInternetNotice"), 1.0f);
}

}  // namespace

namespace {

TEST_F(ShopTest, TheHubsCrossPromotionBannerShowsFromTheThirdLaunchAndOpensOnlyOnline) {
  // Three is the first launch count at which the banner appears, and it has to be stored before
  // the hub loads.
  ProfileStore::WriteInt("AppShowGameOpen", 3);
  OpenHub();
  auto* promo = h.FindComponent<game::CrossPromoController>("CrossPromoMini");
  ASSERT_TRUE(promo->Shown());
  EXPECT_EQ(h.FindComponent<engine::ui::Label>("CrossPromoTitle")->text, "Tes App Banner Custom");
  // Offline, the tap shows the notice and opens nothing. The banner stays usable: once the
  // connection is back, the same tap leads to the store.
  game::TheMenu().notify.noInternet = true;
  Tap("CrossPromoMini");
  EXPECT_EQ(Alpha("NoInternetNotice"), 1.0f);
  EXPECT_TRUE(engine::PlatformServices::openedUrls().empty());
  Tap("NotificationOkButton");
  game::TheMenu().notify.noInternet = false;
  Tap("CrossPromoMini");
  EXPECT_EQ(engine::PlatformServices::openedUrls(),
            std::vector<std::string>{"market://details?id=Tes.app"});
}

}  // namespace

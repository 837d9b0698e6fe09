// The cross-promotion mini banner and the store links: what a banner from the ad library may
// open and which picture files it may have read, and when the banner shows.
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/platform/app_packages.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_image.h"
#include "game/ads/ad_bridge.h"
#include "game/ads/api_ads.h"
#include "game/ads/cross_promo_controller.h"
#include "game/ads/cross_promo_picture.h"
#include "game/ads/link_opener.h"
#include "game/core/profile_store.h"
#include "game/frontend/menu_state.h"
#include "tests/support/scene_harness.h"

namespace fs = std::filesystem;
using engine::AppPackages;
using engine::PlatformServices;
using game::ApiAds;
using game::CrossPromoController;
using game::ProfileStore;

namespace {

// Stands in for the ad library: loading and boolean questions answer true and commands are
// dropped, so the banner shown is the one the test hands to SetCusBanner.
class SilentLibrary : public game::AdBridge {
 public:
  bool Load(const std::string&) override { return true; }
  void Call(const std::string&, const std::vector<std::string>&) override {}
  bool CallBool(const std::string&) override { return true; }
};

// Fills the picture with one byte value, four bytes a pixel and w * 4 bytes a row. A failed ASSERT
// here leaves only this helper; the calling test carries on.
void WritePng(const fs::path& file, int w, int h) {
  std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4, 200);
  ASSERT_TRUE(stbi_write_png(file.c_str(), w, h, 4, rgba.data(), w * 4));
}

class CrossPromoTest : public ::testing::Test {
 protected:
  // The facade, the profile store, the recorded addresses and the menu flag are static, so each
  // test starts by putting them into a known state.
  void SetUp() override {
    ApiAds::Reset();
    ProfileStore::OpenInMemory();
    PlatformServices::SetMode(PlatformServices::Mode::Recording);
    PlatformServices::ClearRecords();
    // A store page is this prefix with the package identifier appended, which is why the expected
    // addresses below begin with it.
    PlatformServices::SetStoreDetailsAddress("market://details?id=");
    game::TheMenu().notify.noInternet = false;
    // The process id keeps test processes running side by side out of each other's folder. The
    // removal that follows clears what an earlier process with the same id may have left.
    root = fs::temp_directory_path() / ("overtake-promo-" + std::to_string(::getpid()));
    fs::remove_all(root);
    cache = root / "cache";
    fs::create_directories(cache);
    harness.Load([](engine::Scene&) {});
  }
  void TearDown() override {
    ApiAds::Reset();
    ProfileStore::Close();
    fs::remove_all(root);
  }
  // The widget as the hub builds it, on a device whose library offered `banner`.
  CrossPromoController& Promo(std::optional<game::CustomBanner> banner, int launches = 3) {
    // The launch count, the bridge and the banner are in place before the widget exists, because
    // with showOnStart it decides during the step below whether to appear.
    ProfileStore::WriteInt("AppShowGameOpen", launches);
    ApiAds::UseDeviceBridge(std::make_unique<SilentLibrary>());
    ApiAds::Init();
    ApiAds::SetCusBanner(std::move(banner));
    engine::GameObject& o = harness.scene().CreateObject("CrossPromoMini");
    auto& promo = o.AddComponent<CrossPromoController>();
    promo.image = &o.AddComponent<engine::ui::Sprite>();
    promo.textView = &o.AddComponent<engine::ui::Label>();
    promo.cacheFolder = cache;
    promo.showOnStart = true;
    // The widget starts in this step, so its image, label and cache folder must be assigned by
    // now; setting them later would miss the decision to show.
    harness.Step();
    return promo;
  }
  // The third field is the caption the tests look for on the label. Only the picture path and the
  // link target vary between tests.
  static game::CustomBanner Banner(std::string img, std::string com = "com.example.racer") {
    return {"1", std::move(com), "Racer", "d", std::move(img)};
  }

  testing_support::SceneHarness harness;
  // The cache lies inside root, so a sibling folder is outside the cache and is still removed with
  // root at the end.
  fs::path root, cache;
};

TEST_F(CrossPromoTest, OnlyHttpsAddressesAndPackageIdentifiersAreOpened) {
  // A target is either an https address without spaces or an identifier of at least two
  // dot-separated parts, each starting with a letter. Thus "racer" has too few parts, "com..racer"
  // has an empty one and "com.9racer" has one starting with a digit. The "&referrer=x" case is
  // refused because appending it to the prefix would add a second query parameter.
  struct Case {
    const char* com;
    const char* opens;  // empty: refused
  } cases[] = {
      {"https://example.com/racer", "https://example.com/racer"},
      {"com.example.racer", "market://details?id=com.example.racer"},
      {"com.Example_2.racer9", "market://details?id=com.Example_2.racer9"},
      {"http://example.com/racer", ""},
      {"https://example.com/a b", ""},
      {"httpsx://example.com", ""},
      {"javascript:alert(1)", ""},
      {"file:///etc/passwd", ""},
      {"com.example.racer&referrer=x", ""},
      {"com.example.racer;reboot", ""},
      {"racer", ""},
      {"com..racer", ""},
      {"com.9racer", ""},
      {".com.racer", ""},
      {"com.racer.", ""},
      {"--help", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CrossPromoController::ClickAddress(c.com), c.opens) << c.com;
  // The shape is valid, two parts that each start with a letter, so it is the length of 302
  // characters that gets it refused.
  EXPECT_EQ(AppPackages::StorePage(std::string(300, 'a') + ".b"), "");
}

TEST_F(CrossPromoTest, APictureInTheLibrarysCacheShowsTheBannerAndATapOpensItsStorePage) {
  WritePng(cache / "racer.png", 64, 32);
  CrossPromoController& promo = Promo(Banner((cache / "racer.png").string()));
  EXPECT_TRUE(promo.Shown());
  EXPECT_EQ(promo.textView->text, "Racer");
  // ASSERT stops the test here if no texture was made, since the next line dereferences it. The
  // width of 64 then shows that the file itself was decoded.
  ASSERT_TRUE(promo.image->texture);
  EXPECT_EQ(promo.image->texture->width(), 64);
  // The recorded list must hold exactly one address, which also shows that displaying the banner
  // opened nothing by itself.
  promo.OnClickCPMini();
  EXPECT_EQ(PlatformServices::openedUrls(),
            std::vector<std::string>{"market://details?id=com.example.racer"});
}

TEST_F(CrossPromoTest, PicturesOutsideTheCacheMissingOrTooLargeLeaveTheBannerHidden) {
  fs::create_directories(root / "elsewhere");
  WritePng(root / "elsewhere" / "out.png", 8, 8);
  // The link's own path is inside the cache while its target is not, so the check has to follow
  // links before it compares folders.
  fs::create_symlink(root / "elsewhere" / "out.png", cache / "link.png");
  // One pixel over the limit in width alone; the height of 4 keeps the file small, so the side
  // length is what counts here.
  WritePng(cache / "huge.png", game::kMaxCrossPromoPictureSide + 1, 4);
  std::ofstream(cache / "big.png", std::ios::binary)
      << std::string(game::kMaxCrossPromoPictureBytes + 1, 'x');
  std::ofstream(cache / "text.png") << "not a picture";
  // A directory with a picture's name exists on disk but is no regular file, so testing for
  // existence alone would not be enough.
  fs::create_directories(cache / "folder.png");
  // The second entry begins with the cache path and leaves it through "..", so comparing the text
  // of the paths would accept it. The last entry is relative and names no folder at all.
  for (fs::path picture :
       {root / "elsewhere" / "out.png", cache / ".." / "elsewhere" / "out.png", cache / "link.png",
        cache / "missing.png", cache / "huge.png", cache / "big.png", cache / "text.png",
        cache / "folder.png", fs::path("racer.png")}) {
    SCOPED_TRACE(picture.string());
    // Drops the previous round's bridge and banner, so each picture is judged from the same
    // starting state.
    ApiAds::Reset();
    CrossPromoController& promo = Promo(Banner(picture.string()));
    EXPECT_FALSE(promo.Shown());
    EXPECT_EQ(promo.textView->text, "Racer") << "the caption is set before the picture is read";
    EXPECT_FALSE(promo.image->texture);
    // The step gives the destroyed widget a frame to go before the next round creates another
    // object with the same name.
    engine::GameObject::Destroy(&promo.gameObject());
    harness.Step();
  }
}

// Two launches are one short of the threshold: the widget stays hidden and the banner stays in the
// facade for a later start. The second half has enough launches but no banner, and there a tap
// must open nothing.
TEST_F(CrossPromoTest, TheBannerWaitsForTheThirdLaunchAndHidesWithoutOne) {
  WritePng(cache / "racer.png", 8, 8);
  CrossPromoController& early = Promo(Banner((cache / "racer.png").string()), /*launches=*/2);
  EXPECT_FALSE(early.Shown());
  EXPECT_TRUE(ApiAds::cusBanner()) << "not taken before the third launch";
  engine::GameObject::Destroy(&early.gameObject());
  harness.Step();

  ApiAds::Reset();
  CrossPromoController& none = Promo(std::nullopt);
  EXPECT_FALSE(none.Shown());
  none.OnClickCPMini();
  EXPECT_TRUE(PlatformServices::openedUrls().empty());
}

// No bridge is installed here, so the facade stays in development mode after the reset in SetUp.
// The image field is never assigned, so showing the test banner must not depend on it.
TEST_F(CrossPromoTest, InDevelopmentTheTestBannerShowsWithoutAPicture) {
  ProfileStore::WriteInt("AppShowGameOpen", 3);
  engine::GameObject& o = harness.scene().CreateObject("CrossPromoMini");
  auto& promo = o.AddComponent<CrossPromoController>();
  promo.textView = &o.AddComponent<engine::ui::Label>();
  promo.showOnStart = true;
  harness.Step();
  EXPECT_TRUE(promo.Shown());
  EXPECT_EQ(promo.textView->text, "Tes App Banner Custom");
  promo.Hide();
  EXPECT_FALSE(promo.Shown());
}

// The list is still empty after the offline call and holds one address after the online one, so a
// request made offline is dropped and not kept for later.
TEST_F(CrossPromoTest, TheLinkOpenerOpensTheGamesStorePageOnlyOnline) {
  PlatformServices::SetPackageIdentifier("com.overtake.highway");
  game::LinkOpener opener;
  game::TheMenu().notify.noInternet = true;
  opener.FunctionLinkOpen();
  EXPECT_TRUE(PlatformServices::openedUrls().empty());
  game::TheMenu().notify.noInternet = false;
  opener.FunctionLinkOpen();
  EXPECT_EQ(PlatformServices::openedUrls(),
            std::vector<std::string>{"market://details?id=com.overtake.highway"});
}

// The text with spaces never reaches the query, as the list of asked identifiers shows. A query
// that throws counts as "not installed", so callers get false and no exception.
TEST_F(CrossPromoTest, PackageQueriesAskOnlyAboutPackageIdentifiersAndSurviveFailures) {
  std::vector<std::string> asked;
  AppPackages::SetQuery([&](const std::string& id) {
    asked.push_back(id);
    if (id == "com.broken.app") throw std::runtime_error("package manager gone");
    return true;
  });
  EXPECT_TRUE(AppPackages::HasLaunchIntent("com.example.app"));
  EXPECT_FALSE(AppPackages::HasLaunchIntent("com.broken.app"));
  EXPECT_FALSE(AppPackages::HasLaunchIntent("not a package"));
  EXPECT_EQ(asked, (std::vector<std::string>{"com.example.app", "com.broken.app"}));
  // The query is static and its lambda refers to the local list, so it must be removed before the
  // test returns.
  AppPackages::SetQuery(nullptr);
  EXPECT_FALSE(AppPackages::HasLaunchIntent("com.example.app")) << "the desktop sees no apps";
}

}  // namespace

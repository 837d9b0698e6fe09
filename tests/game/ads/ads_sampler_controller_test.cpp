#include "game/ads/ads_sampler_controller.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/ads/ads_sampler_builder.h"
#include "content/ads/dummy_ad_pictures.h"
#include "content/widgets/toast_overlay.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "tests/support/scene_harness.h"

using game::AdsSamplerController;
using game::BannerPosition;
using game::TypeBanner;

namespace {

// Screen and the canvases are told the size separately, so both must change together or the
// orientation and the layout would disagree.
void SetScreen(int w, int h) {
  engine::Screen::width = w;
  engine::Screen::height = h;
  engine::ui::Canvas::SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
}

// --- which picture answers which request ---

struct PickCase {
  TypeBanner type;
  BannerPosition position;
  bool landscape;
  const char* resource;  // "" when there is no picture
};

class BannerPick : public ::testing::TestWithParam<PickCase> {};

TEST_P(BannerPick, ResourceByTypePlaceAndOrientation) {
  const PickCase& c = GetParam();
  EXPECT_EQ(AdsSamplerController::BannerResource(c.type, c.position, c.landscape), c.resource);
}

// The rows show how much each type cares about its arguments. SMART_BANNER has one landscape
// picture for either edge and, in portrait, one for the top and one for the bottom. MEDIUM_BANNER
// gives the same picture in both of its rows. BANNER has its own picture for each of six places in
// each orientation, and none for the full-width places.
INSTANTIATE_TEST_SUITE_P(
    Table, BannerPick,
    ::testing::Values(PickCase{TypeBanner::SMART_BANNER, BannerPosition::ATAS_TENGAH, true,
                               "DummyAds/Banners/SMART_BANNER"},
                      PickCase{TypeBanner::SMART_BANNER, BannerPosition::BAWAH_KIRI, true,
                               "DummyAds/Banners/SMART_BANNER"},
                      PickCase{TypeBanner::SMART_BANNER, BannerPosition::BAWAH_FULL, false,
                               "DummyAds/Banners/SMART_BANNER_BAWAH"},
                      PickCase{TypeBanner::SMART_BANNER, BannerPosition::BAWAH_KANAN, false,
                               "DummyAds/Banners/SMART_BANNER_BAWAH"},
                      PickCase{TypeBanner::SMART_BANNER, BannerPosition::ATAS_FULL, false,
                               "DummyAds/Banners/SMART_BANNER_ATAS"},
                      PickCase{TypeBanner::SMART_BANNER, BannerPosition::ATAS_KIRI, false,
                               "DummyAds/Banners/SMART_BANNER_ATAS"},
                      PickCase{TypeBanner::MEDIUM_BANNER, BannerPosition::ATAS_KIRI, true,
                               "DummyAds/Banners/MEDIUM_RECTANGLE"},
                      PickCase{TypeBanner::MEDIUM_BANNER, BannerPosition::BAWAH_FULL, false,
                               "DummyAds/Banners/MEDIUM_RECTANGLE"},
                      PickCase{TypeBanner::BANNER, BannerPosition::ATAS_KIRI, true,
                               "DummyAds/Banners/BANNER_LANDSCAPE_ATAS_KR"},
                      PickCase{TypeBanner::BANNER, BannerPosition::ATAS_TENGAH, true,
                               "DummyAds/Banners/BANNER_LANDSCAPE_ATAS_TENGAH"},
                      PickCase{TypeBanner::BANNER, BannerPosition::ATAS_KANAN, true,
                               "DummyAds/Banners/BANNER_LANDSCAPE_ATAS_KANAN"},
                      PickCase{TypeBanner::BANNER, BannerPosition::BAWAH_KIRI, true,
                               "DummyAds/Banners/BANNER_LANDSCAPE_BW_KR"},
                      PickCase{TypeBanner::BANNER, BannerPosition::BAWAH_TENGAH, true,
                               "DummyAds/Banners/BANNER_LANDSCAPE_BW_TENGAH"},
                      PickCase{TypeBanner::BANNER, BannerPosition::BAWAH_KANAN, true,
                               "DummyAds/Banners/BANNER_LANDSCAPE_BW_KN"},
                      PickCase{TypeBanner::BANNER, BannerPosition::ATAS_KIRI, false,
                               "DummyAds/Banners/BANNER_ATAS_KIRI"},
                      PickCase{TypeBanner::BANNER, BannerPosition::ATAS_TENGAH, false,
                               "DummyAds/Banners/BANNER_ATAS_TENGAH"},
                      PickCase{TypeBanner::BANNER, BannerPosition::ATAS_KANAN, false,
                               "DummyAds/Banners/BANNER_ATAS_KANAN"},
                      PickCase{TypeBanner::BANNER, BannerPosition::BAWAH_KIRI, false,
                               "DummyAds/Banners/BANNER_BAWAH_KIRI"},
                      PickCase{TypeBanner::BANNER, BannerPosition::BAWAH_TENGAH, false,
                               "DummyAds/Banners/BANNER_BAWAH_TENGAH"},
                      PickCase{TypeBanner::BANNER, BannerPosition::BAWAH_KANAN, false,
                               "DummyAds/Banners/BANNER_BAWAH_KANAN"},
                      PickCase{TypeBanner::BANNER, BannerPosition::ATAS_FULL, true, ""},
                      PickCase{TypeBanner::BANNER, BannerPosition::BAWAH_FULL, false, ""}));

TEST(AdsSamplerPictures, EveryPictureTheSamplerCanAskForIsDrawn) {
  auto pictures = content::ads::DummyAdPictures();
  const TypeBanner types[] = {TypeBanner::BANNER, TypeBanner::SMART_BANNER,
                              TypeBanner::MEDIUM_BANNER};
  for (bool landscape : {true, false}) {
    for (TypeBanner t : types) {
      // The number is cast straight to the enum, so a place with a value above 7 would go
      // unchecked until this bound is raised.
      for (int p = 0; p <= 7; ++p) {
        std::string name = AdsSamplerController::BannerResource(t, BannerPosition(p), landscape);
        if (!name.empty()) {
          EXPECT_TRUE(pictures.count(name)) << name;
        }
      }
    }
    EXPECT_TRUE(pictures.count(AdsSamplerController::InterstitialResource(landscape)));
    EXPECT_TRUE(pictures.count(AdsSamplerController::RewardResource(landscape)));
  }
  // 12 for BANNER (six places in two orientations), 3 for SMART_BANNER, 1 for MEDIUM_BANNER, then
  // 2 interstitials and 2 rewards. The exact count also catches a picture that is drawn but that
  // no request can reach.
  EXPECT_EQ(pictures.size(), 20u);
}

// --- the sampler at work ---

class AdsSamplerTest : public ::testing::Test {
 protected:
  // The sink goes in before the load so that lines logged while the scene and the sampler are
  // built are caught too. The sampler's address may be kept for the whole test because the object
  // survives later scene loads.
  void SetUp() override {
    SetScreen(1280, 720);
    previousSink = engine::Log::SetSink(
        [this](engine::LogLevel, std::string_view m) { logs.emplace_back(m); });
    h.Load([](engine::Scene&) {}, 3, "Road");
    sampler = &content::ads::BuildAdsSampler(h.scene());
  }
  // The sink captures this, so it has to be taken out before the fixture's members go: logs is
  // destroyed before h, and a line logged while h shuts down would otherwise land in a dead
  // vector. The time scale is reset because some tests leave it at 0.
  void TearDown() override {
    engine::Time::timeScale = 1.0f;
    engine::Log::SetSink(previousSink);
    SetScreen(1280, 720);
  }
  // Looks only at the sampler's direct children. A replaced picture can still be a child until the
  // frame has run, so objects already marked for destruction are passed over; otherwise the old
  // picture could be found instead of the new one.
  engine::GameObject* Picture(const char* name) {
    for (engine::Transform* t : sampler->transform().children()) {
      if (t->gameObject().name() == name && !t->gameObject().pendingDestroy())
        return &t->gameObject();
    }
    return nullptr;
  }
  // Expects a picture that exists and has a Canvas; callers assert the picture is not null first.
  static int Order(engine::GameObject* picture) {
    return picture->GetComponent<engine::ui::Canvas>()->sortOrder;
  }
  // Gives an empty string once the reward picture has gone, so a loop may keep asking after the ad
  // has closed.
  std::string RewardText() {
    engine::GameObject* reward = Picture("RewardSample");
    if (!reward) return "";
    return reward->transform()
        .Find("Ad/Text")
        ->gameObject()
        .GetComponent<engine::ui::Label>()
        ->text;
  }
  // Compares whole lines, and logs is not emptied during a test, so a match may come from any
  // earlier call in the same test.
  bool Logged(const std::string& line) const {
    return std::find(logs.begin(), logs.end(), line) != logs.end();
  }

  testing_support::SceneHarness h{0.02f};
  AdsSamplerController* sampler = nullptr;
  std::vector<std::string> logs;
  engine::Log::Sink previousSink;
};

TEST_F(AdsSamplerTest, OneSamplerPerProcessThatSurvivesSceneLoads) {
  EXPECT_EQ(AdsSamplerController::instance, sampler);
  sampler->CreateBanner(TypeBanner::BANNER, BannerPosition::BAWAH_TENGAH);
  // The second load replaces the scene under a live sampler; both the sampler and the banner
  // beneath it have to come through.
  h.Load([](engine::Scene& s) { s.CreateObject("Other"); }, 4, "Night");
  h.Step();
  EXPECT_EQ(h.Find("Road"), nullptr);
  EXPECT_EQ(h.Find(content::ads::kAdsSamplerName), &sampler->gameObject());
  EXPECT_EQ(AdsSamplerController::instance, sampler);
  EXPECT_NE(Picture("BannerSample"), nullptr) << "the banner stays up across the load";
  // Still at work in the new scene.
  int paid = 0;
  // Adding ok counts only earned rewards, so an answer of false would leave paid at 0.
  sampler->ShowReward([&](bool ok) { paid += ok; });
  h.StepSeconds(1.1);
  EXPECT_EQ(paid, 1);
}

TEST_F(AdsSamplerTest, BannerIsMadeReplacedShownAndHidden) {
  sampler->CreateBanner(TypeBanner::BANNER, BannerPosition::BAWAH_TENGAH);
  EXPECT_TRUE(Logged("Create Banner BANNER:BAWAH_TENGAH"));
  engine::GameObject* first = Picture("BannerSample");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Order(first), 998);
  EXPECT_EQ(sampler->objBanner.get(), first);

  // Hiding only switches the object off, so the pointer in first stays good and ShowBanner can
  // bring the same picture back.
  sampler->HideBanner();
  EXPECT_FALSE(first->activeSelf());
  sampler->ShowBanner();
  EXPECT_TRUE(first->activeSelf());

  sampler->CreateBanner(TypeBanner::SMART_BANNER, BannerPosition::ATAS_TENGAH);
  EXPECT_TRUE(Logged("Create Banner SMART_BANNER:ATAS_TENGAH"));
  // The replaced banner is only marked for destruction until a frame runs, and childCount would
  // still include it.
  h.Step();
  EXPECT_EQ(sampler->transform().childCount(), 1) << "the old banner is gone";
  EXPECT_NE(sampler->objBanner.get(), nullptr);

  // A full-width place has no picture: the old banner goes and nothing replaces it.
  sampler->CreateBanner(TypeBanner::BANNER, BannerPosition::ATAS_FULL);
  h.Step();
  EXPECT_EQ(sampler->objBanner.get(), nullptr);
  EXPECT_EQ(sampler->transform().childCount(), 0);
  sampler->ShowBanner();  // nothing to show, nothing breaks
}

// The sampler picks the picture by the screen's shape; each test picture carries its name.
TEST_F(AdsSamplerTest, OrientationChoosesThePicture) {
  // Swaps each prefab for a stub tagged with its own resource name, so the tag of a shown object
  // tells which picture was asked for. The name is copied into the lambda because the stub is
  // built later, after the loop variable is gone. The stub has no Ad/Text label, so RewardText has
  // nothing to read in this test.
  for (auto& [name, prefab] : sampler->resources) {
    prefab = [name = name](engine::Scene& s) -> engine::GameObject& {
      engine::GameObject& o = s.CreateObject("Picture");
      o.SetTag(name);
      o.AddComponent<engine::ui::Canvas>();
      s.CreateObject("Ad", &o.transform());
      return o;
    };
  }
  SetScreen(720, 1280);
  sampler->CreateBanner(TypeBanner::BANNER, BannerPosition::ATAS_KANAN);
  sampler->ShowInterstitial();
  EXPECT_TRUE(Logged("Show Inter Portrait"));
  EXPECT_EQ(sampler->objBanner->tag(), "DummyAds/Banners/BANNER_ATAS_KANAN");
  EXPECT_EQ(sampler->objInter->tag(), "DummyAds/Interstitials/768x1024");
  EXPECT_EQ(sampler->objBanner->name(), "BannerSample");

  SetScreen(1280, 720);
  sampler->CreateBanner(TypeBanner::BANNER, BannerPosition::ATAS_KANAN);
  sampler->ShowInterstitial();
  sampler->ShowReward([](bool) {});
  EXPECT_TRUE(Logged("Show Inter Landscape"));
  EXPECT_EQ(sampler->objBanner->tag(), "DummyAds/Banners/BANNER_LANDSCAPE_ATAS_KANAN");
  EXPECT_EQ(sampler->objInter->tag(), "DummyAds/Interstitials/1024x768");
  EXPECT_EQ(sampler->objReward->tag(), "DummyAds/Rewarded/1024x768");
  EXPECT_EQ(sampler->objReward->name(), "RewardSample");
  // A square screen is not wider than tall: portrait.
  SetScreen(800, 800);
  sampler->ShowInterstitial();
  EXPECT_EQ(sampler->objInter->tag(), "DummyAds/Interstitials/768x1024");
}

// Real time: the interstitial closes even while the game is paused.
TEST_F(AdsSamplerTest, InterstitialClosesAfterOneSecondOfRealTime) {
  engine::Time::timeScale = 0.0f;
  sampler->ShowInterstitial();
  engine::GameObject* inter = Picture("InterstitialSample");
  ASSERT_NE(inter, nullptr);
  // One above the banner's 998, so a full-screen ad covers a banner that is up.
  EXPECT_EQ(Order(inter), 999);
  // At 0.02 s a step, 45 steps reach 0.9 s and the next 6 reach 1.02 s, so the two checks sit on
  // either side of the one-second mark.
  h.StepSeconds(0.9);
  EXPECT_NE(Picture("InterstitialSample"), nullptr);
  h.StepSeconds(0.12);
  EXPECT_EQ(Picture("InterstitialSample"), nullptr);
  EXPECT_EQ(sampler->objInter.get(), nullptr);
}

TEST_F(AdsSamplerTest, ANewerInterstitialGetsItsFullSecond) {
  sampler->ShowInterstitial();
  h.StepSeconds(0.6);
  sampler->ShowInterstitial();
  engine::GameObject* second = Picture("InterstitialSample");
  // The clock now reads 1.2 s. The first ad's second ended at 1.0 s, but the second ad is only 0.6
  // s old and must still be up. Another 0.5 s makes it 1.1 s old, and it closes.
  h.StepSeconds(0.6);
  EXPECT_EQ(Picture("InterstitialSample"), second) << "the first one's timer must not close it";
  h.StepSeconds(0.5);
  EXPECT_EQ(Picture("InterstitialSample"), nullptr);
}

TEST_F(AdsSamplerTest, RewardCountsDownAndPaysOnce) {
  engine::Time::timeScale = 0.0f;
  std::vector<bool> answers;
  sampler->ShowReward([&](bool ok) { answers.push_back(ok); });
  ASSERT_NE(Picture("RewardSample"), nullptr);
  EXPECT_EQ(Order(Picture("RewardSample")), 999);
  std::vector<std::string> texts;
  // 100 steps of 0.02 s cover 2 s, twice the ad's length, so a second payment would show up in
  // answers. A text is stored only when it differs from the last one, which turns many frames into
  // one entry per countdown step.
  for (int frame = 0; frame < 100; ++frame) {
    h.Step();
    std::string t = RewardText();
    if (!t.empty() && (texts.empty() || texts.back() != t)) texts.push_back(t);
    // Frame 40 is the 41st step, at 0.82 s: the countdown has reached its last fifth but has not
    // ended.
    if (frame == 40) {
      EXPECT_TRUE(answers.empty()) << "not paid before the last step";
    }
  }
  // The zero text is missing because the picture is already gone when the frame ends; only the
  // callback can see it.
  EXPECT_EQ(texts, (std::vector<std::string>{"5 seconds remaining", "4 seconds remaining",
                                             "3 seconds remaining", "2 seconds remaining",
                                             "1 second remaining"}));
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(sampler->CountReward, 0);
  EXPECT_EQ(Picture("RewardSample"), nullptr);
}

// The last step writes "0 seconds remaining" and closes the picture in the same step.
TEST_F(AdsSamplerTest, LastStepWritesZeroBeforeClosing) {
  engine::ui::Label* label = nullptr;
  bool labelShowedZero = false;
  // The callback holds label by reference and reads it when the countdown ends, so label may be
  // filled in after ShowReward returns. It would still be null if the callback ran at once.
  sampler->ShowReward([&](bool) { labelShowedZero = label->text == "0 seconds remaining"; });
  label = sampler->objReward->transform()
              .Find("Ad/Text")
              ->gameObject()
              .GetComponent<engine::ui::Label>();
  h.StepSeconds(1.1);
  EXPECT_TRUE(labelShowedZero);
}

TEST_F(AdsSamplerTest, ASecondRewardReplacesTheFirst) {
  int first = 0, second = 0;
  sampler->ShowReward([&](bool) { ++first; });
  h.StepSeconds(0.5);
  engine::GameObject* old = Picture("RewardSample");
  sampler->ShowReward([&](bool ok) { second += ok; });
  EXPECT_EQ(sampler->CountReward, 5);
  EXPECT_NE(Picture("RewardSample"), old);
  // The first ad would be 1.4 s old by now and the new one is 0.9 s old, so a countdown carried
  // over from the first would already have paid.
  h.StepSeconds(0.9);
  EXPECT_EQ(second, 0) << "the new ad runs its whole second, not the rest of the old one";
  EXPECT_EQ(RewardText(), "1 second remaining");
  h.StepSeconds(0.2);
  EXPECT_EQ(second, 1);
  // The replaced ad's callback is dropped without any answer, not even false.
  EXPECT_EQ(first, 0);
  // A further second shows that no leftover timer pays again.
  h.StepSeconds(1.0);
  EXPECT_EQ(second, 1);
}

// A reward callback that asks for the next rewarded ad at once gets a fresh countdown.
TEST_F(AdsSamplerTest, CallbackMayAskForTheNextReward) {
  int paid = 0;
  // The lambda refers to again itself, so again needs its type written out and must outlive the
  // stepping below. Only the first payment asks for another ad, which ends the chain at two.
  std::function<void(bool)> again = [&](bool) {
    if (++paid == 1) sampler->ShowReward(again);
  };
  sampler->ShowReward(again);
  h.StepSeconds(1.1);
  EXPECT_EQ(paid, 1);
  // The new ad was requested from inside the old one's last step, so finishing that step must not
  // close the new picture.
  EXPECT_NE(Picture("RewardSample"), nullptr);
  h.StepSeconds(1.1);
  EXPECT_EQ(paid, 2);
}

TEST_F(AdsSamplerTest, ToastGoesToTheGamesToastOverlay) {
  sampler->ShowToast("Reward ads Completed!!");
  // Stops here if no overlay was made, since the checks below read through the pointer.
  ASSERT_NE(content::ui::ToastOverlay::Instance(), nullptr);
  EXPECT_EQ(content::ui::ToastOverlay::Instance()->label->text, "Reward ads Completed!!");
  // Like the device's toast it reads over a banner at the bottom of the screen.
  EXPECT_GT(content::ui::ToastOverlay::Instance()->GetComponent<engine::ui::Canvas>()->sortOrder,
            999);
}

}  // namespace

// The garage in its own scene, headless: browsing, buying cars, upgrades, paint, rims, ride
// height and camber, the notice icons, the orbit camera, and what the next run drives.
#include <gtest/gtest.h>

#include <string>

#include "content/game_content.h"
#include "content/garage_scene.h"
#include "content/menu/garage_settings.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/input/input.h"
#include "engine/platform/culture.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/core/profile_store.h"
#include "game/frontend/car_modifier_main_menu.h"
#include "game/frontend/gui_car_selection.h"
#include "game/frontend/main_menu_camera.h"
#include "tests/support/game_scene_test.h"

using namespace engine;
using game::CarModifierMainMenu;
using game::GUI_CarSelection;
using game::ProfileStore;

namespace {

// Shared set-up for the garage tests. A test seeds ProfileStore first and then calls Open, which
// loads the scene and sets g; the helpers that go through g need Open to have run. Actions go
// through Press, so they take the same tap route as a player's.
class GarageTest : public testing_support::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    // Prices are compared as formatted text such as "45,000", so the culture is pinned to keep the
    // group separator the same on every machine.
    Culture::SetCurrent("en-US");
  }
  void Open() {
    ASSERT_TRUE(h.engine().LoadSceneNow(content::kGarageSceneName));
    h.Step();
    g = h.FindComponent<GUI_CarSelection>("GaragePanel");
    ASSERT_NE(g, nullptr);
  }
  // Taps a control and lets its panel slide (a quarter of a second).
  void Press(const char* name) {
    ASSERT_TRUE(ui::EventSystem::Tap(name)) << name;
    h.Step(20);
  }
  std::string Text(const char* name) { return h.FindComponent<ui::Label>(name)->text; }
  CarModifierMainMenu& Car(int i) { return *g->playerCars[static_cast<size_t>(i)]; }
  // Index of the active car, or -1 when none is active. A second active car fails the expectation,
  // and the later index is then the one returned.
  int Shown() {
    int shown = -1;
    for (size_t i = 0; i < g->playerCars.size(); ++i) {
      if (g->playerCars[i]->gameObject().activeSelf()) {
        EXPECT_EQ(shown, -1) << "one car at a time";
        shown = static_cast<int>(i);
      }
    }
    return shown;
  }
  float Alpha(ui::Widget* w) { return w->alpha; }
  // Reads the colour from the car's live material, not from the profile, so it sees previews that
  // have not been paid for.
  Vec4 Paint(int i) { return Car(i).bodyToColor->material->baseColour; }
  // Counts the lit bars of an upgrade row; the tests compare the count with the stored level, so
  // level 3 means three bars.
  static int Enabled(const GUI_CarSelection::Bars& bars) {
    int n = 0;
    for (auto* b : bars) n += b->enabled() ? 1 : 0;
    return n;
  }

  // Null until Open has run; it points into the loaded scene and is not owned here.
  GUI_CarSelection* g = nullptr;
};

TEST_F(GarageTest, WithNoSelectedCarItOpensOnTheFirstCarReadingSelect) {
  Open();
  EXPECT_EQ(g->counter, 0);
  EXPECT_EQ(Shown(), 0);
  // The car's name doubles as its ownership key in the profile: 1 means owned.
  EXPECT_EQ(ProfileStore::ReadInt("Martin"), 1) << "the first car is owned from the start";
  EXPECT_EQ(Text("CarUnlockLabel"), "Select");
  EXPECT_EQ(Text("CarDetailsName"), "Aldermoor Meridian GT");
  EXPECT_EQ(Text("CarDetailsYear"), "2019");
  EXPECT_FALSE(g->purchasePrices[0]->activeSelf());
  EXPECT_FLOAT_EQ(g->speedFillBar->fillAmount, Car(0).maxspeed);
  EXPECT_FLOAT_EQ(g->brakesFillBar->fillAmount, Car(0).brakeTorque);
}

// Starts at car 2, so two steps forward reach index 4, the last one. One more wraps to 0, and one
// back from there wraps to 4 again.
TEST_F(GarageTest, BrowsingWrapsOverAllFiveCarsAndLockedCarsShowTheirPrice) {
  ProfileStore::WriteInt("SELECTEDCAR", 2);
  Open();
  EXPECT_EQ(Shown(), 2);
  Press("NextCarButton");
  Press("NextCarButton");
  EXPECT_EQ(Shown(), 4) << "the daily bonus's Corvette is the fifth car";
  EXPECT_EQ(Text("CarDetailsName"), "Kestrel Corsair Z8");
  EXPECT_EQ(Text("CarUnlockLabel"), "Buy");
  EXPECT_EQ(Text("cp_costGold"), "45,000");
  EXPECT_EQ(Text("cp_costSilver"), "220");
  EXPECT_TRUE(g->purchasePrices[4]->activeSelf());
  Press("NextCarButton");
  EXPECT_EQ(Shown(), 0);
  Press("PreviousCarButton");
  EXPECT_EQ(Shown(), 4);
  // A car won on the bonus calendar is simply owned.
  ProfileStore::WriteInt("Corvette", 1);
  // The profile was changed behind the open garage, so the test browses away and back to have the
  // car shown afresh with its new ownership.
  Press("PreviousCarButton");
  Press("NextCarButton");
  EXPECT_EQ(Text("CarUnlockLabel"), "Select");
  Press("SelectButton");
  EXPECT_EQ(ProfileStore::ReadInt("SELECTEDCAR"), 4);
}

TEST_F(GarageTest, ACarNeedsBothPricesAndNothingIsPaidWhenOneFallsShort) {
  ProfileStore::WriteInt("Currency", 5000);
  ProfileStore::WriteInt("AWARDPOINTS", 40);
  Open();
  // The test sets its own prices so that only silver falls short: 5000 gold covers 1000, but 40
  // silver does not cover 50. They are set before browsing to the car, so it is shown with them.
  Car(1).carPriceGold = 1000;
  Car(1).carPriceSilver = 50;
  Press("NextCarButton");
  Press("SelectButton");
  EXPECT_EQ(Alpha(g->confirmPanel), 1.0f) << "a locked car asks first";
  EXPECT_NE(ProfileStore::ReadInt("SELECTEDCAR", -1), 1);
  Press("ConfirmConfirmButton");
  EXPECT_EQ(Alpha(g->resources), 1.0f);
  EXPECT_EQ(Alpha(g->confirmPanel), 1.0f) << "the confirmation stays behind the notice";
  // Behind it and hidden by it: the notice's plate covers the question's whole and is opaque.
  const ui::Rect notice = h.FindComponent<ui::Widget>("ResourcesPanelCarPlate")->screenRect();
  const ui::Rect question = h.FindComponent<ui::Widget>("ConfirmPanelCarPlate")->screenRect();
  // The plate has to contain the question's rectangle on all four sides; together with the alpha
  // of 1 checked next, nothing of the question can show through or around it.
  EXPECT_TRUE(notice.x <= question.x && notice.y <= question.y &&
              notice.xMax() >= question.xMax() && notice.yMax() >= question.yMax());
  EXPECT_EQ(h.FindComponent<ui::Sprite>("ResourcesPanelCarPlate")->color.a, 1.0f);
  EXPECT_EQ(ProfileStore::ReadInt("Currency"), 5000);
  EXPECT_EQ(ProfileStore::ReadInt("AWARDPOINTS"), 40);
  EXPECT_EQ(ProfileStore::ReadInt("Sports"), 0);

  // The notice's OK leads to the shop.
  int shopOpened = 0;
  // A counter stands in for opening the shop, so the test can check that OK asks for it exactly
  // once.
  g->openShop = [&] { ++shopOpened; };
  Press("ResourcesOkButton");
  EXPECT_EQ(shopOpened, 1);
  EXPECT_EQ(Alpha(g->resources), 0.0f);

  // Raises silver to exactly the price, which must be enough. The confirmation is still open from
  // the first attempt, so it can be pressed again directly: 5000 - 1000 leaves 4000 gold and 50 -
  // 50 leaves 0 silver.
  ProfileStore::WriteInt("AWARDPOINTS", 50);
  Press("ConfirmConfirmButton");
  EXPECT_EQ(ProfileStore::ReadInt("Currency"), 4000);
  EXPECT_EQ(ProfileStore::ReadInt("AWARDPOINTS"), 0);
  EXPECT_EQ(ProfileStore::ReadInt("Sports"), 1);
  EXPECT_EQ(ProfileStore::ReadInt("UnlockedCarsCounter"), 1);
  EXPECT_EQ(Alpha(g->confirmPanel), 0.0f);
  EXPECT_FALSE(g->purchasePrices[1]->activeSelf());
  EXPECT_EQ(Text("CarUnlockLabel"), "Select");
}

// One arrangement of the five cars, indexed like playerCars. Entry 0 of each array is not read,
// because the test sets up cars 1 to 4 only. The covered flags say whether the player's balance
// reaches that car's price in the given currency.
struct IconWalk {
  const char* name;
  bool owned[5];
  bool goldCovered[5];
  bool silverCovered[5];
  bool iconBefore;
  bool iconAfter;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const IconWalk& c, std::ostream* os) { *os << c.name; }

class GarageIconWalk : public GarageTest, public ::testing::WithParamInterface<IconWalk> {};

TEST_P(GarageIconWalk, TheGarageIconFollowsTheFirstLockedCarWhoseGoldIsCovered) {
  const IconWalk& c = GetParam();
  ProfileStore::WriteInt("Currency", 10000);
  ProfileStore::WriteInt("AWARDPOINTS", 100);
  Open();
  // The test supplies its own icon so it can choose the starting state. In each case that state is
  // the opposite of the expected one, so an icon that is left untouched fails.
  GameObject& icon = h.scene().CreateObject("GarageButtonIcon");
  icon.SetActive(c.iconBefore);
  g->notificationIconGarage = &icon;
  for (int i = 1; i < 5; ++i) {
    ProfileStore::WriteInt(Car(i).carName, c.owned[i] ? 1 : 0);
    // Prices sit on either side of the balance: 9000 or 11000 against 10000 gold, and 90 or 110
    // against 100 silver.
    Car(i).carPriceGold = c.goldCovered[i] ? 9000 : 11000;
    Car(i).carPriceSilver = c.silverCovered[i] ? 90 : 110;
  }
  h.Step();
  EXPECT_EQ(icon.activeSelf(), c.iconAfter);
}

// The walk skips owned cars and cars too dear in gold, and the first one left decides on silver
// alone. In the third case car 1 costs 11000 gold and is passed over, then car 2 at 9000 gold and
// 90 silver shows the icon. In the first case car 1 costs 110 silver, so the icon hides even
// though car 2 is affordable.
INSTANTIATE_TEST_SUITE_P(Cases, GarageIconWalk,
                         ::testing::Values(
                             // 0 owned, 1 locked and affordable in gold only, 2 affordable in both:
                             // the walk ends at car 1 and the icon is hidden.
                             IconWalk{"ends_at_the_first_gold_covered_car",
                                      {true, false, false, false, false},
                                      {true, true, true, true, true},
                                      {true, false, true, true, true},
                                      true,
                                      false},
                             IconWalk{"shows_for_an_affordable_car",
                                      {true, true, false, false, false},
                                      {true, true, true, false, false},
                                      {true, true, true, false, false},
                                      false,
                                      true},
                             IconWalk{"passes_over_cars_too_dear_in_gold",
                                      {true, false, false, true, true},
                                      {true, false, true, true, true},
                                      {true, true, true, true, true},
                                      false,
                                      true},
                             IconWalk{"every_car_owned_hides_it",
                                      {true, true, true, true, true},
                                      {true, true, true, true, true},
                                      {true, true, true, true, true},
                                      true,
                                      false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Unlike the garage icon, which walks the whole list, this icon judges only the car on show.
TEST_F(GarageTest, TheCarIconShowsExactlyForALockedCarThePlayerCanAfford) {
  ProfileStore::WriteInt("Currency", 20000);
  ProfileStore::WriteInt("AWARDPOINTS", 60);
  Open();
  EXPECT_FALSE(g->notificationIcon->activeSelf()) << "owned";
  Press("NextCarButton");
  EXPECT_TRUE(g->notificationIcon->activeSelf()) << "15,000 and 50 are covered";
  Press("NextCarButton");
  EXPECT_FALSE(g->notificationIcon->activeSelf()) << "60,000 is not";
}

// Levels are stored per car under its name plus a suffix: Acc holds the engine level and Speed the
// gear level. The price tables are indexed by the current level, so at level 1 entry 1 is the cost
// of reaching level 2.
TEST_F(GarageTest, UpgradesAreBoughtLevelByLevelAndALevelThreeRowDoesNothing) {
  ProfileStore::WriteInt("Currency", 10000);
  ProfileStore::WriteInt("Sports", 1);
  ProfileStore::WriteInt("MartinAcc", 1);
  ProfileStore::WriteInt("MartinSpeed", 3);
  Open();
  const content::GarageSettings& prices = content::GarageSettings::Current();
  Press("UpgradesButton");
  EXPECT_TRUE(g->upgradesBool);
  // Gear at level 3: three bars, no coin, no price, and the button charges nothing.
  EXPECT_EQ(Enabled(g->gearBars), 3);
  EXPECT_FALSE(g->gearCostCoin->enabled());
  EXPECT_FALSE(g->gearUpgradePrice->enabled());
  Press("GearUpgradeButton");
  EXPECT_EQ(ProfileStore::ReadInt("Currency"), 10000);
  EXPECT_EQ(ProfileStore::ReadInt("MartinSpeed"), 3);
  // Engine at level 1: one bar and the price of level 2.
  EXPECT_EQ(Enabled(g->engineBars), 1);
  EXPECT_EQ(g->engineUpgradePrice->text, Culture::Current().Format(prices.enginePrice[1], "N0"));
  Press("EngineUpgradeButton");
  EXPECT_EQ(ProfileStore::ReadInt("MartinAcc"), 2);
  EXPECT_EQ(ProfileStore::ReadInt("Currency"), 10000 - prices.enginePrice[1]);
  EXPECT_EQ(Enabled(g->engineBars), 2);
  EXPECT_EQ(g->engineUpgradePrice->text, Culture::Current().Format(prices.enginePrice[2], "N0"));
  // Not enough for level 3: the notice, nothing paid.
  int left = ProfileStore::ReadInt("Currency");
  // A precondition on the price settings: what is left after the first upgrade must not cover the
  // next one. If prices change so that it does, the starting 10000 has to change too.
  ASSERT_LT(left, prices.enginePrice[2]);
  Press("EngineUpgradeButton");
  EXPECT_EQ(Alpha(g->resources), 1.0f);
  EXPECT_EQ(ProfileStore::ReadInt("Currency"), left);
  EXPECT_EQ(ProfileStore::ReadInt("MartinAcc"), 2);
  Press("ResourcesCancelButton");
  // A car seen for the first time starts at level 1 everywhere: its gear row shows one bar.
  Press("NextCarButton");
  // Nothing was seeded for this car's gear, so the 1 found here was written when the car was
  // shown.
  EXPECT_EQ(ProfileStore::ReadInt("SportsSpeed"), 1);
  EXPECT_EQ(Enabled(g->gearBars), 1);
  EXPECT_TRUE(g->gearCostCoin->enabled());
  EXPECT_EQ(g->gearUpgradePrice->text, Culture::Current().Format(prices.gearPrice[1], "N0"));
  EXPECT_FALSE(g->upgradesBool) << "a car change closes every panel";
}

TEST_F(GarageTest, ALockedCarOpensNoPanel) {
  Open();
  Press("NextCarButton");
  Press("PaintButton");
  EXPECT_TRUE(g->errorPopUp->activeSelf());
  // The panel flag is checked as well as the pop-up, since a refusal must leave the paint panel
  // closed, not just cover it.
  EXPECT_FALSE(g->paintBool);
  Press("ErrorPopUpButton");
  EXPECT_FALSE(g->errorPopUp->activeSelf());
}

TEST_F(GarageTest, ACarShownForTheFirstTimeStoresItsStockColour) {
  Open();
  const content::PlayerCarRecord& martin = content::GameContent::playerCars()[0];
  EXPECT_FLOAT_EQ(ProfileStore::ReadFloat("MartinColorR"), martin.paint.r);
  EXPECT_FLOAT_EQ(ProfileStore::ReadFloat("MartinColorB"), martin.paint.b);
  EXPECT_FALSE(ProfileStore::Contains("SportsColorR")) << "a car not yet shown stores nothing";
}

// Follows a colour through three states: previewed on the material, dropped by a car change, and
// stored after payment. Browsing away and back is what reloads the car from the profile, so it
// tells a stored colour from a leftover preview.
TEST_F(GarageTest, PaintPreviewsAtOnceIsPaidOnApplyAndAnUnappliedPreviewGoesWithACarChange) {
  ProfileStore::WriteInt("Currency", 5000);
  Open();
  const content::GarageSettings& settings = content::GarageSettings::Current();
  Vec4 stock = Paint(0);
  auto ring = [this] { return h.FindComponent<ui::Widget>("PaintChoice"); };
  Press("PaintButton");
  Press("SelectColor03");
  // Swatch names count from 1 and the colour table from 0, so SelectColor03 is entry 2 and
  // SelectColor12 further down is entry 11.
  EXPECT_EQ(Paint(0), settings.colors[2]);
  EXPECT_TRUE(ring()->gameObject().activeSelf()) << "the previewed swatch is marked";
  EXPECT_EQ(ring()->anchoredPosition(),
            h.FindComponent<ui::Widget>("SelectColor03")->anchoredPosition());
  // Closing the panel with its own button keeps the preview on the car...
  Press("PaintButton");
  EXPECT_FALSE(g->paintBool);
  EXPECT_EQ(Paint(0), settings.colors[2]);
  // ...until the car changes: coming back shows the stored colour, and no swatch is marked.
  Press("NextCarButton");
  Press("PreviousCarButton");
  EXPECT_EQ(Paint(0), stock);
  EXPECT_FALSE(ring()->gameObject().activeSelf());
  // Neither previewing nor closing the panel may cost anything.
  EXPECT_EQ(ProfileStore::ReadInt("Currency"), 5000);

  Press("PaintButton");
  Press("SelectColor12");
  Press("ApplyPaintButton");
  EXPECT_EQ(ProfileStore::ReadInt("Currency"), 5000 - settings.paintPrice);
  EXPECT_FLOAT_EQ(ProfileStore::ReadFloat("MartinColorR"), settings.colors[11].r);
  EXPECT_FALSE(g->paintBool);
  Press("NextCarButton");
  Press("PreviousCarButton");
  EXPECT_EQ(Paint(0), settings.colors[11]);
}

TEST_F(GarageTest, RimsPreviewOnEveryWheelAndAStoredRimTheCarLacksShowsItsStockRim) {
  ProfileStore::WriteInt("Currency", 5000);
  // The profile holds a rim number this car does not have; the garage must fall back to the
  // default rim and not leave the wheels bare.
  ProfileStore::WriteInt("MartinRims", 40);
  Open();
  CarModifierMainMenu& martin = Car(0);
  // Gives the index of the active rim, or 0 when none is. Entry 0 of the list is skipped, so rim
  // numbers match the button names directly: SelectRim010 is index 10, with no shift as there is
  // for colours.
  auto shownRim = [](const std::vector<GameObject*>& rims) {
    int shown = 0;
    for (size_t i = 1; i < rims.size(); ++i)
      shown = rims[i]->activeSelf() ? static_cast<int>(i) : shown;
    return shown;
  };
  EXPECT_EQ(shownRim(martin.rimsRR), martin.defaultRim);
  Press("RimSelectionButton");
  Press("SelectRim010");
  // Each wheel has its own list of rim objects, so the preview has to switch all four.
  for (auto* rims : {&martin.rimsFL, &martin.rimsFR, &martin.rimsRL, &martin.rimsRR})
    EXPECT_EQ(shownRim(*rims), 10);
  Press("RimsCancelButton");
  EXPECT_EQ(shownRim(martin.rimsFL), martin.defaultRim);
  Press("RimSelectionButton");
  Press("SelectRim016");
  Press("RimsApplyButton");
  EXPECT_EQ(ProfileStore::ReadInt("MartinRims"), 16);
  EXPECT_EQ(ProfileStore::ReadInt("Currency"), 5000 - content::GarageSettings::Current().rimsPrice);
  EXPECT_EQ(shownRim(martin.rimsRL), 16);
}

TEST(GarageSuspension, TheThreeMappingsOfTheSuspensionValue) {
  struct Case {
    float slider, stored, reloaded;
  };
  for (Case c : {Case{0.05f, 0.05f, 0.0f}, Case{0.0f, 0.05f, 0.0f}, Case{0.1f, 0.025f, 0.0f},
                 Case{0.8f, 0.2f, 0.04f}, Case{1.0f, 0.25f, 0.05f}}) {
    SCOPED_TRACE(c.slider);
    float stored = CarModifierMainMenu::StoredSuspensionFor(c.slider);
    EXPECT_FLOAT_EQ(stored, c.stored);
    EXPECT_FLOAT_EQ(CarModifierMainMenu::RideHeightFor(stored), c.reloaded);
  }
}

TEST_F(GarageTest, RideHeightAndCamberPreviewLiveApplyAndReload) {
  ProfileStore::WriteInt("Currency", 5000);
  ProfileStore::WriteFloat("MartinCamber", 7.5f);
  Open();
  CarModifierMainMenu& martin = Car(0);
  // The camber slider spans 15 degrees: the stored 7.5 puts it at 0.5, and setting it to 0.2 below
  // gives 3 degrees.
  EXPECT_FLOAT_EQ(g->camberSlider->value(), 0.5f);
  // Left and right wheels lean in opposite directions. The left side's -7.5 degrees reads back as
  // 352.5, because Euler angles are reported from 0 to 360.
  EXPECT_NEAR(martin.FLParent->transform().localEulerAngles().z, 360.0f - 7.5f, 1e-3f);
  EXPECT_NEAR(martin.RLParent->transform().localEulerAngles().z, 360.0f - 7.5f, 1e-3f);
  EXPECT_NEAR(martin.FRParent->transform().localEulerAngles().z, 7.5f, 1e-3f);
  EXPECT_NEAR(martin.RRParent->transform().localEulerAngles().z, 7.5f, 1e-3f);

  Press("ModificationsButton");
  g->suspensionSlider->SetValue(0.8f);
  g->camberSlider->SetValue(0.2f);
  h.Step();
  EXPECT_NEAR(martin.chasis->transform().localPosition().y, 0.08f, 1e-5f) << "the preview: v / 10";
  EXPECT_NEAR(martin.FRParent->transform().localEulerAngles().z, 3.0f, 1e-3f);
  Press("ModificationApply");
  EXPECT_FLOAT_EQ(ProfileStore::ReadFloat("MartinSuspension"), 0.2f);
  EXPECT_FLOAT_EQ(ProfileStore::ReadFloat("MartinCamber"), 3.0f);
  EXPECT_EQ(ProfileStore::ReadInt("Currency"),
            5000 - content::GarageSettings::Current().modificationPrice);
  // Reloaded: the stored 0.2 stands for a ride height and a slider of 0.04.
  Press("NextCarButton");
  Press("PreviousCarButton");
  EXPECT_NEAR(g->suspensionSlider->value(), 0.04f, 1e-5f);
  EXPECT_NEAR(martin.chasis->transform().localPosition().y, 0.04f, 1e-5f);
  // A cancelled preview goes back to the stored set-up.
  Press("ModificationsButton");
  // Slider 1.0 would preview a height of 0.1, well away from the stored 0.04, so the check after
  // Cancel shows that the chassis really moved back.
  g->suspensionSlider->SetValue(1.0f);
  h.Step();
  Press("ModificationCancel");
  EXPECT_NEAR(martin.chasis->transform().localPosition().y, 0.04f, 1e-5f);
  EXPECT_FLOAT_EQ(ProfileStore::ReadFloat("MartinSuspension"), 0.2f);
}

TEST_F(GarageTest, DraggingThePadOrbitsTheCameraWithinItsPitchLimitsAndTheWheelZooms) {
  Open();
  auto* orbit = h.FindComponent<game::MainMenuCamera>("MainCamera");
  ASSERT_NE(orbit, nullptr);
  Transform& pivot = *orbit->target;
  float yaw = pivot.localEulerAngles().y;
  ui::EventSystem::PointerDown(0, 640, 300);
  // The drag is split into 30 moves with a step after each, so the camera follows it as a series
  // of small deltas. It ends at (880, -300), outside the screen, and must still count as the same
  // touch.
  for (int i = 1; i <= 30; ++i) {
    ui::EventSystem::PointerMove(0, 640.0f + 8.0f * static_cast<float>(i),
                                 300.0f - 20.0f * static_cast<float>(i));
    h.Step();
  }
  EXPECT_TRUE(orbit->screenTouch);
  // DeltaAngle gives the signed shortest difference, so a yaw that passes 360 during the drag
  // still compares correctly.
  EXPECT_GT(Mathf::DeltaAngle(yaw, pivot.localEulerAngles().y), 5.0f) << "dragged right";
  float pitch = pivot.localEulerAngles().x;
  EXPECT_LE(pitch, orbit->maxX + 1e-3f) << "dragged far up, held at the limit";
  // Being within 2 degrees of the limit shows that the clamp was reached, not merely that the
  // pitch stayed below it.
  EXPECT_GT(pitch, orbit->maxX - 2.0f);
  // The camera looks at the pivot from its distance.
  Vec3 toPivot = pivot.position() - orbit->transform().position();
  EXPECT_NEAR(glm::length(toPivot), orbit->distance, 1e-3f);
  // A dot product above 0.999 allows the view direction to be off the pivot by less than 3
  // degrees.
  EXPECT_GT(glm::dot(glm::normalize(toPivot), orbit->transform().forward()), 0.999f);
  ui::EventSystem::PointerUp(0, 880, -300);
  h.Step();
  EXPECT_FALSE(orbit->screenTouch);

  float far = orbit->distance;
  input::Input::Apply(input::InputEvent::Scroll(0.0f, 2.0f));
  // Sixty steps give the zoom time to take effect before the distance is compared.
  h.Step(60);
  EXPECT_LT(orbit->distance, far - 0.5f) << "scrolling up moves in";
  EXPECT_GE(orbit->distance, orbit->minDistance);
}

TEST_F(GarageTest, AnUpgradeBoughtInTheGarageRaisesTheNextRunsTopSpeed) {
  ProfileStore::WriteInt("Currency", 100000);
  ProfileStore::WriteInt("GameplayTutorial", 1);
  // Loads the run scene and reads the top speed of the car tagged Player. With no such car it
  // returns 0, so the test fails on its expectations instead of dereferencing null.
  auto runTopSpeed = [&] {
    EXPECT_TRUE(h.engine().LoadSceneNow(3));
    h.Step(5);
    GameObject* car = GameObject::FindWithTag("Player");
    EXPECT_NE(car, nullptr);
    return car ? car->GetComponent<VehicleController>()->maxspeed : 0.0f;
  };
  // Measured before the garage is opened, so it reflects a car with no upgrades bought.
  float before = runTopSpeed();
  Open();
  Press("UpgradesButton");
  Press("GearUpgradeButton");
  // Two purchases take the gear from level 1 to level 3. The speed table is indexed by level minus
  // one, so the runs before and after must match entries 0 and 2.
  Press("GearUpgradeButton");
  EXPECT_EQ(ProfileStore::ReadInt("MartinSpeed"), 3);
  float after = runTopSpeed();
  const content::PlayerCarRecord& martin = content::GameContent::playerCars()[0];
  EXPECT_FLOAT_EQ(before, martin.speed[0]);
  EXPECT_FLOAT_EQ(after, martin.speed[2]);
}

}  // namespace

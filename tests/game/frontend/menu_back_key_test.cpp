// Escape in the real menu scene closes what the player sees in front, one layer a press:
// the garage's "not enough coins" notice over its purchase question, and the shop its SHOP
// opens over both.
#include <gtest/gtest.h>

#include "game/core/profile_store.h"
#include "tests/game/meta/menu_screen_test.h"

namespace {

class MenuBackKeyTest : public meta_test::MenuScreenTest {
 protected:
  void Escape() {
    PressKey("escape");
    h.StepSeconds(0.4);
  }
};

TEST_F(MenuBackKeyTest, EachEscapeClosesTheLayerInFrontOfAnUnaffordableCar) {
  game::ProfileStore::WriteInt("Currency", 100);
  Open();
  h.StepSeconds(0.4);
  TapAndSettle("GarageButton");
  TapAndSettle("NextCarButton");
  TapAndSettle("SelectButton");
  ASSERT_TRUE(Shown("ConfirmPanelCar"));
  TapAndSettle("ConfirmConfirmButton");
  ASSERT_TRUE(Shown("ResourcesPanelCar"));

  Escape();
  EXPECT_TRUE(Hidden("ResourcesPanelCar")) << "the notice in front closes";
  EXPECT_TRUE(Shown("ConfirmPanelCar")) << "the question behind it stays";

  TapAndSettle("ConfirmConfirmButton");
  TapAndSettle("ResourcesOkButton");
  ASSERT_TRUE(Shown("PurchasePanel"));
  Escape();
  EXPECT_TRUE(Hidden("PurchasePanel")) << "the shop closes at the first press";
  EXPECT_TRUE(Shown("ConfirmPanelCar"));
  Escape();
  EXPECT_TRUE(Hidden("ConfirmPanelCar"));
  EXPECT_TRUE(Shown("CarSelectionPanel"));
  Escape();
  EXPECT_TRUE(Shown("MainMenu"));
  EXPECT_EQ(game::ProfileStore::ReadInt("Currency"), 100) << "nothing was paid";
}

}  // namespace

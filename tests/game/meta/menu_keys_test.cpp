// The main menu from the keyboard: Enter presses the screen's default, Escape goes back, and a
// slip of Enter at the quit question keeps the game open.
#include "engine/core/engine.h"
#include "tests/game/meta/menu_screen_test.h"

namespace {

class MenuKeysTest : public meta_test::MenuScreenTest {};

TEST_F(MenuKeysTest, EnterPressesTheDefaultAndEscapeGoesBack) {
  Open();
  h.StepSeconds(0.5);
  PressKey("return");
  h.StepSeconds(0.5);
  EXPECT_TRUE(Shown("ModeSelection")) << "Enter on the hub is PLAY";
  PressKey("escape");
  h.StepSeconds(0.5);
  EXPECT_TRUE(Hidden("ModeSelection"));
  EXPECT_TRUE(Shown("MainMenu"));

  // Escape on the hub asks whether to quit; Enter answers NO.
  PressKey("escape");
  h.StepSeconds(0.5);
  ASSERT_TRUE(Shown("QuitGamePanel"));
  PressKey("return");
  h.StepSeconds(0.5);
  EXPECT_TRUE(Hidden("QuitGamePanel"));
  EXPECT_FALSE(h.engine().quitRequested());
}

}  // namespace

// The credits screen: its seven links, the one-time social rewards, the offline guard and the
// feedback form; it is reached from the settings screen.
#include "game/meta/gui_credits.h"

#include "content/meta/credits_settings.h"
#include "engine/ui/label.h"
#include "game/core/profile_store.h"
#include "tests/game/meta/menu_screen_test.h"

using game::ProfileStore;

namespace {

// Drives the credits screen by object name and checks what a tap leaves behind: the addresses the
// platform was asked to open, the profile keys, and which objects are shown or hidden. Tests start
// with OpenCredits, after writing a starting balance if they need one. The expected links and
// rewards are read from the current CreditsSettings instead of being spelled out, so a change to
// that content does not break them.
class CreditsTest : public meta_test::MenuScreenTest {
 protected:
  // Returns void because ASSERT_TRUE needs it; on a failure the assertion leaves this helper, not
  // the test that called it.
  void OpenCredits() {
    Open();
    TapAndSettle("SettingsButton");
    TapAndSettle("SettingsCredits");
    ASSERT_TRUE(Shown("Credits"));
  }
  const content::CreditsSettings& Links() { return content::CreditsSettings::Current(); }
  int Gold() { return ProfileStore::ReadInt("Currency"); }
};

TEST_F(CreditsTest, ASocialPagePaysOnTheFirstVisitOnly) {
  ProfileStore::WriteInt("Currency", 100);
  OpenCredits();
  struct Page {
    const char *button, *key;
    std::string link;
    int reward;
  } pages[] = {{"FacebookButton", "FacebookLinkClick", Links().facebook, Links().facebookReward},
               {"TwitterButton", "TwitterLinkClick", Links().twitter, Links().twitterReward},
               {"YoutubeButton", "YoutubeLinkClick", Links().youtube, Links().youtubeReward}};
  // The balance runs on through the loop: from 100, the second page is expected at 100 plus the
  // first two rewards.
  int gold = 100;
  for (const Page& p : pages) {
    SCOPED_TRACE(p.button);
    // The badge's name hangs on the button's: "FacebookButton" gives "FacebookButtonReward", and
    // its text sits in "FacebookButtonRewardLabel".
    const std::string badge = std::string(p.button) + "Reward";
    EXPECT_EQ(h.FindComponent<engine::ui::Label>(badge + "Label")->text, std::to_string(p.reward));
    EXPECT_TRUE(Shown(badge.c_str()));
    // Emptied for each page, so that the list compared below holds this page's two visits and not
    // those of the pages before it.
    engine::PlatformServices::ClearRecords();
    Tap(p.button);
    h.Step();
    gold += p.reward;
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(ProfileStore::ReadInt(p.key), 1);
    EXPECT_TRUE(Hidden(badge.c_str()));
    Tap(p.button);
    h.Step();
    EXPECT_EQ(Gold(), gold) << "a second visit pays nothing";
    // The reward is paid once, but the link opens on both taps, hence the same address twice.
    EXPECT_EQ(engine::PlatformServices::openedUrls(), (std::vector<std::string>{p.link, p.link}));
  }
}

TEST_F(CreditsTest, TheOtherLinksOpenTheirPagesWithoutAReward) {
  OpenCredits();
  Tap("WebsiteButton");
  Tap("PrivacyButton");
  Tap("MoreGamesButton");
  Tap("CreditsRateButton");
  // Comparing the whole list checks the order as well, and that no tap opened a second page.
  EXPECT_EQ(engine::PlatformServices::openedUrls(),
            (std::vector<std::string>{Links().web, Links().privacyPolicy, Links().moreGames,
                                      Links().rateUs}));
  EXPECT_EQ(Gold(), 0);
}

TEST_F(CreditsTest, OfflineNothingIsOpenedPaidOrWrittenAndTheNoticeShows) {
  OpenCredits();
  // Switched after the screen is open, so it is the taps below that meet the missing connection.
  game::TheMenu().notify.noInternet = true;
  for (const char* b : {"FacebookButton", "TwitterButton", "YoutubeButton", "WebsiteButton",
                        "PrivacyButton", "MoreGamesButton", "CreditsRateButton"}) {
    Tap(b);
  }
  h.StepSeconds(0.4);
  EXPECT_TRUE(engine::PlatformServices::openedUrls().empty());
  EXPECT_EQ(Gold(), 0);
  // Contains and not ReadInt, because a key written with 0 would also count as written here.
  EXPECT_FALSE(ProfileStore::Contains("FacebookLinkClick"));
  EXPECT_FALSE(ProfileStore::Contains("TwitterLinkClick"));
  EXPECT_FALSE(ProfileStore::Contains("YoutubeLinkClick"));
  EXPECT_TRUE(Shown("NotificationPanel"));
  EXPECT_TRUE(Shown("NoInternetNotice"));
}

TEST_F(CreditsTest, BackFromCreditsLeavesTheSettingsScreenOpen) {
  OpenCredits();
  // Both ways out must end the same: the back key first, then, after reopening from settings, the
  // screen's own CreditsBack button.
  PressKey("Escape");
  h.StepSeconds(0.4);
  EXPECT_TRUE(Hidden("Credits"));
  EXPECT_TRUE(Shown("SettingsPanel"));
  TapAndSettle("SettingsCredits");
  TapAndSettle("CreditsBack");
  EXPECT_TRUE(Hidden("Credits"));
  EXPECT_TRUE(Shown("SettingsPanel"));
}

TEST_F(CreditsTest, TheFormNeedsAMessageAndMailSettings) {
  OpenCredits();
  auto* credits = h.FindComponent<game::GUI_Credits>("Credits");
  auto status = [&] { return credits->feedbackStatus->text; };
  EXPECT_EQ(status(), game::FeedbackMail::kNotConfiguredText);
  // The prompt lives in the inner label's text, while text() gives what was typed; an empty field
  // therefore has a prompt in one and nothing in the other.
  EXPECT_EQ(credits->emialLabel->label->text, "Enter your email");
  EXPECT_EQ(credits->feedbackLabel->label->text, "Enter Feedback here ...");
  Type("EmailField", "racer@example.test");
  TapAndSettle("CreditsSendButton");
  // Without mail settings nothing is queued, and the typed address stays in its field.
  EXPECT_EQ(game::FeedbackMail::pending(), 0);
  EXPECT_EQ(credits->emialLabel->text(), "racer@example.test");

  engine::net::MailSettings s;
  s.server = "127.0.0.1";
  s.port = 9;  // nothing listens: the send fails fast
  s.sender = "feedback@overtake.test";
  s.account = "fb";
  s.password = "pw";
  // The open form takes up the new settings without being reopened: the next tap complains about
  // the blank message instead.
  game::FeedbackMail::SetSettings(s);
  TapAndSettle("CreditsSendButton");
  EXPECT_EQ(status(), game::FeedbackMail::kBlankText) << "an address alone is no feedback";
  Type("CreditsFeedbackField", "Great game");
  // Tap and not TapAndSettle: settling runs more frames, in which the failed answer could arrive
  // and bring pending back to 0.
  Tap("CreditsSendButton");
  EXPECT_EQ(game::FeedbackMail::pending(), 1) << "on its way (its answer comes between frames)";
  // Both fields reset at once, whatever becomes of the mail.
  EXPECT_EQ(credits->emialLabel->text(), "");
  EXPECT_EQ(credits->feedbackLabel->text(), "");
  EXPECT_EQ(credits->emialLabel->label->text, "Enter your email");
}

}  // namespace

// The rate-us panel: stars, Rate, Later, and the feedback form sending through a real mail
// server on loopback.
#include "game/meta/gui_rate_us.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/widgets/toast_overlay.h"
#include "engine/net/mail_message.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween_position.h"
#include "game/core/profile_store.h"
#include "tests/engine/net/smtp_server_process.h"
#include "tests/game/meta/menu_screen_test.h"

using game::FeedbackMail;
using game::ProfileStore;
namespace fs = std::filesystem;

namespace {

// Brings the panel up by calling ShowRateUsPanel and follows each way out of it by the profile
// keys, the opened addresses and the feedback status. A stored DoneRating keeps the panel shut, so
// OpenPanel needs a profile without it. These tests run without mail settings; RateUsMailTest adds
// them together with a mail server.
class RateUsTest : public meta_test::MenuScreenTest {
 protected:
  game::GUI_RateUs& RateUs() { return *h.FindComponent<game::GUI_RateUs>("RateUsPanel"); }
  void OpenPanel() {
    Open();
    RateUs().ShowRateUsPanel();
    h.StepSeconds(0.4);
    ASSERT_TRUE(Shown("RateUsPanel"));
  }
  std::string Status() { return h.FindComponent<engine::ui::Label>("FeedbackStatus")->text; }
};

TEST_F(RateUsTest, APlayerWhoRatedIsNeverAskedAgain) {
  ProfileStore::WriteInt("DoneRating", 1);
  Open();
  RateUs().ShowRateUsPanel();
  h.StepSeconds(0.4);
  EXPECT_TRUE(Hidden("RateUsPanel"));
}

TEST_F(RateUsTest, StarsFillUpToTheOneTappedAndRateGoesToTheStorePageForGood) {
  OpenPanel();
  // Draws the row as text, a star for a filled one and a dot for an empty one, so a gap or a wrong
  // order shows up at once: three stars are "***..".
  auto filled = [&] {
    std::string s;
    for (int i = 1; i <= 5; ++i)
      s += h.FindComponent<engine::ui::Sprite>("Star0" + std::to_string(i) + "Fill")->enabled()
               ? '*'
               : '.';
    return s;
  };
  EXPECT_EQ(filled(), ".....");
  auto* rate = h.FindComponent<engine::ui::TweenPosition>("RateButton");
  Tap("Star05");
  EXPECT_EQ(filled(), "*****");
  // Tapping lower than before also has to empty the stars above: from five to three, the fourth
  // and fifth go out.
  Tap("Star03");
  EXPECT_EQ(filled(), "***..");
  h.StepSeconds(0.4);
  EXPECT_FLOAT_EQ(rate->factor(), 1.0f) << "the Rate button slid in";
  Tap("Star01");
  EXPECT_EQ(filled(), "*....") << "one star offers the same Rate button";

  TapAndSettle("RateButton");
  EXPECT_EQ(ProfileStore::ReadInt("DoneRating"), 1);
  EXPECT_TRUE(Hidden("RateUsPanel"));
  ASSERT_EQ(engine::PlatformServices::openedUrls().size(), 1u);
  EXPECT_EQ(engine::PlatformServices::openedUrls()[0], game::GUI_RateUs::StorePage());
  // The store address must carry this game's own package identifier.
  EXPECT_NE(game::GUI_RateUs::StorePage().find(engine::PlatformServices::PackageIdentifier()),
            std::string::npos);
}

TEST_F(RateUsTest, LaterClosesThePanelAndRaisesTheBar) {
  OpenPanel();
  TapAndSettle("LaterButton");
  EXPECT_TRUE(Hidden("RateUsPanel"));
  // Later is stored under a key of its own. DoneRating stays unwritten, since it would stop the
  // panel from coming back.
  EXPECT_EQ(ProfileStore::ReadInt("RateUsLater"), 1);
  EXPECT_FALSE(ProfileStore::Contains("DoneRating"));
}

TEST_F(RateUsTest, WithoutMailSettingsTheFormSaysSoAndSendsNothing) {
  OpenPanel();
  TapAndSettle("GiveFeedbackButton");
  EXPECT_TRUE(Shown("FeedbackPanel"));
  EXPECT_EQ(Status(), FeedbackMail::kNotConfiguredText);
  Type("FeedbackText", "Love the night highway");
  TapAndSettle("SendFeedbackButton");
  EXPECT_EQ(FeedbackMail::pending(), 0);
  EXPECT_TRUE(Shown("FeedbackPanel")) << "nothing went out: the text stays for later";
  EXPECT_EQ(RateUs().feedbackLabel->text(), "Love the night highway");
}

// Adds a mail server on loopback that writes what it receives into a folder of the test's own, so
// a test can compare the toast the player sees with the mail that did or did not arrive.
class RateUsMailTest : public RateUsTest {
 protected:
  void SetUp() override {
    RateUsTest::SetUp();
    // Process id and test name keep runs side by side out of each other's folder; clearing it
    // first removes mails left by an earlier run, which Arrived could mistake for new ones.
    folder = fs::temp_directory_path() /
             ("overtake-rateus-" + std::to_string(getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::string error;
    // The server starts before the settings are filled in, because its port and certificate file
    // are known only then.
    ASSERT_TRUE(server.Start(folder, "fb", "pw", false, error)) << error;
    engine::net::MailSettings s;
    s.server = "127.0.0.1";
    s.port = server.port;
    s.sender = "feedback@overtake.test";
    s.account = "fb";
    s.password = "pw";
    s.caFile = server.caFile;
    FeedbackMail::SetSettings(s);
  }
  void TearDown() override {
    RateUsTest::TearDown();
    fs::remove_all(folder);
  }
  // Runs frames until the mail's answer is in (it comes between frames, never blocking one).
  void WaitForAnswer() {
    // The mail goes over a real socket, so the wait sleeps in real time besides stepping frames.
    // 500 rounds of 10 ms limit it to about 5 seconds plus the frames; after that the assertion
    // fails instead of hanging.
    for (int i = 0; i < 500 && FeedbackMail::pending() > 0; ++i) {
      h.Step();
      usleep(10000);
    }
    ASSERT_EQ(FeedbackMail::pending(), 0);
  }
  // Binary mode keeps the "\r\n" that the subject check looks for. A mail that did not arrive
  // reads as an empty string, so the searches in it fail.
  std::string Arrived(int n) {
    std::ifstream in(folder / ("mail-" + std::to_string(n) + ".eml"), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // A toast that has faded out counts as no notice, even if its label still holds the old text.
  std::string Notice() {
    auto* toast = content::ui::ToastOverlay::Instance();
    return toast && toast->plate->alpha > 0.0f ? toast->label->text : "";
  }
  fs::path folder;
  net_test::SmtpServerProcess server;
};

TEST_F(RateUsMailTest, FeedbackGoesOutAsTypedTheFormResetsAndThePlayerIsTold) {
  OpenPanel();
  TapAndSettle("GiveFeedbackButton");
  EXPECT_EQ(Status(), "");
  // Blank and the placeholder are not feedback.
  TapAndSettle("SendFeedbackButton");
  EXPECT_EQ(Status(), FeedbackMail::kBlankText);
  // The blanks and the line break around the prompt show that the text is trimmed before it is
  // compared with it.
  RateUs().feedbackLabel->SetText("  Give Feedback \n");
  TapAndSettle("SendFeedbackButton");
  EXPECT_EQ(Status(), FeedbackMail::kBlankText);
  EXPECT_EQ(FeedbackMail::pending(), 0);

  // Takes the prompt text set above out of the field, so that the mail holds the new message
  // alone.
  RateUs().feedbackLabel->Clear();
  Type("FeedbackText", "More night tracks, please!");
  TapAndSettle("SendFeedbackButton");
  // The form resets and the panel closes at once; the answer follows.
  EXPECT_EQ(RateUs().feedbackLabel->text(), "");
  EXPECT_EQ(RateUs().feedbackLabel->label->text, "Give Feedback");
  EXPECT_TRUE(Hidden("FeedbackPanel"));
  EXPECT_TRUE(Hidden("RateUsPanel"));
  EXPECT_FALSE(ProfileStore::Contains("DoneRating")) << "the panel may ask again";
  // The form has reset before the outcome is known; the toast and the mail can be checked only
  // once the answer is in.
  WaitForAnswer();
  EXPECT_EQ(Notice(), FeedbackMail::kSentText);
  const std::string mail = Arrived(1);
  EXPECT_NE(mail.find("Subject: Feedback RateUs Panel\r\n"), std::string::npos) << mail;
  // The body travels as Base64, so the encoded message is searched for. Its 26 characters are no
  // multiple of 3, so the encoding ends in padding, and text added after the message would break
  // the match.
  EXPECT_NE(mail.find(engine::net::Base64("More night tracks, please!")), std::string::npos);

  // A second mail right away is spaced out; the text stays for later.
  RateUs().ShowRateUsPanel();
  h.StepSeconds(0.4);
  TapAndSettle("GiveFeedbackButton");
  Type("FeedbackText", "And snow.");
  TapAndSettle("SendFeedbackButton");
  // Unlike a mail that is sent, this one is refused before it is queued: the reason appears in the
  // form and the field keeps its text.
  EXPECT_EQ(Status(), FeedbackMail::kTooSoonText);
  EXPECT_EQ(RateUs().feedbackLabel->text(), "And snow.");
  EXPECT_EQ(FeedbackMail::pending(), 0);
}

TEST_F(RateUsMailTest, AMailThatCannotGoOutStillResetsTheFormAndSaysItFailed) {
  // The same server and account as in SetUp, but not the password the server was started with, so
  // the send fails at the login.
  engine::net::MailSettings s;
  s.server = "127.0.0.1";
  s.port = server.port;
  s.sender = "feedback@overtake.test";
  s.account = "fb";
  s.password = "wrong";
  s.caFile = server.caFile;
  FeedbackMail::SetSettings(s);
  OpenPanel();
  TapAndSettle("GiveFeedbackButton");
  // Types 500 characters more than the limit; the field must stop at exactly kMaxLength.
  Type("FeedbackText", std::string(FeedbackMail::kMaxLength + 500, 'x'));
  EXPECT_EQ(RateUs().feedbackLabel->text().size(), FeedbackMail::kMaxLength) << "capped";
  TapAndSettle("SendFeedbackButton");
  // Up to this point a failing mail looks like a good one to the player; the difference comes with
  // the toast.
  EXPECT_EQ(RateUs().feedbackLabel->text(), "");
  EXPECT_TRUE(Hidden("RateUsPanel"));
  WaitForAnswer();
  EXPECT_EQ(Notice(), FeedbackMail::kFailedText);
  // The server would have written its first mail under this name.
  EXPECT_FALSE(fs::exists(folder / "mail-1.eml"));
}

}  // namespace

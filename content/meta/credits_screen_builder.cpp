/*
 * Fills the credits panel with three columns and connects them to a GUI_Credits component.
 * BuildCreditsScreen first gives that component its links, rewards and shared widgets, then builds
 * the columns from left to right. Buttons call the component's methods through member pointers,
 * while the badges, text fields and status line are stored in its fields so that it can reach them
 * later. A FeedbackMail on the same panel serves the form.
 */
#include "content/meta/credits_screen_builder.h"

#include "content/meta/credits_settings.h"
#include "content/widgets/menu_controls.h"
#include "content/widgets/toast_overlay.h"
#include "content/widgets/ui_style.h"
#include "game/meta/feedback_mail.h"
#include "game/meta/gui_credits.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
using game::GUI_Credits;

// Column centres, measured from the middle of the panel; the headings stand at kTop and the rest
// is placed by subtracting from it.
constexpr float kLeft = -410.0f, kMiddle = 0.0f, kRight = 410.0f;
constexpr float kTop = 200.0f;

void Heading(ui::UiBuilder& ui, GameObject& panel, const std::string& name, float x,
             const std::string& text) {
  auto& l =
      ui.Text(name, panel, {0.5f, 0.5f}, {x, kTop}, {380, 40}, text, style::kSmall, "display");
  l.color = style::kAccent;
}

// A social page's button with the gold badge beside it.
void SocialButton(ui::UiBuilder& ui, GameObject& panel, const std::string& name,
                  const std::string& caption, float y, GUI_Credits& credits,
                  void (GUI_Credits::*click)(), engine::ui::Widget*& badge,
                  engine::ui::Label*& amount) {
  // The member pointer is captured by value and called on the one GUI_Credits, so a single helper
  // serves all three social pages.
  ui.Button(name, panel, {0.5f, 0.5f}, {kMiddle - 50, y}, {260, 56}, caption)
      .onClick.Add([&credits, click] { (credits.*click)(); });
  auto& plate =
      ui.Plate(name + "Reward", panel, {0.5f, 0.5f}, {kMiddle + 140, y}, {110, 44}, style::kPlate);
  plate.cornerRadius = 22.0f;
  // `badge` and `amount` are references to pointers, so these assignments fill the caller's
  // GUI_Credits fields directly.
  badge = plate.GetComponent<engine::ui::Widget>();
  auto& coin =
      ui.Plate(name + "Coin", plate.gameObject(), {0.0f, 0.5f}, {24, 0}, {28, 28}, style::kGold);
  coin.icon = engine::ui::Icon::Coin;
  coin.shadow.enabled = false;
  auto& label = ui.Text(name + "RewardLabel", plate.gameObject(), {0.0f, 0.5f}, {72, 0}, {70, 36},
                        "", style::kBody, "display");
  label.color = style::kGold;
  amount = &label;
}

}  // namespace

// The fade, the gold manager and the notification widgets are kept as plain pointers and not owned
// here, so they must live as long as the screen uses them.
GUI_Credits& BuildCreditsScreen(ui::UiBuilder& ui, GameObject& panel, engine::ui::TweenAlpha* fade,
                                game::CoinsManager* gold, engine::ui::TweenAlpha* notifications,
                                engine::ui::Widget* noInternet, const CreditsSettings& settings) {
  auto& credits = panel.AddComponent<GUI_Credits>();
  credits.thisPanel = fade;
  credits.goldCoinsManager = gold;
  credits.notificationsPanelTween = notifications;
  credits.notificationNoInternet = noInternet;
  credits.webLink = settings.web;
  credits.twitterLink = settings.twitter;
  credits.facebookLink = settings.facebook;
  credits.youtubeLink = settings.youtube;
  credits.privacyPolicyLink = settings.privacyPolicy;
  credits.moregamesLink = settings.moreGames;
  credits.RateusLink = settings.rateUs;
  // The names are close: facebook_reward is the amount of gold, facebookReward the badge widget
  // and facebook_rewardLabel the text on it. The same holds for the other two pages. Only the
  // amounts are set here; SocialButton sets the widgets.
  credits.facebook_reward = settings.facebookReward;
  credits.twitter_reward = settings.twitterReward;
  credits.youtube_reward = settings.youtubeReward;
  auto& mail = panel.AddComponent<game::FeedbackMail>();
  // Sends the mail component's notices to the toast overlay.
  mail.notice = ui::ToastOverlay::Show;
  credits.feedbackMail = &mail;

  // Who made it.
  Heading(ui, panel, "CreditsTeamHeading", kLeft, "THE GAME");
  ui.Text("CreditsName", panel, {0.5f, 0.5f}, {kLeft, kTop - 56}, {380, 64}, "OVERTAKE",
          style::kHeading, "display");
  auto& about = ui.Text("CreditsAbout", panel, {0.5f, 0.5f}, {kLeft, kTop - 220}, {360, 240},
                        "Made by the Overtake team: design, code, sound and every picture.\n\n"
                        "Built on SDL2, Bullet Physics, OpenAL Soft, SQLite, libcurl, stb, GLM "
                        "and JSON for Modern C++.\n\nType: Bebas Neue, Inter and DejaVu Sans.",
                        style::kSmall);
  // The long sentences need wrapping to stay within the 360 width, and top alignment keeps the
  // first line under the title whatever the length of the text.
  about.wrap = true;
  about.verticalAlign = engine::ui::VerticalAlign::Top;
  about.color = style::kTextDim;

  // The pages.
  Heading(ui, panel, "CreditsLinksHeading", kMiddle, "FOLLOW US");
  // The three rows are 68 apart: with kTop at 200 they stand at 144, 76 and 8.
  SocialButton(ui, panel, "FacebookButton", "FACEBOOK", kTop - 56, credits,
               &GUI_Credits::FaceBookClick, credits.facebookReward, credits.facebook_rewardLabel);
  SocialButton(ui, panel, "TwitterButton", "TWITTER", kTop - 124, credits,
               &GUI_Credits::TwitterClick, credits.twitterReward, credits.twitter_rewardLabel);
  SocialButton(ui, panel, "YoutubeButton", "YOUTUBE", kTop - 192, credits,
               &GUI_Credits::YouTubeClick, credits.youtubeReward, credits.youtube_rewardLabel);
  // Four buttons in a two by two block, 100 to each side of the column's centre, in rows at -76
  // and -140.
  struct Link {
    const char* name;
    const char* caption;
    void (GUI_Credits::*click)();
    Vec2 at;
  } links[] = {
      {"WebsiteButton", "WEBSITE", &GUI_Credits::WebsiteLink, {kMiddle - 100, kTop - 276}},
      {"PrivacyButton", "PRIVACY", &GUI_Credits::PrivacyPolicy, {kMiddle + 100, kTop - 276}},
      {"MoreGamesButton", "MORE GAMES", &GUI_Credits::MoreGames, {kMiddle - 100, kTop - 340}},
      {"CreditsRateButton", "RATE US", &GUI_Credits::RateUs, {kMiddle + 100, kTop - 340}},
  };
  for (const Link& l : links) {
    // The method pointer is copied into the callback because `links` is a local array, gone by the
    // time a button is clicked.
    ui.Button(l.name, panel, {0.5f, 0.5f}, l.at, {190, 52}, l.caption)
        .onClick.Add([&credits, click = l.click] { (credits.*click)(); });
  }

  // The feedback form.
  Heading(ui, panel, "CreditsFeedbackHeading", kRight, "FEEDBACK");
  auto& address = ui::TextField(ui, "EmailField", panel, {0.5f, 0.5f}, {kRight, kTop - 56},
                                {380, 56}, GUI_Credits::kEmailPlaceholder, false, 254);
  credits.emialLabel = &address;
  // The length limit comes from FeedbackMail, so the field and the mail component share one
  // number.
  auto& message = ui::TextField(ui, "CreditsFeedbackField", panel, {0.5f, 0.5f},
                                {kRight, kTop - 200}, {380, 210}, GUI_Credits::kFeedbackPlaceholder,
                                true, game::FeedbackMail::kMaxLength);
  credits.feedbackLabel = &message;
  auto& status = ui.Text("CreditsFeedbackStatus", panel, {0.5f, 0.5f}, {kRight, kTop - 326},
                         {380, 34}, "", style::kSmall);
  status.color = style::kTextDim;
  // Starts empty; the component holds the label so that it can write the outcome there.
  credits.feedbackStatus = &status;
  ui.Button("CreditsSendButton", panel, {0.5f, 0.5f}, {kRight, kTop - 380}, {220, 56}, "SEND")
      .onClick.Add([&credits] { credits.SendEmail(); });
  return credits;
}

}  // namespace content

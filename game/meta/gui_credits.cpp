/*
 * Opens the outside pages, pays for first social visits and sends the feedback form. Each link and
 * the form pass through Offline first, which stops them and shows the notice. The social buttons
 * and the badges share only the profile keys: VisitSocialPage writes a key, and Update sees it on
 * a later frame and hides the badge.
 */
#include "game/meta/gui_credits.h"

#include "engine/platform/platform_services.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "engine/ui/tween_alpha.h"
#include "engine/ui/widget.h"
#include "game/core/coins_manager.h"
#include "game/core/profile_store.h"
#include "game/frontend/menu_state.h"
#include "game/meta/feedback_mail.h"

namespace game {
namespace {

constexpr const char* kFacebookKey = "FacebookLinkClick";
constexpr const char* kTwitterKey = "TwitterLinkClick";
constexpr const char* kYoutubeKey = "YoutubeLinkClick";

// Only the presence of the key counts, not its value. The badge is made transparent rather than
// deactivated.
void HideBadgeOnceVisited(engine::ui::Widget* badge, const char* key) {
  if (badge && ProfileStore::Contains(key)) badge->alpha = 0.0f;
}

void ShowAmount(engine::ui::Label* label, int amount) {
  if (label) label->text = std::to_string(amount);
}

}  // namespace

void GUI_Credits::Start() {
  if (emialLabel) emialLabel->placeholder = kEmailPlaceholder;
  if (feedbackLabel) feedbackLabel->placeholder = kFeedbackPlaceholder;
  // Says at once that mail is not set up, before the player types a message that could not be
  // sent.
  if (feedbackMail && !FeedbackMail::configured() && feedbackStatus)
    feedbackStatus->text = FeedbackMail::kNotConfiguredText;
}

void GUI_Credits::Update() {
  HideBadgeOnceVisited(facebookReward, kFacebookKey);
  HideBadgeOnceVisited(twitterReward, kTwitterKey);
  HideBadgeOnceVisited(youtubeReward, kYoutubeKey);
  ShowAmount(facebook_rewardLabel, facebook_reward);
  ShowAmount(twitter_rewardLabel, twitter_reward);
  ShowAmount(youtube_rewardLabel, youtube_reward);
}

// Goes by the menu's noInternet flag and does not test the connection itself.
bool GUI_Credits::Offline() {
  if (!TheMenu().notify.noInternet) return false;
  if (notificationsPanelTween) notificationsPanelTween->PlayForward();
  if (notificationNoInternet) notificationNoInternet->alpha = 1.0f;
  return true;
}

void GUI_Credits::OpenPage(const std::string& link) {
  if (Offline()) return;
  engine::PlatformServices::OpenUrl(link);
}

// The reward is paid once per profile, on the first visit; later visits only open the page.
void GUI_Credits::VisitSocialPage(const std::string& link, const char* key, int reward) {
  // Leaving here writes no key, so a visit tried offline does not use up the reward.
  if (Offline()) return;
  engine::PlatformServices::OpenUrl(link);
  if (ProfileStore::Contains(key)) return;
  if (goldCoinsManager) goldCoinsManager->IncreaseCoins(reward);
  // This key both blocks a second payment and hides the badge.
  ProfileStore::WriteInt(key, 1);
}

void GUI_Credits::FaceBookClick() { VisitSocialPage(facebookLink, kFacebookKey, facebook_reward); }
void GUI_Credits::TwitterClick() { VisitSocialPage(twitterLink, kTwitterKey, twitter_reward); }
void GUI_Credits::YouTubeClick() { VisitSocialPage(youtubeLink, kYoutubeKey, youtube_reward); }
void GUI_Credits::WebsiteLink() { OpenPage(webLink); }
void GUI_Credits::PrivacyPolicy() { OpenPage(privacyPolicyLink); }
void GUI_Credits::MoreGames() { OpenPage(moregamesLink); }
void GUI_Credits::RateUs() { OpenPage(RateusLink); }

void GUI_Credits::BackButton() {
  if (thisPanel) thisPanel->PlayReverse();
}

void GUI_Credits::ResetForm() {
  if (emialLabel) emialLabel->Clear();
  if (feedbackLabel) feedbackLabel->Clear();
  engine::ui::TextInput::BlurAll();
}

void GUI_Credits::SendEmail() {
  // Offline comes first, so its notice appears even when the mail object or the message field is
  // not set.
  if (Offline() || !feedbackMail || !feedbackLabel) return;
  // The player's address leads the body; the mail's own sender is the feedback address.
  const std::string address = emialLabel ? emialLabel->text() : "";
  FeedbackMail::Answer answer =
      feedbackMail->Send(ProfileStore::ReadString("PLAYERNAME"), feedbackLabel->text(),
                         {kFeedbackPlaceholder}, address + "\n");
  if (feedbackStatus) feedbackStatus->text = FeedbackMail::TextFor(answer);
  // The fields are cleared only once the mail is on its way; after any other answer the text stays
  // for another try.
  if (answer == FeedbackMail::Answer::Sending) ResetForm();
}

}  // namespace game

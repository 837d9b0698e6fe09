#include "game/meta/gui_rate_us.h"

#include "engine/platform/platform_services.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_input.h"
#include "engine/ui/tween_alpha.h"
#include "engine/ui/tween_position.h"
#include "engine/ui/widget.h"
#include "game/core/profile_store.h"
#include "game/meta/feedback_mail.h"

namespace game {

void GUI_RateUs::Start() {
  if (feedbackLabel) feedbackLabel->placeholder = kFeedbackPlaceholder;
  if (feedbackMail && !FeedbackMail::configured()) SayStatus(FeedbackMail::kNotConfiguredText);
}

std::string GUI_RateUs::StorePage() {
  return engine::PlatformServices::StoreDetailsAddress() +
         engine::PlatformServices::PackageIdentifier();
}

void GUI_RateUs::ShowRateUsPanel() {
  if (ProfileStore::Contains("DoneRating")) return;
  if (thisPanel) thisPanel->PlayForward();
}

void GUI_RateUs::StarClick(int stars) {
  engine::ui::Sprite* fills[] = {starFill01, starFill02, starFill03, starFill04, starFill05};
  for (int i = 0; i < 5; ++i) {
    if (fills[i]) fills[i]->SetEnabled(i < stars);
  }
  // Every rating, one star as well as five, offers the same Rate button.
  if (rateUsButtonTween) rateUsButtonTween->PlayForward();
}

void GUI_RateUs::RateButton() {
  ProfileStore::WriteInt("DoneRating", 1);
  if (thisPanel) thisPanel->PlayReverse();
  engine::PlatformServices::OpenUrl(StorePage());
}

void GUI_RateUs::LaterButton() {
  if (thisPanel) thisPanel->PlayReverse();
  ProfileStore::WriteInt("RateUsLater", 1);
}

void GUI_RateUs::GiveFeedbackButton() {
  if (feedbackPanel) feedbackPanel->alpha = 1.0f;
  if (feedbackLabel) feedbackLabel->Focus();
}

void GUI_RateUs::SayStatus(const std::string& text) {
  if (feedbackStatus) feedbackStatus->text = text;
}

void GUI_RateUs::SendEmail() {
  if (!feedbackMail || !feedbackLabel) return;
  FeedbackMail::Answer answer =
      feedbackMail->Send(kFeedbackSubject, feedbackLabel->text(), {kFeedbackPlaceholder});
  if (answer != FeedbackMail::Answer::Sending) {
    // Nothing went out: the form stays open with what was typed, and says why.
    SayStatus(FeedbackMail::TextFor(answer));
    return;
  }
  // The mail is on its way; a notice tells the player how it went.
  SayStatus("");
  feedbackLabel->Clear();
  feedbackLabel->Blur();
  if (feedbackPanel) feedbackPanel->alpha = 0.0f;
  if (thisPanel) thisPanel->PlayReverse();
}

}  // namespace game

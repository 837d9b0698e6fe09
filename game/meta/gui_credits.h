#pragma once
// The credits panel: the game's social pages, web site, privacy policy, more games and the
// store's rating page, opened in the system browser; a one-time gold reward for the first visit
// of each of the three social pages; and a short feedback mail. Without a connection a button
// shows the no-internet notice and does nothing else.
#include <string>

#include "engine/core/component.h"

namespace engine::ui {
class Label;
class TextInput;
class TweenAlpha;
class Widget;
}  // namespace engine::ui

namespace game {

class CoinsManager;
class CoinsManagerSilver;
class FeedbackMail;

class GUI_Credits : public engine::Component {
 public:
  static constexpr const char* kEmailPlaceholder = "Enter your email";
  static constexpr const char* kFeedbackPlaceholder = "Enter Feedback here ...";

  // Scene settings.
  CoinsManager* goldCoinsManager = nullptr;
  CoinsManagerSilver* silverCoinsManager = nullptr;  // held, not used
  engine::ui::TweenAlpha* thisPanel = nullptr;
  engine::ui::Widget *facebookReward = nullptr, *twitterReward = nullptr, *youtubeReward = nullptr;
  int facebook_reward = 0, twitter_reward = 0, youtube_reward = 0;
  engine::ui::Label *facebook_rewardLabel = nullptr, *twitter_rewardLabel = nullptr,
                    *youtube_rewardLabel = nullptr;
  engine::ui::TweenAlpha* notificationsPanelTween = nullptr;
  engine::ui::Widget* notificationNoInternet = nullptr;
  // The feedback form's two fields: the player's address and the message.
  engine::ui::TextInput *emialLabel = nullptr, *feedbackLabel = nullptr;
  std::string webLink, twitterLink, facebookLink, youtubeLink, privacyPolicyLink, moregamesLink,
      RateusLink;
  // What the form says when it cannot send.
  engine::ui::Label* feedbackStatus = nullptr;
  FeedbackMail* feedbackMail = nullptr;

  void Start() override;
  void Update() override;

  // Button handlers.
  void FaceBookClick();
  void TwitterClick();
  void YouTubeClick();
  void WebsiteLink();
  void PrivacyPolicy();
  void MoreGames();
  void RateUs();
  void BackButton();
  void SendEmail();

 private:
  // True (and the no-internet notice shown) when the device is offline.
  bool Offline();
  void VisitSocialPage(const std::string& link, const char* key, int reward);
  void OpenPage(const std::string& link);
  void ResetForm();
};

}  // namespace game

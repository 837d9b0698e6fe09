#pragma once
// The game's own rating panel: five stars, Rate (to the game's store page, and no more asking),
// Later (ask again only after a better run) and a feedback form whose text is mailed to the
// developers. The results screen opens it after a good run.
//
// Unlike the panel's first design, the player is told whether the feedback went out: the form
// says when mail is not set up or the text is empty, and a notice follows the send.
#include <string>

#include "engine/core/component.h"

namespace engine::ui {
class Label;
class Sprite;
class TextInput;
class TweenAlpha;
class TweenPosition;
class Widget;
}  // namespace engine::ui

namespace game {

class FeedbackMail;

class GUI_RateUs : public engine::Component {
 public:
  static constexpr const char* kFeedbackSubject = "Feedback RateUs Panel";
  static constexpr const char* kFeedbackPlaceholder = "Give Feedback";

  // Scene settings.
  engine::ui::TweenAlpha* thisPanel = nullptr;
  engine::ui::Sprite *starFill01 = nullptr, *starFill02 = nullptr, *starFill03 = nullptr,
                     *starFill04 = nullptr, *starFill05 = nullptr;
  engine::ui::TweenPosition* rateUsButtonTween = nullptr;
  engine::ui::TweenPosition* feedbackButtonTween = nullptr;  // held, not used
  engine::ui::Widget* feedbackPanel = nullptr;
  // The text the player types into the feedback form; its placeholder is "Give Feedback".
  engine::ui::TextInput* feedbackLabel = nullptr;
  std::string rateUsLink;  // held, not used: the store page follows the package identifier
  // What the form says when it cannot send (not set up, nothing written, too soon).
  engine::ui::Label* feedbackStatus = nullptr;
  FeedbackMail* feedbackMail = nullptr;

  void Start() override;

  // Handlers.
  void ShowRateUsPanel();
  void Star01Click() { StarClick(1); }
  void Star02Click() { StarClick(2); }
  void Star03Click() { StarClick(3); }
  void Star04Click() { StarClick(4); }
  void Star05Click() { StarClick(5); }
  void RateButton();
  void LaterButton();
  void GiveFeedbackButton();
  void SendEmail();

  // The address of this game's page in the store.
  static std::string StorePage();

 private:
  void StarClick(int stars);
  void SayStatus(const std::string& text);
};

}  // namespace game

#pragma once
// The feedback form's way out: checks what the player wrote, sends it to the developers'
// feedback address off the main thread, and tells the player afterwards whether it went out.
// The mail settings (server, port, the feedback address, account and password) are the
// player's or the packager's, loaded once at start-up; without them nothing is sent and the
// form says so.
//
// A send is refused while the text is blank or still the form's placeholder, and within
// kSpacingSeconds of the last one; a text longer than kMaxLength characters is cut there.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/net/mail_settings.h"

namespace engine::net {
class MailJob;
}

namespace game {

class FeedbackMail : public engine::Component {
 public:
  static constexpr size_t kMaxLength = 2000;
  static constexpr double kSpacingSeconds = 30.0;

  enum class Answer { Sending, NotConfigured, Blank, TooSoon };

  // Texts the player reads.
  static constexpr const char* kNotConfiguredText = "Feedback mail is not set up on this device.";
  static constexpr const char* kBlankText = "Write your feedback first.";
  static constexpr const char* kTooSoonText = "Please wait a little before sending again.";
  static constexpr const char* kSentText = "Thank you! Your feedback was sent.";
  static constexpr const char* kFailedText = "Your feedback could not be sent.";

  // Shows a short notice over every screen (set by the scene; the toast overlay).
  std::function<void(const std::string&)> notice;

  // The process's mail settings (the app loads them at start-up).
  static void SetSettings(engine::net::MailSettings settings);
  static bool configured();
  // What a refusal says; empty for Sending.
  static const char* TextFor(Answer answer);

  // Sends what the player `wrote` (at most kMaxLength characters of it, after `lead`) with
  // `subject`, from and to the feedback address, unless a rule refuses it. `placeholders` are
  // the form's own texts, which are not feedback.
  Answer Send(const std::string& subject, const std::string& wrote,
              const std::vector<std::string>& placeholders, const std::string& lead = "");

  // Mails still on their way.
  static int pending();
  // Forgets the pending mails and the spacing (tests).
  static void Reset();

  void Update() override;

 private:
  static inline std::vector<std::shared_ptr<const engine::net::MailJob>> jobs_;
  static inline double lastSend_ = -1e9;
};

// The first `maxChars` characters (code points) of a UTF-8 text.
std::string FirstCharacters(const std::string& text, size_t maxChars);

}  // namespace game

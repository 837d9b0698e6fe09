/*
 * Checks a message, hands it to the shared MailOutbox and polls the returned jobs in Update until
 * they are done. The settings, the job list and the last send time are static, so a mail sent
 * through one component can be reported by another. Send and Update change the list without a lock
 * and so belong on one thread.
 */
#include "game/meta/feedback_mail.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/net/mail_outbox.h"

namespace game {
namespace {

engine::net::MailSettings& Settings() {
  static engine::net::MailSettings settings;
  return settings;
}

bool Blank(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

std::string Trimmed(const std::string& text) {
  size_t b = text.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  return text.substr(b, text.find_last_not_of(" \t\r\n") - b + 1);
}

}  // namespace

std::string FirstCharacters(const std::string& text, size_t maxChars) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // UTF-8 continuation bytes look like 10xxxxxx, so any other byte starts a character. Cutting
    // just before a start never splits one: with a limit of 2, a two-byte character between two
    // ASCII letters gives a cut at byte 3.
    if ((static_cast<unsigned char>(text[i]) & 0xc0) != 0x80) {
      if (count == maxChars) return text.substr(0, i);
      ++count;
    }
  }
  return text;
}

void FeedbackMail::SetSettings(engine::net::MailSettings settings) {
  Settings() = std::move(settings);
}

bool FeedbackMail::configured() { return Settings().configured(); }

const char* FeedbackMail::TextFor(Answer answer) {
  switch (answer) {
    case Answer::NotConfigured:
      return kNotConfiguredText;
    case Answer::Blank:
      return kBlankText;
    case Answer::TooSoon:
      return kTooSoonText;
    case Answer::Sending:
      break;
  }
  return "";
}

FeedbackMail::Answer FeedbackMail::Send(const std::string& subject, const std::string& wrote,
                                        const std::vector<std::string>& placeholders,
                                        const std::string& lead) {
  if (!configured()) return Answer::NotConfigured;
  const std::string text = Trimmed(wrote);
  // The trimmed text is compared, so a placeholder with stray spaces around it is still refused.
  if (Blank(text) ||
      std::find(placeholders.begin(), placeholders.end(), text) != placeholders.end())
    return Answer::Blank;
  const double now = engine::Time::unscaledTime;
  if (now - lastSend_ < kSpacingSeconds) return Answer::TooSoon;
  // Set before the outcome is known, so a mail that later fails also starts the wait, while a
  // refusal above does not.
  lastSend_ = now;
  const engine::net::MailSettings& s = Settings();
  // The limit applies to the untrimmed text, and lead is added on top of it.
  engine::net::MailMessage message{s.sender, s.sender, subject,
                                   lead + FirstCharacters(wrote, kMaxLength)};
  jobs_.push_back(engine::net::MailOutbox::Shared().Send(s, std::move(message)));
  return Answer::Sending;
}

void FeedbackMail::Update() {
  // Whichever scene is up when a mail's answer comes tells the player.
  for (auto it = jobs_.begin(); it != jobs_.end();) {
    if (!(*it)->done()) {
      ++it;
      continue;
    }
    // This refers into the job, so it must be used before the erase below, which may drop the last
    // reference.
    const engine::net::MailResult& r = (*it)->result();
    if (r.sent()) {
      engine::Log::Info("feedback mail sent");
    } else {
      engine::Log::Warn("feedback mail not sent: ", engine::net::OutcomeName(r.outcome), " (",
                        r.detail, ")");
    }
    if (notice) notice(r.sent() ? kSentText : kFailedText);
    it = jobs_.erase(it);
  }
}

int FeedbackMail::pending() { return static_cast<int>(jobs_.size()); }

void FeedbackMail::Reset() {
  jobs_.clear();
  // Far enough in the past that the next send passes the spacing check even at time zero.
  lastSend_ = -1e9;
}

}  // namespace game

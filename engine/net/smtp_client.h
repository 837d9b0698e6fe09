#pragma once
// Sends one mail over SMTP submission: STARTTLS is required (a server that does not offer it
// is refused), the server's certificate and name are verified against the system's authorities
// (or the settings' own), and the client signs in with the account before it sends. Blocking:
// run it off the main thread (MailOutbox). Nothing of the settings is logged or put in the result.
#include <atomic>
#include <chrono>
#include <string>

#include "engine/net/mail_message.h"
#include "engine/net/mail_settings.h"

namespace engine::net {

struct MailResult {
  enum class Outcome {
    Sent,
    NotConfigured,       // the settings lack something mail needs
    BadMessage,          // an address is not plain
    CertificateRefused,  // the server's certificate could not be verified
    NoTls,               // the server did not offer STARTTLS
    LoginDenied,
    TimedOut,
    Cancelled,  // the program shut down
    Failed,     // anything else: no connection, refused by the server...
  };
  Outcome outcome = Outcome::Failed;
  // A short description for the log, free of any setting.
  std::string detail;
  bool sent() const { return outcome == Outcome::Sent; }
};

const char* OutcomeName(MailResult::Outcome outcome);

struct SendOptions {
  // The whole exchange, from connecting to the server's last answer.
  std::chrono::milliseconds timeout{20000};
};

// `cancel`, when given and set, ends the exchange within about a second.
MailResult SendMail(const MailSettings& settings, const MailMessage& message,
                    const SendOptions& options, const std::atomic<bool>* cancel = nullptr);

// Sets up the mail library (and the TLS library under it) once for the process. Whoever keeps
// sends running until exit calls it first, so the library's own exit clean-up runs after theirs.
void InitMailLibrary();

}  // namespace engine::net

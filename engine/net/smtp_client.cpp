/*
 * Sends one composed message through a curl easy handle made for that call alone. SendMail checks
 * the settings, composes the text, sets the options and blocks in curl_easy_perform, which calls
 * back into ReadPayload for the text and Progress for the cancel flag. OutcomeOf then folds curl's
 * many result codes into the few the caller can act on. The text, the upload position and the
 * recipient list belong to SendMail and must stay alive until the transfer returns.
 */
#include "engine/net/smtp_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <random>

#include "engine/net/net_library.h"

namespace engine::net {
namespace {

// Borrows the text; sent carries the position from one read callback to the next.
struct Upload {
  const std::string* text;
  size_t sent = 0;
};

// Copies what fits and moves on. With room for 16384 bytes, a text of 40000 goes out as 16384,
// 16384 and 7232; a further call returns 0, which tells curl the upload is over.
size_t ReadPayload(char* buffer, size_t size, size_t count, void* user) {
  auto* up = static_cast<Upload*>(user);
  size_t room = size * count;
  size_t n = std::min(room, up->text->size() - up->sent);
  std::memcpy(buffer, up->text->data() + up->sent, n);
  up->sent += n;
  return n;
}

// A non-zero return makes curl stop with CURLE_ABORTED_BY_CALLBACK, which OutcomeOf reports as
// Cancelled. Without a flag the transfer is never stopped from here.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* cancel = static_cast<const std::atomic<bool>*>(user);
  return cancel && cancel->load() ? 1 : 0;
}

std::string MessageId(const std::string& sender) {
  std::random_device rd;
  std::uniform_int_distribution<unsigned> digit(0, 15);
  std::string id;
  for (int i = 0; i < 24; ++i) id += "0123456789abcdef"[digit(rd)];
  return id + sender.substr(sender.find('@'));
}

MailResult::Outcome OutcomeOf(CURLcode code) {
  switch (code) {
    case CURLE_OK:
      return MailResult::Outcome::Sent;
    case CURLE_PEER_FAILED_VERIFICATION:
    // An authority file that can't be loaded counts as a certificate problem too, so a wrong
    // caFile shows up here and not as Failed.
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
      return MailResult::Outcome::CertificateRefused;
    case CURLE_USE_SSL_FAILED:
      return MailResult::Outcome::NoTls;
    case CURLE_LOGIN_DENIED:
      return MailResult::Outcome::LoginDenied;
    case CURLE_OPERATION_TIMEDOUT:
      return MailResult::Outcome::TimedOut;
    case CURLE_ABORTED_BY_CALLBACK:
      return MailResult::Outcome::Cancelled;
    default:
      return MailResult::Outcome::Failed;
  }
}

}  // namespace

const char* OutcomeName(MailResult::Outcome outcome) {
  switch (outcome) {
    case MailResult::Outcome::Sent:
      return "sent";
    case MailResult::Outcome::NotConfigured:
      return "not configured";
    case MailResult::Outcome::BadMessage:
      return "bad message";
    case MailResult::Outcome::CertificateRefused:
      return "certificate refused";
    case MailResult::Outcome::NoTls:
      return "no TLS";
    case MailResult::Outcome::LoginDenied:
      return "login denied";
    case MailResult::Outcome::TimedOut:
      return "timed out";
    case MailResult::Outcome::Cancelled:
      return "cancelled";
    case MailResult::Outcome::Failed:
      return "failed";
  }
  // Reached only by a value outside the enumerators; the switch has no default, so compilers can
  // warn when a new one is left out.
  return "failed";
}

MailResult SendMail(const MailSettings& settings, const MailMessage& message,
                    const SendOptions& options, const std::atomic<bool>* cancel) {
  if (!settings.configured()) return {MailResult::Outcome::NotConfigured, "mail is not set up"};
  std::optional<std::string> text = ComposeMail(message, MailDateNow(), MessageId(message.from));
  if (!text) return {MailResult::Outcome::BadMessage, "an address is not a plain mail address"};

  // Has to come before curl_easy_init, which would otherwise do the global set-up itself, outside
  // the once guard.
  InitMailLibrary();
  CURL* curl = curl_easy_init();
  if (!curl) return {MailResult::Outcome::Failed, "no mail client"};
  const std::string url = "smtp://" + settings.server + ":" + std::to_string(settings.port);
  const std::string from = "<" + message.from + ">";
  const std::string to = "<" + message.to + ">";
  // curl keeps only the pointer to this list, so it is freed after the transfer, not before.
  curl_slist* recipients = curl_slist_append(nullptr, to.c_str());
  Upload upload{&*text};
  const long timeout = static_cast<long>(options.timeout.count());

  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp");
  // The connection starts plain and must be upgraded; if it can't be, curl fails with
  // CURLE_USE_SSL_FAILED before the account and password are sent.
  curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  // The value 2 requires the certificate to match the server's name; the option above checks the
  // chain of authorities.
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!settings.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, settings.caFile.c_str());
  curl_easy_setopt(curl, CURLOPT_USERNAME, settings.account.c_str());
  curl_easy_setopt(curl, CURLOPT_PASSWORD, settings.password.c_str());
  curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
  curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
  // Without upload mode curl would issue an SMTP command instead of sending a mail.
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadPayload);
  curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
  curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(text->size()));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeout);
  // Connecting gets at most ten seconds of the total: 20000 gives 10000, while 4000 stays 4000.
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeout, 10000L));
  // Keeps curl from using signals for timeouts, which don't mix with sending from a worker thread.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // curl calls the progress function only when this is 0, so cancelling depends on it.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
  // The cast only satisfies curl's untyped pointer; Progress turns it back to const and just
  // reads.
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(cancel));

  CURLcode code = curl_easy_perform(curl);
  curl_slist_free_all(recipients);
  curl_easy_cleanup(curl);
  // The detail is curl's fixed text for the code, so it holds no setting.
  return {OutcomeOf(code), curl_easy_strerror(code)};
}

void InitMailLibrary() { InitNetLibrary(); }

}  // namespace engine::net

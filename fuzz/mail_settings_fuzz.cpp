// The player's mail.conf and any text that reaches a mail: a file is read or its lines refused
// without a crash, what is read is usable in an envelope, and whatever the subject and body
// hold, the composed mail has exactly its own headers and a body of base64 lines.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/net/mail_message.h"
#include "engine/net/mail_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::net::MailSettings s = engine::net::MailSettings::Parse(text, "mail.conf");
  if (!s.sender.empty() && !engine::net::IsPlainMailAddress(s.sender)) std::abort();
  if (s.password.find_first_of("\r\n") != std::string::npos) std::abort();

  const size_t half = text.size() / 2;
  auto mail = engine::net::ComposeMail(
      {"a@b.c", "a@b.c", std::string(text.substr(0, half)), std::string(text.substr(half))},
      "Thu, 24 Dec 2026 15:35:41 +0000", "id@b.c");
  if (!mail) std::abort();
  const size_t end = mail->find("\r\n\r\n");
  if (end == std::string::npos) std::abort();
  int lines = 0;
  for (size_t at = 0; at < end; at = mail->find("\r\n", at) + 2) {
    // A continuation line starts with a space; every other line is one of the eight headers.
    if ((*mail)[at] != ' ') ++lines;
  }
  if (lines != 8) std::abort();
  for (size_t i = end + 4; i < mail->size(); ++i) {
    char c = (*mail)[i];
    bool b64 = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '+' || c == '/' || c == '=' || c == '\r' || c == '\n';
    if (!b64) std::abort();
  }
  return 0;
}

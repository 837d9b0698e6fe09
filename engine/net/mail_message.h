#pragma once
// One plain-text mail and its wire form. Whatever the text holds, it stays data: the subject
// loses its line breaks and control characters and goes out as an encoded word when it is not
// plain ASCII, the body goes out in base64, and addresses must be plain (IsPlainMailAddress),
// so no text can add a header, end the message or speak to the server.
#include <optional>
#include <string>
#include <string_view>

namespace engine::net {

struct MailMessage {
  std::string from;
  std::string to;
  std::string subject;
  std::string body;  // UTF-8 text; any line ends
};

// The subject as one header line's worth of text: line breaks and other control characters
// become spaces, invalid UTF-8 becomes U+FFFD, at most `maxBytes` bytes (whole characters).
std::string CleanHeaderText(std::string_view text, size_t maxBytes = 200);

// Headers, a blank line and the body, CRLF line ends. Empty when an address is not plain.
// `date` is an RFC 5322 date ("Thu, 24 Dec 2026 15:35:41 +0000"), `messageId` the part
// inside the angle brackets.
std::optional<std::string> ComposeMail(const MailMessage& message, std::string_view date,
                                       std::string_view messageId);

// The current time as an RFC 5322 date in UTC.
std::string MailDateNow();

std::string Base64(std::string_view bytes);

}  // namespace engine::net

/*
 * Builds the wire text of one plain-text mail. ComposeMail refuses addresses, dates and ids that
 * do not fit a header line, cleans the subject and encodes it if it is not plain ASCII, then
 * passes the body through CrlfText and Base64. Line ends must be settled before the encoding,
 * which hides them from any later step.
 */
#include "engine/net/mail_message.h"

#include <ctime>

#include "engine/net/mail_settings.h"

namespace engine::net {
namespace {

// Length of the UTF-8 sequence starting at s[i], or 0 when it is not a valid one.
size_t Utf8Length(std::string_view s, size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
  // A sequence cut off by the end of the text is refused before its missing bytes are read.
  if (n == 0 || i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    if ((static_cast<unsigned char>(s[i + k]) & 0xc0) != 0x80) return 0;
  }
  if (n == 2 && c < 0xc2) return 0;  // overlong
  return n;
}

// An empty text counts as plain, so an empty subject goes out unencoded.
bool PlainAscii(std::string_view s) {
  for (unsigned char c : s) {
    if (c < 0x20 || c >= 0x7f) return false;
  }
  return true;
}

// "=?UTF-8?B?...?=" words of at most 45 source bytes each, folded onto continuation lines.
std::string EncodedWords(std::string_view text) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    size_t end = i;
    while (end < text.size()) {
      size_t n = Utf8Length(text, end);
      // An invalid byte is carried along singly, so the loop always advances.
      if (n == 0) n = 1;
      // 45 bytes make 60 base64 digits, 72 characters with the frame, within RFC 2047's 75 per
      // word. Words break between characters: of 23 two-byte letters, 22 (44 bytes) go in the
      // first word and one in the next.
      if (end + n - i > 45) break;
      end += n;
    }
    if (!out.empty()) out += "\r\n ";
    out += "=?UTF-8?B?" + Base64(text.substr(i, end - i)) + "?=";
    i = end;
  }
  return out;
}

std::string CrlfText(std::string_view body) {
  std::string out;
  out.reserve(body.size() + body.size() / 40);
  for (size_t i = 0; i < body.size(); ++i) {
    char c = body[i];
    if (c == '\r') {
      out += "\r\n";
      // Skips the line feed of a CRLF pair, so it yields one line end, not two.
      if (i + 1 < body.size() && body[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      out += "\r\n";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string Base64(std::string_view bytes) {
  static const char* kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                 static_cast<unsigned char>(bytes[i + 1]) << 8 |
                 static_cast<unsigned char>(bytes[i + 2]);
    out += kDigits[v >> 18];
    out += kDigits[(v >> 12) & 63];
    out += kDigits[(v >> 6) & 63];
    out += kDigits[v & 63];
  }
  // One or two bytes are left over. "M" (77) gives digits 19 and 16, so "TQ=="; two bytes give
  // three digits and one "=".
  if (i < bytes.size()) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kDigits[v >> 18];
    out += kDigits[(v >> 12) & 63];
    out += i + 1 < bytes.size() ? kDigits[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::string CleanHeaderText(std::string_view text, size_t maxBytes) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    size_t n = Utf8Length(text, i);
    std::string_view piece;
    if (n == 0) {
      piece = "\xEF\xBF\xBD";
      // One bad byte is consumed but three are written, so the limit is checked against the output
      // piece, not the input.
      n = 1;
    } else if (n == 1 && (static_cast<unsigned char>(text[i]) < 0x20 || text[i] == 0x7f)) {
      piece = " ";
    } else {
      piece = text.substr(i, n);
    }
    // Stops at the first piece that does not fit: with 199 of 200 bytes used, a two-byte letter
    // ends the text, even if a shorter one follows.
    if (out.size() + piece.size() > maxBytes) break;
    out += piece;
    i += n;
  }
  return out;
}

std::optional<std::string> ComposeMail(const MailMessage& m, std::string_view date,
                                       std::string_view messageId) {
  if (!IsPlainMailAddress(m.from) || !IsPlainMailAddress(m.to)) return std::nullopt;
  // These go into the header lines verbatim, so control characters and angle brackets are refused
  // rather than replaced.
  for (unsigned char c : std::string(date) + std::string(messageId)) {
    if (c < 0x20 || c >= 0x7f || c == '<' || c == '>') return std::nullopt;
  }
  std::string subject = CleanHeaderText(m.subject);
  std::string out;
  out += "Date: " + std::string(date) + "\r\n";
  out += "From: <" + m.from + ">\r\n";
  out += "To: <" + m.to + ">\r\n";
  out += "Message-ID: <" + std::string(messageId) + ">\r\n";
  out += "Subject: " + (PlainAscii(subject) ? subject : EncodedWords(subject)) + "\r\n";
  out += "MIME-Version: 1.0\r\n";
  out += "Content-Type: text/plain; charset=UTF-8\r\n";
  out += "Content-Transfer-Encoding: base64\r\n";
  out += "\r\n";
  std::string body = Base64(CrlfText(m.body));
  // 76 is the longest base64 line MIME allows; an empty body adds no line.
  for (size_t i = 0; i < body.size(); i += 76) out += body.substr(i, 76) + "\r\n";
  return out;
}

std::string MailDateNow() {
  // Fixed English names, as the mail format requires whatever the locale; tm_wday counts from
  // Sunday and tm_mon from 0.
  static const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::time_t now = std::time(nullptr);
  std::tm t{};
  // Gives UTC, which the literal +0000 below relies on, and fills the caller's own struct, so
  // threads do not share a buffer.
  gmtime_r(&now, &t);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%s, %02d %s %04d %02d:%02d:%02d +0000", kDays[t.tm_wday],
                t.tm_mday, kMonths[t.tm_mon], t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
  return buffer;
}

}  // namespace engine::net

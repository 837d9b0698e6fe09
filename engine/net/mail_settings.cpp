/*
 * Turns text from a file and from environment variables into checked settings. Parse cuts the text
 * into lines and name/value pairs, ApplyEnvironment looks up a fixed list of variables, and both
 * pass what they find to Set, which either stores a value or adds an entry to problems. A refused
 * value leaves the earlier one in place, so one bad line doesn't stop the rest. Load runs the file
 * first and the environment second, and that order is what lets the environment win.
 */
#include "engine/net/mail_settings.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine::net {
namespace {

// The result is a view into the argument, so it lives only as long as that text does. Blank input
// gives an empty view.
std::string_view Trim(std::string_view s) {
  const char* space = " \t\r\n";
  size_t b = s.find_first_not_of(space);
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(space);
  return s.substr(b, e - b + 1);
}

// Checks characters and length only, not whether the name resolves. Colons and brackets let an
// IPv6 literal such as [::1] through, while '/', '@' and spaces are refused because SendMail puts
// the server into a URL.
bool IsHostName(std::string_view host) {
  if (host.empty() || host.size() > 253) return false;
  for (char c : host) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
    if (!ok) return false;
  }
  return true;
}

struct Name {
  const char* file;
  const char* env;
};
// A name added here needs a branch in Set too, or its variable is reported as not being a mail
// setting.
constexpr Name kNames[] = {{"server", "_MAIL_SERVER"},     {"port", "_MAIL_PORT"},
                           {"sender", "_MAIL_SENDER"},     {"account", "_MAIL_ACCOUNT"},
                           {"password", "_MAIL_PASSWORD"}, {"ca_file", "_MAIL_CA_FILE"}};

}  // namespace

bool IsPlainMailAddress(std::string_view a) {
  if (a.size() < 3 || a.size() > 254) return false;
  size_t at = a.find('@');
  // Needs exactly one '@' with text on both sides: "a@b" passes, "@b", "a@" and "a@b@c" don't.
  if (at == std::string_view::npos || at == 0 || at + 1 >= a.size() ||
      a.find('@', at + 1) != std::string_view::npos)
    return false;
  for (unsigned char c : a) {
    // Drops control characters, line breaks and space at the low end, DEL and non-ASCII bytes at
    // the high end.
    if (c <= 0x20 || c >= 0x7f) return false;
    if (c == '<' || c == '>' || c == '"' || c == ',' || c == ';' || c == '(' || c == ')' ||
        c == '\\' || c == '[' || c == ']')
      return false;
  }
  return true;
}

// The port has a default and caFile is optional, so a file that names neither can still be
// complete.
bool MailSettings::configured() const {
  return !server.empty() && port > 0 && !sender.empty() && !account.empty() && !password.empty();
}

// Returns false and keeps the former value when the new one is refused. An empty account or
// password is stored without complaint; configured() is what catches it.
bool MailSettings::Set(std::string_view name, std::string_view value, const std::string& where) {
  auto problem = [&](const std::string& what) {
    problems.push_back(where + ": " + std::string(name) + " " + what);
  };
  if (name == "server") {
    if (!IsHostName(value)) return problem("is not a host name"), false;
    server = value;
  } else if (name == "port") {
    int p = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), p);
    // from_chars stops at the first character that isn't a digit, so comparing end with the end of
    // the text refuses "587x". "70000" parses but fails the range test.
    if (ec != std::errc() || end != value.data() + value.size() || p < 1 || p > 65535)
      return problem("is not a port number 1..65535"), false;
    port = p;
  } else if (name == "sender") {
    if (!IsPlainMailAddress(value)) return problem("is not a plain mail address"), false;
    sender = value;
  } else if (name == "account") {
    if (value.find_first_of("\r\n") != std::string_view::npos)
      return problem("holds a line break"), false;
    account = value;
  } else if (name == "password") {
    if (value.find_first_of("\r\n") != std::string_view::npos)
      return problem("holds a line break"), false;
    password = value;
  } else if (name == "ca_file") {
    caFile = value;
  } else {
    return problem("is not a mail setting"), false;
  }
  return true;
}

MailSettings MailSettings::Parse(std::string_view text, std::string_view source) {
  MailSettings s;
  int lineNumber = 0;
  while (!text.empty()) {
    size_t nl = text.find('\n');
    std::string_view line = Trim(text.substr(0, nl));
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    // Counted before blank and comment lines are skipped, so reported numbers match the file.
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    const std::string where = std::string(source) + ":" + std::to_string(lineNumber);
    // Only the first '=' splits the line, so "password = a=b" stores "a=b".
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      s.problems.push_back(where + ": expected name = value");
      continue;
    }
    s.Set(Trim(line.substr(0, eq)), Trim(line.substr(eq + 1)), where);
  }
  return s;
}

void MailSettings::ApplyEnvironment(std::string_view envPrefix) {
  for (const Name& n : kNames) {
    const std::string var = std::string(envPrefix) + n.env;
    const char* value = std::getenv(var.c_str());
    // An empty variable counts as unset and can't wipe out a value from the file.
    if (value != nullptr && value[0] != '\0') Set(n.file, Trim(value), var);
  }
}

MailSettings MailSettings::Load(const std::filesystem::path& file, std::string_view envPrefix) {
  MailSettings s;
  std::error_code ec;
  if (!file.empty() && std::filesystem::is_regular_file(file, ec)) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad()) {
      s.problems.push_back(file.string() + ": cannot be read");
    } else {
      // This replaces the whole object, problems included, so the permission problem has to be
      // added afterwards.
      s = Parse(text.str(), file.string());
    }
    // The file holds a password: others on the machine should not be able to read it.
    auto perms = std::filesystem::status(file, ec).permissions();
    using P = std::filesystem::perms;
    // Mode 0644 leaves 0044 after the mask and is reported; 0600 leaves nothing. The settings are
    // kept either way.
    if (!ec && (perms & (P::group_read | P::others_read)) != P::none)
      s.problems.push_back(file.string() +
                           ": readable by other users; keep it to yourself "
                           "(chmod 600)");
  }
  s.ApplyEnvironment(envPrefix);
  return s;
}

}  // namespace engine::net

#pragma once
// Where outgoing mail goes and how the program signs in: the server, its port, the address the
// mail is sent from (and to), the account and its password. They are the player's or the
// packager's settings, never the program's: read from a small file in the user's config folder
// and from the environment, which wins. The password is never logged nor shown; problems are
// reported by the name of the setting alone.
//
// The file holds `name = value` lines; `#` starts a comment line. Names: server, port, sender,
// account, password, ca_file (a PEM file of the certificate authorities to trust instead of the
// system's, for a private mail server). The environment names are the prefix followed by
// _MAIL_SERVER, _MAIL_PORT, _MAIL_SENDER, _MAIL_ACCOUNT, _MAIL_PASSWORD, _MAIL_CA_FILE.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine::net {

struct MailSettings {
  static constexpr int kSubmissionPort = 587;

  std::string server;
  int port = kSubmissionPort;
  std::string sender;
  std::string account;
  std::string password;
  std::string caFile;
  // What was wrong with what was read: one line per problem, naming the setting, never its value.
  std::vector<std::string> problems;

  // Every setting mail needs is there and usable.
  bool configured() const;

  // The file (when it exists), then the environment on top of it.
  static MailSettings Load(const std::filesystem::path& file, std::string_view envPrefix);
  // The settings in a file's text; `source` names it in the problems.
  static MailSettings Parse(std::string_view text, std::string_view source);
  // Lays the environment's settings over these.
  void ApplyEnvironment(std::string_view envPrefix);

 private:
  bool Set(std::string_view name, std::string_view value, const std::string& where);
};

// An address fit for the envelope and a header: local@domain, printable, no spaces, no line
// breaks, no angle brackets, quotes, commas or semicolons.
bool IsPlainMailAddress(std::string_view address);

}  // namespace engine::net

/*
 * Checks how mail settings are read and how a mail is put into its wire form. The settings tests
 * go through Load, with a real file and environment variables, and through Parse, with text given
 * directly; both leave their complaints in problems, which AllProblems joins for searching. The
 * message test feeds line breaks, control characters and malformed addresses to ComposeMail and
 * its helpers, and expects them to be blanked out or refused.
 */
#include "engine/net/mail_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/net/mail_message.h"

namespace {

namespace fs = std::filesystem;
using engine::net::MailSettings;

std::string AllProblems(const MailSettings& s) {
  std::string out;
  for (auto& p : s.problems) out += p + "\n";
  return out;
}

TEST(MailSettings, ReadsTheFileAndTheEnvironmentWins) {
  fs::path dir = fs::temp_directory_path() / ("overtake-mailconf-" + std::to_string(getpid()));
  fs::create_directories(dir);
  fs::path file = dir / "mail.conf";
  std::ofstream(file) << "# feedback mail\n"
                         "server = mail.example.test\n"
                         "port=2525\n"
                         "sender = feedback@example.test\n"
                         "account = feedback\n"
                         "password = from the file\n";
  // The file must be readable by its owner alone here, since a wider mode adds a warning and
  // problems is expected to be empty.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  MailSettings fromFile = MailSettings::Load(file, "OVERTAKE_TEST");
  EXPECT_TRUE(fromFile.configured()) << AllProblems(fromFile);
  EXPECT_TRUE(fromFile.problems.empty()) << AllProblems(fromFile);
  EXPECT_EQ(fromFile.server, "mail.example.test");
  EXPECT_EQ(fromFile.port, 2525);
  EXPECT_EQ(fromFile.password, "from the file");

  // The variable name is the prefix given to Load followed by _MAIL_ and the setting. The last
  // argument, 1, replaces a value that is already set.
  setenv("OVERTAKE_TEST_MAIL_PASSWORD", "from the environment", 1);
  setenv("OVERTAKE_TEST_MAIL_PORT", "587", 1);
  MailSettings both = MailSettings::Load(file, "OVERTAKE_TEST");
  EXPECT_EQ(both.password, "from the environment");
  EXPECT_EQ(both.port, 587);
  // The loads that follow use the same prefix in the same process and would still see these
  // values.
  unsetenv("OVERTAKE_TEST_MAIL_PASSWORD");
  unsetenv("OVERTAKE_TEST_MAIL_PORT");

  // A file others can read is used, with a warning that keeps the secret out of it.
  fs::permissions(file, fs::perms::others_read, fs::perm_options::add);
  MailSettings open = MailSettings::Load(file, "OVERTAKE_TEST");
  EXPECT_TRUE(open.configured());
  // Stops the test on a wrong count, because the next line reads problems[0].
  ASSERT_EQ(open.problems.size(), 1u);
  EXPECT_NE(open.problems[0].find("chmod 600"), std::string::npos);
  fs::remove_all(dir);
}

TEST(MailSettings, NothingSetIsNotConfiguredAndNoFileIsNoProblem) {
  MailSettings s = MailSettings::Load("/nonexistent/overtake/mail.conf", "OVERTAKE_TEST");
  EXPECT_FALSE(s.configured());
  EXPECT_TRUE(s.problems.empty());
  EXPECT_EQ(s.port, 587);
}

TEST(MailSettings, BadLinesAreNamedWithoutTheirValues) {
  MailSettings s = MailSettings::Parse(
      "server = bad host/x\nport = 99999\nsender = a@b.c\r\nBcc: x@y.z\n"
      "sender = not an address\npassword\nshoe = size\naccount = me\npassword = p4ss\n",
      "mail.conf");
  const std::string all = AllProblems(s);
  EXPECT_NE(all.find("mail.conf:1: server is not a host name"), std::string::npos) << all;
  EXPECT_NE(all.find("mail.conf:2: port is not a port number"), std::string::npos) << all;
  EXPECT_NE(all.find("mail.conf:4: expected name = value"), std::string::npos) << all;
  EXPECT_NE(all.find("mail.conf:5: sender is not a plain mail address"), std::string::npos);
  EXPECT_NE(all.find("mail.conf:6: expected name = value"), std::string::npos) << all;
  EXPECT_NE(all.find("mail.conf:7: shoe is not a mail setting"), std::string::npos) << all;
  EXPECT_EQ(all.find("p4ss"), std::string::npos);
  EXPECT_EQ(all.find("bad host"), std::string::npos);
  EXPECT_EQ(s.sender, "a@b.c") << "the line break ended the line; the good value stays";
  // Sender, account and password all hold good values by now, so the refused server alone keeps
  // this from being configured.
  EXPECT_FALSE(s.configured()) << "no server";
}

TEST(MailMessage, TheWireFormKeepsEveryTextInItsPlace) {
  struct Case {
    const char* subject;
    // Each control character becomes one space: \r\n gives two, and the tab and \x7f give one
    // each.
    const char* expected;
  } cases[] = {
      {"Feedback RateUs Panel", "Feedback RateUs Panel"},
      {"a\r\nBcc: x@y.z", "a  Bcc: x@y.z"},
      {"tab\there\x7f", "tab here "},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subject);
    auto mail = engine::net::ComposeMail({"a@b.c", "a@b.c", c.subject, "body"},
                                         "Thu, 24 Dec 2026 15:35:41 +0000", "id@b.c");
    ASSERT_TRUE(mail);
    // The line breaks on both sides pin the whole header line, so text left over after the subject
    // or moved to a line of its own fails the search.
    EXPECT_NE(mail->find("\r\nSubject: " + std::string(c.expected) + "\r\n"), std::string::npos)
        << *mail;
  }
  // The byte 0xff cannot occur in UTF-8; it is replaced by U+FFFD, whose three bytes are EF BF BD.
  EXPECT_EQ(engine::net::CleanHeaderText("\xff ok"), "\xEF\xBF\xBD ok");
  EXPECT_EQ(engine::net::CleanHeaderText(std::string(300, 'x')).size(), 200u);
  // The limit counts bytes. Each é takes two, so two of them use 4 of the 5, and a third would
  // need 6.
  EXPECT_EQ(engine::net::CleanHeaderText("ééé", 5), "éé") << "whole characters only";
  for (const char* bad : {"a@b.c\r\nBcc: x@y.z", "<a@b.c>", "a b@c.d", "nobody", "a@b@c"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(engine::net::ComposeMail({bad, "a@b.c", "s", "b"}, "d", "i"));
    EXPECT_FALSE(engine::net::IsPlainMailAddress(bad));
  }
  // Two bytes are 16 bits, which fill three digits of 6 bits and need one = to make four. Three
  // bytes are 24 bits and fill four digits exactly.
  EXPECT_EQ(engine::net::Base64("Ma"), "TWE=");
  EXPECT_EQ(engine::net::Base64("Man"), "TWFu");
}

}  // namespace

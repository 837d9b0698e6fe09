/*
 * Sends mail to a local SMTP server process and checks both the result the sender gets and the
 * files the server writes for what arrived. The fixture gives each test its own folder, and
 * Settings points at the running server once StartServer has been called. The last two tests use
 * SilentServer in its place, to see how MailOutbox runs a send in the background, ends it at its
 * timeout and cancels it when the outbox is destroyed.
 */
#include "engine/net/smtp_client.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/net/mail_outbox.h"
#include "tests/engine/net/smtp_server_process.h"

namespace {

namespace fs = std::filesystem;
using engine::net::MailMessage;
using engine::net::MailOutbox;
using engine::net::MailResult;
using engine::net::MailSettings;
using Clock = std::chrono::steady_clock;

// Reads in binary so that the \r\n pairs the tests look for stay as they are. A file that cannot
// be opened gives an empty string.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Collects 6 bits per digit and puts out a byte as soon as 8 are there. For "TWFu", T is 19 and W
// is 22, so value is 19 × 64 + 22 = 1238 with 12 bits; shifted right by 4 that is 77, the letter
// M, and 4 bits wait for the next digit.
std::string FromBase64(const std::string& text) {
  std::string out;
  int bits = 0, value = 0;
  for (char c : text) {
    const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const char* at = std::strchr(digits, c);
    // Skips line breaks and the = padding. strchr also finds the terminating zero of digits, so a
    // zero byte needs a check of its own.
    if (c == '\0' || !at) continue;
    value = value << 6 | static_cast<int>(at - digits);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((value >> bits) & 0xff);
    }
  }
  return out;
}

class SmtpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time out of each other's
    // folders.
    folder = fs::temp_directory_path() /
             ("overtake-smtp-" + std::to_string(getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Mail left by an earlier run under the same name would upset the checks that a mail file
    // exists or does not.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    // The server works in this folder, so it is shut down before the folder is removed.
    server.reset();
    fs::remove_all(folder);
  }
  // A failed ASSERT here leaves only this helper; the calling test runs on with the failure
  // recorded.
  void StartServer(bool untrusted = false) {
    server = std::make_unique<net_test::SmtpServerProcess>();
    std::string error;
    ASSERT_TRUE(server->Start(folder, "feedback-account", "s3cret pass", untrusted, error))
        << error;
  }
  MailSettings Settings() const {
    MailSettings s;
    s.server = "127.0.0.1";
    // Without a server this is only a placeholder: the tests with SilentServer put their own port
    // in its place.
    s.port = server ? server->port : 587;
    s.sender = "feedback@overtake.test";
    s.account = "feedback-account";
    s.password = "s3cret pass";
    s.caFile = server ? server->caFile : "";
    return s;
  }
  MailMessage Message(std::string subject, std::string body) const {
    return {"feedback@overtake.test", "feedback@overtake.test", std::move(subject),
            std::move(body)};
  }

  fs::path folder;
  std::unique_ptr<net_test::SmtpServerProcess> server;
};

TEST_F(SmtpClientTest, SendsOverStartTlsWithLoginAndTheTextArrivesAsData) {
  StartServer();
  // What a player could type: a header of their own in the subject, a lone dot and a server
  // command in the body, text beyond ASCII.
  const std::string subject = "Racer\r\nBcc: someone@else.test\nX-Injected: yes";
  const std::string body = "Great game!\n.\nQUIT\r\nRCPT TO:<x@y.z>\nZürich → 300 km/h";
  MailResult r = engine::net::SendMail(Settings(), Message(subject, body), {});
  ASSERT_TRUE(r.sent()) << engine::net::OutcomeName(r.outcome) << ": " << r.detail;

  auto envelope = nlohmann::json::parse(ReadFile(folder / "mail-1.json"));
  EXPECT_EQ(envelope["from"], "feedback@overtake.test");
  EXPECT_EQ(envelope["to"], nlohmann::json::array({"feedback@overtake.test"}));
  EXPECT_EQ(envelope["login"], "feedback-account");
  // Had the lone dot in the body ended the mail early, the commands after it could have started
  // another one.
  EXPECT_FALSE(fs::exists(folder / "mail-2.eml"));

  const std::string mail = ReadFile(folder / "mail-1.eml");
  const size_t split = mail.find("\r\n\r\n");
  ASSERT_NE(split, std::string::npos);
  // Keeps the \r\n of the last header line, so that the searches below can match a full line
  // wherever it stands.
  const std::string headers = mail.substr(0, split + 2);
  EXPECT_EQ(headers.find("\nBcc:"), std::string::npos) << headers;
  EXPECT_EQ(headers.find("\nX-Injected:"), std::string::npos) << headers;
  EXPECT_NE(headers.find("Subject: Racer  Bcc: someone@else.test X-Injected: yes\r\n"),
            std::string::npos)
      << headers;
  EXPECT_NE(headers.find("Content-Type: text/plain; charset=UTF-8"), std::string::npos);
  // The bare \n breaks of the body arrive as \r\n, and the existing \r\n is not doubled.
  EXPECT_EQ(FromBase64(mail.substr(split + 4)),
            "Great game!\r\n.\r\nQUIT\r\nRCPT TO:<x@y.z>\r\nZürich → 300 km/h");
}

TEST_F(SmtpClientTest, ASubjectBeyondAsciiGoesOutAsEncodedWords) {
  StartServer();
  MailResult r =
      engine::net::SendMail(Settings(), Message("Jörg Müller-Lüdenscheidt の車", "x"), {});
  ASSERT_TRUE(r.sent()) << r.detail;
  const std::string mail = ReadFile(folder / "mail-1.eml");
  const std::string headers = mail.substr(0, mail.find("\r\n\r\n"));
  EXPECT_NE(headers.find("Subject: =?UTF-8?B?"), std::string::npos) << headers;
  // The cast matters where char is signed: a byte of 0x80 or more would be negative there and pass
  // the comparison.
  for (char c : headers) EXPECT_LT(static_cast<unsigned char>(c), 0x80);
}

TEST_F(SmtpClientTest, RefusesWhatItCannotTrustOrSignInto) {
  {
    SCOPED_TRACE("a certificate from an authority the client does not trust");
    StartServer(/*untrusted=*/true);
    MailResult r = engine::net::SendMail(Settings(), Message("s", "b"), {});
    EXPECT_EQ(r.outcome, MailResult::Outcome::CertificateRefused) << r.detail;
  }
  {
    SCOPED_TRACE("the system's authorities alone do not know the test's");
    // The untrusted server from the block above is still running here.
    MailSettings s = Settings();
    s.caFile.clear();
    EXPECT_EQ(engine::net::SendMail(s, Message("s", "b"), {}).outcome,
              MailResult::Outcome::CertificateRefused);
  }
  // From here on the server's certificate is one that Settings accepts, so each refusal below
  // comes from the one thing its block changes.
  server.reset();
  StartServer();
  {
    SCOPED_TRACE("a wrong password");
    MailSettings s = Settings();
    s.password = "guess";
    EXPECT_EQ(engine::net::SendMail(s, Message("s", "b"), {}).outcome,
              MailResult::Outcome::LoginDenied);
  }
  {
    SCOPED_TRACE("missing settings never reach the network");
    MailSettings s = Settings();
    s.account.clear();
    EXPECT_EQ(engine::net::SendMail(s, Message("s", "b"), {}).outcome,
              MailResult::Outcome::NotConfigured);
  }
  {
    SCOPED_TRACE("an address with a line break");
    MailMessage m = Message("s", "b");
    // Written into the dialogue as it stands, this address would add a second RCPT command.
    m.to = "feedback@overtake.test\r\nRCPT TO:<x@y.z>";
    EXPECT_EQ(engine::net::SendMail(Settings(), m, {}).outcome, MailResult::Outcome::BadMessage);
  }
  // The folder has served both servers, so this covers every send in the test.
  EXPECT_FALSE(fs::exists(folder / "mail-1.eml")) << "nothing refused may arrive";
}

// A server that takes the connection and never says a word.
class SilentServer {
 public:
  // Binding to port 0 (left zero by the braces) lets the system pick a free port, which
  // getsockname then reads back. The system completes connections for a listening socket by
  // itself, so a client connects although accept is not called, and then waits for a greeting.
  SilentServer() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(fd_, 4);
    socklen_t len = sizeof a;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port = ntohs(a.sin_port);
  }
  ~SilentServer() { close(fd_); }
  int port = 0;

 private:
  int fd_ = -1;
};

TEST_F(SmtpClientTest, AServerThatNeverAnswersTimesOutWhileTheCallerRunsOn) {
  SilentServer silent;
  MailSettings s = Settings();
  s.port = silent.port;
  MailOutbox outbox;
  const auto start = Clock::now();
  auto job = outbox.Send(s, Message("s", "b"), {.timeout = std::chrono::milliseconds(1000)});
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(100)) << "Send must not wait";
  int frames = 0;
  // The limit of 10 s makes a send that never ends fail the check below instead of hanging the
  // test.
  while (!job->done() && Clock::now() - start < std::chrono::seconds(10)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(16));  // a frame
    ++frames;
  }
  ASSERT_TRUE(job->done());
  // One second holds about 62 sleeps of 16 ms; asking for more than 30 leaves room for a slow
  // machine.
  EXPECT_GT(frames, 30) << "frames ran on while the mail waited";
  EXPECT_EQ(job->result().outcome, MailResult::Outcome::TimedOut) << job->result().detail;
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(900));
  EXPECT_EQ(outbox.running(), 0);
}

TEST_F(SmtpClientTest, ClosingTheOutboxCancelsASendStillWaiting) {
  SilentServer silent;
  MailSettings s = Settings();
  s.port = silent.port;
  // Declared outside the block so that the result can still be read once the outbox is gone.
  std::shared_ptr<const engine::net::MailJob> job;
  const auto start = Clock::now();
  {
    MailOutbox outbox;
    job = outbox.Send(s, Message("s", "b"), {.timeout = std::chrono::seconds(60)});
    // Gives the send time to get under way, so that the outbox is closed in the middle of it.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(outbox.running(), 1);
  }
  // Far below the timeout of 60 s, so the outbox cannot have sat it out while closing.
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
  ASSERT_TRUE(job->done());
  EXPECT_EQ(job->result().outcome, MailResult::Outcome::Cancelled);
}

}  // namespace

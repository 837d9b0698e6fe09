/*
 * Checks the connection probe against real sockets on the loopback interface: what counts as
 * online, how soon offline is reported, and that the caller is not held up. ProbeConnection is
 * called directly where blocking is fine; ConnectionProbe::Start returns a shared request at once,
 * which the tests poll through Wait. HttpServerProcess supplies pages and certificates, while
 * LoopbackPort supplies a silent or a refusing port.
 */
#include "engine/net/connection_probe.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "tests/engine/net/http_server_process.h"

namespace {

namespace fs = std::filesystem;
using engine::net::ConnectionProbe;
using engine::net::ProbeSettings;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A loopback socket: listening (it takes connections and never says a word) or closed again
// (nothing there: a connection is refused at once).
class LoopbackPort {
 public:
  // The address is zeroed, so bind gets port 0 and the system picks a free one; getsockname then
  // reads back its number. Fixed port numbers could clash with other programs.
  explicit LoopbackPort(bool listening) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port = ntohs(a.sin_port);
    if (listening) {
      // The kernel completes connections from the backlog without accept being called, so a client
      // connects and then waits for bytes that do not come.
      listen(fd_, 4);
    } else {
      close(fd_);
      fd_ = -1;
    }
  }
  ~LoopbackPort() {
    // A refusing port was already closed in the constructor and holds -1, which prevents closing a
    // descriptor twice.
    if (fd_ >= 0) close(fd_);
  }
  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }
  int port = 0;

 private:
  int fd_ = -1;
};

class ConnectionProbeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep runs side by side out of each other's folders;
    // anything left under the same name is removed first.
    folder = fs::temp_directory_path() /
             ("overtake-probe-" + std::to_string(getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // Waits for the answer as the game does: looking between frames.
  static bool Wait(const std::shared_ptr<const engine::net::ProbeRequest>& r, int& frames) {
    const auto start = Clock::now();
    frames = 0;
    // The 15 second limit turns a stuck request into a failed test rather than a hang. Each 16 ms
    // sleep stands for a frame at about 60 per second.
    while (!r->done() && Clock::now() - start < std::chrono::seconds(15)) {
      std::this_thread::sleep_for(milliseconds(16));
      ++frames;
    }
    return r->done();
  }
  fs::path folder;
};

TEST_F(ConnectionProbeTest, OnlineOnlyWhenThePageAnswersAndItsCertificateVerifies) {
  struct Case {
    const char* what;
    std::vector<std::string> server;
    const char* scheme;
    bool trustServersAuthority;
    bool online;
  } cases[] = {
      {"a page that answers 204", {"--status", "204"}, "http", false, true},
      {"a redirect is an answer too", {"--status", "302"}, "http", false, true},
      {"a server error is no connection to count on", {"--status", "503"}, "http", false, false},
      {"https from a trusted authority", {"--tls"}, "https", true, true},
      {"https from an authority not trusted", {"--tls", "--untrusted"}, "https", true, false},
      {"https signed by an authority unknown to the system", {"--tls"}, "https", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The loop variable refers into the array, so the pointer difference is the case's index: the
    // third case uses folder "2".
    fs::path dir = folder / std::to_string(&c - cases);
    fs::create_directories(dir);
    net_test::HttpServerProcess server;
    std::string error;
    ASSERT_TRUE(server.Start(dir, c.server, error)) << error;
    ProbeSettings s{server.Address(c.scheme), milliseconds(4000), ""};
    // The same --tls server is online when its authority is passed in and offline when it is not,
    // so the answer depends on verification and not just on a reply arriving.
    if (c.trustServersAuthority) s.caFile = server.caFile;
    auto answer = engine::net::ProbeConnection(s);
    EXPECT_EQ(answer.online, c.online) << answer.detail;
  }
}

TEST_F(ConnectionProbeTest, OfflineComesQuicklyAndNeverHoldsTheCaller) {
  struct Case {
    const char* what;
    std::string address;
    milliseconds within;
  };
  LoopbackPort closed(false);
  // A name lookup may wait for a resolver that is not there; the time-out bounds it.
  const Case cases[] = {
      {"nothing listens there", closed.Address(), milliseconds(1000)},
      {"a name that cannot resolve", "http://probe.invalid/", milliseconds(4000)},
      {"not a web address", "ftp://127.0.0.1/", milliseconds(100)},
      {"no address set", "", milliseconds(100)},
  };
  ConnectionProbe probe;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    probe.Configure({c.address, milliseconds(3000), ""});
    const auto start = Clock::now();
    auto request = probe.Start();
    // Measured before waiting, and for the unresolvable name too, so a lookup must not run on the
    // calling thread.
    EXPECT_LT(Clock::now() - start, milliseconds(100)) << "Start must not wait";
    int frames = 0;
    ASSERT_TRUE(Wait(request, frames));
    EXPECT_FALSE(request->answer().online);
    EXPECT_LT(Clock::now() - start, c.within) << request->answer().detail;
  }
  EXPECT_EQ(probe.running(), 0);
}

TEST_F(ConnectionProbeTest, AServerThatNeverAnswersTimesOutWhileFramesRunOn) {
  LoopbackPort silent(true);
  ConnectionProbe probe;
  probe.Configure({silent.Address(), milliseconds(1000), ""});
  const auto start = Clock::now();
  auto request = probe.Start();
  EXPECT_EQ(probe.running(), 1);
  int frames = 0;
  ASSERT_TRUE(Wait(request, frames));
  EXPECT_FALSE(request->answer().online);
  // A 1000 ms time-out has room for about 62 sleeps of 16 ms; asking for more than 30 leaves slack
  // for a busy machine.
  EXPECT_GT(frames, 30) << "frames ran on while the request waited";
  // The lower bound shows that the request really waited for its time-out and was not refused
  // early.
  EXPECT_GE(Clock::now() - start, milliseconds(900));
  EXPECT_EQ(probe.running(), 0);
}

TEST_F(ConnectionProbeTest, ClosingTheProbeCancelsARequestStillWaiting) {
  LoopbackPort silent(true);
  std::shared_ptr<const engine::net::ProbeRequest> request;
  const auto start = Clock::now();
  {
    // The inner scope destroys the probe while the request, held outside, lives on. With a
    // time-out of 60 seconds, ending within 5 can only come from the cancellation.
    ConnectionProbe probe;
    probe.Configure({silent.Address(), milliseconds(60000), ""});
    request = probe.Start();
    std::this_thread::sleep_for(milliseconds(200));
  }
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
  // No polling here: once the probe is gone its request must already be done, or someone holding
  // it would wait forever.
  ASSERT_TRUE(request->done());
  EXPECT_FALSE(request->answer().online);
}

TEST_F(ConnectionProbeTest, AFixedAnswerNeverReachesTheNetwork) {
  LoopbackPort silent(true);
  ConnectionProbe probe;
  probe.Configure({silent.Address(), milliseconds(60000), ""});
  for (bool online : {true, false}) {
    probe.SetFixedAnswer(online);
    auto request = probe.Start();
    // Checked without Wait, since a fixed answer is ready when Start returns; the silent port
    // would otherwise keep the request open for up to 60 seconds.
    ASSERT_TRUE(request->done());
    EXPECT_EQ(request->answer().online, online);
    EXPECT_EQ(probe.running(), 0);
  }
  probe.SetFixedAnswer(std::nullopt);
  EXPECT_FALSE(probe.Start()->done()) << "without a fixed answer the network is asked again";
}

}  // namespace

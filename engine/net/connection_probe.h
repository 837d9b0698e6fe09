#pragma once
// Learns whether the device is online: one short HTTP request for a web page's headers, made on
// a worker thread of its own so the main thread never waits for the network. The page is a
// setting (an http or https address); an https page's certificate and name are verified against
// the system's authorities (or the settings' own). The device is online when the page answers
// with a status below 400 within the time-out; anything else (no route, no name, refused, a
// certificate that does not verify, an error status, the time-out) is offline.
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine::net {

struct ProbeSettings {
  std::string address;
  // The whole request, from resolving the name to the last header.
  std::chrono::milliseconds timeout{4000};
  // Trust these authorities instead of the system's (a test server's own).
  std::string caFile;
};

struct ProbeAnswer {
  bool online = false;
  // A short description for the log: the library's word or the status.
  std::string detail;
};

// Blocking: run it off the main thread (ConnectionProbe). `cancel`, when set, ends the request
// within about a second, offline.
ProbeAnswer ProbeConnection(const ProbeSettings& settings,
                            const std::atomic<bool>* cancel = nullptr);

class ProbeRequest {
 public:
  bool done() const { return done_.load(std::memory_order_acquire); }
  // Valid once done.
  const ProbeAnswer& answer() const { return answer_; }

 private:
  friend class ConnectionProbe;
  std::atomic<bool> done_{false};
  ProbeAnswer answer_;
};

class ConnectionProbe {
 public:
  ConnectionProbe();
  ConnectionProbe(const ConnectionProbe&) = delete;
  ConnectionProbe& operator=(const ConnectionProbe&) = delete;
  // Cancels what is still running and waits for its workers.
  ~ConnectionProbe();

  void Configure(ProbeSettings settings);
  ProbeSettings settings() const;
  // Answers every later request with this at once instead of asking the network (sessions
  // that must not leave the process); nullopt asks the network again.
  void SetFixedAnswer(std::optional<bool> online);

  // Starts one request; look at done() between frames.
  std::shared_ptr<const ProbeRequest> Start();
  // Requests still on their way; requests started since the process began.
  int running() const;
  int started() const { return started_.load(); }

  // The process's probe.
  static ConnectionProbe& Shared();

 private:
  struct Worker {
    std::thread thread;
    std::shared_ptr<ProbeRequest> request;
  };
  void ReapFinished();

  mutable std::mutex mutex_;
  ProbeSettings settings_;
  std::optional<bool> fixed_;
  std::vector<Worker> workers_;
  std::atomic<bool> cancel_{false};
  std::atomic<int> started_{0};
};

}  // namespace engine::net

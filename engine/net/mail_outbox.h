#pragma once
// Sends mail off the main thread. Each send runs on a worker of its own and leaves its result
// in a job that the main thread looks at between frames; nothing waits for the network there.
// The outbox cancels what is still running when it goes (at exit) and waits for its workers.
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/smtp_client.h"

namespace engine::net {

class MailJob {
 public:
  bool done() const { return done_.load(std::memory_order_acquire); }
  // Valid once done.
  const MailResult& result() const { return result_; }

 private:
  friend class MailOutbox;
  std::atomic<bool> done_{false};
  MailResult result_;
};

class MailOutbox {
 public:
  MailOutbox();
  MailOutbox(const MailOutbox&) = delete;
  MailOutbox& operator=(const MailOutbox&) = delete;
  ~MailOutbox();

  std::shared_ptr<const MailJob> Send(MailSettings settings, MailMessage message,
                                      SendOptions options = {});
  // Sends still running.
  int running() const;

  // The process's outbox.
  static MailOutbox& Shared();

 private:
  struct Worker {
    std::thread thread;
    std::shared_ptr<MailJob> job;
  };
  void ReapFinished();

  mutable std::mutex mutex_;
  std::vector<Worker> workers_;
  std::atomic<bool> cancel_{false};
};

}  // namespace engine::net

#include "engine/net/mail_outbox.h"

namespace engine::net {

// The TLS library registers its exit clean-up when it is set up; setting it up before the outbox
// exists puts that clean-up after the outbox's, which waits for its sends: a send still running
// at exit never finds the library torn down under it.
MailOutbox::MailOutbox() { InitMailLibrary(); }

MailOutbox::~MailOutbox() {
  cancel_ = true;
  std::lock_guard lock(mutex_);
  for (Worker& w : workers_) {
    if (w.thread.joinable()) w.thread.join();
  }
}

void MailOutbox::ReapFinished() {
  for (auto it = workers_.begin(); it != workers_.end();) {
    if (it->job->done()) {
      it->thread.join();
      it = workers_.erase(it);
    } else {
      ++it;
    }
  }
}

std::shared_ptr<const MailJob> MailOutbox::Send(MailSettings settings, MailMessage message,
                                                SendOptions options) {
  auto job = std::make_shared<MailJob>();
  std::lock_guard lock(mutex_);
  ReapFinished();
  std::thread thread(
      [this, job, settings = std::move(settings), message = std::move(message), options] {
        job->result_ = SendMail(settings, message, options, &cancel_);
        job->done_.store(true, std::memory_order_release);
      });
  workers_.push_back({std::move(thread), job});
  return job;
}

int MailOutbox::running() const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (const Worker& w : workers_) n += w.job->done() ? 0 : 1;
  return n;
}

MailOutbox& MailOutbox::Shared() {
  static MailOutbox outbox;
  return outbox;
}

}  // namespace engine::net

/*
 * Asks a web address for its headers with libcurl and turns the outcome into online or offline.
 * Start gives each network request its own thread and a copy of the settings. The thread writes
 * the answer and then sets the done flag with release order, so a caller that has seen done() can
 * read the answer without a lock. The mutex guards the settings, the fixed answer and the worker
 * list; finished threads are joined at a later Start or in the destructor.
 */
#include "engine/net/connection_probe.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

#include "engine/net/net_library.h"

namespace engine::net {
namespace {

// Called by curl during the transfer; a nonzero return aborts it, and curl_easy_perform then
// reports an error, which reads as offline.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* cancel = static_cast<const std::atomic<bool>*>(user);
  return cancel && cancel->load() ? 1 : 0;
}

bool IsWebAddress(const std::string& address) {
  std::string lower = address.substr(0, 8);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

}  // namespace

ProbeAnswer ProbeConnection(const ProbeSettings& settings, const std::atomic<bool>* cancel) {
  if (!IsWebAddress(settings.address)) return {false, "no http or https address to ask"};
  InitNetLibrary();
  CURL* curl = curl_easy_init();
  if (!curl) return {false, "no web client"};
  // At least 1 ms, because curl reads a time-out of 0 as no limit of its own kind: none for the
  // whole request, the built-in default for connecting.
  const long timeout = std::max(1L, static_cast<long>(settings.timeout.count()));
  curl_easy_setopt(curl, CURLOPT_URL, settings.address.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // The headers say all the probe needs to know; a redirect is an answer as good as any.
  curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!settings.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, settings.caFile.c_str());
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeout);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeout);
  // Keeps curl from using signals for time-outs, which do not mix with worker threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // Progress is called only while curl's progress reporting is on.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(cancel));

  const CURLcode code = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);
  if (code != CURLE_OK) return {false, curl_easy_strerror(code)};
  // A redirect such as 301 passes as online, while 404 is offline even though a server answered.
  if (status < 100 || status >= 400) return {false, "status " + std::to_string(status)};
  return {true, "status " + std::to_string(status)};
}

// Set up before the first request: the library's exit clean-up then runs after this probe's,
// which waits for its requests.
ConnectionProbe::ConnectionProbe() { InitNetLibrary(); }

ConnectionProbe::~ConnectionProbe() {
  // Set before joining, so running transfers abort instead of lasting their full time-out. The
  // workers never take the mutex, so joining under it cannot deadlock.
  cancel_ = true;
  std::lock_guard lock(mutex_);
  for (Worker& w : workers_) {
    if (w.thread.joinable()) w.thread.join();
  }
}

void ConnectionProbe::Configure(ProbeSettings settings) {
  std::lock_guard lock(mutex_);
  settings_ = std::move(settings);
}

ProbeSettings ConnectionProbe::settings() const {
  std::lock_guard lock(mutex_);
  return settings_;
}

void ConnectionProbe::SetFixedAnswer(std::optional<bool> online) {
  std::lock_guard lock(mutex_);
  fixed_ = online;
}

void ConnectionProbe::ReapFinished() {
  for (auto it = workers_.begin(); it != workers_.end();) {
    // done is the last thing a worker sets, so this join hardly waits.
    if (it->request->done()) {
      it->thread.join();
      it = workers_.erase(it);
    } else {
      ++it;
    }
  }
}

std::shared_ptr<const ProbeRequest> ConnectionProbe::Start() {
  auto request = std::make_shared<ProbeRequest>();
  ++started_;
  std::lock_guard lock(mutex_);
  ReapFinished();
  // No thread is made here, so the request is done on return and never counts in running().
  if (fixed_) {
    request->answer_ = {
        *fixed_, *fixed_ ? "answered online without asking" : "answered offline without asking"};
    request->done_.store(true, std::memory_order_release);
    return request;
  }
  std::thread thread([this, request, settings = settings_] {
    request->answer_ = ProbeConnection(settings, &cancel_);
    request->done_.store(true, std::memory_order_release);
  });
  workers_.push_back({std::move(thread), request});
  return request;
}

int ConnectionProbe::running() const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (const Worker& w : workers_) n += w.request->done() ? 0 : 1;
  return n;
}

ConnectionProbe& ConnectionProbe::Shared() {
  static ConnectionProbe probe;
  return probe;
}

}  // namespace engine::net

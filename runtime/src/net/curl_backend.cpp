/*
 * Runs each HTTP request as a blocking libcurl transfer on a thread of its own, and hands the
 * outcome to the caller's callback on that thread. The transfer polls two atomic flags, one per
 * request and one for the whole backend, so it can be ended midway. Threads that are done are
 * joined by the next start(), the rest by the destructor.
 */
#include <curl/curl.h>

#include <mutex>
#include <thread>

#include "rt/identity.h"
#include "rt/main_queue.h"
#include "rt/net.h"

namespace rt {

namespace {

struct Transfer {
  std::string body;
  size_t maxBytes = 0;
  bool tooBig = false;
  const std::atomic<bool>* cancelled = nullptr;
  const std::atomic<bool>* shuttingDown = nullptr;
  bool stopped() const { return cancelled->load() || shuttingDown->load(); }
};

// Returning anything other than n makes libcurl fail the transfer, which is how both a stop and an
// oversized body end it.
size_t onBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t n = size * count;
  if (t->stopped()) return 0;
  // The body never exceeds maxBytes, so this subtraction cannot wrap. With a limit of 100 and 90
  // bytes held, a chunk of 10 is taken and one of 11 ends the transfer.
  if (n > t->maxBytes - t->body.size()) {
    t->tooBig = true;
    return 0;
  }
  t->body.append(data, n);
  return n;
}

// libcurl also calls this while no data arrives, so a stalled transfer notices a stop too; a
// non-zero result aborts it.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->stopped() ? 1 : 0;
}

HttpResponse perform(const HttpRequest& request, const std::atomic<bool>& cancelled,
                     const std::atomic<bool>& shuttingDown) {
  HttpResponse out;
  CURL* h = curl_easy_init();
  if (!h) {
    out.error = "cannot start a network request";
    return out;
  }
  Transfer t;
  t.maxBytes = request.maxBytes;
  t.cancelled = &cancelled;
  t.shuttingDown = &shuttingDown;
  char errorText[CURL_ERROR_SIZE] = {0};

  // Redirects may only stay on the request's own scheme.
  const bool https = request.url.size() >= 6 && curl_strnequal(request.url.c_str(), "https:", 6);
  curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, https ? "https" : "http");
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
  // Keeps libcurl from using signals for timeouts, which would not work with transfers on several
  // threads.
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, request.timeoutMs);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMs);
  // Refuses an answer whose announced size is too large; onBody() covers answers that announce
  // none.
  curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, onBody);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, onProgress);
  curl_easy_setopt(h, CURLOPT_XFERINFODATA, &t);
  curl_easy_setopt(h, CURLOPT_USERAGENT, appIdentity().userAgent.c_str());
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);

  CURLcode rc = curl_easy_perform(h);
  long status = 0;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(h);

  // Stops and oversized bodies also show up as libcurl errors, so they are tested before rc to get
  // their own message. Any HTTP status counts as ok here: a 404 gives ok with status 404.
  if (t.stopped()) {
    out.error = "the request was abandoned";
  } else if (t.tooBig || rc == CURLE_FILESIZE_EXCEEDED) {
    out.error = "the answer is larger than " + std::to_string(request.maxBytes) + " bytes";
  } else if (rc != CURLE_OK) {
    out.error = errorText[0] ? errorText : curl_easy_strerror(rc);
  } else {
    out.ok = true;
    out.status = status;
    out.body = std::move(t.body);
  }
  return out;
}

}  // namespace

struct CurlHttpBackend::Impl {
  // Held by pointer in jobs, so its address stays the same for the running thread while the vector
  // grows or shrinks.
  struct Job {
    std::thread thread;
    std::atomic<bool> finished{false};
  };
  mutable std::mutex mutex;
  std::vector<std::unique_ptr<Job>> jobs;
  std::atomic<bool> shuttingDown{false};

  // Joins the threads of finished requests.
  void reap() {
    std::lock_guard<std::mutex> lock(mutex);
    for (auto it = jobs.begin(); it != jobs.end();) {
      if ((*it)->finished.load()) {
        (*it)->thread.join();
        it = jobs.erase(it);
      } else {
        ++it;
      }
    }
  }
};

CurlHttpBackend::CurlHttpBackend() : impl_(std::make_shared<Impl>()) {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  // Answers are posted to the main queue, which must outlive this backend.
  MainQueue::instance();
}

CurlHttpBackend::~CurlHttpBackend() {
  // Set before joining, so running transfers abort instead of being waited for until they complete
  // or time out.
  impl_->shuttingDown.store(true);
  std::vector<std::unique_ptr<Impl::Job>> jobs;
  {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    jobs.swap(impl_->jobs);
  }
  for (auto& j : jobs) j->thread.join();
}

void CurlHttpBackend::start(const HttpRequest& request, std::shared_ptr<const std::atomic<bool>> cancelled,
                            std::function<void(HttpResponse)> done) {
  // Takes the same mutex as the lock below, so it has to run before it.
  impl_->reap();
  auto job = std::make_unique<Impl::Job>();
  Impl::Job* j = job.get();
  Impl* impl = impl_.get();
  std::lock_guard<std::mutex> lock(impl_->mutex);
  try {
    j->thread = std::thread([request, cancelled, done, j, impl] {
      HttpResponse r = perform(request, *cancelled, impl->shuttingDown);
      done(std::move(r));
      // Set last, after the callback has returned, so that reap() joins a thread with nothing left
      // to do.
      j->finished.store(true);
    });
  } catch (const std::system_error& e) {
    HttpResponse r;
    r.error = std::string("cannot start a network request: ") + e.what();
    done(std::move(r));
    return;
  }
  impl_->jobs.push_back(std::move(job));
}

size_t CurlHttpBackend::activeRequests() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  size_t n = 0;
  for (auto& j : impl_->jobs)
    if (!j->finished.load()) ++n;
  return n;
}

}  // namespace rt

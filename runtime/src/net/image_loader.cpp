/*
 * Loads a PNG from a web address through an HttpBackend and reports the result as an event. load()
 * gives the backend a callback that checks and decodes the answer on the thread it arrives on,
 * then posts to the main queue, where finish() dispatches COMPLETE or IO_ERROR. A loader has at
 * most one current request, and close() cancels it through a flag shared with the backend and the
 * posted task.
 */
#include <cctype>
#include <stdexcept>

#include "rt/main_queue.h"
#include "rt/net.h"

namespace rt {

// One request of a loader. `owner` is touched on the main thread only, and
// only while `cancelled` is false: close() and the loader's destructor set
// it first.
struct ImageLoader::Request {
  std::shared_ptr<std::atomic<bool>> cancelled = std::make_shared<std::atomic<bool>>(false);
  ImageLoader* owner = nullptr;
  std::string url;
  // Filled on the answering thread before the answer is posted.
  std::shared_ptr<ImagePixels> pixels;
  std::string error;
};

namespace {

std::shared_ptr<HttpBackend>& defaultBackendSlot() {
  static std::shared_ptr<HttpBackend> backend = std::make_shared<NoNetworkBackend>();
  return backend;
}

bool isWebScheme(const std::string& url) {
  auto starts = [&](const char* prefix) {
    // Only the address is lowercased for the comparison, so the prefixes must be written in lower
    // case.
    size_t n = std::char_traits<char>::length(prefix);
    if (url.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    return true;
  };
  return starts("http://") || starts("https://");
}

}  // namespace

void NoNetworkBackend::start(const HttpRequest& request, std::shared_ptr<const std::atomic<bool>>,
                             std::function<void(HttpResponse)> done) {
  HttpResponse r;
  r.error = "no network";
  // The answer is given before start() returns, on the caller's own thread.
  done(std::move(r));
}

ImageLoader::ImageLoader(std::shared_ptr<HttpBackend> backend)
    : backend_(backend ? std::move(backend) : defaultBackend()) {}

ImageLoader::~ImageLoader() {
  close();
}

void ImageLoader::setDefaultBackend(std::shared_ptr<HttpBackend> backend) {
  defaultBackendSlot() = backend ? std::move(backend) : std::make_shared<NoNetworkBackend>();
}

std::shared_ptr<HttpBackend> ImageLoader::defaultBackend() {
  return defaultBackendSlot();
}

void ImageLoader::load(const std::string& url) {
  if (url.empty()) throw std::invalid_argument("no address to load");
  if (url.size() > UrlOpener::MAX_URL_LENGTH) throw std::invalid_argument("address too long");
  if (!isWebScheme(url)) throw std::invalid_argument("only http and https addresses can be loaded: " + url);
  // Comes after the checks, so a refused address leaves the running request alone.
  close();
  auto req = std::make_shared<Request>();
  req->owner = this;
  req->url = url;
  request_ = req;
  url_ = url;

  HttpRequest http;
  http.url = url;
  http.maxBytes = MAX_RESPONSE_BYTES;
  http.timeoutMs = timeoutMs_;
  // Captures the request and a copy of the size limit but not the loader, which may be gone when
  // the answer comes.
  backend_->start(http, req->cancelled, [req, maxSide = maxSide_](HttpResponse r) {
    if (!r.ok) {
      req->error = "Error loading " + req->url + ": " + r.error;
    } else if (r.status < 200 || r.status > 299) {
      req->error = "Error loading " + req->url + ": HTTP status " + std::to_string(r.status);
    } else if (!req->cancelled->load()) {
      try {
        req->pixels = std::make_shared<ImagePixels>(decodePng(r.body, maxSide));
      } catch (const ImageDecodeError& e) {
        req->error = "Error loading " + req->url + ": " + e.what();
      }
    }
    MainQueue::instance().post([req] {
      // Must come before owner is used: the loader may have been closed or destroyed while this
      // task was queued.
      if (req->cancelled->load()) return;
      req->owner->finish(req);
    });
  });
}

void ImageLoader::close() {
  if (!request_) return;
  request_->cancelled->store(true);
  request_.reset();
}

void ImageLoader::finish(const std::shared_ptr<Request>& req) {
  if (req != request_) return;
  // Cleared before the event goes out, so a listener can call load() again without its new request
  // being dropped here. After a failure content_ keeps the earlier picture.
  request_.reset();
  if (req->pixels) {
    content_ = req->pixels;
    Event e(EventType::COMPLETE);
    dispatch(e);
  } else {
    ErrorEvent e(EventType::IO_ERROR, req->error);
    dispatch(e);
  }
}

}  // namespace rt

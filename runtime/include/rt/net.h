// Network-facing services: opening addresses in the browser, loading a
// picture over the network, and the (desktop: unsupported) web view.
//
// Links:
//   try { rt::UrlOpener::open("market://details?id=com.example.game"); }
//   catch (const rt::LinkRefused& e) { /* show the message bar */ }
// Only https addresses are opened (store addresses are mapped to their web
// form first). The desktop's opener ("xdg-open" unless set otherwise) is
// started with an argument vector, never through a shell.
//
// Image loader:
//   auto loader = std::make_shared<rt::ImageLoader>();
//   loader->listen(rt::EventType::COMPLETE, [&](rt::Event&) { use(*loader->content()); });
//   loader->listen(rt::EventType::IO_ERROR, [&](rt::Event& e) { ... static_cast<rt::ErrorEvent&>(e).text });
//   loader->load(url);   // later: loader->close() abandons it
// Answers come through rt::MainQueue, so they arrive on the main thread
// between frames. By default the loader has no network (every request ends
// in an I/O error); set a CurlHttpBackend to fetch for real.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rt/events.h"
#include "rt/geom.h"

namespace rt {

// ------------------------------------------------------------------ links

// An address the opener will not open, or an opener that failed to start.
struct LinkRefused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One request to the desktop's opener.
struct LinkRequest {
  std::string url;                // the https address opened
  std::string target;             // the window asked for ("_blank")
  std::vector<std::string> argv;  // the opener's command and the address as one argument
};

// Starts the opener. Replaceable, so tests and headless runs open nothing.
class LinkLauncher {
 public:
  virtual ~LinkLauncher() = default;
  // Throws LinkRefused when the opener cannot be started.
  virtual void launch(const LinkRequest& request) = 0;
};

// Runs argv[0] (looked up on PATH) with posix_spawn; the child's exit is
// collected in the background and a failure is logged.
class SpawnLinkLauncher : public LinkLauncher {
 public:
  void launch(const LinkRequest& request) override;
};

// Keeps every request (headless runs and tests).
class RecordingLinkLauncher : public LinkLauncher {
 public:
  void launch(const LinkRequest& request) override { requests.push_back(request); }
  std::vector<LinkRequest> requests;
};

class UrlOpener {
 public:
  static constexpr size_t MAX_URL_LENGTH = 2048;

  // Opens the address in a new browser window. Throws LinkRefused for an
  // address that is not https (after mapping store addresses), too long,
  // holding spaces or control characters or no host, and when the opener
  // cannot be started.
  static void open(const std::string& url, const std::string& target = "_blank");
  // The https address that open() would pass on; throws LinkRefused.
  //   market://details?id=X        -> https://play.google.com/store/apps/details?id=X
  //   market://search?q=X          -> https://play.google.com/store/search?q=X
  //   itms-apps://host/path        -> https://host/path (also itms://, itmss://, itms-appss://)
  //   amzn://apps/android?p=X      -> https://www.amazon.com/gp/mas/dl/android?p=X
  // The scheme and host come back in lower case.
  static std::string normalize(const std::string& url);

  // The launcher in use; SpawnLinkLauncher until set. Null restores it.
  static void setLauncher(std::shared_ptr<LinkLauncher> launcher);
  static std::shared_ptr<LinkLauncher> launcher();
  // The opener's command, before the address ({"xdg-open"} by default).
  static void setCommand(std::vector<std::string> command);
  static const std::vector<std::string>& command();
};

// The parts of an https address.
struct HttpsAddress {
  std::string host;  // lower case, without user or port
  int port = 443;
  std::string rest;  // path, query and fragment ("" or starting with '/', '?' or '#')
};
// Parses a normalized https address (store addresses are mapped first);
// nothing when it is not one, or when it carries a user name or password.
std::optional<HttpsAddress> parseHttpsAddress(const std::string& url);
// True when the address is https and its host is one of `hosts` (compared
// without regard to case, exact names only: "example.com" does not admit
// "www.example.com"). Used for links that come from downloaded pictures.
bool isAllowedLink(const std::string& url, const std::vector<std::string>& hosts);

// ------------------------------------------------------------------ images

// A picture as 32-bit ARGB words (not premultiplied), row by row.
struct ImagePixels {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> argb;
  uint32_t at(int x, int y) const { return argb[static_cast<size_t>(y) * width + x]; }
};

struct ImageDecodeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Decodes a PNG exactly (no gamma or colour-space changes; 16-bit channels
// are rounded to 8). Throws ImageDecodeError for anything else, and for
// pictures wider or taller than maxSide (at most MAX_IMAGE_SIDE) or larger
// than MAX_IMAGE_PIXELS; the size is checked from the picture's header, before
// any pixel is decoded.
inline constexpr int MAX_IMAGE_SIDE = 8192;
inline constexpr size_t MAX_IMAGE_PIXELS = 16u << 20;
ImagePixels decodePng(std::string_view bytes, int maxSide = MAX_IMAGE_SIDE);

// ------------------------------------------------------------------ HTTP

struct HttpRequest {
  std::string url;
  size_t maxBytes = 2u << 20;     // a longer answer is an error
  long timeoutMs = 30000;         // the whole request
  long connectTimeoutMs = 10000;  // reaching the server
};

struct HttpResponse {
  bool ok = false;  // an answer arrived (any status)
  long status = 0;  // HTTP status
  std::string body;
  std::string error;  // why there is no answer
};

// Performs GET requests. `done` is called exactly once per request, from
// any thread (perhaps before start returns). Once `cancelled` is true the
// backend should stop soon and may answer an error.
class HttpBackend {
 public:
  virtual ~HttpBackend() = default;
  virtual void start(const HttpRequest& request, std::shared_ptr<const std::atomic<bool>> cancelled,
                     std::function<void(HttpResponse)> done) = 0;
};

// No network: every request fails at once.
class NoNetworkBackend : public HttpBackend {
 public:
  void start(const HttpRequest& request, std::shared_ptr<const std::atomic<bool>> cancelled,
             std::function<void(HttpResponse)> done) override;
};

// libcurl on one worker thread per request. Only http and https; redirects
// are followed (at most 5) only to the request's own scheme. Destroying the
// backend cancels running requests and waits for their threads.
class CurlHttpBackend : public HttpBackend {
 public:
  CurlHttpBackend();
  ~CurlHttpBackend() override;
  void start(const HttpRequest& request, std::shared_ptr<const std::atomic<bool>> cancelled,
             std::function<void(HttpResponse)> done) override;
  // Requests whose threads are still running.
  size_t activeRequests() const;

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

// ------------------------------------------------------------------ loader

// Loads one picture at a time. Events, on the main thread between frames:
// EventType::COMPLETE (content() is then the picture) and
// EventType::IO_ERROR (an ErrorEvent: no answer, a status other than 2xx,
// an answer over 2 MB, or one that is not a PNG).
class ImageLoader : public EventDispatcher {
 public:
  static constexpr size_t MAX_RESPONSE_BYTES = 2u << 20;

  // Uses `backend`, or the default backend when none is given.
  explicit ImageLoader(std::shared_ptr<HttpBackend> backend = nullptr);
  ~ImageLoader() override;  // abandons a running request

  // Starts a GET of the address, abandoning any request still running.
  // Throws std::invalid_argument when the address is empty, longer than
  // UrlOpener::MAX_URL_LENGTH or not http or https (the request cannot be
  // started).
  void load(const std::string& url);
  // Abandons the running request: its answer is never delivered. Harmless
  // when nothing runs.
  void close();
  // The last picture loaded; null before the first COMPLETE.
  const ImagePixels* content() const { return content_ ? content_.get() : nullptr; }
  bool isLoading() const { return static_cast<bool>(request_); }
  const std::string& url() const { return url_; }
  // The whole-request time limit handed to the backend (the game keeps its
  // own shorter timer as well).
  void setTimeoutMs(long ms) { timeoutMs_ = ms; }
  // The largest width or height a loaded picture may have; a larger one is
  // an error, found from its header before it is decoded. Applies to the
  // next load().
  void setMaxImageSide(int side) { maxSide_ = side; }

  // The backend of loaders made without one (NoNetworkBackend until set).
  static void setDefaultBackend(std::shared_ptr<HttpBackend> backend);
  static std::shared_ptr<HttpBackend> defaultBackend();

 private:
  struct Request;
  void finish(const std::shared_ptr<Request>& request);
  std::shared_ptr<HttpBackend> backend_;
  std::shared_ptr<Request> request_;
  std::shared_ptr<ImagePixels> content_;
  std::string url_;
  long timeoutMs_ = 30000;
  int maxSide_ = MAX_IMAGE_SIDE;
};

// ------------------------------------------------------------------ web view

// Cancelable; EventType::LOCATION_CHANGING when the page starts a navigation.
class LocationChangeEvent : public Event {
 public:
  explicit LocationChangeEvent(std::string location_)
      : Event(EventType::LOCATION_CHANGING, false, true), location(std::move(location_)) {}
  std::string location;
  std::unique_ptr<Event> clone() const override;
};

// A web page shown over the game. The desktop build has none: isSupported()
// answers false and create() null, so pages open in the browser instead. A
// platform that has web views installs a factory. Events: COMPLETE,
// IO_ERROR (ErrorEvent), LOCATION_CHANGING (LocationChangeEvent).
class WebView : public EventDispatcher {
 public:
  static bool isSupported();
  static std::shared_ptr<WebView> create();
  // Installs (or with null, removes) the platform's web views.
  static void setFactory(std::function<std::shared_ptr<WebView>()> factory);

  // Where the page shows, in device pixels.
  virtual void setViewport(const Rect& viewport) = 0;
  virtual Rect viewport() const = 0;
  virtual void loadUrl(const std::string& url) = 0;
  // Shows the page over the game, or takes it away (it stays loaded).
  virtual void setAttached(bool attached) = 0;
  virtual bool attached() const = 0;
  virtual void dispose() = 0;
};

}  // namespace rt

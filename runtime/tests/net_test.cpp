#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "rt/main_queue.h"
#include "rt/net.h"
#include "test_http_server.h"

using namespace rt;
using testsupport::TestHttpServer;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Drains the main queue until `done` holds or the time is up.
template <class Pred>
bool drainUntil(Pred done, std::chrono::milliseconds timeout = 5s) {
  auto until = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    MainQueue::instance().drain();
    if (done()) return true;
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(2ms);
  }
}

// Encodes 32-bit ARGB pixels (not premultiplied) as a PNG: with alpha
// (PNG_FORMAT_ARGB), as RGB or as grey (the red channel), alpha dropped.
std::string encodePng(const ImagePixels& img, png_uint_32 format = PNG_FORMAT_ARGB) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(img.width);
  image.height = static_cast<png_uint_32>(img.height);
  image.format = format;
  std::vector<int> shifts = format == PNG_FORMAT_ARGB  ? std::vector<int>{24, 16, 8, 0}
                            : format == PNG_FORMAT_RGB ? std::vector<int>{16, 8, 0}
                                                       : std::vector<int>{16};
  std::vector<unsigned char> bytes;
  for (uint32_t px : img.argb)
    for (int shift : shifts) bytes.push_back(static_cast<unsigned char>(px >> shift));
  png_alloc_size_t size = 0;
  EXPECT_TRUE(png_image_write_get_memory_size(image, size, 0, bytes.data(), 0, nullptr));
  std::string out(size, '\0');
  EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, bytes.data(), 0, nullptr));
  out.resize(size);
  return out;
}

ImagePixels sampleIcon() {
  ImagePixels img;
  img.width = 3;
  img.height = 2;
  img.argb = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x80123456, 0x00FFFFFF, 0xFF010203};
  return img;
}

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class LinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    recorder = std::make_shared<RecordingLinkLauncher>();
    UrlOpener::setLauncher(recorder);
  }
  void TearDown() override {
    UrlOpener::setLauncher(std::make_shared<RecordingLinkLauncher>());
    UrlOpener::setCommand({});
  }
  std::shared_ptr<RecordingLinkLauncher> recorder;
};

}  // namespace

// ------------------------------------------------------------------ links

TEST_F(LinkTest, RefusesAnythingButWebAddresses) {
  const std::string refused[] = {
      "file:///etc/passwd",
      "FILE:///etc/passwd",
      "javascript:alert(1)",
      " javascript:alert(1)",
      "http://example.com/",
      "data:text/html,<script>x</script>",
      "ftp://example.com/",
      "",
      "example.com",
      "-oProxyCommand=touch",
      "https:",
      "https://",
      "https:///path",
      "https:example.com",
      "https://user:secret@example.com/",
      "https://example.com\\@evil.example/",
      "https://exa mple.com/",
      "https://example.com/\nline",
      "https://example.com/\x7f",
      "https://example.com:99999/",
      "https://example.com:/",
      "https://example.com/" + std::string(UrlOpener::MAX_URL_LENGTH, 'a'),
      "market://evil?id=x",
      "amzn://other?p=x",
  };
  for (const auto& url : refused) EXPECT_THROW(UrlOpener::open(url), LinkRefused) << url;
  EXPECT_TRUE(recorder->requests.empty());
}

TEST_F(LinkTest, MapsStoreAddressesAndPassesOneArgument) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"https://example.com/games?platform=Android", "https://example.com/games?platform=Android"},
      {"HTTPS://Example.COM/Path", "https://example.com/Path"},
      {"https://example.com:8443/x#top", "https://example.com:8443/x#top"},
      {"https://example.com:443/x", "https://example.com/x"},
      {"market://details?id=com.example.flapmoor",
       "https://play.google.com/store/apps/details?id=com.example.flapmoor"},
      {"market://search?q=pub:Example", "https://play.google.com/store/search?q=pub:Example"},
      {"itms-apps://itunes.apple.com/app/id123456", "https://itunes.apple.com/app/id123456"},
      {"amzn://apps/android?p=com.example.game", "https://www.amazon.com/gp/mas/dl/android?p=com.example.game"},
  };
  for (auto& c : cases) {
    recorder->requests.clear();
    UrlOpener::open(c.in);
    ASSERT_EQ(recorder->requests.size(), 1u) << c.in;
    EXPECT_EQ(recorder->requests[0].url, c.out);
    EXPECT_EQ(recorder->requests[0].target, "_blank");
    EXPECT_EQ(recorder->requests[0].argv, (std::vector<std::string>{"xdg-open", c.out}));
  }
  UrlOpener::setCommand({"gio", "open"});
  recorder->requests.clear();
  UrlOpener::open("https://example.com/a;b|c", "_self");
  EXPECT_EQ(recorder->requests.at(0).argv, (std::vector<std::string>{"gio", "open", "https://example.com/a;b|c"}));
  EXPECT_EQ(recorder->requests.at(0).target, "_self");
}

TEST_F(LinkTest, RealOpenerGetsAddressAsOneArgumentWithoutShell) {
  char tmpl[] = "/tmp/rt-opener-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  fs::path dir = tmpl;
  fs::path script = dir / "fake-opener";
  {
    std::ofstream s(script);
    s << "#!/bin/sh\n"
         "printf '%s' \"$#\" > '"
      << (dir / "count").string()
      << "'\n"
         "printf '%s' \"$1\" > '"
      << (dir / "arg.tmp").string()
      << "'\n"
         "mv '"
      << (dir / "arg.tmp").string() << "' '" << (dir / "arg").string() << "'\n";
  }
  fs::permissions(script, fs::perms::owner_all);
  UrlOpener::setLauncher(std::make_shared<SpawnLinkLauncher>());
  UrlOpener::setCommand({script.string()});

  const std::string pwned = (dir / "pwned").string();
  const std::string url = "https://example.com/p?a=$(touch${IFS}" + pwned + ")&b=`touch${IFS}" + pwned +
                          "`;touch${IFS}" + pwned + "|x'\"<>*";
  UrlOpener::open(url);
  auto until = std::chrono::steady_clock::now() + 5s;
  while (!fs::exists(dir / "arg") && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(5ms);
  ASSERT_TRUE(fs::exists(dir / "arg"));
  EXPECT_EQ(slurp(dir / "count"), "1");
  EXPECT_EQ(slurp(dir / "arg"), url);
  EXPECT_FALSE(fs::exists(pwned));

  UrlOpener::setCommand({(dir / "no-such-opener").string()});
  EXPECT_THROW(UrlOpener::open("https://example.com/"), LinkRefused);
  fs::remove_all(dir);
}

TEST(LinkAllowList, OnlyListedHttpsHosts) {
  const std::vector<std::string> hosts{"games.example.com", "play.google.com"};
  struct Case {
    const char* url;
    bool allowed;
  } cases[] = {
      {"https://games.example.com/flapmoor", true},
      {"https://GAMES.example.com", true},
      {"market://details?id=com.example.sprinklow", true},
      {"http://games.example.com/", false},
      {"https://www.games.example.com/", false},
      {"https://games.example.com.evil.example/", false},
      {"https://evil.example/?games.example.com", false},
      {"https://games.example.com@evil.example/", false},
      {"https://evil.example#@games.example.com", false},
      {"javascript://games.example.com/%0aalert(1)", false},
      {"", false},
  };
  for (auto& c : cases) EXPECT_EQ(isAllowedLink(c.url, hosts), c.allowed) << c.url;
}

// ------------------------------------------------------------------ PNG

TEST(Png, DecodesStoredValuesExactly) {
  ImagePixels img = sampleIcon();
  ImagePixels out = decodePng(encodePng(img));
  EXPECT_EQ(out.width, 3);
  EXPECT_EQ(out.height, 2);
  EXPECT_EQ(out.argb, img.argb);
  EXPECT_EQ(out.at(0, 1), 0x80123456u);

  ImagePixels opaque;
  opaque.width = 2;
  opaque.height = 1;
  opaque.argb = {0xFF808080, 0xFF000000};
  EXPECT_EQ(decodePng(encodePng(opaque, PNG_FORMAT_GRAY)).argb, opaque.argb);
  EXPECT_EQ(decodePng(encodePng(opaque, PNG_FORMAT_RGB)).argb, opaque.argb);
}

TEST(Png, RejectsWhatIsNotAPicture) {
  std::string good = encodePng(sampleIcon());
  ImagePixels wide;
  wide.width = MAX_IMAGE_SIDE + 1;
  wide.height = 1;
  wide.argb.assign(wide.width, 0xFF000000);
  const std::string bad[] = {
      "", "hello, not a picture", "GIF89a.....", good.substr(0, good.size() / 2), good.substr(0, 8), encodePng(wide)};
  for (auto& b : bad) EXPECT_THROW(decodePng(b), ImageDecodeError) << b.size();
}

TEST(Png, ACallerSideLimitIsCheckedFromTheHeader) {
  ImagePixels banner;
  banner.width = 2048;
  banner.height = 2;
  banner.argb.assign(static_cast<size_t>(banner.width) * banner.height, 0xFF336699);
  const std::string bytes = encodePng(banner);
  EXPECT_EQ(decodePng(bytes).width, 2048);
  EXPECT_THROW(decodePng(bytes, 1024), ImageDecodeError);
  // Cut to its header alone it is still refused for its size, not for being
  // cut short: nothing past the header was read.
  try {
    decodePng(bytes.substr(0, 33), 1024);
    ADD_FAILURE() << "a 2048-wide header passed a 1024 limit";
  } catch (const ImageDecodeError& e) {
    EXPECT_EQ(std::string(e.what()).find("cut short"), std::string::npos) << e.what();
  }
  EXPECT_EQ(decodePng(bytes, 2048).width, 2048);
}

// ------------------------------------------------------------------ loader

TEST(ImageLoaderOffline, FailsBetweenFrames) {
  auto loader = std::make_shared<ImageLoader>();
  std::vector<std::string> events;
  loader->listen(EventType::COMPLETE, [&](Event& e) { events.push_back(e.type); });
  loader->listen(EventType::IO_ERROR, [&](Event& e) { events.push_back(static_cast<ErrorEvent&>(e).text); });
  loader->load("https://promo.example.com/sample_icon1.png?ts=1");
  EXPECT_TRUE(events.empty()) << "nothing arrives inside load()";
  EXPECT_TRUE(loader->isLoading());
  MainQueue::instance().drain();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_NE(events[0].find("no network"), std::string::npos) << events[0];
  EXPECT_FALSE(loader->isLoading());
  EXPECT_EQ(loader->content(), nullptr);

  // Closed before the answer: nothing is delivered.
  loader->load("https://promo.example.com/icon2.png");
  loader->close();
  MainQueue::instance().drain();
  EXPECT_EQ(events.size(), 1u);
}

TEST(ImageLoaderOffline, RequestsThatCannotStart) {
  ImageLoader loader;
  for (const char* url : {"", "file:///etc/passwd", "ftp://example.com/x.png", "javascript:x"})
    EXPECT_THROW(loader.load(url), std::invalid_argument) << url;
  EXPECT_THROW(loader.load("https://example.com/" + std::string(UrlOpener::MAX_URL_LENGTH, 'a')),
               std::invalid_argument);
  EXPECT_FALSE(loader.isLoading());
}

namespace {

class ImageLoaderHttp : public ::testing::Test {
 protected:
  void SetUp() override {
    server.route("/icon.png", {200, encodePng(sampleIcon()), "image/png"});
    server.route("/text", {200, "<html>hello</html>", "text/html"});
    server.route("/big", {200, std::string(ImageLoader::MAX_RESPONSE_BYTES + 1, 'x'), "image/png"});
    server.route("/big-unsized", {200, std::string(3u << 20, 'x'), "image/png", "", false});
    server.route("/to-file", {302, "", "text/plain", "Location: file:///etc/passwd\r\n"});
    server.route("/to-icon", {302, "", "text/plain", "Location: /icon.png\r\n"});
    TestHttpServer::Reply hang;
    hang.hang = true;
    server.route("/hang", hang);
    loader = std::make_shared<ImageLoader>(backend);
    loader->listen(EventType::COMPLETE, [this](Event&) { events.push_back("complete"); });
    loader->listen(EventType::IO_ERROR,
                   [this](Event& e) { events.push_back("ioError: " + static_cast<ErrorEvent&>(e).text); });
  }
  void TearDown() override {
    server.stop();
    drainUntil([&] { return backend->activeRequests() == 0; });
  }
  // Waits for the loader's one event.
  std::string awaitEvent() {
    EXPECT_TRUE(drainUntil([&] { return !events.empty(); }));
    return events.empty() ? "" : events[0];
  }

  TestHttpServer server;
  std::shared_ptr<CurlHttpBackend> backend = std::make_shared<CurlHttpBackend>();
  std::shared_ptr<ImageLoader> loader;
  std::vector<std::string> events;
};

}  // namespace

TEST_F(ImageLoaderHttp, LoadsAPicture) {
  for (const char* path : {"/icon.png?ts=1700000000000", "/to-icon"}) {
    events.clear();
    loader->load(server.url(path));
    EXPECT_EQ(awaitEvent(), "complete") << path;
    ASSERT_NE(loader->content(), nullptr);
    EXPECT_EQ(loader->content()->argb, sampleIcon().argb);
    EXPECT_EQ(loader->content()->width, 3);
  }
}

TEST_F(ImageLoaderHttp, BadAnswersAreIoErrors) {
  struct Case {
    const char* path;
    const char* mentions;
  } cases[] = {
      {"/missing.png", "HTTP status 404"}, {"/text", "not a PNG"}, {"/big", "larger than"},
      {"/big-unsized", "larger than"},     {"/to-file", "file"},
  };
  for (auto& c : cases) {
    events.clear();
    loader->load(server.url(c.path));
    std::string e = awaitEvent();
    EXPECT_EQ(e.rfind("ioError: ", 0), 0u) << c.path << ": " << e;
    EXPECT_NE(e.find(c.mentions), std::string::npos) << c.path << ": " << e;
    EXPECT_EQ(loader->content(), nullptr);
  }
}

TEST_F(ImageLoaderHttp, CloseCutsAHungServer) {
  loader->load(server.url("/hang"));
  ASSERT_TRUE(server.waitForRequest("/hang"));
  loader->close();
  EXPECT_FALSE(loader->isLoading());
  // The worker gives up by itself, while the server still holds the line.
  ASSERT_TRUE(drainUntil([&] { return backend->activeRequests() == 0; }));
  MainQueue::instance().drain();
  EXPECT_TRUE(events.empty()) << events[0];
}

TEST_F(ImageLoaderHttp, BackendTimeoutEndsAHungRequest) {
  loader->setTimeoutMs(200);
  loader->load(server.url("/hang"));
  std::string e = awaitEvent();
  EXPECT_NE(e.find("timed out"), std::string::npos) << e;
}

TEST_F(ImageLoaderHttp, NewLoadAbandonsTheRunningOne) {
  loader->load(server.url("/hang"));
  ASSERT_TRUE(server.waitForRequest("/hang"));
  loader->load(server.url("/icon.png"));
  EXPECT_EQ(awaitEvent(), "complete");
  server.stop();
  ASSERT_TRUE(drainUntil([&] { return backend->activeRequests() == 0; }));
  MainQueue::instance().drain();
  EXPECT_EQ(events, std::vector<std::string>{"complete"});
}

TEST_F(ImageLoaderHttp, DestroyingTheLoaderMidRequestIsSafe) {
  loader->load(server.url("/hang"));
  ASSERT_TRUE(server.waitForRequest("/hang"));
  loader.reset();
  server.stop();
  ASSERT_TRUE(drainUntil([&] { return backend->activeRequests() == 0; }));
  MainQueue::instance().drain();
  EXPECT_TRUE(events.empty());
}

TEST(WebViewDesktop, NotSupported) {
  EXPECT_FALSE(WebView::isSupported());
  EXPECT_EQ(WebView::create(), nullptr);
}

// The cross-promotion icons: the colour code, fetching against a local HTTP
// server (pictures with links, missing and broken answers, links that are
// not permitted, a hung server and the time-out on a fake clock), the order
// of the fetches and the icons' press area.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <set>
#include <thread>

#include "../runtime/tests/test_http_server.h"
#include "rt/bitmap.h"
#include "rt/main_queue.h"
#include "rt/net.h"
#include "support/MenuFixture.h"
#include "utils/AppPromoLoader.h"
#include "utils/PromoColorCode.h"

namespace slush {
namespace {

using testsupport::TestHttpServer;

// ------------------------------------------------------------------ the code

TEST(PromoColorCode, NinetyDistinctColoursWithBlackForNothing) {
  const auto& colors = PromoColorCode::colorTable();
  const auto& texts = PromoColorCode::textTable();
  EXPECT_EQ(std::set<uint32_t>(colors.begin(), colors.end()).size(), 90u);
  EXPECT_EQ(colors[0], 0x000000u);
  EXPECT_EQ(texts[0], "");
  EXPECT_EQ(colors[1], 0x111144u);  // 'a', as documented
  std::string alphabet;
  for (const std::string& t : texts) {
    EXPECT_LE(t.size(), 1u);
    alphabet += t;
  }
  EXPECT_EQ(alphabet, PromoColorCode::ALPHABET);
  EXPECT_THROW(PromoColorCode::write("https://x.example/a b"), std::invalid_argument);
}

// A picture of `width` by `height` whose rows above 144 are art and whose
// rows from 144 carry `link`, then black.
rt::ImagePixels iconPixels(const std::string& link, int width = 40, int height = 160, uint32_t art = 0xFFF7A1B5) {
  rt::ImagePixels p;
  p.width = width;
  p.height = height;
  p.argb.assign(static_cast<size_t>(width) * height, 0xFF000000);
  for (int i = 0; i < width * std::min(height, PromoColorCode::START_ROW); ++i) p.argb[i] = art;
  std::vector<uint32_t> code = PromoColorCode::write(link);
  for (size_t i = 0; i < code.size(); ++i) p.argb.at(PromoColorCode::START_ROW * width + i) = 0xFF000000 | code[i];
  return p;
}

std::string iconPng(const std::string& link, int width = 40, int height = 160) {
  rt::ImagePixels p = iconPixels(link, width, height);
  return rt::BitmapData::fromPixels(p.width, p.height, p.argb)->encodePNG();
}

TEST(PromoColorCode, ReadsTheLinkFromRow144Down) {
  const std::string link = "https://play.google.com/store/apps/details?id=com.dovetack.cones";
  rt::ImagePixels p = iconPixels(link);
  // A stray colour in the code rows adds nothing and is reported; the art
  // above row 144 is never read.
  p.argb[PromoColorCode::START_ROW * p.width + 70] = 0xFF123456;
  std::vector<uint32_t> unknown;
  EXPECT_EQ(PromoColorCode::read(p, PromoColorCode::START_ROW, [&](uint32_t rgb, uint32_t) { unknown.push_back(rgb); }),
            link);
  EXPECT_EQ(unknown, std::vector<uint32_t>{0x123456});
  EXPECT_EQ(PromoColorCode::read(iconPixels("", 40, 144)), "");  // no row 144
}

// ------------------------------------------------------------------ fetching

// Counts the requests made through it (the curl backend does the work).
class CountingBackend : public rt::HttpBackend {
 public:
  void start(const rt::HttpRequest& request, std::shared_ptr<const std::atomic<bool>> cancelled,
             std::function<void(rt::HttpResponse)> done) override {
    {
      std::lock_guard<std::mutex> lock(mutex);
      urls.push_back(request.url);
    }
    curl->start(request, std::move(cancelled), std::move(done));
  }
  std::vector<std::string> requested() {
    std::lock_guard<std::mutex> lock(mutex);
    return urls;
  }
  std::shared_ptr<rt::CurlHttpBackend> curl = std::make_shared<rt::CurlHttpBackend>();
  std::mutex mutex;
  std::vector<std::string> urls;
};

const char* const GOOD_LINK = "https://play.google.com/store/apps/details?id=com.dovetack.cones";

class PromoFetch : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::ImageLoader::setDefaultBackend(backend);
    TestHttpServer::Reply hung;
    hung.hang = true;
    hang = hung;
    loader = makeLoader();
  }
  void TearDown() override {
    loader.reset();
    server.stop();
    pumpUntil([&] { return backend->curl->activeRequests() == 0; });
    rt::ImageLoader::setDefaultBackend(nullptr);
  }

  std::unique_ptr<AppPromoLoader> makeLoader() {
    AppPromoLoader::Services services;
    services.isAppActive = [this] { return active; };
    services.playSound = [this](const std::string& s) { sounds.push_back(s); };
    services.openLink = [this](const std::string& url) { opened.push_back(url); };
    auto l = std::make_unique<AppPromoLoader>(services, "slushmonthd", "android");
    l->serverURL = server.url("/promo/");
    l->linkHosts = {"play.google.com", "www.dovetack.example"};
    for (int n = 1; n <= 3; ++n) l->setDefaultPromoURL(n, "market://details?id=com.dovetack.game" + std::to_string(n));
    return l;
  }

  static std::string path(int n) { return "/promo/android_slushmonthd_icon" + std::to_string(n) + ".png"; }
  void serve(int n, TestHttpServer::Reply reply) { server.route(path(n), std::move(reply)); }
  void servePicture(int n, const std::string& link, int height = 160) {
    serve(n, {200, iconPng(link, 40, height), "image/png"});
  }

  // Delivers answers between frames until `done` holds (real time, the
  // fake clock standing still).
  bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      art.h.app().deliverPending();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  bool fetched() {
    return pumpUntil([&] { return loader->areAllIconsAvailable() && !loader->isFetching(); });
  }
  bool isFallback(int n) const {
    return loader->iconClip(n) && loader->iconClip(n)->symbolName() == "splash_failsafe_promo" + std::to_string(n);
  }

  // Presses the icon's button at a point of its own space.
  void pressIcon(int n, double x, double y) {
    auto clip = loader->iconClip(n);
    rt::Point p = clip->localToGlobal({x, y});
    art.h.press(p.x, p.y);
    art.h.release(p.x, p.y);
  }

  test::MenuFixture art;
  TestHttpServer server;
  TestHttpServer::Reply hang;
  std::shared_ptr<CountingBackend> backend = std::make_shared<CountingBackend>();
  std::unique_ptr<AppPromoLoader> loader;
  bool active = true;
  std::vector<std::string> sounds, opened;
};

TEST_F(PromoFetch, PicturesBecomeButtonsAndBadAnswersFallBack) {
  servePicture(1, GOOD_LINK);
  serve(2, {200, "<html>sold out</html>", "text/html"});  // not a picture
  // icon 3 is not on the server: 404
  loader->loadPromoButtonImages();
  EXPECT_FALSE(loader->areAllIconsAvailable());
  ASSERT_TRUE(fetched());

  auto clip = loader->iconClip(1);
  ASSERT_TRUE(clip);
  ASSERT_EQ(clip->numChildren(), 1);
  auto picture = clip->childAtAs<rt::Bitmap>(0);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->bitmapData()->height(), 160);
  EXPECT_TRUE(picture->smoothing());
  EXPECT_EQ(loader->iconURL(1), GOOD_LINK);
  for (int n : {2, 3}) {
    EXPECT_TRUE(isFallback(n)) << n;
    EXPECT_EQ(loader->iconURL(n), loader->defaultURL(n));
  }

  // One request per icon, in turn, with the cache breaker.
  auto urls = backend->requested();
  ASSERT_EQ(urls.size(), 3u);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(urls[n - 1].rfind(server.url(path(n)) + "?ts=", 0), 0u) << urls[n - 1];
    EXPECT_EQ(urls[n - 1].substr(urls[n - 1].find("?ts=") + 4), std::to_string(static_cast<long long>(rt::epochMs())));
  }
  EXPECT_TRUE(art.h.misses().empty());
}

TEST_F(PromoFetch, LinksThatAreNotPermittedAreNeverKept) {
  servePicture(1, "https://phish.example/store?id=x");                  // host off the list
  servePicture(2, "http://play.google.com/store/apps/details?id=x");    // not https
  servePicture(3, "https://play.google.com/" + std::string(600, 'a'));  // too long
  loader->loadPromoButtonImages();
  ASSERT_TRUE(fetched());
  for (int n = 1; n <= 3; ++n) {
    EXPECT_TRUE(isFallback(n)) << n;
    EXPECT_EQ(loader->iconURL(n), loader->defaultURL(n)) << n;
  }
  EXPECT_TRUE(loader->isPermittedLink("HTTPS://www.dovetack.example/games/2"));
  EXPECT_FALSE(loader->isPermittedLink("https://play.google.com.phish.example/"));
  EXPECT_FALSE(loader->isPermittedLink("market://details?id=x"));
}

TEST_F(PromoFetch, PressesCountAboveRow108WhileTheAppIsActive) {
  servePicture(1, GOOD_LINK);
  servePicture(2, "", 144);  // no code rows: an empty link
  servePicture(3, GOOD_LINK);
  loader->loadPromoButtonImages();
  ASSERT_TRUE(fetched());
  auto holder = std::make_shared<rt::Sprite>();
  art.h.stage().addChild(holder);
  for (int n = 1; n <= 3; ++n) loader->showPromoButton(n, *holder, 100 * n, 50, 1.5);
  EXPECT_EQ(loader->iconClip(2)->scaleX(), 1.5);
  EXPECT_EQ(loader->iconClip(2)->x(), 200);

  pressIcon(1, 20, 108.5);  // below the press area
  EXPECT_TRUE(opened.empty());
  active = false;
  pressIcon(1, 20, 50);  // in the background
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(sounds.empty());
  active = true;
  pressIcon(1, 20, 107);
  EXPECT_EQ(opened, std::vector<std::string>{GOOD_LINK});
  EXPECT_EQ(sounds, std::vector<std::string>{"buttonclick.wav"});

  // The picture without a link shows and ignores presses.
  EXPECT_EQ(loader->iconURL(2), "");
  pressIcon(2, 20, 50);
  EXPECT_EQ(opened.size(), 1u);

  loader->removePromoButtons();
  EXPECT_EQ(holder->numChildren(), 0);
  loader->showPromoButton(0, *holder, 0, 0);
  loader->showPromoButton(4, *holder, 0, 0);
  EXPECT_EQ(holder->numChildren(), 0);
}

TEST_F(PromoFetch, AHungServerTimesOutAfterTenSecondsOnTheClock) {
  serve(1, hang);
  servePicture(2, GOOD_LINK);
  serve(3, hang);
  loader->loadPromoButtonImages();
  ASSERT_TRUE(server.waitForRequest(path(1)));
  art.h.advanceClock(9999);
  art.h.app().deliverPending();
  EXPECT_FALSE(loader->iconClip(1));
  EXPECT_EQ(backend->requested().size(), 1u);

  art.h.advanceClock(1);
  art.h.app().deliverPending();  // the time-out: icon 1 falls back, icon 2 is asked for
  EXPECT_TRUE(isFallback(1));
  ASSERT_TRUE(pumpUntil([&] { return loader->iconClip(2) != nullptr; }));
  EXPECT_EQ(loader->iconURL(2), GOOD_LINK);
  ASSERT_TRUE(server.waitForRequest(path(3)));
  EXPECT_FALSE(loader->areAllIconsAvailable());
  art.h.advanceClock(10000);
  art.h.app().deliverPending();
  EXPECT_TRUE(loader->areAllIconsAvailable());
  EXPECT_TRUE(isFallback(3));

  // The hung requests were abandoned: when the server lets go, their late
  // answers change nothing.
  server.stop();
  ASSERT_TRUE(pumpUntil([&] { return backend->curl->activeRequests() == 0; }));
  rt::MainQueue::instance().drain();
  EXPECT_TRUE(isFallback(1));
  EXPECT_EQ(loader->iconURL(2), GOOD_LINK);
}

TEST_F(PromoFetch, ARunningSeriesIsNotRestartedAndALaterCallFetchesIconOneOnly) {
  serve(1, hang);
  servePicture(2, GOOD_LINK);
  servePicture(3, GOOD_LINK);
  loader->loadPromoButtonImages();
  ASSERT_TRUE(server.waitForRequest(path(1)));
  loader->loadPromoButtonImages();  // while icon 1 is still out
  loader->loadPromoButtonImages();
  EXPECT_EQ(backend->requested().size(), 1u);

  // The title screen puts icon 1's fallback in place for good; the series
  // goes on when the time-out fires.
  auto holder = std::make_shared<rt::Sprite>();
  loader->showPromoButton(1, *holder, 0, 0);
  EXPECT_TRUE(isFallback(1));
  art.h.advanceClock(10000);
  art.h.app().deliverPending();
  ASSERT_TRUE(fetched());
  EXPECT_EQ(backend->requested().size(), 3u);

  // After the series: one more request, for icon 1, whose picture only
  // replaces the link.
  servePicture(1, "https://www.dovetack.example/games/2");
  auto button = loader->iconClip(1);
  loader->loadPromoButtonImages();
  ASSERT_TRUE(pumpUntil([&] { return !loader->isFetching(); }));
  auto urls = backend->requested();
  ASSERT_EQ(urls.size(), 4u);
  EXPECT_NE(urls[3].find("_icon1.png"), std::string::npos);
  EXPECT_EQ(loader->iconClip(1), button);
  EXPECT_EQ(loader->iconURL(1), "https://www.dovetack.example/games/2");
}

TEST_F(PromoFetch, WithoutAServerTheBuiltInIconsShowAtOnce) {
  loader->serverURL = "";
  loader->setDefaultPromoURL(3, "");
  loader->setDefaultPromoURL(7, "market://details?id=nothing");
  loader->loadPromoButtonImages();
  EXPECT_TRUE(loader->areAllIconsAvailable());
  EXPECT_FALSE(loader->isFetching());
  EXPECT_TRUE(backend->requested().empty());
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(isFallback(n)) << n;
  EXPECT_TRUE(loader->iconClip(1)->buttonMode());
  EXPECT_FALSE(loader->iconClip(3)->buttonMode());  // no link, no press handler

  auto holder = std::make_shared<rt::Sprite>();
  art.h.stage().addChild(holder);
  loader->showPromoButton(1, *holder, 10, 20);
  loader->showPromoButton(3, *holder, 200, 20);
  pressIcon(1, 50, 50);
  EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.dovetack.game1"});
  pressIcon(3, 50, 50);
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_TRUE(art.h.misses().empty());
}

}  // namespace
}  // namespace slush

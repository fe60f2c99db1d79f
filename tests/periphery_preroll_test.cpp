// The pre-roll screens: the sponsor's logo hands over to the maker's logo,
// which opens the title's menu screen; the loading bar climbs at most 50
// units a frame and calls its completion once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/text.h"
#include "screens/DovetackLogoScreen.h"
#include "screens/LoadingScreen.h"
#include "screens/PreRollHost.h"
#include "screens/SponsorLogoScreen.h"
#include "support/MenuFixture.h"

namespace slush {
namespace {

struct RecordingHost : PreRollHost {
  explicit RecordingHost(rt::Harness& h_) : h(h_), layer(std::make_shared<rt::Sprite>()) { h_.stage().addChild(layer); }
  std::shared_ptr<rt::Container> preRollLayer() override { return layer; }
  void setFrameRate(double fps) override { h.app().setFrameRate(fps); }
  void showLibraryScreen(const std::string& label) override { screens.push_back(label); }
  void trackCustomMetric(const std::string& name, const std::string& category) override {
    metrics.push_back(name + "/" + category);
  }
  void goToLink(const std::string& url, const std::string& name, const std::string& category) override {
    links.push_back(url + " " + name + "/" + category);
  }
  rt::Harness& h;
  std::shared_ptr<rt::Sprite> layer;
  std::vector<std::string> screens, metrics, links;
};

class PreRollTest : public ::testing::Test {
 protected:
  test::MenuFixture art;
  rt::Harness& h = art.h;
  RecordingHost host{h};
};

TEST_F(PreRollTest, SponsorThenMakerThenTheTitleMenuScreen) {
  host.showSponsorLogoScreen();
  ASSERT_TRUE(host.sponsorLogoScreen);
  auto sponsorClip = host.sponsorLogoScreen->clip;
  EXPECT_EQ(sponsorClip->parent(), host.layer.get());
  EXPECT_EQ(h.app().frameRate(), 45);
  EXPECT_EQ(host.metrics, std::vector<std::string>{"SponsorLogoScreen/PreGame"});
  auto first = host.sponsorLogoScreen;
  host.showSponsorLogoScreen();  // one at a time
  EXPECT_EQ(host.sponsorLogoScreen, first);
  first.reset();

  // A press opens the sponsor's site and does not shorten the clip.
  h.step(10);
  h.pressCentreOf(*sponsorClip->child("btn"));
  ASSERT_EQ(host.links.size(), 1u);
  EXPECT_EQ(host.links[0], std::string(SponsorLogoScreen::SITE_URL) + " SponsorPreRoll/LogoLinks");
  EXPECT_NE(host.links[0].find("utm_campaign=dovevodorarudir"), std::string::npos);

  const int sponsorFrames = sponsorClip->totalFrames();
  h.step(sponsorFrames - 12);  // on the last frame but one
  EXPECT_TRUE(host.sponsorLogoScreen);
  EXPECT_FALSE(host.dovetackLogoScreen);
  h.step();  // the last frame
  EXPECT_FALSE(host.sponsorLogoScreen);
  EXPECT_EQ(sponsorClip->parent(), nullptr);
  ASSERT_TRUE(host.dovetackLogoScreen);
  EXPECT_EQ(h.app().frameRate(), 24);
  EXPECT_EQ(host.metrics.back(), "DovetackLogoScreen/PreGame");

  auto makerClip = host.dovetackLogoScreen->clip;
  const int stopFrame = makerClip->labelFrame(DovetackLogoScreen::STOP_LABEL);
  h.pressCentreOf(*makerClip->child("btn"));
  EXPECT_EQ(host.links.back(), std::string(DovetackLogoScreen::SITE_URL) + " DovetackPreroll/LogoLinks");
  h.step(stopFrame - 2);
  EXPECT_TRUE(host.screens.empty());
  h.step();
  EXPECT_EQ(host.screens, std::vector<std::string>{"SplashScreen"});
  EXPECT_EQ(host.metrics.back(), "SplashScreen/PreGame");
  EXPECT_FALSE(host.dovetackLogoScreen);
  EXPECT_EQ(makerClip->parent(), nullptr);
  EXPECT_FALSE(makerClip->isPlaying());
  EXPECT_EQ(h.app().frameRate(), 30);
  h.step(5);
  EXPECT_EQ(host.screens.size(), 1u);
  EXPECT_TRUE(h.misses().empty());
}

TEST_F(PreRollTest, RemovingALogoEarlyLeavesNothingBehind) {
  host.showDovetackLogoScreen();
  auto clip = host.dovetackLogoScreen->clip;
  host.removeDovetackLogoScreen();
  host.removeDovetackLogoScreen();
  EXPECT_EQ(clip->parent(), nullptr);
  h.step(60);
  EXPECT_TRUE(host.screens.empty());
}

struct LoadingRun {
  std::vector<std::string> percents;
  std::vector<double> xs;
  int completions = 0;
};

// Runs a loading bar until its completion (or `frames` frames) and records
// what it showed in each frame it stood on frame 28.
LoadingRun runLoadingBar(rt::Harness& h, LoadingScreen::ProgressSource progress, int frames = 120) {
  LoadingRun run;
  auto layer = std::make_shared<rt::Sprite>();
  h.stage().addChild(layer);
  auto screen = LoadingScreen::create(
      layer, [&] { ++run.completions; }, std::move(progress));
  auto bar = screen->clip->child("loader_bar");
  auto percent = screen->clip->childAs<rt::TextField>("loader_bar.percent_txt");
  EXPECT_EQ(percent->text(), "0%");
  EXPECT_FALSE(screen->playButton->visible());
  EXPECT_EQ(screen->playButton->x(), 252);
  EXPECT_EQ(screen->playButton->y(), 379);
  for (int i = 0; i < frames && run.completions == 0; ++i) {
    const int before = screen->clip->currentFrame();
    h.step();
    // The handler runs after the timeline moves on: a frame it spent on 28
    // ends there or, for the last one, just after "animout".
    if (screen->clip->currentFrame() == LoadingScreen::HOLD_FRAME ||
        (before == LoadingScreen::HOLD_FRAME && screen->clip->currentLabel() == "animout")) {
      run.percents.push_back(percent->text());
      run.xs.push_back(bar->x());
    }
  }
  h.step(20);  // the clip rests on its last frame
  screen->destroy();
  EXPECT_EQ(layer->numChildren(), 0);
  return run;
}

TEST_F(PreRollTest, LoadingBarClimbsAtMostFiftyUnitsAFrame) {
  LoadingRun full = runLoadingBar(h, LoadingScreen::compiledInContent);
  EXPECT_EQ(full.percents,
            (std::vector<std::string>{"9%", "18%", "28%", "37%", "46%", "55%", "64%", "74%", "83%", "92%", "100%"}));
  EXPECT_EQ(full.xs.back(), 2000);  // out of sight once full
  EXPECT_EQ(full.completions, 1);

  // Half loaded: the bar stops half-way and the clip keeps holding.
  LoadingRun half = runLoadingBar(
      h,
      [] {
        return LoadingScreen::Progress{500, 1000};
      },
      60);
  EXPECT_EQ(half.percents.back(), "50%");
  EXPECT_EQ(half.xs.back(), 26 + 272);
  EXPECT_EQ(half.completions, 0);

  // A total of 0 is not divided by: nothing shows as loaded.
  LoadingRun unknown = runLoadingBar(
      h,
      [] {
        return LoadingScreen::Progress{0, 0};
      },
      40);
  ASSERT_FALSE(unknown.percents.empty());
  EXPECT_EQ(unknown.percents.back(), "0%");
  EXPECT_EQ(unknown.xs.back(), 26);
  EXPECT_EQ(unknown.completions, 0);
  EXPECT_TRUE(h.misses().empty());
}

}  // namespace
}  // namespace slush

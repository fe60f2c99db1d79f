// The pre-roll screens on the real game module: it lays the sponsor's logo on
// itself, runs it into the maker's logo at the frame rates of each, and its
// remove operations take them away; start-up itself shows none of them.
#include <gtest/gtest.h>

#include "screens/DovetackLogoScreen.h"
#include "screens/SponsorLogoScreen.h"
#include "support/ShellFixture.h"

namespace slush::test {
namespace {

TEST_F(ShellTest, TheGameModuleShowsAndRemovesThePreRollLogosOnItself) {
  GameModule& g = startGame();
  EXPECT_FALSE(g.sponsorLogoScreen);
  EXPECT_FALSE(g.dovetackLogoScreen);
  EXPECT_FALSE(g.loadingScreen);

  g.showSponsorLogoScreen();
  ASSERT_TRUE(g.sponsorLogoScreen);
  auto sponsorClip = g.sponsorLogoScreen->clip;
  EXPECT_EQ(sponsorClip->parent(), static_cast<rt::Container*>(&g));
  EXPECT_DOUBLE_EQ(h.stage().frameRate(), SponsorLogoScreen::FRAME_RATE);
  // Its clip ends: the maker's logo takes over, on the module too.
  for (int i = 0; i < sponsorClip->totalFrames() + 2 && g.sponsorLogoScreen; ++i) h.step();
  EXPECT_FALSE(g.sponsorLogoScreen);
  ASSERT_TRUE(g.dovetackLogoScreen);
  EXPECT_EQ(g.dovetackLogoScreen->clip->parent(), static_cast<rt::Container*>(&g));
  EXPECT_EQ(sponsorClip->parent(), nullptr);

  auto makerClip = g.dovetackLogoScreen->clip;
  g.removeDovetackLogoScreen();
  g.removeDovetackLogoScreen();  // a second time does nothing
  EXPECT_FALSE(g.dovetackLogoScreen);
  EXPECT_EQ(makerClip->parent(), nullptr);
}

}  // namespace
}  // namespace slush::test

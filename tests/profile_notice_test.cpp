// The badge notice on a headless stage with the game's own art: its
// contents, the slide in, the rest and the slide out, presses, and the queue
// of notices earned together.
#include <cmath>

#include "core/GameAssets.h"
#include "embedded_assets.h"
#include "profile_fixture.h"
#include "rt/assets.h"
#include "rt/headless.h"
#include "rt/movieclip.h"
#include "rt/text.h"

namespace slush::test {
namespace {

class NoticeTest : public ProfileTest {
 protected:
  NoticeTest() {
    static const rt::AssetSet art = slush::GameAssets::readCompiledIn();
    EXPECT_TRUE(rt::registerAssets(harness.library(), art).empty());
    host->overlay = std::make_shared<rt::Sprite>();
    harness.stage().addChild(host->overlay);
    user().createNewSlot(1, "Notice");
    host->calls.clear();
  }

  std::shared_ptr<rt::MovieClip> notice() { return badges().badgeDropdown; }
  std::string text(const char* name) {
    return notice()->findChildAs<rt::Container>("panel")->findChildAs<rt::TextField>(name)->text();
  }
  rt::DisplayObject& part(const char* name) { return *notice()->findChildAs<rt::Container>("panel")->findChild(name); }
  // Steps frame by frame, noting the notice's height after each.
  std::vector<double> heights(int frames) {
    std::vector<double> out;
    for (int i = 0; i < frames; ++i) {
      harness.step();
      out.push_back(notice() ? notice()->y() : std::nan(""));
    }
    return out;
  }

  rt::Harness harness;
};

TEST_F(NoticeTest, ShowsTheBadgeOnTheBadgeLayer) {
  badges().recordRank(10);  // earns rows 0 and 1; row 1 comes second
  ASSERT_NE(notice(), nullptr);
  EXPECT_EQ(host->overlay->numChildren(), 1);
  EXPECT_EQ(notice()->x(), 158);
  EXPECT_EQ(notice()->y(), -48);
  EXPECT_EQ(text("title_txt"), "Work up the Ranks");
  EXPECT_EQ(text("description_txt"), "Reach Rank 5");
  EXPECT_EQ(text("reward_txt"), "+ $30");
  EXPECT_EQ(text("tickets_txt"), "");
  EXPECT_FALSE(part("ticketicon").visible());
  EXPECT_FALSE(part("graybox").visible());
  EXPECT_EQ(dynamic_cast<rt::MovieClip&>(part("thumb")).currentFrame(), 1);
  EXPECT_TRUE(notice()->buttonMode());
  EXPECT_FALSE(notice()->mouseChildren());
  EXPECT_FALSE(notice()->tabEnabled());
  EXPECT_TRUE(host->called("sound:getstar.wav"));
  EXPECT_EQ(badges().badgeQueue, (std::vector<int>{0, 1}));

  // The second, which pays a ticket, follows once the first has gone.
  heights(149);
  ASSERT_NE(notice(), nullptr);
  EXPECT_EQ(text("title_txt"), "Regular Worker");
  EXPECT_EQ(text("reward_txt"), "+ $50");
  EXPECT_EQ(text("tickets_txt"), "1");
  EXPECT_TRUE(part("ticketicon").visible());
  EXPECT_EQ(dynamic_cast<rt::MovieClip&>(part("thumb")).currentFrame(), 2);
  EXPECT_EQ(host->overlay->numChildren(), 1);
}

TEST_F(NoticeTest, SlidesInRestsAndSlidesOut) {
  user().earnBadge(0);  // already held: nothing to show
  badges().recordRank(5);
  EXPECT_EQ(notice(), nullptr);

  user().medalsEarned.clear();
  badges().recordRank(5);
  std::vector<double> y = heights(149);
  for (int f = 0; f < 14; ++f) EXPECT_LT(y[f], 0) << "frame " << f + 1;
  for (int f = 1; f < 14; ++f) EXPECT_GT(y[f], y[f - 1]);
  for (int f = 14; f < 134; ++f) EXPECT_EQ(y[f], 0) << "frame " << f + 1;  // in at 15, resting to 134
  EXPECT_LT(y[134], 0);
  for (int f = 135; f < 148; ++f) EXPECT_LT(y[f], y[f - 1]);
  EXPECT_TRUE(std::isnan(y[148]));  // gone at frame 149
  EXPECT_EQ(host->overlay->numChildren(), 0);
  EXPECT_TRUE(badges().badgeQueue.empty());
}

TEST_F(NoticeTest, NoticesComeOneAfterAnotherInRowOrder) {
  badges().recordRank(20);
  EXPECT_EQ(badges().badgeQueue, (std::vector<int>{0, 1, 2}));
  std::vector<std::string> titles;
  for (int n = 0; n < 3; ++n) {
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->y(), -48);  // made in the frame the one before left
    titles.push_back(text("title_txt"));
    std::vector<double> y = heights(149);
    EXPECT_EQ(y[20], 0);
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"Work up the Ranks", "Regular Worker", "Freezer Career"}));
  EXPECT_EQ(notice(), nullptr);
  EXPECT_EQ(host->overlay->numChildren(), 0);
}

TEST_F(NoticeTest, APressSendsItAway) {
  badges().recordRank(5);
  heights(20);
  ASSERT_EQ(notice()->y(), 0);
  harness.pressCentreOf(*notice());
  std::vector<double> y = heights(2);
  EXPECT_EQ(y[0], 0);  // the counter reaches its end
  EXPECT_LT(y[1], 0);  // and the slide out starts
  heights(14);
  EXPECT_EQ(notice(), nullptr);
}

TEST_F(NoticeTest, APressDuringTheSlideInTurnsItBack) {
  badges().recordRank(5);
  std::vector<double> in = heights(5);
  harness.pressCentreOf(*notice());
  std::vector<double> rest = heights(40);
  double highest = in.back();
  for (double y : rest)
    if (!std::isnan(y)) highest = std::max(highest, y);
  EXPECT_LT(highest, 0);
  EXPECT_EQ(notice(), nullptr);
}

TEST_F(NoticeTest, WithoutALayerTheBadgeIsStillEarned) {
  host->overlay = nullptr;
  badges().recordRank(5);
  EXPECT_TRUE(user().hasBadge(0));
  EXPECT_EQ(notice(), nullptr);
  EXPECT_TRUE(badges().badgeQueue.empty());
}

}  // namespace
}  // namespace slush::test

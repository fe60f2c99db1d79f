// The day's results: what is read before the day is saved and what after,
// the step-by-step reveal with and without a rank-up, the worker's reaction,
// the rank label, leaving by either button, and a day closed only once.
#include <cmath>

#include "api/utils/StringUtility.h"
#include "daycycle_fixture.h"
#include "models/Worker.h"
#include "rt/bitmap.h"
#include "rt/text.h"
#include "screens/EndOfDayScreen.h"

namespace slush::test {
namespace {

// Drives a results screen against the fake host. A test first sets the profile with dayOf(), then
// calls open(), then steps the harness or dispatches button events on the container, and reads the
// outcome from the clip's fields, the host's call list and the stored slot. The screen is declared
// after its container, so it is destroyed before it.
class ResultsTest : public DayCycleTest {
 protected:
  ResultsTest() { container = std::make_shared<rt::MovieClip>(); }
  // Building the screen already reads and saves the day, with no frame stepped, so the profile has
  // to be complete before this call. Anything a test wants from before the save must be read
  // earlier too.
  EndOfDayScreen& open() {
    screen = std::make_unique<EndOfDayScreen>(*host, container);
    h.stage().addChild(container);
    return *screen;
  }
  // The path is dotted, one child name per level. The result is used unchecked, so a wrong path
  // crashes instead of failing an expectation.
  std::string text(const std::string& path) const { return screen->clip->childAs<rt::TextField>(path)->text(); }
  bool shown(const std::string& path) const { return screen->clip->child(path)->visible(); }
  rt::MovieClip& scoreClip() const { return *screen->clip->childAs<rt::MovieClip>("scoreclip"); }
  // A profile on `day` at `rank` with `total` points, and today's two
  // customers worth `points` between them.
  void dayOf(double day, double rank, double total, double points, double tips = 650) {
    // These fields are set in memory only; the stored slot keeps its old day until a screen saves.
    user().currentDay = day;
    user().myRank = rank;
    user().totalScore = total;
    user().lastRankLimit = user().getRankLimit(rank);
    // Points and tips are split evenly, and the waiting scores 90 and 80 average to the 85% that
    // the tests expect. With the default tips each customer leaves 325, which makes $6.50 for the
    // day.
    serve(8, points / 2, tips / 2, 90);
    serve(9, points / 2, tips / 2, 80);
  }

  std::shared_ptr<rt::MovieClip> container;
  std::unique_ptr<EndOfDayScreen> screen;
};

// The nextRank text is the next limit minus the new total, taken at the rank after the save. With
// 1,400 + 300 points at rank 4 it is 2,100 - 1,700 = 400; with 2,000 + 200 the rank becomes 5 and
// it is 3,000 - 2,200 = 800; with 2,000 + 1,500 it would be -500 and shows 0.
struct SaveCase {
  const char* name;
  double rank, total, points;
  double rankAfter;
  const char* titleBefore;
  const char* nextRank;
};

TEST_F(ResultsTest, TheDayIsReadBeforeItIsSavedAndTheRankAfter) {
  // Rank 5 is reached at 2,100 points and rank 6 at 3,000; reaching rank 5
  // pays the "Work up the Ranks" badge's $30.00 while the day is saved.
  const SaveCase cases[] = {
      {"no rank-up", 4, 1400, 300, 4, "", "400"},
      {"a rank-up", 4, 2000, 200, 5, "", "800"},
      {"past two rank limits: one rank only", 4, 2000, 1500, 5, "", "0"},
  };
  for (const SaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Opening the screen saves into the profile, so every case gets its own data and a host built
    // on it.
    data = std::make_unique<StandInHost>();
    data->user->createNewSlot(1, "Sam", "dizer");
    host = std::make_unique<FakeDayHost>(*data);
    dayOf(12, c.rank, c.total, c.points);
    // Tips and title are read after dayOf() but before open(), because the save adds today's tips
    // and can change the rank.
    const double tipsBefore = user().totalTips;
    const std::string titleBefore = user().getRankTitle();
    container = std::make_shared<rt::MovieClip>();
    EndOfDayScreen& s = open();

    EXPECT_EQ(host->calls.front(), "title:DAY 12 COMPLETE!");
    EXPECT_EQ(text("servicepanel.customers.customers_txt"), "Customers: 2");
    EXPECT_EQ(text("servicepanel.waiting.waiting_txt"), "Waiting: 85%");
    EXPECT_EQ(text("servicepanel.percent.percent_txt"), "85%");
    EXPECT_TRUE(host->called("recordServiceQuality:85"));
    // Totals are today's added to the totals before the save: a badge
    // reward paid while saving is not in them.
    EXPECT_EQ(text("scoreclip.tips.today_txt"), "$6.50");
    // Amounts are in cents, so 650 reads as $6.50.
    EXPECT_EQ(text("scoreclip.tips.total_txt"), UserData::moneyText(tipsBefore + 650));
    EXPECT_EQ(text("scoreclip.points.total_txt"), StringUtility::addCommasToNumber(std::llround(c.total + c.points)));
    EXPECT_EQ(text("scoreclip.points.rank_title"), titleBefore);
    EXPECT_EQ(text("scoreclip.tips.payday_txt"), "Payday in 2 Days!");
    // The save happened: the day moved on, and the stored slot has it.
    EXPECT_EQ(user().currentDay, 13);
    EXPECT_EQ(stored().get("day").asNumber(), 13);
    EXPECT_EQ(user().myRank, c.rankAfter);
    EXPECT_EQ(s.initialRank, c.rank);
    EXPECT_EQ(s.showRankUpgrade, c.rankAfter > c.rank);
    // A newRank of 0 means that there was no rank-up.
    EXPECT_EQ(s.newRank, c.rankAfter > c.rank ? c.rankAfter : 0);
    EXPECT_EQ(s.scoreToday, c.points);
    EXPECT_EQ(s.customersToday, 2);
    // The next rank is measured after the save, never below 0.
    EXPECT_EQ(text("scoreclip.points.nextrank.nextrank_txt"), c.nextRank);
    if (c.rankAfter > c.rank) {
      // Today's 650 and the badge's 3,000 cents are both in the saved total, although the total on
      // the screen above shows just the 650.
      EXPECT_EQ(user().totalTips, tipsBefore + 650 + 3000);
    }

    // Metrics: the day's money before the save, the totals after it.
    const std::string money = rt::numberToString(std::floor(user().totalMoneyEarned / 100));
    // The order matters, since the whole list is compared. The day is reported as 12 although the
    // profile already stands at 13, the three rank entries come only with a rank-up, and 650 cents
    // are reported as 6 whole units.
    std::vector<std::string> expected = {"CompletedDay 12 counter -1"};
    if (c.rankAfter > c.rank)
      expected.insert(expected.end(), {"ReachedRank 5 counter -1", "totalMoneyAtRank 5 average " + money,
                                       "DayReachedRank 5 average 12"});
    expected.insert(expected.end(), {"TotalMoneyAtDay 12 average " + money, "MoneyEarnedToday 12 average 6",
                                     "RankAtDay 12 average " + rt::numberToString(c.rankAfter), "send"});
    EXPECT_EQ(host->metrics, expected);
    EXPECT_EQ(host->calls.back(), "submitScore:" + rt::numberToString(c.total + c.points));
    // The screen goes before the next case replaces the host and data it was built on.
    screen.reset();
  }
}

// Runs the reveal to the buttons (and past them), noting every step with
// the counter it came at: "A45 worker:score_happy", "B15 sound:getstar.wav".
std::vector<std::string> revealLog(rt::Harness& h, EndOfDayScreen& s, FakeDayHost& host) {
  std::vector<std::string> log;
  // Calls made before the log starts are left out.
  size_t seen = host.calls.size();
  std::string label = s.worker->clip()->currentLabel();
  // The fixed 400 frames run on well after the buttons, so an unexpected late step also ends up in
  // the log and breaks the comparison.
  for (int i = 0; i < 400; ++i) {
    h.step();
    // The tip timer is asked first because revealTimer keeps its last value once the second part
    // runs; the other way round, the B steps would be logged as A.
    const std::string at = s.tipRevealTimer > 0 ? "B" + std::to_string(s.tipRevealTimer)
                           : s.revealTimer > 0  ? "A" + std::to_string(s.revealTimer)
                                                : "-";
    for (; seen < host.calls.size(); ++seen) log.push_back(at + " " + host.calls[seen]);
    const std::string now = s.worker->clip()->currentLabel();
    // A reaction is noted on the frame its label changes, not on each frame it plays, and one
    // already playing when the log starts is not noted.
    if (now != label && (now == "score_happy" || now == "score_ok" || now == "score_sad" || now == "levelup"))
      log.push_back(at + " worker:" + now);
    label = now;
  }
  return log;
}

TEST_F(ResultsTest, TheRevealRunsItsStepsWithoutARankUp) {
  // 180 points from two customers are 90 each, above the 80 needed for the happy reaction.
  dayOf(3, 1, 0, 180);
  EndOfDayScreen& s = open();
  host->calls.clear();
  const auto log = revealLog(h, s, *host);
  EXPECT_EQ(log,
            (std::vector<std::string>{"A5 sound:talkbubble.wav", "A45 worker:score_happy", "A60 sound:talkbubble.wav",
                                      "A140 sound:dropticket.wav", "B15 sound:talkbubble.wav", "B15 enableButtons",
                                      "B60 sound:talkbubble.wav", "B60 enableButtons"}));
  EXPECT_EQ(s.revealTimer, EndOfDayScreen::revealRank);  // step 200 never comes
  EXPECT_TRUE(shown("scoreclip.points.today_txt") && shown("scoreclip.points.total_txt"));
  EXPECT_TRUE(shown("scoreclip.points.nextrank"));
  EXPECT_EQ(scoreClip().currentFrame(), EndOfDayScreen::tipStopFrame);  // it waits for a button
}

TEST_F(ResultsTest, TheRevealCelebratesARankUpAndEnablesTheButtonsLater) {
  dayOf(3, 4, 2000, 200);
  EndOfDayScreen& s = open();
  // Width and wage are read now because the reveal replaces them later.
  const double firstWidth = s.rankText->width();
  const std::string wageBefore = text("scoreclip.tips.wage_txt");
  host->calls.clear();

  // Up to the rank step: the old rank's number and title.
  while (s.revealTimer < EndOfDayScreen::revealRank - 1) h.step();
  EXPECT_EQ(text("scoreclip.points.rank_title"), user().getRankTitle(4));
  // This single step reaches revealRank, where the new title replaces the old one and the
  // fireworks leave their first frame.
  h.step();
  EXPECT_EQ(text("scoreclip.points.rank_title"), user().getRankTitle(5));
  EXPECT_EQ(screen->clip->childAs<rt::MovieClip>("scoreclip.points.fireworks")->currentFrame(), 2);

  // Clearing again limits the log to what follows the rank step. The buttons now come at B60, with
  // no enabling at B15 as in the run without a rank-up.
  host->calls.clear();
  const auto log = revealLog(h, s, *host);
  EXPECT_EQ(log, (std::vector<std::string>{"A200 sound:dropticket.wav", "B15 sound:getstar.wav",
                                           "B60 sound:talkbubble.wav", "B60 enableButtons"}));
  EXPECT_EQ(wageBefore, UserData::moneyText(10000 + 500 * 3));
  // The wage is 10,000 cents plus 500 for each rank above the first: $115.00 at rank 4, $120.00 at
  // rank 5.
  EXPECT_EQ(text("scoreclip.tips.wage_txt"), UserData::moneyText(10000 + 500 * 4));
  EXPECT_NE(s.rankText->width(), 0);
  EXPECT_EQ(s.rankText->width(), firstWidth);  // one digit each: 4, then 5
}

TEST_F(ResultsTest, TheWorkerReactsToThePointsPerCustomerStrictly) {
  // Both limits are strict: 160 / 2 = 80 is still "score_ok" and 80.01 is happy, while 120 / 2 =
  // 60 is still sad and 60.5 is ok. With no customers the answer is sad, so 50 / 0 must not come
  // out as an endlessly high average.
  const struct {
    double points, customers;
    const char* label;
  } cases[] = {{160, 2, "score_ok"}, {120, 2, "score_sad"}, {160.02, 2, "score_happy"}, {121, 2, "score_ok"},
               {0, 2, "score_sad"},  {50, 0, "score_sad"},  {400, 3, "score_happy"}};
  for (const auto& c : cases)
    EXPECT_STREQ(EndOfDayScreen::reactionFor(c.points, c.customers), c.label) << c.points << " / " << c.customers;

  // The same limit again, this time through a whole screen up to the step that shows today's
  // points.
  dayOf(3, 1, 0, 160);  // exactly 80 a customer
  EndOfDayScreen& s = open();
  while (s.revealTimer < EndOfDayScreen::revealTodayPoints) h.step();
  EXPECT_EQ(s.worker->clip()->currentLabel(), "score_ok");
}

TEST_F(ResultsTest, AThreeDigitRankLabelStaysCentred) {
  dayOf(3, 123, user().getRankLimit(123), 20);
  EndOfDayScreen& s = open();
  ASSERT_TRUE(s.rankText);
  // The label is placed by its middle, so x has to move left as the digits make it wider.
  EXPECT_NEAR(s.rankText->x() + s.rankText->width() / 2, EndOfDayScreen::RANK_LABEL_CENTRE_X, 1e-9);
  EXPECT_EQ(s.rankText->y(), EndOfDayScreen::RANK_LABEL_Y);
  EXPECT_GT(s.rankText->width(), 120);  // three large digits
  EXPECT_FALSE(shown("scoreclip.points.rank_txt"));
}

TEST_F(ResultsTest, QuitWhileTheBreakdownComesInLeavesThroughTheRaiseWithTheDaySaved) {
  dayOf(3, 1, 0, 180);
  EndOfDayScreen& s = open();
  // Three frames in, the buttons are not enabled yet, so quitting must not depend on them.
  h.step(3);
  container->dispatch("clickQuit", true);
  container->dispatch("clickContinue", true);  // the first choice holds
  EXPECT_EQ(s.endAction, "quit");
  EXPECT_EQ(screen->clip->childAs<rt::MovieClip>("fader")->currentLabel(), "fadeout");
  // Quitting fades out and leaves the curtains at their first frame; closing them belongs to
  // Continue.
  EXPECT_EQ(screen->clip->childAs<rt::MovieClip>("curtains")->currentFrame(), 1);
  EXPECT_EQ(host->steps(), (std::vector<std::string>{"title:DAY 3 COMPLETE!", "recordServiceQuality:85",
                                                     "submitScore:180", "slideResultsOut", "closeLeaderboard"}));
  EXPECT_TRUE(host->called("sound:buttonclick.wav"));
  while (!host->called("showSplashScreen") && scoreClip().currentFrame() < scoreClip().totalFrames()) h.step();
  // One more frame, in case the loop ended on reaching the clip's last frame before the way on was
  // taken.
  h.step();
  EXPECT_EQ(host->steps().back(), "showSplashScreen");
  EXPECT_FALSE(host->called("showMiniGameScreen"));
  h.step(5);  // nothing more once the way on is taken
  EXPECT_EQ(std::count(host->calls.begin(), host->calls.end(), "showSplashScreen"), 1);
  EXPECT_EQ(stored().get("day").asNumber(), 4);

  // The second call checks that destroying twice does no harm.
  s.destroy();
  s.destroy();
  EXPECT_EQ(container->numChildren(), 0u);
  EXPECT_FALSE(s.clip);
  EXPECT_FALSE(s.backdropBitmap);
}

TEST_F(ResultsTest, ContinueClosesTheCurtainsAndOpensTheShow) {
  dayOf(3, 1, 0, 180);
  EndOfDayScreen& s = open();
  while (!host->called("enableButtons")) h.step();
  container->dispatch("clickContinue", true);
  EXPECT_EQ(screen->clip->childAs<rt::MovieClip>("curtains")->currentLabel(), "close");
  EXPECT_EQ(scoreClip().currentLabel(), "raise");
  // The limit of 60 frames lets a show that never opens fail the next line instead of hanging the
  // test.
  for (int i = 0; i < 60 && !host->called("showMiniGameScreen"); ++i) h.step();
  EXPECT_TRUE(host->called("showMiniGameScreen"));
  EXPECT_EQ(s.endAction, "continue");
}

TEST_F(ResultsTest, TheBackdropIsTheLobbyOfTheProfile) {
  // The lobby is chosen before open(), as the backdrop is checked without a frame stepped.
  user().lobbyWallpaper = 5;
  user().lobbyFlooring = 3;
  dayOf(3, 1, 0, 180);
  EndOfDayScreen& s = open();
  ASSERT_TRUE(s.backdropBitmap);
  EXPECT_EQ(s.backdropBitmap->bitmapData()->width(), 942);
  EXPECT_EQ(s.backdropBitmap->bitmapData()->height(), 530);
  EXPECT_EQ(s.backdropBitmap->scaleX(), 1);
  // At scale 1 the 942 by 530 picture covers x from -151 to 791 and y from -40 to 490.
  EXPECT_EQ(s.backdropBitmap->x(), -151);
  EXPECT_EQ(s.backdropBitmap->y(), -40);
  EXPECT_EQ(screen->clip->childAs<rt::MovieClip>("bg")->currentFrame(), 4);
  // The wallpaper and the floor reach every column of the picture.
  auto& pixels = *s.backdropBitmap->bitmapData();
  // The columns lie near the left edge, in the middle and near the right edge of the 942. The top
  // byte of a pixel is its alpha, and 0xFF means fully opaque.
  for (double x : {1.0, 470.0, 940.0}) {
    EXPECT_EQ(pixels.getPixel32(x, 200) >> 24, 0xFFu) << x;
    EXPECT_EQ(pixels.getPixel32(x, 420) >> 24, 0xFFu) << x;
  }
}

TEST_F(ResultsTest, ASecondResultsScreenSavesNothingAndStaysHidden) {
  dayOf(3, 1, 0, 180);
  // The host now reports that another results screen is open, which makes this one a duplicate.
  host->otherResults = true;
  EndOfDayScreen& s = open();
  EXPECT_TRUE(s.duplicate);
  EXPECT_FALSE(s.clip);
  EXPECT_EQ(user().currentDay, 3);
  // Today's points stay unspent for the screen that really closes the day, and the stored slot
  // still has day 1 from its creation, since day 3 was set in memory only.
  EXPECT_EQ(user().todayScore, 180);
  EXPECT_TRUE(stored().get("day").asNumber() == 1);
  EXPECT_TRUE(host->calls.empty());
  EXPECT_FALSE(container->visible());
  // A button event on the hidden container must reach nothing, as the duplicate built no clip.
  container->dispatch("clickContinue", true);
  h.step(3);
  EXPECT_TRUE(host->calls.empty());
}

}  // namespace
}  // namespace slush::test

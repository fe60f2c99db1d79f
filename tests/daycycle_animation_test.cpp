// The start-of-day and closing animations: who fills the three customer
// figures (the passer-by drawn without ever looping), whose order the
// surfboards show, the stage quality kept and put back, and what each last
// frame starts.
#include "data/CustomerData.h"
#include "daycycle_fixture.h"
#include "models/Worker.h"
#include "rt/text.h"
#include "screens/FinishDayScreen.h"
#include "screens/StartDayScreen.h"

namespace slush::test {
namespace {

// Readers for the screens' clips, by child name. They look the child up on every call, so they
// always see the frame and label of the moment.
class AnimationTest : public DayCycleTest {
 protected:
  rt::MovieClip& figure(const std::shared_ptr<rt::MovieClip>& clip, const char* name) {
    return *clip->childAs<rt::MovieClip>(name);
  }
  // A figure counts as filled when its "head" container holds exactly one child; destroying the
  // screen brings that back to 0.
  bool filled(const std::shared_ptr<rt::MovieClip>& clip, const char* name) {
    return figure(clip, name).childAs<rt::Container>("head")->numChildren() == 1;
  }
  // The name is appended to a dotted path into the "surfboards" clip. A board's frame label is the
  // ingredient id itself, so it can be compared with the order's fields directly.
  std::string board(const std::shared_ptr<rt::MovieClip>& clip, const char* name) {
    return clip->childAs<rt::MovieClip>(std::string("surfboards.") + name)->currentLabel();
  }
  // The cap of 400 steps keeps a screen that never ends from hanging the run; the expectations
  // after the call then fail instead.
  void runToTheEnd(const std::function<bool()>& ended) {
    for (int i = 0; i < 400 && !ended(); ++i) h.step();
  }
};

// The arguments are the customer total, the crosser, the peeker and a draw from 0 up to 1. With
// 80, 8 and 9 the candidates are 1 to 79 without 8 and 9, which leaves 77.
TEST_F(AnimationTest, ThePasserByIsAnyoneButTheLastEntryTheCrosserAndThePeeker) {
  // Uniform over the others, with one draw each: never a loop.
  for (int i = 0; i < 200; ++i) {
    const double draw = i / 200.0;
    const int n = StartDayScreen::pickPasserBy(80, 8, 9, draw);
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 79);
    EXPECT_NE(n, 8);
    EXPECT_NE(n, 9);
  }
  EXPECT_EQ(StartDayScreen::pickPasserBy(80, 8, 9, 0), 1);
  EXPECT_EQ(StartDayScreen::pickPasserBy(80, 8, 9, 0.999999), 79);
  // The ends of the range move inward when they are taken: with 79 peeking, the highest draw gives
  // 78.
  EXPECT_EQ(StartDayScreen::pickPasserBy(80, 1, 79, 0.999999), 78);
  // Fewer than three to choose from: one of the two walks by again.
  EXPECT_EQ(StartDayScreen::pickPasserBy(3, 1, 2, 0.2), 1);
  // With a total of 3 only 1 and 2 remain and both are in use, so the draw splits between them:
  // 0.2 gives 1 and 0.7 gives 2.
  EXPECT_EQ(StartDayScreen::pickPasserBy(3, 1, 2, 0.7), 2);
  EXPECT_EQ(StartDayScreen::pickPasserBy(2, 1, 0, 0.5), 1);
  // With a total of 1 there is nobody below the last entry, and the answer is 0, which is no
  // customer.
  EXPECT_EQ(StartDayScreen::pickPasserBy(1, 0, 0, 0.5), 0);
  EXPECT_EQ(StartDayScreen::pickPasserBy(80, 8, 9, 1.5), 79);  // a draw out of range is held inside
}

// The choice is the third in the lineup, or the last one when there are fewer: {8, 9} gives 9 and
// {8, 9, 20, 3} gives 20. An empty lineup gives 0.
TEST_F(AnimationTest, TheSurfboardsShowTheThirdCustomersOrderOrTheSecondsOnDayOne) {
  EXPECT_EQ(StartDayScreen::surfCustomer({}), 0);
  EXPECT_EQ(StartDayScreen::surfCustomer({12}), 12);
  EXPECT_EQ(StartDayScreen::surfCustomer({8, 9}), 9);
  EXPECT_EQ(StartDayScreen::surfCustomer({8, 9, 20, 3}), 20);

  for (const std::vector<int>& lineup : {std::vector<int>{8, 9}, std::vector<int>{14, 30, 22, 5}}) {
    SCOPED_TRACE(lineup.size());
    // Has to be set before the screens are built, as the boards, crosser and peeker are checked
    // straight after construction, without a step.
    host->lineup = lineup;
    const int surfer = StartDayScreen::surfCustomer(lineup);
    const CustomerOrder order = *data->roster.getCustomerOrderData(surfer);
    StartDayScreen start(*host);
    EXPECT_EQ(board(start.clip, "surfboard_size"), order.size);
    EXPECT_EQ(board(start.clip, "surfboard_mixable"), order.mixable);
    EXPECT_EQ(board(start.clip, "surfboard_syrup"), order.syrup);
    EXPECT_EQ(start.crosser, lineup[0]);
    EXPECT_EQ(start.peeker, lineup[1]);
    // The closing shows the same order.
    FinishDayScreen closing(*host);
    EXPECT_EQ(board(closing.clip, "surfboard_size"), order.size);
    EXPECT_EQ(board(closing.clip, "surfboard_mixable"), order.mixable);
    EXPECT_EQ(board(closing.clip, "surfboard_syrup"), order.syrup);
  }
}

TEST_F(AnimationTest, TheStartOfDayPlaysItsSceneAtLowQualityAndStartsTheShiftOnItsLastFrame) {
  user().currentDay = 6;
  // A constant draw makes the passer-by and the flags predictable. The fixture's destructor takes
  // this source out again.
  rt::setRandomSource([] { return 0.5; });
  host->lineup = {14, 30, 22};
  StartDayScreen start(*host);
  EXPECT_EQ(host->quality, "low");
  EXPECT_EQ(start.originalQuality, "MEDIUM");
  EXPECT_EQ(host->frameRate, 30);
  // The whole log is compared, so this pins the order too: quality drops first, then the music
  // stops, then the day's sound plays.
  EXPECT_EQ(host->calls, (std::vector<std::string>{"quality:low", "music:none", "sound:startofday.wav"}));
  EXPECT_EQ(start.clip->childAs<rt::TextField>("dayMC.nogaffoclip.day_text")->text(), "6");
  EXPECT_EQ(start.clip->childAs<rt::TextField>("dayMC.nogaffoclip.day_shadow")->text(), "6");
  EXPECT_EQ(start.clip->childAs<rt::TextField>("dayMC.nogaffoclip.return_txt")->text(), "");
  EXPECT_FALSE(start.clip->child("dayMC.clip")->visible());
  EXPECT_TRUE(start.clip->child("dayMC.nogaffoclip")->visible());
  ASSERT_TRUE(start.worker);
  EXPECT_EQ(start.worker->clip()->currentLabel(), "startday");
  // The three customers, each on its own figure; the peeker behind its mask.
  for (const char* name : {"customercross", "customerpeek", "customerfg"})
    EXPECT_TRUE(filled(start.clip, name)) << name;
  // Recomputed from the same total, crosser, peeker and draw, so this checks what the screen
  // passes in rather than the formula, which has its own test.
  EXPECT_EQ(start.passerBy, StartDayScreen::pickPasserBy(80, 14, 30, 0.5));
  EXPECT_EQ(figure(start.clip, "customerpeek").mask(), start.clip->child("peekmask"));
  EXPECT_EQ(figure(start.clip, "customercross").currentLabel(), "walk");
  EXPECT_EQ(figure(start.clip, "customerfg").currentLabel(), "walk");
  EXPECT_EQ(figure(start.clip, "customerpeek").currentLabel(), "stand");
  for (int n = 1; n <= 4; ++n)  // the flags start where the draw puts them
    EXPECT_EQ(start.clip->childAs<rt::MovieClip>("flag" + std::to_string(n))->currentFrame(), 7);

  // The crosser stops at the door on frame 66 and cheers on 72.
  while (start.clip->currentFrame() < StartDayScreen::CROSSER_STANDS_FRAME) h.step();
  EXPECT_EQ(figure(start.clip, "customercross").currentLabel(), "stand");
  while (start.clip->currentFrame() < StartDayScreen::CROSSER_CHEERS_FRAME) h.step();
  EXPECT_EQ(figure(start.clip, "customercross").currentLabel(), "outsideoverjoyed");
  // Up to here the screen has only lowered the quality; nothing of the game has been started
  // early.
  EXPECT_TRUE(host->steps() == (std::vector<std::string>{"quality:low"}));

  runToTheEnd([&] { return host->called("removeStartDayScreen"); });
  // The quality comes back before startGame, so the shift does not begin at "low". Removal is
  // asked for last.
  EXPECT_EQ(host->steps(),
            (std::vector<std::string>{"quality:low", "quality:MEDIUM", "startGame", "removeStartDayScreen"}));
  // The last frame must act once only: more steps on a finished screen add nothing to the log.
  h.step(5);
  EXPECT_EQ(host->steps().size(), 4u);

  start.destroy();
  EXPECT_FALSE(start.clip);
  EXPECT_EQ(host->overlay->numChildren(), 0u);
  EXPECT_EQ(host->steps().size(), 4u);  // the quality was put back already
}

TEST_F(AnimationTest, AStartOfDayDestroyedBeforeItsEndPutsTheQualityBack) {
  StartDayScreen start(*host);
  // Taken before destroy(), which clears start.clip; holding the figure is what lets the test look
  // at it afterwards.
  auto crosser = start.clip->childAs<rt::MovieClip>("customercross");
  h.step(10);
  EXPECT_EQ(host->quality, "low");
  start.destroy();
  EXPECT_EQ(host->quality, "MEDIUM");
  EXPECT_FALSE(host->called("startGame"));
  EXPECT_EQ(crosser->childAs<rt::Container>("head")->numChildren(), 0u);  // the figures were emptied
  start.destroy();
  // called() could not tell one restore from two, so the entries are counted: the second destroy()
  // must not set the quality again.
  EXPECT_EQ(std::count(host->calls.begin(), host->calls.end(), "quality:MEDIUM"), 1);
}

// Unlike the start of day, the closing leaves the stage quality alone, so no quality step appears
// in its log.
TEST_F(AnimationTest, TheClosingReactsOnFrame52AndOpensTheResultsOnItsLastFrame) {
  FinishDayScreen closing(*host);
  EXPECT_EQ(host->calls, (std::vector<std::string>{"music:none", "sound:endofday.wav"}));
  EXPECT_EQ(host->frameRate, 30);
  EXPECT_EQ(closing.worker->clip()->currentLabel(), "startday");
  while (closing.clip->currentFrame() < FinishDayScreen::WORKER_REACTS_FRAME) h.step();
  EXPECT_EQ(closing.worker->clip()->currentLabel(), "score_ok");
  EXPECT_TRUE(host->steps().empty());
  runToTheEnd([&] { return host->called("removeFinishDayScreen"); });
  // The day is marked over before the results are started, and the screen asks for its own removal
  // only after both.
  EXPECT_EQ(host->steps(), (std::vector<std::string>{"dayIsOver", "startEndOfDay", "removeFinishDayScreen"}));
  closing.destroy();
  EXPECT_EQ(host->overlay->numChildren(), 0u);
}

}  // namespace
}  // namespace slush::test

// The unlock cards: which cards a day brings and in which order, what each
// card does to the profile and the badges, the one frame of black on a day
// with nothing new, and the payday wage that reaches the save slot once,
// with the day's results, even when the day is played again.
#include "data/CustomerData.h"
#include "daycycle_fixture.h"
#include "models/Worker.h"
#include "rt/text.h"
#include "screens/EndOfDayScreen.h"
#include "screens/UnlockScreen.h"

namespace slush::test {
namespace {

class CardsTest : public DayCycleTest {
 protected:
  explicit CardsTest(int width = 640, int height = 480) : DayCycleTest(width, height) {}
  UnlockScreen& open() {
    host->calls.clear();
    cards = std::make_unique<UnlockScreen>(*host);
    return *cards;
  }
  // Unlocked but not yet revealed.
  void toReveal(const std::string& id) {
    const int i = user().getToppingIndex(id);
    ASSERT_GE(i, 0) << id;
    user().toppingsUnlocked[static_cast<size_t>(i)] = 1;
    user().toppingsRevealed[static_cast<size_t>(i)] = 0;
  }
  // Steps until the card at `index` is up (or the run is over).
  void stepToCard(int index) {
    for (int i = 0; i < 400 && cards->currentLineupIndex < index && !host->called("removeUnlockScreen"); ++i) h.step();
  }
  std::string cardText(const char* path) const { return cards->subclip->childAs<rt::TextField>(path)->text(); }

  std::unique_ptr<UnlockScreen> cards;
};

TEST_F(CardsTest, ADayBringsItsCardsInOrder) {
  const struct {
    const char* name;
    double day;
    std::optional<int> customer;
    std::vector<std::string> reveal;
    std::vector<std::string> types, details;
  } cases[] = {
      {"a payday", 7, {}, {}, {"fadein", "payday", "fadeout"}, {"", "", ""}},
      {"a new customer on a payday", 14, 12, {}, {"fadein", "payday", "customer", "fadeout"}, {"", "", "12", ""}},
      {"two ingredients, in topping-index order",
       3,
       {},
       {"mints", "large"},
       {"fadein", "topping", "topping", "fadeout"},
       {"", "large", "mints", ""}},
      {"everything",
       21,
       30,
       {"kiwi"},
       {"fadein", "payday", "customer", "topping", "fadeout"},
       {"", "", "30", "kiwi", ""}},
      {"nothing new", 3, {}, {}, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    data = std::make_unique<StandInHost>();
    data->user->createNewSlot(1, "Sam", "dizer");
    host = std::make_unique<FakeDayHost>(*data);
    user().currentDay = c.day;
    host->newCustomer = c.customer;
    for (const auto& id : c.reveal) toReveal(id);
    ASSERT_EQ(user().lastMonthSeen, 0);
    UnlockScreen& u = open();
    EXPECT_EQ(u.lineupTypes, c.types);
    EXPECT_EQ(u.lineupDetails, c.details);
    EXPECT_EQ(user().lastMonthSeen, 1);  // the month is noted, with no card of its own
    EXPECT_EQ(host->called("music:none"), !c.types.empty());
    cards.reset();
  }
}

TEST_F(CardsTest, ADayWithNothingNewIsOneFrameOfBlack) {
  user().currentDay = 3;
  UnlockScreen& u = open();
  ASSERT_EQ(host->overlay->numChildren(), 1u);
  EXPECT_FALSE(u.subclip);
  const rt::Rect cover = u.clip->bounds(u.clip.get());
  EXPECT_EQ(cover, rt::Rect(-400, -400, 1440, 1280));
  EXPECT_TRUE(host->calls.empty());
  h.step();
  EXPECT_EQ(host->steps(), (std::vector<std::string>{"showStartDayScreen", "removeUnlockScreen"}));
  h.step(3);
  EXPECT_EQ(host->steps().size(), 2u);
  u.destroy();
  EXPECT_EQ(host->overlay->numChildren(), 0u);
}

TEST_F(CardsTest, EachCardDoesItsPartAsTheRunPlays) {
  user().currentDay = 7;
  user().myRank = 3;
  host->newCustomer = 12;
  toReveal("kiwi");
  toReveal("chocosyrup");
  const double tips = user().totalTips;
  const std::string name = data->roster.getCustomerName(12);
  UnlockScreen& u = open();
  EXPECT_EQ(u.lineupTypes, (std::vector<std::string>{"fadein", "payday", "customer", "topping", "topping", "fadeout"}));

  // Payday: the worker in the circle, the wage of rank 3, paid in memory.
  stepToCard(1);
  ASSERT_TRUE(u.worker);
  EXPECT_EQ(u.worker->clip()->parent(), u.subclip->child("circleMC").get());
  EXPECT_EQ(cardText("starburst.burst.money"), "$110.00");
  EXPECT_EQ(user().totalTips, tips + 11000);
  EXPECT_EQ(stored().get("tips").asNumber(), tips);
  EXPECT_TRUE(host->called("recordPayDay") && host->called("sound:endofday.wav"));
  int coins = 0;
  while (u.currentLineupIndex == 1) {
    const size_t before = host->calls.size();
    h.step();
    for (size_t i = before; i < host->calls.size(); ++i) coins += host->calls[i] == "sound:multicoin.wav";
    if (u.currentLineupIndex == 1 && u.subclip->currentFrame() == UnlockScreen::moneyFrame) {
      EXPECT_EQ(coins, 1);
      EXPECT_EQ(u.subclip->childAs<rt::MovieClip>("starburst")->currentFrame(), 2);
    }
    if (u.currentLineupIndex == 1 && u.subclip->currentFrame() == UnlockScreen::moneyFrame + 20) {
      EXPECT_EQ(cardText("starburst.burst.money"), "$110.00");  // the wage stays on the burst as it plays
    }
  }
  EXPECT_EQ(coins, 1);
  EXPECT_FALSE(u.worker);  // the payday card took its figure with it

  // The new customer, cheering in the circle under its name.
  ASSERT_EQ(u.currentLineupIndex, 2);
  ASSERT_TRUE(u.customerClip);
  auto figure = u.customerClip;
  EXPECT_EQ(figure->childAs<rt::Container>("body")->numChildren(), 1u);
  EXPECT_EQ(figure->currentLabel(), "outsideoverjoyed");
  EXPECT_EQ(figure->scaleX(), 0.8);
  EXPECT_EQ(cardText("circleMC.customername"), name);
  EXPECT_TRUE(host->called("recordUnlockCustomer:" + name) && host->called("sound:music_newholiday"));
  stepToCard(3);
  EXPECT_EQ(figure->childAs<rt::Container>("body")->numChildren(), 0u);  // emptied when its card ended
  EXPECT_FALSE(figure->parent());

  // The two ingredients, each named, pictured and revealed.
  for (const char* id : {"kiwi", "chocosyrup"}) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(u.toppingClip);
    EXPECT_EQ(u.toppingClip->currentLabel(), id);
    EXPECT_EQ(cardText("circleMC.customername"), user().toppingNames[static_cast<size_t>(user().getToppingIndex(id))]);
    EXPECT_TRUE(user().hasTopping(id, true));
    stepToCard(u.currentLineupIndex + 1);
  }
  EXPECT_EQ(std::count(host->calls.begin(), host->calls.end(), "recordUnlockTopping"), 2);
  EXPECT_TRUE(user().getAllToppingsToReveal().empty());

  // The fade-out ends the run: the start of the day, then the cards go.
  EXPECT_EQ(u.lineupTypes[static_cast<size_t>(u.currentLineupIndex)], "fadeout");
  stepToCard(99);
  const auto steps = host->steps();
  ASSERT_GE(steps.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(steps.end() - 2, steps.end()),
            (std::vector<std::string>{"showStartDayScreen", "removeUnlockScreen"}));
  u.destroy();
  u.destroy();
  EXPECT_EQ(host->overlay->numChildren(), 0u);
}

TEST_F(CardsTest, ThePaydayWageReachesTheSaveOnceWhenTheDayIsPlayedAgain) {
  user().currentDay = 7;
  user().saveData(false);
  const double saved = stored().get("tips").asNumber();

  // The payday card pays, but only in memory...
  open();
  stepToCard(1);
  EXPECT_EQ(user().totalTips, saved + 10000);
  EXPECT_EQ(stored().get("tips").asNumber(), saved);
  cards.reset();

  // ...so leaving the day before its results and loading the slot again
  // replays the same day, whose payday pays again.
  user().closeSaveSlot();
  user().loadData(1);
  EXPECT_EQ(user().currentDay, 7);
  EXPECT_EQ(user().totalTips, saved);
  open();
  stepToCard(1);
  EXPECT_EQ(user().totalTips, saved + 10000);
  cards.reset();

  // The day's results save it, with the wage once.
  auto container = std::make_shared<rt::MovieClip>();
  EndOfDayScreen results(*host, container);
  EXPECT_EQ(stored().get("tips").asNumber(), saved + 10000);
  EXPECT_EQ(stored().get("day").asNumber(), 8);
}

// The payday and new-customer cards at 1280 by 960, for $SLUSH_SHOTS_DIR.
class CardPictures : public CardsTest {
 protected:
  CardPictures() : CardsTest(1280, 960) {}
};

TEST_F(CardPictures, PaydayAndANewCustomer) {
  user().currentDay = 7;
  host->newCustomer = data->roster.getCustomerIndex("Zuv");
  UnlockScreen& u = open();
  stepToCard(1);
  while (u.subclip->currentFrame() < UnlockScreen::moneyFrame + 14) h.step();
  shot("9_card_payday");
  stepToCard(2);
  h.step(40);
  shot("10_card_new_customer");
  EXPECT_EQ(cardText("circleMC.customername"), "Zuv");
}

}  // namespace
}  // namespace slush::test

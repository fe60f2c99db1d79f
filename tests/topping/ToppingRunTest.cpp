// A scripted run of day one's topping steps in the whole game, played by
// pressing and dragging as a player would: the first customer's order is
// taken, a blended cup arrives at the topping station (the build and mix
// stations are still stand-ins, so the run finishes their steps and makes
// the cup they would have sent down the track), whipped cream, chocolate
// sauce and sprinkles are poured from their bottles, three cherries are
// dropped on, finish is pressed, the ticket is dragged onto the tray and
// the hand-over grades what the station made.
#include "core/CupAtCounter.h"
#include "core/GameCupHost.h"
#include "data/CustomerData.h"
#include "data/UserData.h"
#include "managers/CustomerManager.h"
#include "models/Cup.h"
#include "models/CupRegistry.h"
#include "models/CupTopper.h"
#include "models/Customer.h"
#include "models/Grading.h"
#include "models/PlaceableTopping.h"
#include "models/Ticket.h"
#include "models/ToppingSauceBottle.h"
#include "screens/GameHUD.h"
#include "screens/GiveOrderScreen.h"
#include "screens/OrderScreen.h"
#include "screens/TakeOrderScreen.h"
#include "screens/ToppingScreen.h"
#include "support/StationRun.h"

namespace slush::test {
namespace {

class ToppingRun : public StationRun {
 protected:
  // The pointer moves in ten steps from where it is to a point of the
  // game's design area, a frame each.
  void moveTo(rt::Point to) {
    const rt::Point b = global(to);
    for (int k = 1; k <= 10; ++k) {
      h.move(at.x + (b.x - at.x) * k / 10, at.y + (b.y - at.y) * k / 10);
      h.step();
    }
    at = b;
  }
  void pressAt(rt::Point p) {
    at = global(p);
    h.press(at.x, at.y);
  }
  void releaseHere() { h.release(at.x, at.y); }
  // The middle of a clip as drawn, in the design area.
  rt::Point middleOf(const rt::DisplayObject& obj) {
    const rt::Rect r = obj.bounds(game->gameStage.get());
    return {r.x + r.width / 2, r.y + r.height / 2};
  }

  // Chooses a bottle by pressing it, waits for it to hover, grabs it and
  // pours it out over the cup, swaying along `sway` units.
  void pourOut(const std::string& id, double y, double sway, const std::string& midShot = "") {
    ToppingScreen& station = *game->toppingScreen;
    ToppingSauceBottle& bottle = *station.bottleOf(id);
    pressAt(middleOf(*bottle.clip));
    h.step();
    releaseHere();
    ASSERT_TRUE(stepUntil([&] { return bottle.isReady; }, 60)) << id;
    h.step(6);
    pressAt(middleOf(*bottle.clip));
    h.step();
    ASSERT_TRUE(bottle.isDragging) << id;
    moveTo({242, y});
    for (int i = 0; i < 400 && bottle.isDragging; ++i) {
      const double dx = (i / 12 % 2 == 0 ? 1 : -1) * sway;
      moveTo({242 + dx, y});
      if (i == 2 && !midShot.empty()) shot(midShot);
    }
    releaseHere();
    ASSERT_TRUE(stepUntil([&] { return !bottle.isMoving; }, 60)) << id;
  }

  rt::Point at;
};

TEST_P(ToppingRun, DayOnesToppingStepsFromTheArrivingCupToTheHandOver) {
  GameModule& g = newCareer();
  ASSERT_NO_FATAL_FAILURE(takeFirstOrder());
  std::shared_ptr<Customer> customer = firstCustomer;
  std::shared_ptr<Ticket> ticket = firstTicket;
  const CustomerOrder order = *g.customerData->getCustomerOrderData(customer->customerType);
  ASSERT_EQ(g.trainingStep, 4);

  // The build and mix stations' steps, and the blended cup they send down
  // the track to the topping station's queue.
  press("build_btn");
  ASSERT_TRUE(reachStation("build", 40));
  for (int step = 4; step <= 14; ++step) g.finishTrainingStep(step);
  ASSERT_EQ(g.trainingStep, 15);
  std::shared_ptr<Cup> cup = g.cups->createCup(g.cupHost(), nullptr, order.size, 0, 0);
  cup->cancelMovement();
  cup->increaseIceCreamAmount(cup->targetFillAmount);
  cup->addIngredient(order.mixable, 0, -200, 0.5);
  cup->setupBlendingAnimation();
  const double blend = Grading::blendTarget(order.blend);
  for (int i = 0; i < 60; ++i) cup->updateCupBlending(blend / 60);
  g.toppingScreen->addToWaitingCups(*cup);
  g.hud->startTransition("topping");
  ASSERT_TRUE(reachStation("topping", 40));
  ToppingScreen& station = *g.toppingScreen;
  EXPECT_EQ(g.trainingStep, 16);
  EXPECT_EQ(station.currentCup(), cup);
  ASSERT_TRUE(stepUntil([&] { return station.clip->child("finish_btn")->visible(); }, 60));
  shot("topping_cup_arrived");

  // Steps 16 to 21: each bottle chosen, then poured out.
  pourOut("whippedcream", 215, 18, "topping_pouring_cream");
  EXPECT_EQ(g.trainingStep, 18);
  pourOut("chocotop", 205, 30, "topping_pouring_sauce");
  EXPECT_EQ(g.trainingStep, 20);
  pourOut("sprinkles", 215, 24, "topping_shaking_sprinkles");
  EXPECT_EQ(g.trainingStep, 22);
  ASSERT_TRUE(stepUntil([&] { return !cup->topper->isStreamSettling(); }, 300));

  // Step 22: three cherries from their bin, dropped left, centre and right.
  for (double x : {218.0, 242.0, 266.0}) {
    pressAt(middleOf(*station.binOf("cherries")));
    h.step();
    moveTo({x, 150});
    if (x == 218.0) shot("topping_cherry_in_hand");
    releaseHere();
    h.step(2);
  }
  ASSERT_EQ(cup->placeablesClips.size(), 3u);
  ASSERT_TRUE(stepUntil([&] { return cup->placeablesClips.back()->hasLanded(); }, 60));
  EXPECT_EQ(g.trainingStep, 23);

  // Step 23: finish; the spoon and the tray come out.
  press("finish_btn");
  EXPECT_TRUE(cup->isDoneTopping);
  EXPECT_EQ(g.trainingStep, 24);
  h.step(15);
  shot("topping_finished");

  // Step 24: the ticket from the hanger onto the tray sends the cup out.
  moveTo({ticket->clip->x(), ticket->clip->y() + 60});
  h.press(at.x, at.y);
  const rt::Point tray = cup->ticketHolderClip->localToLocal({40, 32}, *g.gameStage);
  moveTo(tray);
  releaseHere();
  EXPECT_TRUE(ticket->isOnTray);
  EXPECT_FALSE(station.clip->child("trash_btn")->visible());
  ASSERT_TRUE(stepUntil([&] { return g.hud->currentStation == "giveOrder"; }, 120));

  // The hand-over grades what the station recorded.
  GiveOrderScreen& handOver = *g.giveOrderScreen;
  EXPECT_EQ(cup->clip->parent(), customer->clip->child("cupholder").get());
  const GradedCup graded = CupAtCounter(cup).gradedCup();
  EXPECT_EQ(graded.pieces.size(), 3u);
  EXPECT_GE(graded.layers.size(), 3u);
  EXPECT_GT(handOver.toppingScore, 0);
  ASSERT_TRUE(stepUntil([&] { return handOver.currentStep == "tip"; }, 400));
  h.step(4);
  shot("topping_handover");
  // On to where the next work waits: the lobby, or the build station, which
  // already holds the next cup of day one.
  ASSERT_TRUE(stepUntil([&] { return g.hud->currentStation == "order" || g.hud->currentStation == "build"; }, 400));
  EXPECT_TRUE(cup->isDestroyed());
  EXPECT_EQ(station.currentCup(), nullptr);
  expectClean();
}

INSTANTIATE_TEST_SUITE_P(Screens, ToppingRun, runSizes(), runSizeName);

}  // namespace
}  // namespace slush::test

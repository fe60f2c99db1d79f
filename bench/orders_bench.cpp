// Frames of the two counter stations of a running day at 1920 x 1080, the
// whole game on the headless platform (the main loop, the HUD, the customer
// figures, the station's update) and one screen draw:
//
//   TakeOrderFrame  day one's first customer speaking the order while it is
//                   written onto the ticket on the hanger (the speech starts
//                   over when it ends);
//   HandOverFrame   the same customer holding the cup at the hand-over while
//                   the scores, the reaction, the coins and the tip jar play
//                   (the presentation starts over before it would leave);
//   HandOverDrawOnly the hand-over's draw alone, nothing moving;
//   FinishTicket    rasterising a written ticket at the display's scale.
// Goal (reported, not asserted): a frame within 4 ms on one core.
#include <benchmark/benchmark.h>

#include "bench_game.h"

#include <memory>

#include "core/CupAtCounter.h"
#include "core/GameCupHost.h"
#include "core/GameGiveOrderHost.h"
#include "core/GameModule.h"
#include "data/CustomerData.h"
#include "data/UserData.h"
#include "managers/CustomerManager.h"
#include "managers/TicketManager.h"
#include "models/Cup.h"
#include "models/CupRegistry.h"
#include "models/Customer.h"
#include "models/Ticket.h"
#include "screens/GameHUD.h"
#include "screens/GiveOrderScreen.h"
#include "screens/OrderScreen.h"
#include "screens/TakeOrderScreen.h"
#include "screens/ToppingScreen.h"

namespace {

using namespace slush;

// The hand-over's view of the topping station, which holds the day's cup.
class BenchGiveOrderHost : public GameGiveOrderHost {
 public:
  BenchGiveOrderHost(GameModule& g, std::shared_ptr<Cup>& cup) : GameGiveOrderHost(g), cup_(cup) {}
  std::shared_ptr<OrderCup> toppingCup() override {
    return cup_ && !cup_->isDestroyed() ? std::make_shared<CupAtCounter>(cup_) : nullptr;
  }
  void restoreAfterServing() override {}

 private:
  std::shared_ptr<Cup>& cup_;
};

// Day one on the take-order station with its first customer.
struct Day : bench::BenchGame {
  Day() {
    newCareer(1);
    game->setupGame();
    giveHost = std::make_unique<BenchGiveOrderHost>(*game, cup);
    game->giveOrderScreen->destroy();
    game->giveOrderScreen = std::make_shared<GiveOrderScreen>(*giveHost);
    stepUntil([&] { return !game->startDayScreen; }, 600);
    stepUntil([&] { return game->orderScreen->clip->child("takeorder_bubble")->visible(); }, 900);
    game->hud->startTransition("takeOrder");
    stepUntil([&] { return game->hud->currentStation == "takeOrder" && !game->hud->duringTransition; }, 60);
  }
  // On to the hand-over with the finished ticket on the day's cup.
  void serve() {
    TakeOrderScreen& takeOrder = *game->takeOrderScreen;
    std::shared_ptr<Ticket> ticket = takeOrder.currentTicket;
    stepUntil([&] { return game->hud->currentStation == "order" && !game->hud->duringTransition; }, 900);
    const CustomerOrder order = *game->customerData->getCustomerOrderData(8);
    cup = game->cups->createCup(game->cupHost(), game->toppingScreen->clip, order.size, 242, 400);
    cup->cancelMovement();
    cup->iceCreamHeight = cup->targetFillAmount;
    cup->finishSundae();
    cup->attachTicket(ticket);
    game->hud->startTransition("giveOrder");
    stepUntil([&] { return game->hud->currentStation == "giveOrder" && !game->hud->duringTransition; }, 60);
  }

  // Off the stage while the hand-over's host is still there.
  ~Day() { h.stage().removeChildren(); }

  std::shared_ptr<Cup> cup;
  std::unique_ptr<BenchGiveOrderHost> giveHost;
};

void BM_TakeOrderFrame(benchmark::State& state) {
  Day day;
  TakeOrderScreen& takeOrder = *day.game->takeOrderScreen;
  day.frames(state, [&](int) {
    if (takeOrder.whichStep + 1 >= static_cast<int>(takeOrder.stepArray.size())) {
      takeOrder.whichStep = -1;
      takeOrder.stepTimer = 0;
    }
  });
}

void BM_HandOverFrame(benchmark::State& state) {
  Day day;
  day.serve();
  GiveOrderScreen& handOver = *day.game->giveOrderScreen;
  day.frames(state, [&](int) {
    if (handOver.currentStep == "tipTotal" && handOver.waitTimer >= 50) {
      handOver.currentStep = "look";
      handOver.waitTimer = 0;
    }
  });
}

// The hand-over's draw alone, with nothing moving.
void BM_HandOverDrawOnly(benchmark::State& state) {
  Day day;
  day.serve();
  for (int i = 0; i < 40; ++i) day.h.step();
  for (int i = 0; i < 3; ++i) day.draw();
  for (auto _ : state) day.draw();
}

void BM_FinishTicket(benchmark::State& state) {
  Day day;
  TicketManager& tickets = *day.game->ticketManager;
  for (auto _ : state) {
    state.PauseTiming();
    std::shared_ptr<Ticket> ticket = tickets.addTicket(8);
    for (int row = 0; row < static_cast<int>(ticket->order.size()); ++row) ticket->drawTicketDetails(row, 0);
    state.ResumeTiming();
    ticket->finishDrawingTicket();
    state.PauseTiming();
    tickets.destroy();
    state.ResumeTiming();
  }
}

}  // namespace

BENCHMARK(BM_TakeOrderFrame)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(false);
BENCHMARK(BM_HandOverFrame)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(false);
BENCHMARK(BM_HandOverDrawOnly)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(false);
BENCHMARK(BM_FinishTicket)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

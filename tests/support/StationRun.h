// A scripted run of the whole game on a screen of a given size, played with
// the pointer as a player does: a new career, the HUD's stations, presses
// and drags in the game's design area, pictures of the stage and a check that
// nothing went missing or was logged as an error. Pictures go to
// $SLUSH_SHOTS_DIR when it is set, else to the test's temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameModule.h"
#include "data/UserData.h"
#include "managers/CustomerManager.h"
#include "models/Customer.h"
#include "models/Ticket.h"
#include "rt/bitmap.h"
#include "rt/render.h"
#include "screens/GameHUD.h"
#include "screens/OrderScreen.h"
#include "screens/TakeOrderScreen.h"
#include "support/ShellFixture.h"
#include "support/ShotPath.h"

namespace slush::test {

struct RunSize {
  int width, height;
};

// The screens a run plays on: a 4:3 one and a wide one.
inline auto runSizes() {
  return ::testing::Values(RunSize{1280, 960}, RunSize{2160, 1080});
}
// "1280x960": the name of a run's instance.
inline std::string runSizeName(const ::testing::TestParamInfo<RunSize>& size) {
  return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
}

class StationRun : public ShellTest, public ::testing::WithParamInterface<RunSize> {
 protected:
  StationRun() : ShellTest({GetParam().width, GetParam().height}) {}

  std::string shotPath(const std::string& what) const {
    return test::shotPath(what, GetParam().width, GetParam().height);
  }
  // A picture of the whole stage as the player sees it now.
  void shot(const std::string& what) { rt::writePNG(*rt::renderStageToBitmap(h.stage()), shotPath(what)); }

  // Day one's first order: the start of the day played, the customer at the
  // counter, the take-order bubble pressed and the order spoken onto its
  // ticket, the HUD back at the order station. Keeps the customer and the
  // ticket.
  void takeFirstOrder() {
    GameModule& g = *game;
    ASSERT_TRUE(stepUntil([&] { return !g.startDayScreen; }, 400));
    auto bubble = g.orderScreen->clip->child("takeorder_bubble");
    ASSERT_TRUE(stepUntil([&] { return bubble->visible(); }, 600));
    ASSERT_FALSE(g.customerManager->orderline.empty());
    firstCustomer = g.customerManager->orderline.front();
    press("takeorder_btn");
    ASSERT_TRUE(stepUntil([&] { return g.hud->currentStation == "takeOrder"; }, 20));
    firstTicket = g.takeOrderScreen->currentTicket;
    ASSERT_TRUE(firstTicket);
    ASSERT_TRUE(reachStation("order", 900));
  }

  // A point of the game's design area on the stage.
  rt::Point global(rt::Point p) const { return game->gameStage->localToGlobal(p); }
  // Presses at a point of the design area and moves to another in ten
  // steps, a frame each; the pointer stays down there.
  void dragTo(rt::Point from, rt::Point to) {
    const rt::Point a = global(from), b = global(to);
    h.press(a.x, a.y);
    for (int k = 1; k <= 10; ++k) {
      h.move(a.x + (b.x - a.x) * k / 10, a.y + (b.y - a.y) * k / 10);
      h.step();
    }
  }
  // Lets the pointer go at a point of the design area.
  void releaseAt(rt::Point p) {
    const rt::Point at = global(p);
    h.release(at.x, at.y);
  }
  // A whole drag: pressed, moved and let go.
  void drag(rt::Point from, rt::Point to) {
    dragTo(from, to);
    releaseAt(to);
  }

  std::shared_ptr<Customer> firstCustomer;
  std::shared_ptr<Ticket> firstTicket;
};

}  // namespace slush::test

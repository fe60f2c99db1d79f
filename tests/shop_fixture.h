// The whole game on a headless stage with a career between days, for the
// shop: the shop opened straight from the game module, the strip run to
// rest, presses on a panel's buttons and what the save entry holds.
#pragma once

#include <string>

#include "api/DovetackAPI.h"
#include "api/assets/MenuScreen.h"
#include "data/UserData.h"
#include "rt/movieclip.h"
#include "rt/storage.h"
#include "rt/text.h"
#include "screens/ShopScreen.h"
#include "support/ShellFixture.h"
#include "utils/APIHelper.h"

namespace slush::test {

class ShopFixture : public ShellTest {
 protected:
  explicit ShopFixture(ShellOptions o = {}) : ShellTest(o) {}

  DovetackAPI& api() { return *game->apiHelper->api; }

  // A career in slot 1 on day 3 with these banked tips, the title removed.
  GameModule& career(double tips) {
    GameModule& g = startGame();
    g.userData->createNewSlot(1, "Sam", "dizer");
    g.userData->currentDay = 3;
    g.userData->totalTips = tips;
    g.removeSplashScreen();
    return g;
  }

  std::shared_ptr<ShopScreen> shop() {
    auto screen = api().getScreen(ShopScreen::SCREEN_LABEL);
    return screen ? std::dynamic_pointer_cast<ShopScreen>(screen->gameClass) : nullptr;
  }
  // Opens the shop and runs its strip in; the open shop.
  ShopScreen& openShop() {
    game->showShopScreen();
    auto s = shop();
    EXPECT_TRUE(s);
    rest();
    return *s;
  }
  // Runs frames until the strip rests.
  bool rest() {
    return stepUntil(
        [&] {
          auto s = shop();
          const int f = s ? s->strip()->currentFrame() : 0;
          return f == ShopScreen::STRIP_REST_NEXT || f == ShopScreen::STRIP_REST_PREV;
        },
        60);
  }

  // A named part of a panel, 1 to 6.
  std::shared_ptr<rt::DisplayObject> part(int k, const std::string& path) { return shop()->panel(k)->child(path); }
  bool shows(int k, const std::string& path) { return part(k, path)->visible(); }
  std::string textOf(int k, const std::string& path) {
    return std::dynamic_pointer_cast<rt::TextField>(part(k, path))->text();
  }
  // Presses a panel's button where the player would.
  void pressOn(int k, const std::string& path) { h.pressCentreOf(*part(k, path)); }
  void buyOn(int k) {
    pressOn(k, "purchase_btn");
    pressOn(k, "confirm.yes_btn");
  }

  // A key of slot 1 as written to the store.
  rt::Value saved(const std::string& key) {
    const auto& files = store->files();
    auto it = files.find(rt::LocalStore::fileNameFor("gaffosslushmonthd1"));
    if (it == files.end()) return rt::Value();
    return rt::Value::fromJson(it->second).get(key);
  }
};

}  // namespace slush::test

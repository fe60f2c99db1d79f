// A scripted visit to the shop in the whole game, pressed where a player
// presses: the between-days panel's "Visit Shop", every tab and its pages,
// one offer of each kind bought through its confirmation, "Leave Shop >"
// back to a new panel; then a second visit with the tips spent, where every
// offer shows the need-more-tips sign and nothing can be bought. Pictures of
// every tab at 1280 by 960 and of some at 2160 by 1080 go to
// $SLUSH_SHOTS_DIR (else the test's temporary folder).
#include "api/assets/SmartButton.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "rt/render.h"
#include "screens/StartDayPanel.h"
#include "shop_fixture.h"
#include "support/ShotPath.h"

namespace slush::test {
namespace {

class ShopRun : public ShopFixture {
 protected:
  ShopRun() : ShopFixture({1280, 960}) {}

  void shot(const std::string& what) {
    const rt::Stage& stage = h.stage();
    rt::writePNG(*rt::renderStageToBitmap(stage),
                 shotPath("shop_" + what, static_cast<int>(stage.stageWidth()), static_cast<int>(stage.stageHeight())));
  }
  void wideShot(const std::string& what) {
    h.resize(2160, 1080);
    h.step(2);
    shot(what);
    h.resize(1280, 960);
    h.step(2);
  }

  // The between-days panel's strip button of that caption, once enabled.
  void pressPanelButton(const std::string& caption) {
    ASSERT_TRUE(stepUntil([&] { return api().hasScreen("StartDayPanel"); }, 60));
    std::shared_ptr<SmartButton> button;
    ASSERT_TRUE(stepUntil(
        [&] {
          auto screen = api().getScreen("StartDayPanel");
          for (const auto& b : screen ? screen->stripButtons() : std::vector<std::shared_ptr<SmartButton>>{})
            if (b->getLabel() == caption && b->isEnabled) button = b;
          return button != nullptr;
        },
        120));
    h.pressCentreOf(*button);
  }
  void visitShop() {
    pressPanelButton("Visit Shop");
    ASSERT_TRUE(stepUntil([&] { return shop() != nullptr; }, 120));
    ASSERT_TRUE(rest());
    h.step(2);
  }
  void leaveShop() {
    h.pressCentreOf(*api().getScreen(ShopScreen::SCREEN_LABEL)->largeButton);
    EXPECT_FALSE(api().hasScreen(ShopScreen::SCREEN_LABEL));
    ASSERT_TRUE(api().hasScreen("StartDayPanel"));
  }
};

TEST_F(ShopRun, FromTheBetweenDaysPanelBuyOneOfEachKindAndLeave) {
  GameModule& g = career(123456);
  g.setupGame();
  visitShop();
  ShopScreen& s = *shop();
  EXPECT_EQ(std::dynamic_pointer_cast<rt::TextField>(s.clip->child("tips_txt"))->text(), "$1,234.56");
  EXPECT_EQ(sound().history().back().name.empty(), false);
  shot("1_upgrades");
  wideShot("1_upgrades");

  // Upgrades: the second page has the auto ice cream; ask, look, buy.
  press("next_btn");
  ASSERT_TRUE(rest());
  h.step(2);
  const std::string upgrade = s.panelOffers[2].tag;
  pressOn(3, "purchase_btn");
  h.step();
  shot("2_upgrades_confirm");
  pressOn(3, "confirm.yes_btn");
  h.step();
  EXPECT_TRUE(g.userData->hasBonus(upgrade));
  EXPECT_TRUE(shows(3, "cover"));
  shot("3_upgrades_bought");

  double tips = g.userData->getTipsTotal();
  const char* tabs[] = {"furniture", "poster", "wallfloor", "clothing"};
  for (const char* tab : tabs) {
    SCOPED_TRACE(tab);
    press(std::string(tab) + "_btn");
    // The strip goes out and the tab's first page comes in.
    h.step(2);
    if (std::string(tab) == "furniture") shot("4_furniture_sliding");
    ASSERT_TRUE(rest());
    h.step(2);
    shot(std::string("5_") + tab);
    if (std::string(tab) == "clothing" || std::string(tab) == "wallfloor") wideShot(std::string("5_") + tab);
    // Through the tab's pages and back to the first.
    int pages = 1;
    while (s.clip->child("next_btn")->visible()) {
      press("next_btn");
      ASSERT_TRUE(rest());
      h.step();
      ++pages;
    }
    EXPECT_EQ(pages, (static_cast<int>(s.workingArray.size()) + 5) / 6);
    if (std::string(tab) == "poster") shot("5_poster_last_page");
    while (s.clip->child("prev_btn")->visible()) {
      press("prev_btn");
      ASSERT_TRUE(rest());
      h.step();
    }
    EXPECT_EQ(s.whichSet, 1);
    const std::string tag = s.panelOffers[0].tag;
    buyOn(1);
    EXPECT_LT(g.userData->getTipsTotal(), tips) << tag;
    tips = g.userData->getTipsTotal();
    h.step(6);
    shot(std::string("6_") + tab + "_bought");
    if (std::string(tab) == "clothing")
      EXPECT_TRUE(g.userData->alreadyOwnsClothing(tag));
    else
      EXPECT_GE(g.userData->getFurniAmount(tag, true), 1);
  }
  EXPECT_EQ(saved("tips").asNumber(), tips);

  leaveShop();
  EXPECT_TRUE(g.userData->hasNewFurni);
  EXPECT_EQ(h.misses(), std::vector<std::string>{});
}

TEST_F(ShopRun, WithTheTipsSpentEveryOfferShowsTheSign) {
  GameModule& g = career(1499);
  g.setupGame();
  visitShop();
  ShopScreen& s = *shop();
  for (const char* tab : {"upgrades_btn", "clothing_btn"}) {
    if (std::string(tab) != "upgrades_btn") {
      press(tab);
      ASSERT_TRUE(rest());
      h.step(2);
    }
    for (int k = 1; k <= ShopScreen::PANELS; ++k) {
      if (!s.panel(k)->visible()) continue;
      EXPECT_TRUE(shows(k, "needmoretips_btn")) << k;
      EXPECT_FALSE(shows(k, "purchase_btn")) << k;
    }
  }
  shot("7_short_of_tips");
  // The sign does nothing.
  pressOn(1, "needmoretips_btn");
  h.step();
  EXPECT_FALSE(shows(1, "confirm"));
  EXPECT_EQ(g.userData->getTipsTotal(), 1499);
  EXPECT_TRUE(g.userData->clothingInventory.size() == saved("clothinginventory").getArray().size());
  leaveShop();
}

}  // namespace
}  // namespace slush::test

// The shop in the whole game: what each tab offers, the strip's pages, the
// panels filled from the catalogue and the profile, buying every kind of
// offer through the profile into the save, the confirmation, refusals when
// the tips fall short, and a purchase pressed while the page turns buying
// what its panel showed.
#include <algorithm>

#include "data/ClothingData.h"
#include "data/FurniData.h"
#include "data/GameData.h"
#include "data/Upgrade.h"
#include "data/WorkerData.h"
#include "managers/SoundManager.h"
#include "shop_fixture.h"

namespace slush::test {
namespace {

class ShopTest : public ShopFixture {};

// The offers of every tab, in the order the shop's panels show them.
std::vector<size_t> tabCounts(ShopScreen& s) {
  std::vector<size_t> counts;
  for (const char* mode : ShopScreen::MODES) {
    s.selectMode(mode, true);
    counts.push_back(s.workingArray.size());
  }
  return counts;
}

TEST_F(ShopTest, TabsOfferWhatANewSlotAndAFullyUnlockedOneMayBuy) {
  GameModule& g = career(100000);
  ShopScreen& s = openShop();
  EXPECT_EQ(s.mode, "upgrades");
  // A new slot: every upgrade, the furniture and posters whose ingredient
  // is open or that need none, every wallpaper and flooring but the
  // starters, the clothing of the worker's gender not owned yet.
  const std::vector<size_t> fresh = tabCounts(s);
  EXPECT_EQ(fresh[0], g.gameData->shopItems.size());
  for (const std::string& tag : s.workingArray) {
    const ClothingItem* item = g.clothingData->getItemFromSKU(tag);
    ASSERT_TRUE(item) << tag;
    EXPECT_NE(item->type, "hair");
    EXPECT_NE(item->type, "facialhair");
    EXPECT_TRUE(item->gender == "all" || item->gender == "male") << tag;
    EXPECT_FALSE(g.userData->alreadyOwnsClothing(tag)) << tag;
  }
  // Every ingredient unlocked: the score furniture of the build and mix
  // stations joins the furniture and poster tabs.
  std::fill(g.userData->toppingsUnlocked.begin(), g.userData->toppingsUnlocked.end(), 1);
  const std::vector<size_t> unlocked = tabCounts(s);
  EXPECT_EQ(unlocked[0], fresh[0]);
  EXPECT_GT(unlocked[1] + unlocked[2], fresh[1] + fresh[2]);
  EXPECT_EQ(unlocked[3], fresh[3]);
  EXPECT_EQ(unlocked[4], fresh[4]);
  size_t sold = 0;
  for (const FurniData& row : g.gameData->furniItems)
    if (row.inStore && row.tag != "wall1" && row.tag != "floor1") ++sold;
  EXPECT_EQ(unlocked[1] + unlocked[2] + unlocked[3], sold);
  RecordProperty("counts", testing::PrintToString(fresh) + " " + testing::PrintToString(unlocked));
}

TEST_F(ShopTest, EveryOfferOfEveryTabHasItsPicture) {
  GameModule& g = career(100000);
  std::fill(g.userData->toppingsUnlocked.begin(), g.userData->toppingsUnlocked.end(), 1);
  ShopScreen& s = openShop();
  size_t pictures = 0;
  for (const char* mode : ShopScreen::MODES) {
    s.selectMode(mode, true);
    for (s.whichSet = 1; (s.whichSet - 1) * 6 < static_cast<int>(s.workingArray.size()); ++s.whichSet) {
      s.populatePanels();
      for (int k = 1; k <= ShopScreen::PANELS; ++k) {
        if (!s.panel(k)->visible()) continue;
        SCOPED_TRACE(s.panelOffers[static_cast<size_t>(k - 1)].tag);
        auto thumb = std::dynamic_pointer_cast<rt::Container>(part(k, "thumb"));
        ASSERT_EQ(thumb->numChildren(), 1);
        const rt::Rect b = thumb->childAt(0)->boundsInParent();
        // Something to see, in the 73 by 70 box (art nearly as tall as wide
        // is fitted by its width and may reach a little past the box).
        EXPECT_GT(b.width * b.height, 200);
        EXPECT_GE(b.left(), -1);
        EXPECT_LE(b.right(), 74);
        EXPECT_GE(b.top(), -3.5);
        // (bounds leave masks out: a wallpaper's window cuts it to 68.6)
        if (s.panelOffers[static_cast<size_t>(k - 1)].tag.rfind("wall", 0) != 0) {
          EXPECT_LE(b.bottom(), 73.5);
        }
        ++pictures;
      }
    }
  }
  EXPECT_GT(pictures, 300u);
  EXPECT_EQ(h.misses(), std::vector<std::string>{});
}

TEST_F(ShopTest, OwningEveryUpgradeOpensOnFurniture) {
  GameModule& g = career(100000);
  for (const Upgrade& u : g.gameData->shopItems) g.userData->bonusUpgrades.push_back(rt::Value(u.tag));
  ShopScreen& s = openShop();
  EXPECT_EQ(s.mode, "furniture");
  EXPECT_EQ(std::dynamic_pointer_cast<rt::MovieClip>(s.clip->child("tabbg"))->currentFrameLabel(), "furniture");
  // The upgrades tab chosen by hand has nothing: six hidden panels, no page buttons.
  press("upgrades_btn");
  rest();
  h.step(2);
  for (int k = 1; k <= ShopScreen::PANELS; ++k) EXPECT_FALSE(s.panel(k)->visible()) << k;
  EXPECT_FALSE(s.clip->child("next_btn")->visible());
  EXPECT_FALSE(s.clip->child("prev_btn")->visible());
}

TEST_F(ShopTest, PagesTurnSixOffersAtATime) {
  career(100000);
  ShopScreen& s = openShop();
  const std::vector<std::string> all = s.workingArray;
  struct Case {
    size_t offers;
    bool next;
  } cases[] = {{1, false}, {6, false}, {7, true}, {12, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offers);
    s.workingArray.assign(all.begin(), all.begin() + 1);
    while (s.workingArray.size() < c.offers) s.workingArray.push_back(all[s.workingArray.size() % all.size()]);
    s.purchasedToday.assign(c.offers, 0);
    s.whichSet = 1;
    s.populatePanels();
    h.step();
    EXPECT_EQ(s.clip->child("next_btn")->visible(), c.next);
    EXPECT_FALSE(s.clip->child("prev_btn")->visible());
  }
  // Seven offers: page 2 shows panel1 alone, and only the previous button.
  s.workingArray.assign(all.begin(), all.begin() + 7);
  s.purchasedToday.assign(7, 0);
  s.populatePanels();
  h.step();
  press("next_btn");
  EXPECT_EQ(s.whichSet, 2);
  EXPECT_FALSE(s.clip->child("next_btn")->visible());
  ASSERT_TRUE(rest());
  h.step();
  EXPECT_TRUE(s.panel(1)->visible());
  for (int k = 2; k <= 6; ++k) EXPECT_FALSE(s.panel(k)->visible()) << k;
  EXPECT_EQ(s.panelOffers[0].tag, all[6]);
  EXPECT_FALSE(s.clip->child("next_btn")->visible());
  EXPECT_TRUE(s.clip->child("prev_btn")->visible());
  // And back to the same six.
  press("prev_btn");
  ASSERT_TRUE(rest());
  h.step();
  EXPECT_EQ(s.strip()->currentFrame(), ShopScreen::STRIP_REST_PREV);
  for (int k = 1; k <= 6; ++k)
    EXPECT_EQ(s.panelOffers[static_cast<size_t>(k - 1)].tag, all[static_cast<size_t>(k - 1)]);
  EXPECT_TRUE(s.clip->child("next_btn")->visible());
}

TEST_F(ShopTest, PanelsShowTheirOffersTipsWithCommasPricesWithout) {
  GameModule& g = career(123456);
  ShopScreen& s = openShop();
  EXPECT_EQ(std::dynamic_pointer_cast<rt::TextField>(s.clip->child("tips_txt"))->text(), "$1,234.56");
  // Upgrades: title, description, effect, the picture on the tag's frame;
  // the dearest is on the second page.
  const Upgrade* autopour = g.gameData->getUpgradeFromTag("autopour");
  const int at =
      static_cast<int>(std::find(s.workingArray.begin(), s.workingArray.end(), "autopour") - s.workingArray.begin()) -
      6;
  ASSERT_GE(at, 0);
  press("next_btn");
  ASSERT_TRUE(rest());
  EXPECT_EQ(textOf(at + 1, "title_txt"), autopour->title);
  EXPECT_EQ(textOf(at + 1, "effect_txt"), autopour->effect);
  EXPECT_EQ(textOf(at + 1, "price_txt"), "$250.00");
  EXPECT_FALSE(shows(at + 1, "pointpanel"));
  EXPECT_FALSE(shows(at + 1, "own_txt"));
  auto picture = std::dynamic_pointer_cast<rt::MovieClip>(
      std::dynamic_pointer_cast<rt::Container>(part(at + 1, "thumb"))->childAt(0));
  EXPECT_EQ(picture->currentFrameLabel(), "autopour");

  // Furniture: two spaces before the title, the points card, how many are owned.
  press("furniture_btn");
  ASSERT_TRUE(rest());
  const FurniData* row = g.gameData->getFurniFromTag(s.workingArray[0]);
  EXPECT_EQ(textOf(1, "title_txt"), "  " + row->title);
  EXPECT_TRUE(shows(1, "pointpanel"));
  EXPECT_EQ(textOf(1, "pointpanel.effect_txt"), row->effect + " Bonus");
  EXPECT_EQ(textOf(1, "pointpanel.points_txt"), std::to_string(row->getMaxPoints()) + " Points");
  EXPECT_EQ(std::dynamic_pointer_cast<rt::MovieClip>(part(1, "pointpanel.theme"))->currentFrameLabel(), row->theme);
  EXPECT_EQ(textOf(1, "own_txt"), "0");
  EXPECT_FALSE(shows(1, "purchasedbg"));

  // Clothing: its slot's label, the mannequin in the 64-unit square.
  press("clothing_btn");
  ASSERT_TRUE(rest());
  const ClothingItem* item = g.clothingData->getItemFromSKU(s.workingArray[0]);
  EXPECT_EQ(textOf(1, "effect_txt"), ShopScreen::slotLabel(item->type));
  const rt::Rect square = std::dynamic_pointer_cast<rt::Container>(part(1, "thumb"))->childAt(0)->boundsInParent();
  EXPECT_GE(square.left(), -0.01);
  EXPECT_LE(square.right(), 64.01);
  EXPECT_GE(square.top(), -0.01);
  EXPECT_LE(square.bottom(), 64.01);

  // Pressing the selected tab again only clicks.
  sound().clearHistory();
  const std::vector<std::string> offers = s.workingArray;
  press("clothing_btn");
  ASSERT_EQ(sound().history().size(), 1u);
  EXPECT_EQ(sound().history()[0].name, "buttonclick.wav");
  EXPECT_EQ(s.strip()->currentFrame(), ShopScreen::STRIP_REST_NEXT);
  EXPECT_EQ(s.workingArray, offers);
  EXPECT_EQ(h.misses(), std::vector<std::string>{});
}

TEST_F(ShopTest, EveryKindIsBoughtThroughTheProfileAndSaved) {
  GameModule& g = career(500000);
  ShopScreen& s = openShop();
  EXPECT_TRUE(g.userData->hasVisitedUpgradeShop);
  h.step(40);  // the music's cross-fade
  EXPECT_EQ(g.soundManager->playingWhichTrack, "grill");

  struct Case {
    const char* tab;
    const char* button;
  } cases[] = {{"upgrades", "upgrades_btn"},
               {"furniture", "furniture_btn"},
               {"poster", "poster_btn"},
               {"wallfloor", "wallfloor_btn"},
               {"clothing", "clothing_btn"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    if (s.mode != c.tab) press(c.button);
    ASSERT_TRUE(rest());
    const std::string tag = s.workingArray[1];
    const double before = g.userData->getTipsTotal();
    pressOn(2, "purchase_btn");
    EXPECT_TRUE(shows(2, "confirm"));
    // "No" keeps the tips.
    pressOn(2, "confirm.no_btn");
    EXPECT_FALSE(shows(2, "confirm"));
    EXPECT_EQ(g.userData->getTipsTotal(), before);
    sound().clearHistory();
    buyOn(2);
    ASSERT_FALSE(sound().history().empty());
    EXPECT_EQ(sound().history().back().name, "multicoin.wav");
    EXPECT_FALSE(shows(2, "confirm"));
    EXPECT_LT(g.userData->getTipsTotal(), before);
    EXPECT_EQ(saved("tips").asNumber(), g.userData->getTipsTotal());
    EXPECT_EQ(std::dynamic_pointer_cast<rt::TextField>(s.clip->child("tips_txt"))->text(),
              g.userData->getTipsTotalText());
    EXPECT_EQ(s.purchasedToday[1], 1);
    const bool once = std::string(c.tab) != "furniture" && std::string(c.tab) != "poster";
    EXPECT_EQ(shows(2, "cover"), once);
    if (std::string(c.tab) == "upgrades") {
      EXPECT_TRUE(g.userData->hasBonus(tag));
      EXPECT_TRUE(saved("bonuses").toJson().find(tag) != std::string::npos);
    } else if (std::string(c.tab) == "clothing") {
      EXPECT_TRUE(g.userData->alreadyOwnsClothing(tag));
      EXPECT_TRUE(g.userData->hasNewClothingFlag(g.clothingData->getItemFromSKU(tag)->type));
      EXPECT_TRUE(saved("clothinginventory").toJson().find(tag) != std::string::npos);
    } else {
      EXPECT_EQ(g.userData->getFurniAmount(tag, true), 1);
      EXPECT_EQ(textOf(2, "own_txt"), "1");
      EXPECT_TRUE(shows(2, "purchasedbg"));
      EXPECT_TRUE(g.userData->hasNewFurni);
      EXPECT_TRUE(saved("inventory").toJson().find(tag) != std::string::npos);
      if (!once) {
        // Furniture and posters again and again, the fireworks each time.
        EXPECT_EQ(std::dynamic_pointer_cast<rt::MovieClip>(part(2, "fireworks"))->currentFrame(), 2);
        buyOn(2);
        EXPECT_EQ(g.userData->getFurniAmount(tag, true), 2);
        EXPECT_EQ(textOf(2, "own_txt"), "2");
        EXPECT_EQ(std::dynamic_pointer_cast<rt::MovieClip>(part(2, "fireworks"))->currentFrame(), 2);
      } else {
        // One wallpaper or flooring: no buttons, and no second copy however asked.
        EXPECT_FALSE(shows(2, "purchase_btn"));
        EXPECT_FALSE(shows(2, "needmoretips_btn"));
        s.confirmPurchase(2);
        EXPECT_EQ(g.userData->getFurniAmount(tag, true), 1);
      }
    }
    // A second "Yes" on a bought upgrade or clothing item takes nothing more;
    // a press on the covered panel reaches none of its buttons.
    if (once) {
      pressOn(2, "purchase_btn");
      EXPECT_FALSE(shows(2, "confirm"));
      const double after = g.userData->getTipsTotal();
      s.confirmPurchase(2);
      EXPECT_EQ(g.userData->getTipsTotal(), after);
    }
  }
  // Selected again, the bought upgrade, wallpaper and clothing are no longer offered.
  const std::string upgrade = g.userData->bonusUpgrades.back().getString();
  press("upgrades_btn");
  EXPECT_EQ(std::count(s.workingArray.begin(), s.workingArray.end(), upgrade), 0);
  EXPECT_EQ(h.misses(), std::vector<std::string>{});
}

TEST_F(ShopTest, TipsThatFallShortShowTheSignAndBuyNothing) {
  GameModule& g = career(0);
  ShopScreen& s = openShop();
  // The cheapest upgrade costs exactly the tips: it can be bought, the rest then not.
  const Upgrade* doorbell = g.gameData->getUpgradeFromTag(s.workingArray[0]);
  g.userData->totalTips = doorbell->price;
  s.populatePanels();
  EXPECT_TRUE(shows(1, "purchase_btn"));
  EXPECT_FALSE(shows(1, "needmoretips_btn"));
  buyOn(1);
  EXPECT_EQ(g.userData->getTipsTotal(), 0);
  for (int k = 2; k <= 6; ++k) {
    EXPECT_FALSE(shows(k, "purchase_btn")) << k;
    EXPECT_TRUE(shows(k, "needmoretips_btn")) << k;
  }
  // However the "Yes" arrives, nothing is bought and the tips stay at 0.
  trace.lines.clear();
  s.confirmPurchase(2);
  EXPECT_EQ(g.userData->getTipsTotal(), 0);
  EXPECT_FALSE(g.userData->hasBonus(s.workingArray[1]));
  EXPECT_TRUE(trace.contains("(Error Purchasing)"));
  EXPECT_TRUE(shows(2, "needmoretips_btn"));
  EXPECT_FALSE(shows(2, "confirm"));
  // A refused purchase saves nothing new.
  EXPECT_EQ(saved("tips").asNumber(), 0);
}

TEST_F(ShopTest, APurchasePressedWhileThePageTurnsBuysWhatItsPanelShowed) {
  GameModule& g = career(500000);
  ShopScreen& s = openShop();
  press("furniture_btn");
  ASSERT_TRUE(rest());
  ASSERT_GT(s.workingArray.size(), 7u);
  const std::string shown = s.workingArray[0], next = s.workingArray[6];
  pressOn(1, "purchase_btn");
  ASSERT_TRUE(shows(1, "confirm"));
  // The page turns: the confirmation closes at once...
  press("next_btn");
  EXPECT_FALSE(shows(1, "confirm"));
  h.step(2);
  // ...and a "Yes" that still arrives buys the offer the panel showed.
  s.confirmPurchase(1);
  EXPECT_EQ(g.userData->getFurniAmount(shown, true), 1);
  EXPECT_EQ(g.userData->getFurniAmount(next, true), 0);
  ASSERT_TRUE(rest());
  EXPECT_EQ(s.panelOffers[0].tag, next);

  // Across a tab change too: the clothing panel's offer, not a poster.
  press("clothing_btn");
  ASSERT_TRUE(rest());
  const std::string shirt = s.workingArray[0];
  pressOn(1, "purchase_btn");
  press("poster_btn");
  EXPECT_FALSE(shows(1, "confirm"));
  h.step(1);
  s.confirmPurchase(1);
  EXPECT_TRUE(g.userData->alreadyOwnsClothing(shirt));
  ASSERT_TRUE(rest());
  EXPECT_EQ(s.mode, "poster");
  EXPECT_EQ(s.panelOffers[0].mode, "poster");
  EXPECT_EQ(std::count(s.purchasedToday.begin(), s.purchasedToday.end(), 1), 0);
  EXPECT_FALSE(shows(1, "cover"));
}

TEST_F(ShopTest, LeavingOpensANewPanelAndTakesTheShopAway) {
  GameModule& g = career(1000);
  ShopScreen& s = openShop();
  std::weak_ptr<ShopScreen> weak = shop();
  auto shopClip = s.clip;
  api().getScreen(ShopScreen::SCREEN_LABEL)->clip->dispatch("clickBackToGame", true);
  EXPECT_FALSE(api().hasScreen(ShopScreen::SCREEN_LABEL));
  EXPECT_TRUE(api().hasScreen("StartDayPanel"));
  EXPECT_EQ(shopClip->parent(), nullptr);
  h.step(2);
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(g.userData->getTipsTotal(), 1000);
  // Its save flag went to the slot with the leaving panel's next save.
  g.userData->saveData();
  EXPECT_TRUE(saved("visitedshop").truthy());
}

}  // namespace
}  // namespace slush::test

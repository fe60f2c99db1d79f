// The shop, hosted by the menu screen "ShopScreen" between days: opened from
// the between-days panel's "Visit Shop", left through "Leave Shop >" back to
// a new panel. Five tabs (station upgrades, lobby furniture, posters,
// wallpaper and flooring, clothing) show their offers six to a page on a
// strip of panels that slides out and in when the page or the tab changes.
// Each panel shows one offer: its picture, title, description, price (no
// thousands commas) and a buy button, or the need-more-tips sign when the
// banked tips (shown at the top with commas) do not cover it. "Buy" asks
// "Yes"/"No" on the panel; "Yes" leaves the purchase to the profile, which
// takes the price, records the item, reports the badges and saves the slot.
//
// The strip clip `panels` (22 frames) comes in on frames 1 to 6 and rests on
// 6, goes out from "nextset" and is refilled on 11 (then plays from 1); it
// comes in backwards on 12 to 17 and rests on 17, goes out from "prevset"
// and is refilled on 22 (then plays from 12). The page buttons show only
// while it rests.
//
// Every panel remembers the offer it was filled with (tab, tag and place in
// the tab's list), and its "Yes" buys exactly that offer; turning the page or
// changing the tab closes every confirmation. A purchase the tips do not
// cover, or of an offer the profile owns already where only one can be
// owned, is refused whatever way the press comes in.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "api/HostedScreen.h"
#include "rt/display.h"
#include "rt/events.h"
#include "rt/value.h"

namespace rt {
class MovieClip;
}

namespace slush {

class ClothingItem;
class FurniData;
class GameModule;
class ShopHost;

class ShopScreen : public HostedScreen {
 public:
  static constexpr const char* SYMBOL = "shopScreenMC";
  static constexpr const char* SCREEN_LABEL = "ShopScreen";
  // The upgrade pictures: a frame labelled by each upgrade tag.
  static constexpr const char* UPGRADE_THUMB = "shop_panel_thumb";
  static constexpr int PANELS = 6;
  // The strip's resting and refill frames.
  static constexpr int STRIP_REST_NEXT = 6;
  static constexpr int STRIP_REFILL_NEXT = 11;
  static constexpr int STRIP_IN_PREV = 12;
  static constexpr int STRIP_REST_PREV = 17;
  static constexpr int STRIP_REFILL_PREV = 22;

  static constexpr const char* MODE_UPGRADES = "upgrades";
  static constexpr const char* MODE_FURNITURE = "furniture";
  static constexpr const char* MODE_POSTER = "poster";
  static constexpr const char* MODE_WALLFLOOR = "wallfloor";
  static constexpr const char* MODE_CLOTHING = "clothing";
  static const std::array<const char*, 5> MODES;

  // What a filled panel shows: the tab, the offer's tag and its place in
  // that tab's list (-1: nothing, a hidden panel).
  struct PanelOffer {
    std::string mode;
    std::string tag;
    int index = -1;
  };

  ShopScreen(ShopHost& host, std::shared_ptr<rt::MovieClip> container, const rt::Value& params = {});
  ~ShopScreen() override;
  ShopScreen(const ShopScreen&) = delete;
  ShopScreen& operator=(const ShopScreen&) = delete;

  // Registers the shop with the menu library under the "ShopScreen"
  // definition's class path, over the host that `hostFor` gives for the
  // game module the library hands in.
  static void registerHostedClass(std::function<ShopHost&(GameModule*)> hostFor);

  // Builds the screen and opens the first tab.
  void setupScreen();
  // A press on a tab button: the mode is the button's instance name up to
  // its first "_".
  void clickChangeMode(const std::string& buttonName);
  // Selects a tab; `instant` fills the panels at once instead of sliding.
  void selectMode(const std::string& newMode, bool instant = false);
  // The shop clip's per-frame handler: rests and refills the strip.
  void updateScreen();
  // Fills the six panels for the current tab and page.
  void populatePanels();
  void clickNext();
  void clickPrevious();
  // The buttons of panel 1 to 6.
  void clickPurchase(int panel);
  void cancelPurchase(int panel);
  void confirmPurchase(int panel);
  // The pictures of a clothing row and of a lobby row, for a panel's thumb.
  std::shared_ptr<rt::DisplayObject> createClothingThumbnail(const ClothingItem& item) const;
  std::shared_ptr<rt::DisplayObject> createFurniThumbnail(const FurniData& data) const;
  // "Leave Shop >": back to a new between-days panel.
  void clickBackToGame();
  // The listeners and the shop clip off the container; idempotent.
  void destroy() override;

  // The label of a clothing slot type on its panels ("acca": "Accessory").
  static std::string slotLabel(std::string_view type);
  // Panel 1 to 6 of the strip.
  std::shared_ptr<rt::MovieClip> panel(int k) const;
  std::shared_ptr<rt::MovieClip> strip() const { return panels_; }

  ShopHost& gameObj;
  std::shared_ptr<rt::MovieClip> container;
  std::shared_ptr<rt::MovieClip> clip;
  std::string mode = MODE_UPGRADES;
  std::vector<std::string> workingArray;
  std::vector<int> purchasedToday;
  int whichSet = 1;
  int panelsPerSet = PANELS;
  bool shouldShowNext = false;
  bool shouldShowPrev = false;
  std::string lastPurchaseTag = "none";
  uint32_t mannequinColor = 0xDDDDDD;
  // What each panel was last filled with (index 0 is panel1).
  std::array<PanelOffer, PANELS> panelOffers;

 private:
  void fillPanel(rt::MovieClip& p, int index);
  void fillUpgradePanel(rt::MovieClip& p, const std::string& tag);
  void fillFurniturePanel(rt::MovieClip& p, const std::string& tag);
  void fillClothingPanel(rt::MovieClip& p, const std::string& tag);
  void closeConfirmations();
  void showPageButtons(bool next, bool prev);
  // Why the profile must not take this purchase ("" when it may).
  std::string refusal(const PanelOffer& offer) const;
  bool buy(const PanelOffer& offer);
  void refusePurchase(int panel, const std::string& why);
  void updateTips();
  // Going out: between "nextset" and 11 or between "prevset" and 22.
  bool stripGoingOut() const;

  std::shared_ptr<rt::MovieClip> panels_;
  std::shared_ptr<rt::DisplayObject> stripWindow_;
  // The top and height of the points card's bonus text as the art draws it.
  std::pair<double, double> bonusBox_{0, 0};
  std::shared_ptr<rt::DisplayObject> nextButton_;
  std::shared_ptr<rt::DisplayObject> prevButton_;
  rt::ListenerBag listeners_;
  rt::ListenerHandle frameListener_;
  bool destroyed_ = false;
};

}  // namespace slush

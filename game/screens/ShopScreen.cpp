/*
 * Runs the shop: a tab picks a list of store tags, a strip of panels shows one page of it, and a
 * confirmed press buys through the profile. Except on opening, a change of tab or page just starts
 * the strip sliding out; updateScreen, run every frame, refills the panels when the strip reaches
 * a refill frame and shows the paging buttons once it rests. Until that refill the panels still
 * show the old page while mode and whichSet already name the new one. Each panel therefore keeps
 * its own record in panelOffers, and purchases go by that record.
 */
#include "screens/ShopScreen.h"

#include <algorithm>
#include <exception>

#include "api/utils/APIUtility.h"
#include "api/utils/StringUtility.h"
#include "api/utils/Tracer.h"
#include "data/ClothingData.h"
#include "data/ClothingItem.h"
#include "data/FurniData.h"
#include "data/GameData.h"
#include "data/Upgrade.h"
#include "data/UserData.h"
#include "data/WorkerData.h"
#include "models/ClothingThumbnail.h"
#include "models/FurnitureThumbnail.h"
#include "rt/library.h"
#include "rt/movieclip.h"
#include "rt/text.h"
#include "screens/ShopHost.h"
#include "utils/APIHelper.h"

namespace slush {

namespace {

constexpr const char* ERROR_PURCHASING = "(Error Purchasing)";

// A path that finds no text field is skipped, so a panel without some part can go through the same
// fill code.
void setText(const rt::Container& owner, std::string_view path, const std::string& text) {
  if (auto field = owner.childAs<rt::TextField>(path)) field->setText(text);
}

void show(const rt::Container& owner, std::string_view path, bool visible) {
  if (auto part = owner.findChild(path)) part->setVisible(visible);
}

bool isFurnitureMode(std::string_view mode) {
  return mode == ShopScreen::MODE_FURNITURE || mode == ShopScreen::MODE_POSTER || mode == ShopScreen::MODE_WALLFLOOR;
}

// Wallpaper and flooring can be owned once; fillFurniturePanel and refusal both apply that limit
// through this test.
bool isSurface(const FurniData& row) {
  return row.type == FurniData::TYPE_WALLPAPER || row.type == FurniData::TYPE_FLOORING;
}

}  // namespace

const std::array<const char*, 5> ShopScreen::MODES = {MODE_UPGRADES, MODE_FURNITURE, MODE_POSTER, MODE_WALLFLOOR,
                                                      MODE_CLOTHING};

// The visited flag is set right after the NoticedShop metric, so later openings with this profile
// skip that metric.
ShopScreen::ShopScreen(ShopHost& host, std::shared_ptr<rt::MovieClip> screenClip, const rt::Value&)
    : gameObj(host), container(std::move(screenClip)) {
  gameObj.trackCustomMetric("ShopScreen", "Screens");
  UserData& profile = gameObj.profile();
  if (!profile.hasVisitedUpgradeShop) {
    gameObj.trackCustomMetric("NoticedShop", "Screens", true);
    // Written to the slot with its next save.
    profile.hasVisitedUpgradeShop = true;
  }
  setupScreen();
}

ShopScreen::~ShopScreen() {
  destroy();
}

void ShopScreen::registerHostedClass(std::function<ShopHost&(GameModule*)> hostFor) {
  APIUtility::registerHostedScreen<ShopScreen, ShopHost>(APIHelper::CLASS_SHOP, std::move(hostFor));
}

// Panels count from 1, while panelOffers counts from 0. The result is null outside 1 to PANELS and
// after destroy has let go of the strip.
std::shared_ptr<rt::MovieClip> ShopScreen::panel(int k) const {
  if (!panels_ || k < 1 || k > PANELS) return nullptr;
  return panels_->childAs<rt::MovieClip>("panel" + std::to_string(k));
}

// The order matters: panels_ must be set before panel(k) can find anything, and selectMode comes
// last because it fills the panels and plays the strip.
void ShopScreen::setupScreen() {
  clip = rt::Library::global()->createClip(SYMBOL);
  container->addChild(clip);
  updateTips();

  panels_ = clip->childAs<rt::MovieClip>("panels");
  // Kept here because updateScreen takes the mask off a resting strip and needs it to put back
  // when the strip moves.
  stripWindow_ = panels_->mask();
  nextButton_ = clip->child("next_btn");
  prevButton_ = clip->child("prev_btn");
  // These handlers capture the bare this pointer, so destroy must empty listeners_ before the
  // object goes.
  auto onPress = [this](const std::shared_ptr<rt::DisplayObject>& button, std::function<void()> fn) {
    listeners_ += button->listen(rt::EventType::POINTER_DOWN, [fn = std::move(fn)](rt::Event&) { fn(); });
  };
  onPress(nextButton_, [this] { clickNext(); });
  onPress(prevButton_, [this] { clickPrevious(); });
  for (const char* m : MODES) {
    // clickChangeMode recovers the mode by cutting this name at its first underscore, so a mode
    // name must not contain one.
    const std::string name = std::string(m) + "_btn";
    onPress(clip->child(name), [this, name] { clickChangeMode(name); });
  }
  // Measured before the first fill, because fillFurniturePanel moves this field. Panel 1's box
  // serves for every panel.
  if (auto bonus = panel(1)->childAs<rt::TextField>("pointpanel.effect_txt")) bonusBox_ = {bonus->y(), bonus->height()};
  for (int k = 1; k <= PANELS; ++k) {
    auto p = panel(k);
    onPress(p->child("purchase_btn"), [this, k] { clickPurchase(k); });
    onPress(p->child("confirm.yes_btn"), [this, k] { confirmPurchase(k); });
    onPress(p->child("confirm.no_btn"), [this, k] { cancelPurchase(k); });
  }
  showPageButtons(false, false);
  listeners_ += container->listen("clickBackToGame", [this](rt::Event&) { clickBackToGame(); });
  frameListener_ = clip->listen(rt::EventType::ENTER_FRAME, [this](rt::Event&) { updateScreen(); });

  gameObj.switchMusic("grill");
  selectMode(MODE_UPGRADES, true);
}

void ShopScreen::updateTips() {
  setText(*clip, "tips_txt", gameObj.profile().getTipsTotalText());
}

void ShopScreen::showPageButtons(bool next, bool prev) {
  if (nextButton_) nextButton_->setVisible(next);
  if (prevButton_) prevButton_->setVisible(prev);
}

void ShopScreen::closeConfirmations() {
  for (int k = 1; k <= PANELS; ++k)
    if (auto p = panel(k)) show(*p, "confirm", false);
}

// Pressing the tab already open plays the click but keeps the page and the bought marks.
void ShopScreen::clickChangeMode(const std::string& buttonName) {
  gameObj.playSound("buttonclick.wav");
  const std::string pressed = buttonName.substr(0, buttonName.find('_'));
  if (pressed != mode) selectMode(pressed, false);
}

// Loads the tag list of a tab and goes to its first page. With instant the panels are filled here;
// otherwise the strip slides out first and updateScreen fills them.
void ShopScreen::selectMode(const std::string& newMode, bool instant) {
  mode = newMode;
  if (auto tabbg = clip->childAs<rt::MovieClip>("tabbg"); tabbg && tabbg->hasLabel(mode)) tabbg->gotoAndStop(mode);
  workingArray = gameObj.gameData().getStoreTags(mode);
  // Runs parallel to workingArray, one mark per tag. Reloading the list clears the marks, so a
  // bought cover lasts no longer than the stay on the tab.
  purchasedToday.assign(workingArray.size(), 0);
  // When the shop opens with no upgrades to sell, it starts on furniture instead. The nested call
  // has another mode, so it cannot recurse again. A press on the upgrades tab still shows an empty
  // page.
  if (instant && mode == MODE_UPGRADES && workingArray.empty()) {
    selectMode(MODE_FURNITURE, true);
    return;
  }
  whichSet = 1;
  // Nothing on the old page can be confirmed once the tab changes.
  closeConfirmations();
  if (instant) {
    populatePanels();
    panels_->gotoAndPlay(1);
  } else {
    panels_->gotoAndPlay("nextset");
  }
  showPageButtons(false, false);
}

// Drives the strip by its current frame: it halts on a rest frame, hides the paging buttons while
// moving, and swaps the page contents on a refill frame.
void ShopScreen::updateScreen() {
  if (!panels_) return;
  const int frame = panels_->currentFrame();
  const bool resting = frame == STRIP_REST_NEXT || frame == STRIP_REST_PREV;
  if (resting) {
    panels_->stop();
    showPageButtons(shouldShowNext, shouldShowPrev);
  } else {
    showPageButtons(false, false);
  }
  // The window keeps moving pages inside the tray; a resting page lies
  // inside it anyway, and is drawn cheaper without it.
  if (stripWindow_) panels_->setMask(resting ? nullptr : stripWindow_);
  // The old page has slid out by now. After a refill the strip plays in from frame 1 for the next
  // page, or from STRIP_IN_PREV for the previous one.
  if (frame == STRIP_REFILL_NEXT) {
    populatePanels();
    panels_->gotoAndPlay(1);
  } else if (frame == STRIP_REFILL_PREV) {
    populatePanels();
    panels_->gotoAndPlay(STRIP_IN_PREV);
  }
}

// True from the start of either slide up to and including its refill frame, the span in which the
// panels still hold the old page. confirmPurchase asks this because refilling then would swap the
// contents while the old page is still leaving.
bool ShopScreen::stripGoingOut() const {
  const int frame = panels_->currentFrame();
  return (frame >= panels_->labelFrame("nextset") && frame <= STRIP_REFILL_NEXT) ||
         (frame >= panels_->labelFrame("prevset") && frame <= STRIP_REFILL_PREV);
}

// There is no upper check on whichSet; the button shows only while populatePanels has found tags
// beyond the page. Hiding it at once keeps a second press from skipping a page.
void ShopScreen::clickNext() {
  gameObj.playSound("buttonclick.wav");
  ++whichSet;
  closeConfirmations();
  panels_->gotoAndPlay("nextset");
  showPageButtons(false, false);
}

void ShopScreen::clickPrevious() {
  gameObj.playSound("buttonclick.wav");
  if (whichSet > 1) --whichSet;
  closeConfirmations();
  panels_->gotoAndPlay("prevset");
  showPageButtons(false, false);
}

// Fills the panels from workingArray for page whichSet, which counts from 1. With a panelsPerSet
// of 3, page 2 has offset 3, so panel 1 shows index 3 and panel 3 shows index 5.
void ShopScreen::populatePanels() {
  const int offset = panelsPerSet * (whichSet - 1);
  const int count = static_cast<int>(workingArray.size());
  for (int k = 1; k <= PANELS; ++k) {
    auto p = panel(k);
    const int index = offset + k - 1;
    PanelOffer& offer = panelOffers[static_cast<size_t>(k - 1)];
    if (index >= count) {
      p->setVisible(false);
      show(*p, "confirm", false);
      // An empty record makes clickPurchase and refusal turn this panel down, instead of selling
      // what it showed before.
      offer = PanelOffer{};
      continue;
    }
    p->setVisible(true);
    offer = PanelOffer{mode, workingArray[static_cast<size_t>(index)], index};
    fillPanel(*p, index);
  }
  // With 7 tags and 3 a page, page 2 has offset 3 and 7 > 6, so there is a next page; page 3 has
  // offset 6 and 7 > 9 fails.
  shouldShowNext = count > offset + panelsPerSet;
  shouldShowPrev = whichSet > 1;
}

void ShopScreen::fillPanel(rt::MovieClip& p, int index) {
  const std::string& tag = workingArray[static_cast<size_t>(index)];
  show(p, "confirm", false);
  show(p, "cover", false);
  if (mode == MODE_UPGRADES)
    fillUpgradePanel(p, tag);
  else if (mode == MODE_CLOTHING)
    fillClothingPanel(p, tag);
  else
    fillFurniturePanel(p, tag);
  // Upgrades, clothing and surfaces are covered once bought. Furniture and posters stay open,
  // since they can be bought again.
  const bool bought = purchasedToday[static_cast<size_t>(index)] == 1;
  if (bought && (mode == MODE_UPGRADES || mode == MODE_CLOTHING || mode == MODE_WALLFLOOR)) show(p, "cover", true);
}

namespace {

// Price, buy button or need-more-tips sign, and the picture.
void fillCommon(const rt::MovieClip& p, int price, double tips, const std::shared_ptr<rt::DisplayObject>& picture) {
  // Prices are in cents. A price equal to the tips counts as affordable, matching the test in
  // refusal, and exactly one of the two signs is switched on.
  setText(p, "price_txt", StringUtility::convertCentsToDollarString(price));
  const bool affordable = price <= tips;
  show(p, "purchase_btn", affordable);
  show(p, "needmoretips_btn", !affordable);
  if (auto thumb = p.childAs<rt::Container>("thumb")) FurnitureThumbnail::replaceThumb(*thumb, picture);
}

// Panels are reused across tabs, so whatever a furniture fill switched on has to be switched off
// for upgrades and clothing.
void hideFurnitureParts(const rt::MovieClip& p) {
  show(p, "pointpanel", false);
  show(p, "own_txt", false);
  show(p, "own_label", false);
  show(p, "purchasedbg", false);
}

}  // namespace

void ShopScreen::fillUpgradePanel(rt::MovieClip& p, const std::string& tag) {
  const Upgrade* row = gameObj.gameData().getUpgradeFromTag(tag);
  if (!row) return;
  setText(p, "title_txt", row->title);
  setText(p, "info_txt", row->description);
  setText(p, "effect_txt", row->effect);
  hideFurnitureParts(p);
  auto picture = rt::Library::global()->createClip(UPGRADE_THUMB);
  if (picture->hasLabel(tag))
    picture->gotoAndStop(tag);
  else
    Tracer::error("No upgrade picture for " + tag);
  fillCommon(p, row->price, gameObj.profile().getTipsTotal(), picture);
}

void ShopScreen::fillFurniturePanel(rt::MovieClip& p, const std::string& tag) {
  const FurniData* row = gameObj.gameData().getFurniFromTag(tag);
  if (!row) return;
  setText(p, "title_txt", "  " + row->title);
  setText(p, "info_txt", row->description);
  setText(p, "effect_txt", "");
  show(p, "pointpanel", true);
  if (auto bonus = p.childAs<rt::TextField>("pointpanel.effect_txt")) {
    // One line or two, the bonus sits in the middle of its box.
    const auto [top, boxHeight] = bonusBox_;
    // The text is set first because its height decides the position. With top 10, box height 40
    // and text height 20, y becomes 10 - 2 + 20 / 2 = 18; text taller than the box stays at top -
    // 2.
    bonus->setText(row->effect + " Bonus");
    // (the text starts 2 units below the field's top)
    bonus->setY(top - 2 + std::max(0.0, boxHeight - bonus->textHeight()) / 2);
  }
  setText(p, "pointpanel.points_txt", std::to_string(row->getMaxPoints()) + " Points");
  if (auto theme = p.childAs<rt::MovieClip>("pointpanel.theme")) {
    if (theme->hasLabel(row->theme))
      theme->gotoAndStop(row->theme);
    else
      Tracer::error("No theme badge for " + row->theme);
  }
  const auto owned = static_cast<long long>(gameObj.profile().getFurniAmount(tag, true));
  show(p, "own_txt", true);
  show(p, "own_label", true);
  setText(p, "own_txt", std::to_string(owned));
  show(p, "purchasedbg", owned > 0);
  // Must come before the surface check below, because it switches one of the two signs on again.
  fillCommon(p, row->price, gameObj.profile().getTipsTotal(), createFurniThumbnail(*row));
  // One wallpaper or flooring of a kind is all a lobby can use.
  if (isSurface(*row) && owned > 0) {
    show(p, "purchase_btn", false);
    show(p, "needmoretips_btn", false);
  }
  // confirmPurchase leaves the tag here and the refill that follows plays the fireworks. Resetting
  // it keeps later refills from playing them again.
  if (lastPurchaseTag == row->tag) {
    if (auto fireworks = p.childAs<rt::MovieClip>("fireworks")) fireworks->gotoAndPlay(2);
    lastPurchaseTag = "none";
  }
}

void ShopScreen::fillClothingPanel(rt::MovieClip& p, const std::string& tag) {
  const ClothingItem* row = gameObj.clothingData().getItemFromSKU(tag);
  if (!row) return;
  setText(p, "title_txt", row->title);
  setText(p, "info_txt", row->description);
  setText(p, "effect_txt", slotLabel(row->type));
  hideFurnitureParts(p);
  fillCommon(p, row->price, gameObj.profile().getTipsTotal(), createClothingThumbnail(*row));
}

std::string ShopScreen::slotLabel(std::string_view type) {
  if (type == "shirt") return "Shirt";
  if (type == "jacket") return "Jacket";
  if (type == "shoes") return "Shoes";
  if (type == "pants") return "Pants";
  if (type == "accc") return "Arm Accessory";
  if (type == "accb") return "Belt Accessory";
  if (type == "acca") return "Accessory";
  if (type == "accd") return "Face Accessory";
  if (type == "hat") return "Hat";
  return "";
}

// The mannequin takes the gender and look of the worker from the host, so clothes are shown on the
// player's own figure.
std::shared_ptr<rt::DisplayObject> ShopScreen::createClothingThumbnail(const ClothingItem& item) const {
  const WorkerData& look = gameObj.workerData();
  return ClothingThumbnail::createClothingThumbnail(*rt::Library::global(), gameObj.clothingData(), &item, look,
                                                    look.gender, {32, 32}, mannequinColor);
}

std::shared_ptr<rt::DisplayObject> ShopScreen::createFurniThumbnail(const FurniData& data) const {
  return FurnitureThumbnail::create(*rt::Library::global(), data, FurnitureThumbnail::Variant::Shop);
}

// --- buying -------------------------------------------------------------------------

void ShopScreen::clickPurchase(int k) {
  // Opens the confirmation and buys nothing yet; a panel without an offer ignores the press.
  if (auto p = panel(k); p && panelOffers[static_cast<size_t>(k - 1)].index >= 0) show(*p, "confirm", true);
}

void ShopScreen::cancelPurchase(int k) {
  if (auto p = panel(k)) show(*p, "confirm", false);
}

// Returns why the offer cannot be bought, or an empty text when it can. It looks everything up
// afresh, since tips and ownership may have changed after the panel was filled. Ownership is
// tested before the price, so an owned item is never reported as too dear.
std::string ShopScreen::refusal(const PanelOffer& offer) const {
  if (offer.index < 0) return "the panel shows no offer";
  UserData& profile = gameObj.profile();
  GameData& catalogue = gameObj.gameData();
  int price = 0;
  if (offer.mode == MODE_UPGRADES) {
    const Upgrade* row = catalogue.getUpgradeFromTag(offer.tag);
    if (!row) return "no upgrade " + offer.tag;
    if (profile.hasBonus(offer.tag)) return "the upgrade is owned already";
    price = row->price;
  } else if (offer.mode == MODE_CLOTHING) {
    const ClothingItem* row = gameObj.clothingData().getItemFromSKU(offer.tag);
    if (!row) return "no clothing " + offer.tag;
    if (profile.alreadyOwnsClothing(offer.tag)) return "the clothing is owned already";
    price = row->price;
  } else if (isFurnitureMode(offer.mode)) {
    const FurniData* row = catalogue.getFurniFromTag(offer.tag);
    if (!row) return "no furniture " + offer.tag;
    if (isSurface(*row) && profile.getFurniAmount(offer.tag, true) > 0) return "the lobby has this one already";
    price = row->price;
  } else {
    return "no such tab " + offer.mode;
  }
  if (profile.getTipsTotal() < price) return "not enough tips";
  return "";
}

// Any mode other than clothing or upgrades is bought as furniture, so refusal must have ruled out
// unknown modes first.
bool ShopScreen::buy(const PanelOffer& offer) {
  UserData& profile = gameObj.profile();
  if (offer.mode == MODE_CLOTHING) return profile.purchaseClothing(offer.tag);
  if (offer.mode == MODE_UPGRADES) return profile.purchaseBonus(offer.tag);
  return profile.purchaseFurniture(offer.tag);
}

void ShopScreen::refusePurchase(int k, const std::string& why) {
  Tracer::error(std::string(ERROR_PURCHASING) + " " + why);
  // The panel shows the need-more-tips sign instead of its buy button.
  if (auto p = panel(k)) {
    show(*p, "confirm", false);
    show(*p, "purchase_btn", false);
    // Compares with the exact wording refusal returns; changing the text in one place alone would
    // stop the sign from showing.
    show(*p, "needmoretips_btn", why == "not enough tips");
  }
}

// Checks the offer, buys it, then refreshes the page. Nothing is marked, played or refilled unless
// the profile accepts the purchase.
void ShopScreen::confirmPurchase(int k) {
  if (k < 1 || k > PANELS) return;
  // A copy: refilling the panels below replaces the panel's record.
  const PanelOffer offer = panelOffers[static_cast<size_t>(k - 1)];
  if (const std::string why = refusal(offer); !why.empty()) {
    refusePurchase(k, why);
    return;
  }
  if (!buy(offer)) {
    refusePurchase(k, "the profile refused it");
    return;
  }
  // Set before the refill below, which reads it to pick the panel that gets the fireworks.
  lastPurchaseTag = offer.tag;
  gameObj.playSound("multicoin.wav");
  // Marked bought only in the list it came from: the tab may have changed
  // since the panel was filled.
  const auto at = static_cast<size_t>(offer.index);
  // The size test guards the lookup: an index from a longer list may lie past the end of the
  // current one.
  if (offer.mode == mode && at < workingArray.size() && workingArray[at] == offer.tag) purchasedToday[at] = 1;
  updateTips();
  if (stripGoingOut()) {
    // The strip refills on its refill frame; until then only this panel's
    // confirmation closes.
    cancelPurchase(k);
  } else {
    // Refills the whole page rather than one panel, because the lower tips can make the other
    // offers unaffordable too.
    populatePanels();
  }
}

// --- leaving --------------------------------------------------------------------------

void ShopScreen::clickBackToGame() {
  // Removing the screen destroys this object's clips and listeners.
  ShopHost& host = gameObj;
  host.playSound("buttonclick.wav");
  host.showStartDayPanel();
  // Comes last and goes through the local reference, so no member is touched after the screen is
  // torn down.
  host.removeShopScreen();
}

// Runs from the menu's removal and again from the destructor; the flag is set before any work, so
// a repeated or nested call returns at once.
void ShopScreen::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  // An exception here must not stop the rest of the clean-up, nor leave the destructor, which
  // would end the program.
  try {
    frameListener_.remove();
  } catch (const std::exception&) {
    // Nothing to take off.
  }
  listeners_.removeAll();
  if (clip && clip->parent()) clip->parent()->removeChild(*clip);
  clip.reset();
  // With the strip forgotten, panel returns null and updateScreen returns early.
  panels_.reset();
  stripWindow_.reset();
  nextButton_.reset();
  prevButton_.reset();
}

}  // namespace slush

/*
 * Runs the editor in which the player furnishes the lobby. Set-up builds the clip, wires presses
 * to the click handlers and shows the profile's stock; updateScreen then eases the trays, the info
 * bubble and the inventory drawer towards targets the handlers have set. A piece taken from a
 * panel becomes a FurnitureItem through addFurni, while placeFurni, pickupFurni and putAwayFurni
 * keep three records in step: the occupancy grids, the profile's layout and stock, and furniItems.
 * gradeLayout redraws the score from the profile, so the profile has to change before it is
 * called.
 */
#include "screens/LobbyEditorScreen.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "api/utils/MathUtility.h"
#include "api/utils/Tracer.h"
#include "core/GameLobbyEditorHost.h"
#include "data/FurniData.h"
#include "data/UserData.h"
#include "models/FurnitureThumbnail.h"
#include "models/LobbyBackdrop.h"
#include "models/Worker.h"
#include "rt/library.h"
#include "rt/text.h"
#include "rt/value.h"
#include "screens/LobbyEditorHost.h"
#include "utils/EdgeAnchors.h"

namespace slush {

LobbyEditorHost::~LobbyEditorHost() = default;

namespace {

// Children kept on the 640-unit design screen (the rest stand at the
// visible left edge).
constexpr const char* DESIGN_SCREEN_PARTS[] = {"fader",
                                               "inventory",
                                               "inventory_open_btn",
                                               "inventory_close_btn",
                                               "invshadow",
                                               "hudbar",
                                               "point_plate",
                                               "fresh_plate",
                                               "fresh_label",
                                               "pointbg",
                                               "freshbg",
                                               "points_txt",
                                               "pointbar",
                                               "pointmask",
                                               "freshbar",
                                               "freshmask",
                                               "trim_btn",
                                               "top_btn",
                                               "trim_swatch",
                                               "top_swatch",
                                               "colorpanel",
                                               "trainingtips"};

// Each name serves three times: with _btn added it is the tab's button, with inv_ in front the
// frame label of tabbg, and bare it is the mode handed to getFurniAvailable.
constexpr const char* TABS[] = {"furni", "poster", "wallpaper", "flooring"};

// The number after a prefix in a "wall" + N or "floor" + N tag; 0 for none.
double surfaceNumber(const std::string& tag, std::string_view prefix) {
  // Only a tag that begins with the prefix is read: wall12 with prefix wall gives 12, while
  // floor12 gives 0. stod throws when no number follows or it is out of range, and the catch turns
  // that into 0 as well.
  if (tag.rfind(prefix, 0) != 0) return 0;
  try {
    return std::stod(tag.substr(prefix.size()));
  } catch (const std::exception&) {
    return 0;
  }
}

std::string bold(const std::string& text) {
  return "<b>" + text + "</b>";
}

std::string coloured(const std::string& text, uint32_t rgb) {
  // Room for #, six digits and the closing zero, exactly eight characters. The mask below keeps
  // the number to six digits, so 0x1FF3300 prints as #FF3300 and nothing is cut off.
  char hex[8];
  std::snprintf(hex, sizeof hex, "#%06X", rgb & 0xFFFFFF);
  return "<font color=\"" + std::string(hex) + "\">" + text + "</font>";
}

// Whether the target of an event lies inside (or is) an object.
bool within(const rt::EventDispatcher* target, const rt::DisplayObject* object) {
  if (!object) return false;
  for (auto* at = dynamic_cast<const rt::DisplayObject*>(target); at; at = at->parent())
    if (at == object) return true;
  return false;
}

}  // namespace

LobbyEditorScreen::LobbyEditorScreen(GameModule* gameObj)
    : ownedHost_(std::make_unique<GameLobbyEditorHost>(*gameObj)), host_(*ownedHost_) {
  setupScreen();
}

LobbyEditorScreen::LobbyEditorScreen(LobbyEditorHost& host) : host_(host) {
  setupScreen();
}

LobbyEditorScreen::~LobbyEditorScreen() {
  destroy();
}

UserData& LobbyEditorScreen::profile() const {
  return host_.profile();
}

std::shared_ptr<rt::DisplayObject> LobbyEditorScreen::part(std::string_view path) const {
  return clip->child(path);
}

std::shared_ptr<rt::MovieClip> LobbyEditorScreen::partClip(std::string_view path) const {
  return clip->childAs<rt::MovieClip>(path);
}

std::shared_ptr<rt::MovieClip> LobbyEditorScreen::panelClip(int panel) const {
  return partClip("inventory.panels.panel" + std::to_string(panel));
}

void LobbyEditorScreen::listenPress(const std::shared_ptr<rt::DisplayObject>& target,
                                    std::function<void(rt::Event&)> fn) {
  // The handlers capture a bare this, so each handle is collected in listeners_, which destroy
  // empties before the screen goes.
  listeners_ += target->listen(rt::EventType::POINTER_DOWN, std::move(fn));
}

// ------------------------------------------------------------------ set-up

void LobbyEditorScreen::setupScreen() {
  host_.trackCustomMetric("LobbyEditor", "Screens");
  UserData& user = profile();
  if (!user.hasVisitedLobbyEditor) {
    host_.trackCustomMetric("NoticedLobbyEditor", "Screens", true);
    user.hasVisitedLobbyEditor = true;
    // Remembered apart from the profile's flag, which is already true by now: on a first visit the
    // toptrim and lobbypoints hints are held back.
    firstVisit = true;
  }

  clip = rt::Library::global()->createClip("lobbyEditorMC");
  host_.gameOverlay()->addChild(clip);
  createGrids();
  setupInventory();
  updateLobbyBitmap();

  const double left = host_.offscreenLeft();
  part("fader")->setMouseEnabled(false);
  if (auto fader = std::dynamic_pointer_cast<rt::Container>(part("fader"))) fader->setMouseChildren(false);
  // The clip stands at the visible left edge, so its inner coordinates start there. Parts meant
  // for the design screen are moved back by the same amount: with left at -80, a part at 100 goes
  // to 180 and still appears at 100.
  clip->setX(left);
  for (const char* name : DESIGN_SCREEN_PARTS) {
    auto child = part(name);
    child->setX(child->x() - left);
    EdgeAnchors::instance().pinAgainstLeft(child, left);
  }
  part("backtogame_btn")->setX(host_.offscreenRight() - left - 72);
  EdgeAnchors::instance().pinLeft(clip, left);
  EdgeAnchors::instance().pinSpan(part("backtogame_btn"), left, host_.offscreenRight());
  // Both bars were shifted in the loop above, so the zero points that gradeLayout measures from
  // have to shift too.
  pointbarStartX -= left;
  freshbarStartX -= left;

  listenPress(part("backtogame_btn"), [this](rt::Event&) { clickBackToGame(); });
  listenPress(part("inventory_open_btn"), [this](rt::Event&) { clickOpenInventory(); });
  listenPress(part("inventory_close_btn"), [this](rt::Event&) { clickOpenInventory(); });
  listenPress(part("trim_btn"), [this](rt::Event&) { clickTrimButton(); });
  listenPress(part("top_btn"), [this](rt::Event&) { clickTopButton(); });
  listenPress(part("colorpanel"), [this](rt::Event&) {
    auto panel = part("colorpanel");
    clickColorPanel({panel->mouseX(), panel->mouseY()});
  });
  listenPress(part("putaway_btn"), [this](rt::Event&) { clickPutAway(); });
  listenPress(part("removepanel.removeall_btn"), [this](rt::Event&) { clickRemoveAll(); });
  listenPress(part("removepanel.removefurni_btn"), [this](rt::Event&) { clickRemoveAllFurni(); });
  listenPress(part("removepanel.removeposters_btn"), [this](rt::Event&) { clickRemoveAllPosters(); });
  listenPress(part("mute_btn"), [this](rt::Event&) { clickMute(); });
  listenPress(part("unmute_btn"), [this](rt::Event&) { clickUnmute(); });
  listenPress(part("help_btn"), [this](rt::Event&) { clickHelp(); });
  listenPress(part("trainingtips.close_btn"), [this](rt::Event& e) {
    hideTrainingTips();
    e.stopPropagation();
  });
  listenPress(part("trainingtips.next_btn"), [this](rt::Event&) { clickTrainingNext(); });
  listenPress(part("trainingtips.prev_btn"), [this](rt::Event&) { clickTrainingPrevious(); });

  part("removepanel")->setY(REMOVE_LOWERED_Y);
  collapseRemovePanel();
  part("putaway_btn")->setX(putAwayClosedX);
  part("putaway_tray")->setX(putAwayClosedX);
  listeners_ += clip->listen(rt::EventType::ENTER_FRAME, [this](rt::Event&) { updateScreen(); });
  listeners_ += clip->listen(rt::EventType::POINTER_UP, [this](rt::Event& e) { clickScreen(e); });

  auto colorpanel = partClip("colorpanel");
  colorpanel->setButtonMode(true);
  colorpanel->setUseHandCursor(true);
  colorpanel->setVisible(false);
  // The swatch picture, read pixel by pixel when a colour is picked.
  auto swatches = rt::Library::global()->create("colorswatches");
  // The bitmap reaches from 0 to the picture's right and lower edges, so a point in the picture is
  // the same point in the bitmap. Bounds starting at 2 and 100.4 wide give 103 columns; an empty
  // picture still gets one pixel.
  const rt::Rect b = swatches->localBounds();
  colorBMP = rt::BitmapData::create(std::max(1.0, std::ceil(b.x + b.width)), std::max(1.0, std::ceil(b.y + b.height)),
                                    false, 0xFFFFFF);
  colorBMP->draw(*swatches, rt::Matrix(), {}, std::nullopt, false);

  updateMuteButton();

  // The swatches only show the colours; their buttons take the presses.
  part("trim_swatch")->setMouseEnabled(false);
  part("top_swatch")->setMouseEnabled(false);
  // The bars slide beneath fixed masks, so setting a bar's x is all it takes to show more or less
  // of it.
  part("pointbar")->setMask(part("pointmask"));
  part("freshbar")->setMask(part("freshmask"));
  clip->childAs<rt::TextField>("points_txt")->setText("");
  auto hud = partClip("furnihud");
  hud->setMouseEnabled(false);
  hud->setMouseChildren(false);
  part("matchstar")->setMouseEnabled(false);
  partClip("matchstar")->setMouseChildren(false);
  part("furnihud.freshbar.bar")->setMask(part("furnihud.freshbar.masker"));
  hud->setAlpha(0);
  hud->setX(furniHUDTargetX);
  hud->setY(furniHUDTargetY);
  part("trainingtips")->setVisible(false);

  host_.switchMusic("order");

  // At most one hint is shown on opening. The inventory hint counts as learnt as soon as it
  // appears, the toptrim one only when a colour button is pressed, so it comes back on later
  // visits until then.
  if (!user.hasTrained("inventory")) {
    showContextTraining("inventory");
    user.setTrained("inventory");
  } else if (!firstVisit && !user.hasTrained("toptrim")) {
    showContextTraining("toptrim");
  }
}

void LobbyEditorScreen::setupInventory() {
  for (const char* tab : TABS) {
    const std::string name = std::string(tab) + "_btn";
    listenPress(part("inventory." + name), [this, name](rt::Event&) { clickChangeMode(name); });
  }
  listenPress(part("inventory.next_btn"), [this](rt::Event&) { clickNext(); });
  listenPress(part("inventory.prev_btn"), [this](rt::Event&) { clickPrevious(); });
  for (int i = 1; i <= PANELS_PER_SET; ++i) {
    auto panel = panelClip(i);
    panel->setMouseChildren(false);
    panel->setButtonMode(true);
    panel->setUseHandCursor(true);
    part("inventory.panels.panel" + std::to_string(i) + ".freshbar.bar")
        ->setMask(part("inventory.panels.panel" + std::to_string(i) + ".freshbar.masker"));
    listenPress(panel, [this, i](rt::Event&) { grabFurniFromInventory(i); });
  }
  part("inventory.next_btn")->setVisible(false);
  part("inventory.prev_btn")->setVisible(false);
  clip->childAs<rt::TextField>("inventory.effect_txt")->setText("");
  selectMode("furni");
  if (workingArray.empty()) selectMode("poster");
  populatePanels();
  part("inventory")->setY(INVENTORY_CLOSED_Y);
  inventoryIsOpen = isInvOpening = isInvClosing = false;
}

// -------------------------------------------------------------- per frame

void LobbyEditorScreen::updateScreen() {
  if (destroyed_) return;
  // Pieces put away before this frame are let go only now, after the calls that put them away have
  // returned.
  retired_.clear();
  if (!firstFrameDone_) {
    firstFrameDone_ = true;
    createExistingFurni();
  }
  updatePutAwayTray();
  updateRemovePanel();
  part("grid")->setVisible(shouldShowPutAwayFlag);
  updateColorPopup();
  updateFurniHUD();
  updateInventory();
}

void LobbyEditorScreen::updatePutAwayTray() {
  const double target = shouldShowPutAwayFlag ? putAwayOpenX : putAwayClosedX;
  auto button = part("putaway_btn");
  const double gap = target - button->x();
  // Each frame covers a fixed share of the gap, which alone would creep towards the target without
  // end, so the last unit is closed in one step.
  const double x = std::abs(gap) <= 1 ? target : button->x() + gap / putAwayTweenSpeed;
  button->setX(x);
  part("putaway_tray")->setX(x);
}

// The panel is up only while pieces stand in the lobby and none is in hand. Each frame halves the
// gap: from 100 units away it goes to 50, 25 and so on. On the way down it snaps once it is within
// one unit, and only then folds back to the single button, so the change happens at the bottom.
void LobbyEditorScreen::updateRemovePanel() {
  auto panel = part("removepanel");
  if (!furniItems.empty() && !activeFurni_) {
    const double target = removePanelExpanded ? REMOVE_EXPANDED_Y : REMOVE_RAISED_Y;
    panel->setY(panel->y() + (target - panel->y()) / 2);
  } else if (panel->y() < REMOVE_LOWERED_Y) {
    panel->setY(panel->y() + (REMOVE_LOWERED_Y - panel->y()) / 2);
    if (panel->y() >= REMOVE_LOWERED_Y - 1) {
      panel->setY(REMOVE_LOWERED_Y);
      collapseRemovePanel();
    }
  }
}

void LobbyEditorScreen::collapseRemovePanel() {
  removePanelExpanded = false;
  part("removepanel.removeall_btn")->setVisible(true);
  part("removepanel.removefurni_btn")->setVisible(false);
  part("removepanel.removeposters_btn")->setVisible(false);
}

void LobbyEditorScreen::updateColorPopup() {
  auto panel = part("colorpanel");
  if (showTrimPopup || showTopPopup) {
    panel->setVisible(true);
    part("colorpanel.pointer")->setX(showTrimPopup ? TRIM_POINTER_X : TOP_POINTER_X);
  } else {
    panel->setVisible(false);
  }
}

void LobbyEditorScreen::updateFurniHUD() {
  auto hud = part("furnihud");
  if (shouldShowFurniHUD) {
    // Four frames fade the bubble fully in or out, at 0.25 each. Its position halves the gap each
    // frame and snaps when both axes are within a unit: 8 units off becomes 4, 2, 1, then 0.
    if (hud->alpha() < 1) hud->setAlpha(std::min(1.0, hud->alpha() + 0.25));
  } else if (hud->alpha() > 0) {
    hud->setAlpha(std::max(0.0, hud->alpha() - 0.25));
  }
  const double gapX = furniHUDTargetX - hud->x(), gapY = furniHUDTargetY - hud->y();
  if (std::abs(gapX) <= 1 && std::abs(gapY) <= 1)
    hud->setPosition(furniHUDTargetX, furniHUDTargetY);
  else
    hud->setPosition(hud->x() + gapX / 2, hud->y() + gapY / 2);
}

// Moves the drawer, then turns its pages. inventoryIsOpen becomes true only when the drawer has
// arrived, so opening and open are separate states, and the open and close buttons treat both as
// up.
void LobbyEditorScreen::updateInventory() {
  auto inventory = part("inventory");
  if (isInvOpening) {
    const double gap = INVENTORY_OPEN_Y - inventory->y();
    inventory->setY(inventory->y() + gap / invOpenSpeed);
    if (std::abs(gap) <= 1) {
      inventory->setY(INVENTORY_OPEN_Y);
      isInvOpening = false;
      inventoryIsOpen = true;
    }
  } else if (isInvClosing) {
    const double gap = INVENTORY_CLOSED_Y - inventory->y();
    inventory->setY(inventory->y() + gap / invOpenSpeed);
    if (std::abs(gap) <= 1) {
      inventory->setY(INVENTORY_CLOSED_Y);
      isInvClosing = false;
    }
  }
  const bool up = inventoryIsOpen || isInvOpening;
  part("inventory_close_btn")->setVisible(up);
  part("inventory_open_btn")->setVisible(!up);

  if (!inventoryIsOpen) return;
  auto strip = partClip("inventory.panels");
  auto next = part("inventory.next_btn"), prev = part("inventory.prev_btn");
  const int frame = strip->currentFrame();
  // The strip holds two stretches of animation. At frames 6 and 17 it rests and the page buttons
  // may show; at 11 and 22 the old panels are filled with the new set and play restarts at 1 or
  // 12, from where it runs on to the next rest. The buttons stay hidden in between, so a page is
  // not turned again in the middle of a run.
  if (frame == 6 || frame == 17) {
    strip->stop();
    next->setVisible(shouldShowNext);
    prev->setVisible(shouldShowPrev);
  } else {
    next->setVisible(false);
    prev->setVisible(false);
  }
  if (frame == 11) {
    populatePanels();
    strip->gotoAndPlay(1);
  } else if (frame == 22) {
    populatePanels();
    strip->gotoAndPlay(12);
  }
}

// ---------------------------------------------------------- the inventory

void LobbyEditorScreen::refreshInventory() {
  // Stock can shrink while a late set is on show, so whichSet is pulled back to the last one: if a
  // set had 4 panels, 9 rows would make ceil(9 / 4) = 3 sets. An empty list leaves whichSet as it
  // is.
  workingArray = profile().getFurniAvailable(mode);
  const int pages = static_cast<int>(std::ceil(workingArray.size() / static_cast<double>(PANELS_PER_SET)));
  if (pages >= 1 && whichSet > pages) whichSet = pages;
}

void LobbyEditorScreen::openInventory() {
  if (inventoryIsOpen || isInvOpening) return;
  populatePanels();
  isInvOpening = true;
  isInvClosing = false;
}

void LobbyEditorScreen::closeInventory() {
  if (!inventoryIsOpen && !isInvOpening) return;
  inventoryIsOpen = false;
  isInvOpening = false;
  isInvClosing = true;
}

// One handler serves the open and the close button and picks by the drawer's state, with a drawer
// still rising counting as open. A piece in hand is put away before the drawer opens.
void LobbyEditorScreen::clickOpenInventory() {
  hideTrainingTips();
  host_.playSound("buttonclick.wav");
  shouldShowPutAwayFlag = false;
  closeColorPopups();
  hideFurniHUD(nullptr, true);
  if (inventoryIsOpen || isInvOpening) {
    closeInventory();
  } else {
    if (activeFurni_) putAwayFurni(*activeFurni_);
    openInventory();
  }
  removeContextTraining();
}

void LobbyEditorScreen::clickChangeMode(const std::string& buttonName) {
  host_.playSound("buttonclick.wav");
  const std::string tab = buttonName.substr(0, buttonName.find('_'));
  if (tab != mode) selectMode(tab);
}

// whichSet goes back to 1 once the new list is read, and the strip is sent to nextset; in an open
// drawer the panels get the new rows when updateInventory meets the swap frame.
void LobbyEditorScreen::selectMode(const std::string& tab) {
  mode = tab;
  partClip("inventory.tabbg")->gotoAndStop("inv_" + mode);
  refreshInventory();
  whichSet = 1;
  partClip("inventory.panels")->gotoAndPlay("nextset");
  part("inventory.next_btn")->setVisible(false);
  part("inventory.prev_btn")->setVisible(false);
}

void LobbyEditorScreen::clickNext() {
  host_.playSound("buttonclick.wav");
  ++whichSet;
  partClip("inventory.panels")->gotoAndPlay("nextset");
  part("inventory.next_btn")->setVisible(false);
  part("inventory.prev_btn")->setVisible(false);
}

void LobbyEditorScreen::clickPrevious() {
  host_.playSound("buttonclick.wav");
  whichSet = std::max(1, whichSet - 1);
  partClip("inventory.panels")->gotoAndPlay("prevset");
  part("inventory.next_btn")->setVisible(false);
  part("inventory.prev_btn")->setVisible(false);
}

std::shared_ptr<rt::DisplayObject> LobbyEditorScreen::createThumbnail(const FurniData& data) const {
  return FurnitureThumbnail::create(*rt::Library::global(), data, FurnitureThumbnail::Variant::LobbyEditor);
}

void LobbyEditorScreen::populatePanels() {
  UserData& user = profile();
  const std::string theme = user.getHolidayThemeThisMonth();
  for (int i = 1; i <= PANELS_PER_SET; ++i) {
    auto panel = panelClip(i);
    // Both counts start at 1: if a set had 4 panels, panel 2 of set 3 would show row 1 + 4 * 2 =
    // 9. grabFurniFromInventory uses the same sum, so the two must change together.
    const size_t index = static_cast<size_t>((i - 1) + PANELS_PER_SET * (whichSet - 1));
    const FurniData* row = index < workingArray.size() ? host_.furniFromTag(workingArray[index]) : nullptr;
    if (!row) {
      if (index < workingArray.size())
        Tracer::error("The inventory's " + workingArray[index] + " has no catalogue row; its panel stays empty.");
      panel->setVisible(false);
      continue;
    }
    panel->setVisible(true);
    panel->childAs<rt::TextField>("title_txt")->setText(row->title);
    auto themeIcon = panel->childAs<rt::MovieClip>("theme");
    if (themeIcon->hasLabel(row->theme)) themeIcon->gotoAndStop(row->theme);
    const double amount = user.getFurniAmount(row->tag);
    panel->childAs<rt::TextField>("tally.amount_txt")->setText(rt::numberToString(std::floor(amount)));
    panel->child("freshbar.bar")->setX(miniFreshStartX + miniFreshBarRange * user.getFurniItemFreshness(row->tag));
    panel->childAs<rt::TextField>("points_txt")
        ->setHtmlText(bold(coloured(rt::numberToString(row->getMaxPoints(theme)) + " Pts", POINTS_COLOR)));
    auto tally = panel->child("tally");
    // The tally appears only from the second copy on. For the wallpaper or flooring now in use it
    // is shown with its number blanked and the checkmark on, whatever the amount.
    tally->setVisible(amount > 1);
    const bool up = row->tag == "wall" + rt::numberToString(user.lobbyWallpaper) ||
                    row->tag == "floor" + rt::numberToString(user.lobbyFlooring);
    panel->child("checkmark")->setVisible(up);
    if (up) {
      tally->setVisible(true);
      panel->childAs<rt::TextField>("tally.amount_txt")->setText("");
    }
    try {
      FurnitureThumbnail::replaceThumb(*panel->childAs<rt::Container>("thumb"), createThumbnail(*row));
    } catch (const std::exception& e) {
      Tracer::error("The inventory has no picture of " + row->tag + ": " + e.what());
    }
    panel->child("hilite")->setVisible(false);
    panel->child("warning")->setVisible(false);
  }
  // Strictly more, so a list that ends exactly on this set offers no further page: with 4 panels a
  // set, 8 rows and whichSet 2 would compare 8 > 8, which is false.
  shouldShowNext = workingArray.size() > static_cast<size_t>(PANELS_PER_SET * whichSet);
  shouldShowPrev = whichSet > 1;
}

void LobbyEditorScreen::grabFurniFromInventory(int panel) {
  if (!inventoryIsOpen && !isInvOpening) return;
  host_.playSound("buttonclick.wav");
  const size_t index = static_cast<size_t>((panel - 1) + PANELS_PER_SET * (whichSet - 1));
  if (index >= workingArray.size()) return;
  const FurniData* row = host_.furniFromTag(workingArray[index]);
  if (!row) return;
  UserData& user = profile();
  // Surfaces take no place in the grids and make no FurnitureItem: the profile is told, then the
  // score and the backdrop are redrawn from it, so the profile has to change first.
  if (row->type == FurniData::TYPE_WALLPAPER || row->type == FurniData::TYPE_FLOORING) {
    const bool wall = row->type == FurniData::TYPE_WALLPAPER;
    const double n = surfaceNumber(row->tag, wall ? "wall" : "floor");
    const bool put = wall ? user.placeWallpaperInLobby(row->tag, n) : user.placeFlooringInLobby(row->tag, n);
    if (!put) Tracer::error("The lobby could not put up " + row->tag + ".");
    gradeLayout(row);
    updateLobbyBitmap();
    shouldShowPutAwayFlag = false;
    closeInventory();
    return;
  }
  // The check also covers the lookup below: roomForFurni finds a spot by the same search, and
  // nothing alters the grids in between, so spot holds a value. A type that is neither poster nor
  // furniture finds none and stops here with the panel's warning.
  if (!roomForFurni(*row)) {
    Tracer::info("No room in the lobby for " + row->tag + ".");
    panelClip(panel)->child("warning")->setVisible(true);
    return;
  }
  const std::optional<LobbyGrid::Cell> spot = getAvailableSpotForFurni(*row);
  addFurni(*row, spot->column, spot->row, true);
  closeInventory();
  const char* hint = row->type == FurniData::TYPE_POSTER ? "poster" : "furni";
  if (!user.hasTrained(hint)) {
    showContextTraining(hint);
    user.setTrained(hint);
  }
}

// ---------------------------------------------------------------- colours

void LobbyEditorScreen::clickTrimButton() {
  profile().setTrained("toptrim");
  if (whichContextTraining == "toptrim") removeContextTraining();
  hideTrainingTips();
  closeInventory();
  showTopPopup = false;
  showTrimPopup = !showTrimPopup;
}

void LobbyEditorScreen::clickTopButton() {
  profile().setTrained("toptrim");
  if (whichContextTraining == "toptrim") removeContextTraining();
  hideTrainingTips();
  closeInventory();
  showTrimPopup = false;
  showTopPopup = !showTopPopup;
}

void LobbyEditorScreen::clickColorPanel(rt::Point at) {
  // Written so that a coordinate that is not a number fails too. The upper ends are excluded
  // because the last pixel is width - 1: a press at 12.7 reads pixel 12.
  if (!colorBMP || !(at.x >= 0 && at.x < colorBMP->width() && at.y >= 0 && at.y < colorBMP->height())) return;
  const uint32_t colour = colorBMP->getPixel(std::floor(at.x), std::floor(at.y)) & 0xFFFFFF;
  UserData& user = profile();
  if (showTrimPopup) {
    user.lobbyTrim = colour;
    for (const auto& item : furniItems) item->updateWindowTint();
  } else if (showTopPopup) {
    user.lobbyTop = colour;
  }
  closeColorPopups();
  updateLobbyBitmap();
}

void LobbyEditorScreen::closeColorPopups() {
  showTrimPopup = false;
  showTopPopup = false;
}

// The look is drawn into one bitmap, so a change of surface or colour needs a full rebuild. The
// old picture leaves the holder before its pixels are disposed, so the holder never shows released
// pixels.
void LobbyEditorScreen::updateLobbyBitmap() {
  auto holder = clip->childAs<rt::Container>("backdrop_holder");
  if (backdrop_) {
    if (backdrop_->parent() == holder.get()) holder->removeChild(*backdrop_);
    backdrop_.reset();
  }
  if (backdropBitmap) backdropBitmap->dispose();
  const UserData& user = profile();
  const LobbyLook look{user.lobbyWallpaper, user.lobbyFlooring, user.lobbyTrim, user.lobbyTop};
  LobbyBackdrop::Picture picture = LobbyBackdrop::build(LobbyBackdrop::Variant::LobbyEditor, look, upscaleAmount());
  backdropBitmap = picture.pixels;
  backdrop_ = picture.bitmap;
  holder->addChild(backdrop_);
  part("trim_swatch")->setColorTransform(Worker::createColorTransform(user.lobbyTrim));
  part("top_swatch")->setColorTransform(Worker::createColorTransform(user.lobbyTop));
}

// ------------------------------------------------- remove panel and sound

void LobbyEditorScreen::clickRemoveAll() {
  if (activeFurni_ || furniItems.empty()) return;
  removePanelExpanded = true;
  part("removepanel.removeall_btn")->setVisible(false);
  part("removepanel.removefurni_btn")->setVisible(true);
  part("removepanel.removeposters_btn")->setVisible(true);
}

void LobbyEditorScreen::removeAllOfType(std::string_view type) {
  if (!activeFurni_ && !furniItems.empty()) {
    // From the last made to the first; the list shrinks as pieces go.
    const std::vector<std::shared_ptr<FurnitureItem>> items = furniItems;
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
      FurnitureItem& item = **it;
      if (item.data.type != type) continue;
      // pickupFurni has to come first: it frees the cells and takes the piece out of the profile,
      // and putAwayFurni then silences a music piece only if the profile no longer has its tag in
      // the lobby. The copied list keeps item alive meanwhile.
      pickupFurni(item.data, item.xtile, item.ytile);
      putAwayFurni(item);
    }
    shouldShowPutAwayFlag = false;
    hideFurniHUD(nullptr, true);
    host_.playSound("set_empty_cup.wav");
  }
  collapseRemovePanel();
}

void LobbyEditorScreen::clickRemoveAllFurni() {
  removeAllOfType(FurniData::TYPE_FURNI);
}

void LobbyEditorScreen::clickRemoveAllPosters() {
  removeAllOfType(FurniData::TYPE_POSTER);
}

void LobbyEditorScreen::updateMuteButton() {
  const bool muted = host_.isMuted();
  part("mute_btn")->setVisible(!muted);
  part("unmute_btn")->setVisible(muted);
}

void LobbyEditorScreen::clickMute() {
  host_.muteSound();
  updateMuteButton();
}

void LobbyEditorScreen::clickUnmute() {
  host_.unmuteSound();
  host_.playSound("buttonclick.wav");
  updateMuteButton();
}

// ------------------------------------------------------- tips and hints

void LobbyEditorScreen::clickHelp() {
  profile().setTrained("lobbypoints");
  removeContextTraining();
  auto tips = partClip("trainingtips");
  tips->gotoAndStop(1);
  tips->setVisible(true);
}

void LobbyEditorScreen::hideTrainingTips() {
  part("trainingtips")->setVisible(false);
}

void LobbyEditorScreen::clickTrainingNext() {
  auto tips = partClip("trainingtips");
  tips->gotoAndStop(tips->currentFrame() >= tips->totalFrames() ? 1 : tips->currentFrame() + 1);
}

void LobbyEditorScreen::clickTrainingPrevious() {
  auto tips = partClip("trainingtips");
  tips->gotoAndStop(tips->currentFrame() <= 1 ? tips->totalFrames() : tips->currentFrame() - 1);
}

void LobbyEditorScreen::showContextTraining(const std::string& key) {
  if (!trainingClip) {
    trainingClip = rt::Library::global()->createClip("trainingMC");
    trainingClip->setMouseEnabled(false);
    trainingClip->setMouseChildren(false);
  }
  clip->addChild(trainingClip);
  // These two hints stand on the design screen, so the clip's own offset is undone: with the left
  // edge at -80 they are put at 80. The others start at the visible left edge.
  trainingClip->setX(key == "inventory" || key == "toptrim" ? -host_.offscreenLeft() : 0);
  trainingClip->gotoAndStop(key);
  whichContextTraining = key;
}

void LobbyEditorScreen::removeContextTraining() {
  if (trainingClip) {
    if (auto* parent = trainingClip->parent()) parent->removeChild(*trainingClip);
    trainingClip.reset();
  }
  whichContextTraining = "none";
}

// ---------------------------------------------------------------- leaving

void LobbyEditorScreen::checkForBadges() {
  const UserData& user = profile();
  const double points = MathUtility::roundHalfUp(user.getLobbyPercent() * user.getLobbyMaxPoints());
  if (points >= BADGE_LOBBY_POINTS) host_.recordTagged("lobbypoints");
  const std::vector<double> perTheme = user.getLobbyItemsPerTheme();
  // all_of is true for an empty list, so without the first test a lobby with no themes to count
  // would earn the badge.
  if (!perTheme.empty() && std::all_of(perTheme.begin(), perTheme.end(), [](double n) { return n >= BADGE_MATCHING; }))
    host_.recordTagged("allmatching");
}

void LobbyEditorScreen::clickBackToGame() {
  hideTrainingTips();
  host_.playSound("buttonclick.wav");
  // The music pieces fall silent first, then the badges are judged and the profile saved before
  // the panel appears. Removing the screen comes last because it may end this object, and nothing
  // of it is touched afterwards.
  for (const char* kind : MUSIC_KINDS) setMusicVolume(kind, 0);
  checkForBadges();
  profile().saveData();
  host_.showStartDayPanel();
  host_.removeLobbyEditorScreen();
}

// Runs from the destructor and possibly earlier, so a flag makes a second call return at once.
// Pieces go before the clip that holds their layers, and the bare pointers to them are cleared
// with them.
void LobbyEditorScreen::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  if (colorBMP) {
    colorBMP->dispose();
    colorBMP.reset();
  }
  removeContextTraining();
  for (const auto& item : furniItems) item->destroy();
  furniItems.clear();
  // putAwayFurni has already destroyed the pieces it retired, so a piece's destroy has to bear a
  // second call.
  for (const auto& item : retired_) item->destroy();
  retired_.clear();
  activeFurni_ = nullptr;
  whichHUDFurni = nullptr;
  if (backdrop_) {
    if (auto* parent = backdrop_->parent()) parent->removeChild(*backdrop_);
    backdrop_.reset();
  }
  if (backdropBitmap) {
    backdropBitmap->dispose();
    backdropBitmap.reset();
  }
  listeners_.removeAll();
  if (clip) {
    if (auto* parent = clip->parent()) parent->removeChild(*clip);
    clip.reset();
  }
}

// ------------------------------------------------------ grids and pieces

void LobbyEditorScreen::createGrids() {
  // Cells are addressed row first, then column; 0 is free and 1 is taken.
  for (auto& row : wallGrid) row.fill(0);
  for (auto& row : floorGrid) row.fill(0);
}

// Posters mark the wall grid and furniture the floor grid; other types leave both alone. value is
// 1 to take the cells and 0 to free them. Cells outside are skipped, so a piece 3 wide at column
// -1 marks columns 0 and 1.
void LobbyEditorScreen::markFootprint(const FurniData& data, int x, int y, int value) {
  const bool poster = data.type == FurniData::TYPE_POSTER;
  if (!poster && data.type != FurniData::TYPE_FURNI) return;
  const int height = poster ? wallGridHeight : floorGridHeight;
  const int width = poster ? wallGridWidth : floorGridWidth;
  // Only cells inside the grid are ever marked.
  for (int r = y; r < y + data.depth; ++r) {
    if (r < 0 || r >= height) continue;
    for (int c = x; c < x + data.width; ++c) {
      if (c < 0 || c >= width) continue;
      if (poster)
        wallGrid[static_cast<size_t>(r)][static_cast<size_t>(c)] = value;
      else
        floorGrid[static_cast<size_t>(r)][static_cast<size_t>(c)] = value;
    }
  }
}

void LobbyEditorScreen::createExistingFurni() {
  // A copy: placing nothing here, but the items may look at the layout.
  const std::vector<LobbyRow> layout = profile().lobbyPlacement;
  for (const LobbyRow& entry : layout) {
    const FurniData* row = host_.furniFromTag(entry.tag);
    if (!row) {
      Tracer::error("The lobby's " + entry.tag + " has no catalogue row; the editor leaves it out.");
      continue;
    }
    // The saved positions are floating-point numbers, so one such as 2.5 is refused before the
    // casts could quietly make it 2.
    const bool whole = std::floor(entry.x) == entry.x && std::floor(entry.y) == entry.y;
    if (!whole || !LobbyGrid::fits(*row, static_cast<int>(entry.x), static_cast<int>(entry.y))) {
      Tracer::error("The lobby's " + entry.tag + " at " + rt::numberToString(entry.x) + ", " +
                    rt::numberToString(entry.y) + " does not fit its grid; the editor leaves it out.");
      continue;
    }
    const int x = static_cast<int>(entry.x), y = static_cast<int>(entry.y);
    try {
      addFurni(*row, x, y);
      // Only the grid is marked. The profile already counts this piece as placed, and going
      // through placeFurni would place it there a second time.
      markFootprint(*row, x, y, 1);
    } catch (const std::exception& e) {
      Tracer::error("Error adding " + entry.tag + " to the lobby editor: " + e.what());
    }
  }
  existingFurniIsSet = true;
  gradeLayout();
}

// Cells beyond the edge count as taken, so a caller need not check bounds first. isFloorGridFree
// follows the same rule.
bool LobbyEditorScreen::isWallGridFree(int x, int y, int width, int height) const {
  for (int r = y; r < y + height; ++r)
    for (int c = x; c < x + width; ++c) {
      if (c < 0 || c >= wallGridWidth || r < 0 || r >= wallGridHeight) return false;
      if (wallGrid[static_cast<size_t>(r)][static_cast<size_t>(c)] != 0) return false;
    }
  return true;
}

bool LobbyEditorScreen::isFloorGridFree(int x, int y, int width, int height) const {
  for (int r = y; r < y + height; ++r)
    for (int c = x; c < x + width; ++c) {
      if (c < 0 || c >= floorGridWidth || r < 0 || r >= floorGridHeight) return false;
      if (floorGrid[static_cast<size_t>(r)][static_cast<size_t>(c)] != 0) return false;
    }
  return true;
}

std::optional<LobbyGrid::Cell> LobbyEditorScreen::getAvailableSpotForFurni(const FurniData& data) const {
  if (data.type == FurniData::TYPE_POSTER) {
    // Posters are tried row by row from the top left. The last start is the grid's size less the
    // piece's: a piece 3 wide on 10 columns could start at 0 to 7. A piece larger than the grid
    // gets no turn at all and ends at nullopt.
    for (int y = 0; y <= wallGridHeight - data.depth; ++y)
      for (int x = 0; x <= wallGridWidth - data.width; ++x)
        if (isWallGridFree(x, y, data.width, data.depth)) return LobbyGrid::Cell{x, y};
  } else if (data.type == FurniData::TYPE_FURNI) {
    for (int x = 0; x <= floorGridWidth - data.width; ++x)
      for (int y = 0; y < floorGridHeight; ++y)
        if (isFloorGridFree(x, y, data.width)) return LobbyGrid::Cell{x, y};
  }
  return std::nullopt;
}

bool LobbyEditorScreen::roomForFurni(const FurniData& data) const {
  if (data.type == FurniData::TYPE_WALLPAPER || data.type == FurniData::TYPE_FLOORING) return true;
  return getAvailableSpotForFurni(data).has_value();
}

// Makes the piece on its layer and lists it, but does not itself mark the grid or tell the
// profile. Returns null when the piece was refused, so that one never enters furniItems. The
// pointer returned is borrowed; furniItems shares ownership of the piece.
FurnitureItem* LobbyEditorScreen::addFurni(const FurniData& data, int x, int y, bool highlight) {
  std::shared_ptr<rt::Container> layer = data.type == FurniData::TYPE_POSTER ? wallLayer() : floorLayer(y);
  auto item = std::make_shared<FurnitureItem>(*this, layer, data, x, y, false, false, highlight);
  // A new piece the profile refused has put itself away already.
  if (!item->clip) return nullptr;
  furniItems.push_back(item);
  const std::string kind = musicKindOf(data.tag);
  if (!kind.empty()) setMusicVolume(kind, 1);
  return item.get();
}

bool LobbyEditorScreen::placeFurni(const FurniData& data, int x, int y) {
  UserData& user = profile();
  // The profile decides first, and on a refusal nothing else changes here, so grid and profile
  // stay in step.
  if (!user.placeFurniInLobby(data.tag, x, y)) {
    Tracer::error("The profile has no " + data.tag + " in stock to place at " + std::to_string(x) + ", " +
                  std::to_string(y) + ".");
    return false;
  }
  markFootprint(data, x, y, 1);
  if (whichContextTraining == "poster" || whichContextTraining == "furni") removeContextTraining();
  // Tested after the hint above is removed, which sets none: placing the first poster can thus
  // lead straight on to the points hint.
  if (whichContextTraining == "none" && !firstVisit && !user.hasTrained("lobbypoints"))
    showContextTraining("lobbypoints");
  refreshInventory();
  return true;
}

void LobbyEditorScreen::pickupFurni(const FurniData& data, int x, int y) {
  // Undoes placeFurni: the cells, the layout, and then the list of stock, which is read again so
  // that it matches the profile. Clearing the whole footprint relies on no two pieces sharing a
  // cell. The score is left to the caller.
  markFootprint(data, x, y, 0);
  profile().removeFurniFromLobby(data.tag, x, y);
  refreshInventory();
}

void LobbyEditorScreen::retire(std::shared_ptr<FurnitureItem> item) {
  retired_.push_back(std::move(item));
}

void LobbyEditorScreen::putAwayFurni(FurnitureItem& item) {
  const std::string kind = musicKindOf(item.data.tag);
  // Another copy may still stand in the lobby, so the track is silenced only when the profile has
  // none left there.
  if (!kind.empty() && !profile().isFurniInLobby(item.data.tag)) setMusicVolume(kind, 0);
  // Bare pointers to the piece are dropped before it is destroyed. keep then holds it past its
  // removal from furniItems, and retire holds it until the next updateScreen, so the reference a
  // caller passed in does not die under that caller.
  if (activeFurni_ == &item) activeFurni_ = nullptr;
  if (whichHUDFurni == &item) whichHUDFurni = nullptr;
  auto at = std::find_if(furniItems.begin(), furniItems.end(), [&](const auto& p) { return p.get() == &item; });
  std::shared_ptr<FurnitureItem> keep;
  if (at != furniItems.end()) {
    keep = *at;
    furniItems.erase(at);
  }
  item.destroy();
  if (keep) retire(std::move(keep));
  if (whichContextTraining == "poster" || whichContextTraining == "furni") removeContextTraining();
  gradeLayout();
}

void LobbyEditorScreen::clickScreen(rt::Event& event) {
  if (!activeFurni_) return;
  // These buttons act on the press itself, so the release over them must not also count as a click
  // for the piece in hand.
  for (const char* name : {"inventory_open_btn", "inventory_close_btn", "backtogame_btn"})
    if (within(event.target, part(name).get())) return;
  activeFurni_->clickFurni(&event);
}

void LobbyEditorScreen::clickPutAway() {
  host_.playSound("set_empty_cup.wav");
  shouldShowPutAwayFlag = false;
  hideFurniHUD(nullptr, true);
  if (activeFurni_) putAwayFurni(*activeFurni_);
}

std::string LobbyEditorScreen::musicKindOf(const std::string& tag) const {
  for (const char* kind : MUSIC_KINDS) {
    const std::string music = host_.musicTag(kind);
    if (!music.empty() && music == tag) return kind;
  }
  return "";
}

void LobbyEditorScreen::setMusicVolume(const std::string& kind, double volume) {
  try {
    if (rt::SoundChannelPtr track = host_.musicTrack(kind)) track->setVolume(volume);
  } catch (const std::exception& e) {
    Tracer::warn("The " + kind + " track could not change its volume: " + e.what());
  }
}

// ------------------------------------------------------------- grading

void LobbyEditorScreen::gradeLayout(const FurniData* data, double x, double y) {
  const UserData& user = profile();
  const double max = user.getLobbyMaxPoints();
  const double freshness = std::clamp(user.getLobbyFreshness(), 0.0, 1.0);
  const double percent = user.getLobbyPercent();
  // A lobby without a maximum (no row of it is in the catalogue) shows 0 of
  // 0 and an empty bar rather than a ratio of nothing.
  const bool measurable = max > 0 && std::isfinite(max) && std::isfinite(percent);
  // The bar follows the rounded points, not the raw percentage, so it agrees with the text: 0.333
  // of 10 points gives 3 and a share of 0.3.
  const double points = measurable ? MathUtility::roundHalfUp(percent * max) : 0;
  const double share = measurable ? std::clamp(points / max, 0.0, 1.0) : 0;
  part("pointbar")->setX(pointbarStartX + share * barRange);
  // clamp lets a value that is not a number through, hence the second test; such a freshness puts
  // the bar at its start.
  part("freshbar")->setX(freshbarStartX + (std::isfinite(freshness) ? freshness : 0) * barRange);
  clip->childAs<rt::TextField>("points_txt")
      ->setHtmlText(bold(rt::numberToString(points) + "/" + rt::numberToString(measurable ? max : 0) + " Points"));

  if (!data) return;
  const double matching = user.getLobbyMatchingInTheme(data->theme);
  if (matching <= 1) return;
  auto star = partClip("matchstar");
  star->gotoAndPlay("show");
  auto theme = star->childAs<rt::MovieClip>("theme");
  if (theme->hasLabel(data->theme)) theme->gotoAndStop(data->theme);
  star->childAs<rt::TextField>("inside.num_txt")->setText(rt::numberToString(matching));
  // The pair -1, -1 stands for no position given; the star then appears at the pointer.
  if (x == -1 && y == -1) {
    const rt::Point p = pointer();
    x = p.x;
    y = p.y;
  }
  // Keeps the star at least half its size from the clip's left and top edges: 120 wide and asked
  // for at 20, it goes to 60.
  star->setPosition(std::max(x, star->width() / 2), std::max(y, star->height() / 2));
}

// ----------------------------------------------------------- info bubble

void LobbyEditorScreen::showFurniHUD(FurnitureItem& item) {
  auto hud = partClip("furnihud");
  const FurniData& row = item.data;
  const UserData& user = profile();
  hud->childAs<rt::TextField>("name_txt")->setText(row.title);
  hud->childAs<rt::TextField>("effect_txt")->setHtmlText(bold(row.effect + " Bonus"));
  hud->childAs<rt::TextField>("points_txt")
      ->setHtmlText(bold(
          coloured(rt::numberToString(row.getMaxPoints(user.getHolidayThemeThisMonth())) + " Points", POINTS_COLOR)));
  auto theme = hud->childAs<rt::MovieClip>("theme");
  if (theme->hasLabel(row.theme)) theme->gotoAndStop(row.theme);
  hud->child("freshbar.bar")->setX(miniFreshStartX + miniFreshBarRange * user.getFurniItemFreshness(row.tag));
  whichHUDFurni = &item;
  hud->setVisible(true);
  if (item.clip) {
    // Centres the bubble over the piece: at x 100, 2 tiles of 40 and a bubble 160 wide give 100 +
    // 40 - 80 = 60. Only the target is set; updateFurniHUD moves and fades the bubble there.
    furniHUDTargetX = item.clip->x() + (row.width * item.tileWidth) / 2 - hud->width() / 2;
    // Posters use one fixed height. Furniture gets the bubble 60 units above it, with at most 250
    // units of its height counted: y 400, height 300 and a bubble 80 high give 400 - 250 - 80 - 60
    // = 10. A negative result becomes 0.
    furniHUDTargetY = row.type == FurniData::TYPE_POSTER
                          ? 270
                          : item.clip->y() - std::min(250.0, item.clip->height()) - hud->height() - 60;
    if (furniHUDTargetY < 0) furniHUDTargetY = 0;
  }
  shouldShowFurniHUD = true;
}

void LobbyEditorScreen::hideFurniHUD(FurnitureItem* item, bool force) {
  // Without force only the piece now shown can hide the bubble, so a late call from one piece
  // leaves alone the bubble of another.
  if (force || item == whichHUDFurni) {
    whichHUDFurni = nullptr;
    shouldShowFurniHUD = false;
  }
}

// ----------------------------------------------------- the item's editor

double LobbyEditorScreen::upscaleAmount() const {
  return host_.upscaleAmount();
}

uint32_t LobbyEditorScreen::lobbyTrim() const {
  return profile().lobbyTrim;
}

rt::Point LobbyEditorScreen::pointer() const {
  return clip ? rt::Point{clip->mouseX(), clip->mouseY()} : rt::Point{};
}

std::shared_ptr<rt::Container> LobbyEditorScreen::wallLayer() {
  return clip->childAs<rt::Container>("wall_layer");
}

std::shared_ptr<rt::Container> LobbyEditorScreen::floorLayer(int row) {
  return clip->childAs<rt::Container>(row == 0 ? "floor0_layer" : row == 1 ? "floor1_layer" : "floor2_layer");
}

std::shared_ptr<rt::Container> LobbyEditorScreen::movingLayer() {
  return clip->childAs<rt::Container>("moving_layer");
}

double LobbyEditorScreen::putAwayTrayRight() const {
  auto tray = part("putaway_tray");
  return tray->x() + tray->width();
}

void LobbyEditorScreen::playSound(const std::string& name) {
  host_.playSound(name);
}

void LobbyEditorScreen::reportPlacedFurniture() {
  UserData& user = profile();
  // The flag lives in the profile, so the metric goes out once per profile and not once per visit.
  if (user.hasPlacedFurniture) return;
  host_.trackCustomMetric("Placed_Furniture", "Screens", true);
  user.hasPlacedFurniture = true;
}

}  // namespace slush

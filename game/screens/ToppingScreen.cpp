/*
 * Runs the topping counter: it brings queued cups forward one at a time and routes the player's
 * presses and releases to bottles, loose pieces and the cup on the counter. A press on a bin
 * creates a piece that stays in placeables until its release either hands it to the cup or sends
 * it back. selectedTopping_ names the bottle in use, or "none", and its pour is stopped through
 * the current cup's topper. Cups are held by weak reference, so each use locks the reference and
 * copes with a cup that is gone. Pausing or leaving the station lets go of whatever is held.
 */
#include "screens/ToppingScreen.h"

#include <algorithm>
#include <exception>

#include "api/utils/Tracer.h"
#include "core/GameToppingHost.h"
#include "models/Cup.h"
#include "models/CupTopper.h"
#include "models/PlaceableTopping.h"
#include "models/ToppingSauceBottle.h"
#include "rt/library.h"
#include "screens/ToppingHost.h"

namespace slush {

namespace {

// Half the width of a piece for the drop zone over the cup.
constexpr double kPieceMargin = 16;

// Does nothing for a null object or one without a parent. The shared parent pointer keeps the
// parent alive during the removal.
void takeOff(const std::shared_ptr<rt::DisplayObject>& obj) {
  if (!obj) return;
  if (auto parent = obj->parentShared()) parent->removeChild(*obj);
}

}  // namespace

ToppingHost::~ToppingHost() = default;

// The order decides the holder: setupScreen puts the first six ids into bottleholder_ and the
// other eight into shakerholder_.
const std::array<std::string, 14> ToppingScreen::BOTTLE_ORDER{
    "chocotop", "buttertop", "strawberrytop", "blueberrytop", "whippedcream", "chococream", "chips",
    "nuts",     "sprinkles", "mints",         "charms",       "coconut",      "derps",      "pomegranate"};

ToppingScreen::ToppingScreen(GameModule* gameObj)
    : ownedHost_(std::make_unique<GameToppingHost>(*gameObj)), host(*ownedHost_) {
  setupScreen();
}

ToppingScreen::ToppingScreen(ToppingHost& game) : host(game) {
  setupScreen();
}

ToppingScreen::~ToppingScreen() {
  destroy();
}

void ToppingScreen::setupScreen() {
  clip = rt::Library::global()->createClip(SYMBOL);
  clip->stop();
  clip->setMouseEnabled(false);
  cupholder_ = clip->childAs<rt::MovieClip>("cupholder");
  cupholder_->setMouseEnabled(false);
  cupholder_->setMouseChildren(false);
  topholder_ = clip->childAs<rt::MovieClip>("topholder");
  bottleholder_ = clip->childAs<rt::MovieClip>("bottleholder");
  shakerholder_ = clip->childAs<rt::MovieClip>("shakerholder");

  hookButton("trash_btn", &ToppingScreen::clickThrowAway);
  hookButton("finish_btn", &ToppingScreen::clickFinish);
  setButtonsVisible(false, false);

  for (const std::string& id : placeableTypes) {
    auto bin = clip->childAs<rt::MovieClip>("bin_" + id);
    // Read once at set-up: a locked topping's bin stops on frame 3 and takes no mouse input, an
    // unlocked one stops on frame 1.
    const bool open = host.hasTopping(id);
    bin->gotoAndStop(open ? 1 : 3);
    bin->setMouseEnabled(open);
    bin->setButtonMode(open);
    bin->setUseHandCursor(open);
    bin->setMouseChildren(false);
    bin->setTabEnabled(false);
    // The id is captured by value because the handler outlives this loop.
    listeners_ += bin->listen(rt::EventType::POINTER_DOWN, [this, id](rt::Event&) { clickPlaceableBin(id); });
    auto hit = bin->child("hitclip");
    // Presses are tested against the hidden hitclip shape instead of the bin's drawing.
    bin->setHitArea(hit);
    hit->setVisible(false);
  }

  for (size_t i = 0; i < BOTTLE_ORDER.size(); ++i) {
    auto home = i < 6 ? bottleholder_ : shakerholder_;
    bottles.push_back(std::make_unique<ToppingSauceBottle>(*this, BOTTLE_ORDER[i], home, topholder_));
  }

  // Releases are heard from the host's source, not from a bin or bottle, since the pointer may be
  // anywhere when it is let go.
  if (rt::EventDispatcher* releases = host.releaseSource())
    listeners_ += releases->listen(rt::EventType::POINTER_UP, [this](rt::Event&) { releaseScreen(); });
  listeners_ += clip->listen(rt::EventType::ENTER_FRAME, [this](rt::Event&) { watchPause(); });

  checkForReadyCup();
}

void ToppingScreen::hookButton(const char* name, void (ToppingScreen::*handler)()) {
  auto button = clip->child(name);
  // The handler runs on the press, not on the release. The listener is kept in listeners_, which
  // destroy empties.
  listeners_ += button->listen(rt::EventType::POINTER_DOWN, [this, handler](rt::Event&) { (this->*handler)(); });
}

void ToppingScreen::setButtonsVisible(bool finish, bool trash) {
  if (!clip) return;
  clip->child("finish_btn")->setVisible(finish);
  clip->child("trash_btn")->setVisible(trash);
}

void ToppingScreen::playSound(const char* name) {
  host.playSound(name);
}

// --- the station protocol ---------------------------------------------------------------

void ToppingScreen::activateScreen() {
  if (destroyed_ || !clip) return;
  if (auto stage = host.gameStage(); stage && clip->parent() != stage.get()) stage->addChild(clip);
  stopPouringSound();
  host.switchMusic("topping");
  // Brings forward a cup that was queued meanwhile; it changes nothing if a cup is already on the
  // counter.
  checkForReadyCup();
  isActive = true;
  host.runGarbageCollection();
}

void ToppingScreen::deactivateScreen() {
  // What is in hand is let go of as a release would, so nothing pours by
  // itself or hangs in the air while the station is away.
  letGoOfEverything();
  // The clip is taken off only while it still hangs on the game stage, so another parent keeps it.
  if (clip && clip->parent() == host.gameStage().get()) takeOff(clip);
  isActive = false;
}

void ToppingScreen::updateScreen() {
  // A deselection requested through this flag waits for the next update and is done before the cup
  // is updated. setNewTopping clears the flag, so a fresh choice is not put away by an older
  // request.
  if (shouldDeselect) {
    deselectToppings();
    shouldDeselect = false;
  }
  if (std::shared_ptr<Cup> cup = currentCup()) cup->updateCupTopping();
}

void ToppingScreen::destroy() {
  if (destroyed_) return;
  // Set before any cup is destroyed, so a call to checkForReadyCup during the teardown cannot
  // bring a waiting cup forward.
  destroyed_ = true;
  auto destroyAll = [](std::vector<CupRef>& list) {
    // The list is moved out first: a cup that takes itself off the station's list while being
    // destroyed does not disturb this loop.
    std::vector<CupRef> cups = std::move(list);
    list.clear();
    for (const CupRef& ref : cups)
      if (std::shared_ptr<Cup> cup = ref.lock()) cup->destroy();
  };
  destroyAll(cupsInMotion);
  if (std::shared_ptr<Cup> cup = currentCup()) cup->destroy();
  currentCup_.reset();
  // Queued cups hold nothing on screen; they go with the station.
  destroyAll(waitingCups);
  try {
    if (pouringSound) pouringSound->stop();
  } catch (const std::exception&) {
    Tracer::error("Error stopping pouring sound on destroy.");
  }
  pouringSound.reset();
  for (auto& piece : placeables) piece->destroy();
  placeables.clear();
  retiredPieces_.clear();
  // Listeners go before the bottles, so no release or frame event can reach a bottle that has been
  // destroyed.
  listeners_.removeAll();
  for (auto& bottle : bottles) bottle->destroy();
  bottles.clear();
  takeOff(clip);
  isActive = false;
}

// --- cups ------------------------------------------------------------------------------

void ToppingScreen::setCurrentCup(const std::shared_ptr<Cup>& cup) {
  currentCup_ = cup;
}

// This only queues the cup; it comes forward when checkForReadyCup next finds the counter free.
// The queue does not keep the cup alive.
void ToppingScreen::addToWaitingCups(Cup& cup) {
  waitingCups.push_back(cup.weak_from_this());
  Tracer::log("Cup added to Topping Waiting Queue.");
}

// Takes waiting cups in order of arrival and drops those that have expired or been destroyed. With
// a queue of one expired cup, one destroyed cup and two good ones, the third becomes current and
// the fourth stays queued.
void ToppingScreen::checkForReadyCup() {
  if (destroyed_ || currentCup()) return;
  while (!waitingCups.empty()) {
    std::shared_ptr<Cup> next = waitingCups.front().lock();
    waitingCups.erase(waitingCups.begin());
    if (!next || next->isDestroyed()) continue;
    // Made current before it is told to move, so anything that asks for the current cup during the
    // move finds this one.
    setCurrentCup(next);
    next->moveToToppingStation();
    return;
  }
}

void ToppingScreen::showFinishButton() {
  setButtonsVisible(true, true);
}

void ToppingScreen::addToCupsInMotion(Cup& cup) {
  // A cup is listed once even if it is added again.
  if (!containsRef(cupsInMotion, &cup)) cupsInMotion.push_back(cup.weak_from_this());
  // If the cup was the current one, the counter is now free and the next waiting cup takes its
  // place at once.
  if (currentCup().get() == &cup) {
    currentCup_.reset();
    checkForReadyCup();
  }
}

void ToppingScreen::removeCupInMotion(Cup& cup) {
  removeFirstRef(cupsInMotion, &cup);
}

void ToppingScreen::restoreAfterServing() {
  if (std::shared_ptr<Cup> cup = currentCup()) cup->destroy();
  currentCup_.reset();
  setButtonsVisible(false, false);
  // The current cup has been cleared by now, so this puts the bottle away without touching a
  // topper. It comes before the next cup is brought forward.
  deselectToppings();
  checkForReadyCup();
}

// --- finish and throw away ----------------------------------------------------------------

void ToppingScreen::clickFinish() {
  // While training runs, the button works only at step 23.
  if (host.training() && !host.isTraining(23)) return;
  std::shared_ptr<Cup> cup = currentCup();
  if (!cup || cup->isDoneTopping) return;
  clip->child("finish_btn")->setVisible(false);
  // Ends any pour before the sundae is finished.
  deselectToppings();
  cup->finishSundae();
  host.finishTrainingStep(23);
  playSound("buttonclick.wav");
}

void ToppingScreen::clickThrowAway() {
  if (host.training()) {
    playSound("droptopping.wav");
    host.showTrainingWarning("garbage");
    return;
  }
  playSound("buttonclick.wav");
  setButtonsVisible(false, false);
  // The choice ends first, so nothing goes on pouring into the cup that leaves.
  deselectToppings();
  if (std::shared_ptr<Cup> cup = currentCup()) {
    cup->moveToToppingTrash();
    // This also clears the current cup and brings the next one forward, so the check at the end
    // matters only when there was no cup to throw away.
    addToCupsInMotion(*cup);
  }
  checkForReadyCup();
}

// --- choosing and pouring -------------------------------------------------------------------

ToppingSauceBottle* ToppingScreen::bottleOf(const std::string& id) {
  // Gives null for ids without a bottle, such as the placeable pieces.
  for (auto& bottle : bottles)
    if (bottle->type == id) return bottle.get();
  return nullptr;
}

PourBottle* ToppingScreen::getSauceBottle(const std::string& id) {
  return bottleOf(id);
}

// The argument is ignored: the bottle put away is the one in selectedTopping_, so this must be
// called before that field changes.
void ToppingScreen::handlePreviousTopping(const std::string&) {
  if (selectedTopping_ == "none") return;
  if (ToppingSauceBottle* bottle = bottleOf(selectedTopping_)) bottle->putAwayBottle();
}

// Starts a topping with its full capacity remaining. An id without a pour record stays selected,
// but with a default record.
void ToppingScreen::setNewTopping(const std::string& id) {
  selectedTopping_ = id;
  if (Topping::exists(id)) {
    toppingData = Topping::forId(id);
  } else {
    Tracer::error("No pour record for the topping ", id, ".");
    toppingData = Topping();
  }
  toppingCapacity_ = toppingData.capacity;
  toppingRemaining_ = toppingCapacity_;
  shouldDeselect = false;
}

void ToppingScreen::deselectToppings() {
  handlePreviousTopping(selectedTopping_);
  selectedTopping_ = "none";
  shouldStartPouring_ = false;
  std::shared_ptr<Cup> cup = currentCup();
  // The bottle is put away first; the topper is told to stop only if it is pouring.
  if (cup && cup->topper && cup->topper->isPouring()) cup->topper->stopPouring(false);
}

void ToppingScreen::playPouringSound(const std::string& name) {
  try {
    // One looping sound at a time: the old channel is stopped before its pointer is replaced, or
    // it would play on with nothing left to stop it. An exception is logged and leaves no channel.
    if (pouringSound) pouringSound->stop();
    pouringSound = host.playSound(name, true);
  } catch (const std::exception& e) {
    Tracer::error("Error playing Pouring Sound: ", e.what());
    pouringSound.reset();
  }
}

void ToppingScreen::stopPouringSound() {
  try {
    if (pouringSound) pouringSound->stop();
  } catch (const std::exception&) {
    Tracer::error("Error stopping pouring sound...");
  }
  pouringSound.reset();
}

double ToppingScreen::upscaleAmount() const {
  return host.upscaleAmount();
}
bool ToppingScreen::trainingRuns() const {
  return host.training();
}
bool ToppingScreen::isTraining(int step) const {
  return host.isTraining(step);
}
void ToppingScreen::finishTrainingStep(int step) {
  host.finishTrainingStep(step);
}

// --- releases ---------------------------------------------------------------------------------

void ToppingScreen::releaseScreen() {
  // A release during a pause or while the station is away is ignored; watchPause and
  // deactivateScreen let go of things in those cases.
  if (!isActive || host.isGamePaused()) return;
  // When a bottle was just being chosen, the release only clears that flag and does not go on to
  // drop a piece.
  if (isSelectingBottle_)
    isSelectingBottle_ = false;
  else if (isSelectingPlaceable)
    releasePlaceableBin();

  ToppingSauceBottle* bottle = selectedTopping_ == "none" ? nullptr : bottleOf(selectedTopping_);
  // A dragged bottle that is not ready yet is not let go of by this release.
  if (bottle && bottle->isDragging && bottle->isReady) {
    std::shared_ptr<Cup> cup = currentCup();
    if (cup && cup->topper) cup->topper->stopPouring(false);
    // A grab that did not start its pour yet is withdrawn with the release.
    shouldStartPouring_ = false;
    bottle->releasedWhilePouring();
  }
}

// Stricter than releaseScreen: a held piece goes back instead of being tried on the cup, and a
// dragged bottle is released whether or not it is ready.
void ToppingScreen::letGoOfEverything() {
  isSelectingBottle_ = false;
  if (isSelectingPlaceable) {
    isSelectingPlaceable = false;
    if (std::shared_ptr<PlaceableTopping> piece = getNewestPlaceable(); piece && piece->isDragging)
      piece->returnTopping();
  }
  ToppingSauceBottle* bottle = selectedTopping_ == "none" ? nullptr : bottleOf(selectedTopping_);
  if (bottle && bottle->isDragging) {
    std::shared_ptr<Cup> cup = currentCup();
    if (cup && cup->topper) cup->topper->stopPouring(false);
    shouldStartPouring_ = false;
    // Without a cup there is nothing to pour into, so the bottle is put away directly.
    if (cup)
      bottle->releasedWhilePouring();
    else
      bottle->putAwayBottle();
  }
}

void ToppingScreen::watchPause() {
  // Pieces retired by restorePlaceableInBin are released here, outside their own handlers. This
  // comes before the pause test so that it happens on every frame event.
  retiredPieces_.clear();
  if (!host.isGamePaused()) return;
  ToppingSauceBottle* bottle = selectedTopping_ == "none" ? nullptr : bottleOf(selectedTopping_);
  if (isSelectingPlaceable || (bottle && bottle->isDragging)) letGoOfEverything();
}

// --- pieces -------------------------------------------------------------------------------------

std::shared_ptr<rt::MovieClip> ToppingScreen::binOf(const std::string& id) const {
  return clip ? clip->findChildAs<rt::MovieClip>("bin_" + id) : nullptr;
}

void ToppingScreen::clickPlaceableBin(const std::string& id) {
  std::shared_ptr<Cup> cup = currentCup();
  if (!cup || cup->isDoneTopping) return;
  auto bin = binOf(id);
  if (!bin) return;
  // Must run before selectedTopping_ is reset, or the bottle in use would not be found and put
  // away.
  handlePreviousTopping(id);
  selectedTopping_ = "none";
  shouldStartPouring_ = false;
  addPlaceable(id, bin->x(), bin->y());
  playSound("grabtopping.wav");
  isSelectingPlaceable = true;
}

PlaceableTopping& ToppingScreen::addPlaceable(const std::string& id, double x, double y) {
  auto piece = std::make_shared<PlaceableTopping>(*this, currentCup(), id, topholder_, x, y);
  // The newest piece goes to the front, which is where getNewestPlaceable looks for the one in
  // hand.
  placeables.insert(placeables.begin(), piece);
  return *piece;
}

std::shared_ptr<PlaceableTopping> ToppingScreen::getNewestPlaceable() const {
  return placeables.empty() ? nullptr : placeables.front();
}

bool ToppingScreen::onSettledTopping(double x, double y) const {
  std::shared_ptr<Cup> cup = currentCup();
  return cup && cup->topper && cup->topper->checkForInsideToppings(x, y);
}

void ToppingScreen::releasePlaceableBin() {
  // Cleared before any early return, so a later release does not handle the same grab again.
  isSelectingPlaceable = false;
  std::shared_ptr<PlaceableTopping> piece = getNewestPlaceable();
  if (!piece || !piece->clip || !piece->isDragging) return;
  std::shared_ptr<Cup> cup = currentCup();
  if (!cup) {
    // No cup to drop it on (it left the counter meanwhile): back to the bin.
    piece->returnTopping();
    return;
  }
  const double x = piece->clip->x();
  double y = piece->clip->y();
  const double pad = piece->padToBottom;
  // The piece must fit with its margin on both sides. If pourBoundsPadding were 60, its x could be
  // at most 60 - 16 = 44 units from cupX_.
  const bool overCup = x - kPieceMargin >= cupX_ - pourBoundsPadding && x + kPieceMargin <= cupX_ + pourBoundsPadding;
  // Smaller y is higher. With cupY_ 400, cupHeight 150 and pad 10, the limit is 250: a piece at y
  // 239 passes, one at 240 does not.
  const bool aboveRim = y + pad < cupY_ - cup->cupHeight;
  // The probe sits 2 * pad above the piece's origin; if settled toppings reach that point, the
  // piece is refused.
  const bool accepted = overCup && aboveRim && cup->topper && !onSettledTopping(x, y - 2 * pad);
  if (!accepted) {
    piece->returnTopping();
    return;
  }
  // If the point pad below the origin is inside a settled topping, the drop starts higher: with
  // pad 10, y 230 becomes 190.
  if (onSettledTopping(x, y + pad)) y -= 4 * pad;
  // The position is handed over relative to the cup's point on the counter.
  piece->dropTopping(cup->placeablesHolder, cup, x - cupX_, y - cupY_);
  // The local shared pointer keeps the piece alive between leaving this list and being added to
  // the cup.
  placeables.erase(std::find(placeables.begin(), placeables.end(), piece));
  cup->addPlaceableTopping(piece);
}

void ToppingScreen::restorePlaceableInBin(const std::string&, PlaceableTopping& piece) {
  auto it = std::find_if(placeables.begin(), placeables.end(), [&](const auto& p) { return p.get() == &piece; });
  // A piece already handed to a cup or returned before is no longer listed, so a repeated call
  // does nothing.
  if (it == placeables.end()) return;
  // The piece may be calling from its own handler: it is freed next frame.
  retiredPieces_.push_back(*it);
  placeables.erase(it);
  piece.destroy();
}

}  // namespace slush

/*
 * Plays a parade of customers and floats along a street laid over the game. setupCustomerGroups
 * reduces the full running order to the entries that have someone to show, and releaseNextGroup
 * sets one entry at a time off from the left. The frame handler moves whatever is in movingParts,
 * and when the part marked as main has come far enough it asks for the next entry, so the parade
 * feeds itself. The end of the parade or the back button starts the fader, and its last frame
 * leads to finish, which hands over to the start-day panel.
 */
#include "screens/ParadeScreen.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "api/utils/MathUtility.h"
#include "api/utils/Tracer.h"
#include "data/CustomerData.h"
#include "data/ParadeFloats.h"
#include "data/UserData.h"
#include "data/WorkerData.h"
#include "rt/library.h"
#include "rt/random.h"
#include "screens/DayClips.h"
#include "screens/ParadeHost.h"
#include "utils/EdgeAnchors.h"

namespace slush {

namespace {

// This is a name looked up in the roster, while the three below are entry ids that are compared
// with paradeOrder.
constexpr const char* SHOWMAN = "Fantasmo";
constexpr const char* FOUNDER_FLOAT = "gaffobrimley";
constexpr const char* PLAYERS_FLOAT = "slushmont";
constexpr const char* CRUSTWELL = "crustwell";
// The shared worker customer: kept out of the award groups, since the
// player's float shows the workers themselves.
constexpr const char* SHARED_WORKER = "VazuzavOrDirev";

bool isAward(const std::string& id) {
  return id == "gold" || id == "silver" || id == "bronze";
}

// The entries whose floats are counted for the between-days panel's star.
const std::vector<std::string>& countedFloats() {
  // The gaffobrimley and sprinklow floats can take part without being counted, so the count goes
  // up to 9.
  static const std::vector<std::string> ids = {"crustwell",   "pattyvale", "salsetta", "slushmont", "flapmoor",
                                               "diderivodaz", "dovetack",  "griddlon", "ruduza"};
  return ids;
}

}  // namespace

// The template that setupCustomerGroups copies and then thins out. Ids other than fantasmo, the
// three awards and closer are taken as floats, so a new one needs a clip named CAR_PREFIX plus the
// id.
const std::vector<std::string>& ParadeScreen::fullOrder() {
  static const std::vector<std::string> order = {
      "fantasmo", "gaffobrimley", "closer", "crustwell", "gold",     "pattyvale",   "silver",    "salsetta",
      "bronze",   "slushmont",    "ruduza", "griddlon",  "flapmoor", "diderivodaz", "sprinklow", "dovetack"};
  return order;
}

const std::vector<std::string>& ParadeScreen::closerNames() {
  static const std::vector<std::string> names = {"Rari",  "Rivudo", "Captain Riza", "Divuvov",
                                                 "Ririz", "Vizev",  "Zuzeri"};
  return names;
}

ParadeScreen::ParadeScreen(ParadeHost& host, bool openedFromButton) : gameObj(host), fromButton(openedFromButton) {
  // 1-2. The street on the overlay, its foreground at the visible edges.
  clip = rt::Library::global()->createClip(SYMBOL);
  gameObj.gameOverlay()->addChild(clip);
  holder = clip->childAs<rt::MovieClip>("holder");
  fader = clip->childAs<rt::MovieClip>("fader");
  // The fader takes no mouse input, so it cannot catch presses meant for the back button.
  fader->setMouseEnabled(false);
  fader->setMouseChildren(false);
  const double left = gameObj.offscreenLeft();
  clip->child("fg_left")->setX(left);
  clip->child("fg_right")->setX(gameObj.offscreenRight());
  EdgeAnchors::instance().pinLeft(clip->child("fg_left"), left);
  EdgeAnchors::instance().pinRight(clip->child("fg_right"), gameObj.offscreenRight());
  // Entries start 20 units outside the visible edge: with the edge at -40 they set off from -60.
  startX = left - 20;

  // 3-4. The groups, the order and the float count; the showman sets off.
  setupCustomerGroups();
  releaseNextGroup();
  // updateScreen does nothing until this is set, and finish clears it again so that the parade
  // stops moving.
  didStart = true;

  // 5. The back button and the per-frame handler.
  backListener_ =
      clip->child("backtogame_btn")->listen(rt::EventType::POINTER_DOWN, [this](rt::Event&) { clickBackToGame(); });
  frameListener_ = clip->listen(rt::EventType::ENTER_FRAME, [this](rt::Event&) { updateScreen(); });

  // 6-7. The founder's note when his float is missing; the music.
  clip->child("message")->setVisible(!inOrder(FOUNDER_FLOAT));
  gameObj.switchMusic("title");
}

ParadeScreen::~ParadeScreen() {
  destroy();
}

bool ParadeScreen::inOrder(const std::string& id) const {
  return std::find(paradeOrder.begin(), paradeOrder.end(), id) != paradeOrder.end();
}

int ParadeScreen::getCustomerIndex(const std::string& name) const {
  return gameObj.customerData().getCustomerIndex(name);
}

std::vector<int> ParadeScreen::getMultipleCustomerIndex(const std::vector<std::string>& names) const {
  std::vector<int> out;
  for (const std::string& name : names) {
    const int index = getCustomerIndex(name);
    // An index of 0 or less means the name is not a usable customer; it is skipped and the others
    // keep their order.
    if (index > 0) out.push_back(index);
  }
  return out;
}

// One order is enough by itself. Having been unlocked counts only when the caller asks, as
// setupCustomerGroups does for the founder's float.
bool ParadeScreen::hasServedCustomer(int index, bool unlockCounts) const {
  // The profile's lists are read through their guards: an index outside
  // them counts as never served and never unlocked.
  const UserData& profile = gameObj.profile();
  if (profile.getCustomerTotalOrders(index) > 0) return true;
  if (!unlockCounts || index < 0 || static_cast<size_t>(index) >= profile.customersUnlocked.size()) return false;
  return profile.customersUnlocked[static_cast<size_t>(index)] == 1;
}

bool ParadeScreen::alreadyInGroup(int index) const {
  // The fixed groups as they were looked up, before the unserved dropped out.
  return std::find(fixedGroups_.begin(), fixedGroups_.end(), index) != fixedGroups_.end();
}

std::vector<std::vector<int>> ParadeScreen::getCustomerIndexWithAward(int level) const {
  // Starting with one empty set keeps back() valid for the first customer. If the limit were 4,
  // nine winners would be split into sets of 4, 4 and 1. With no winner the empty set is removed
  // below, so callers can test empty() to drop the award.
  std::vector<std::vector<int>> sets(1);
  const int total = gameObj.customerData().getCustomerTotal();
  for (int i = 1; i < total; ++i) {
    if (gameObj.profile().getCustomerSeal(i) != level || alreadyInGroup(i)) continue;
    if (sets.back().size() >= MAX_SET_SIZE) sets.emplace_back();
    sets.back().push_back(i);
  }
  if (sets.size() == 1 && sets.front().empty()) sets.clear();
  Tracer::info("Award Level ", level, ": ", sets.size(), " sets.");
  return sets;
}

void ParadeScreen::setupCustomerGroups() {
  paradeOrder = fullOrder();

  // 1. The fixed groups by name.
  fantasmoCustomerID = getCustomerIndex(SHOWMAN);
  closerCustomerIDs = getMultipleCustomerIndex(closerNames());
  floatCustomerIDs.clear();
  for (const ParadeFloats::Float& f : ParadeFloats::floats())
    floatCustomerIDs[f.id] = getMultipleCustomerIndex(f.riders);
  const int worker = getCustomerIndex(SHARED_WORKER);
  // This list does not dress the player's float, which releasePlayersFloat fills with worker
  // figures. It is here so that the shared worker ends up in fixedGroups_.
  if (worker > 0) floatCustomerIDs[PLAYERS_FLOAT] = {worker, worker};
  // Must be complete before the award sets are gathered, because alreadyInGroup reads it to keep a
  // customer from walking with an award as well as in a fixed group.
  fixedGroups_ = closerCustomerIDs;
  if (fantasmoCustomerID > 0) fixedGroups_.push_back(fantasmoCustomerID);
  for (const auto& [id, riders] : floatCustomerIDs)
    fixedGroups_.insert(fixedGroups_.end(), riders.begin(), riders.end());

  // 2-3. The award sets; an award without a set walks not at all.
  bronzeCustomerIDs = getCustomerIndexWithAward(1);
  silverCustomerIDs = getCustomerIndexWithAward(2);
  goldCustomerIDs = getCustomerIndexWithAward(3);
  auto drop = [this](const std::string& id) {
    paradeOrder.erase(std::remove(paradeOrder.begin(), paradeOrder.end(), id), paradeOrder.end());
  };
  if (goldCustomerIDs.empty()) drop("gold");
  if (silverCustomerIDs.empty()) drop("silver");
  if (bronzeCustomerIDs.empty()) drop("bronze");

  // 4. Closers who have not been served stay home.
  std::erase_if(closerCustomerIDs, [this](int c) { return !hasServedCustomer(c); });
  if (closerCustomerIDs.empty()) drop("closer");

  // 5. Every float but the player's own carries only its served riders.
  for (auto& [id, riders] : floatCustomerIDs) {
    if (id == PLAYERS_FLOAT) continue;
    const bool unlockCounts = id == FOUNDER_FLOAT;
    // Removing riders closes the gaps, so those left fill the slots from customer0 on: if the
    // second of three was not served, the third rides in customer1.
    std::erase_if(riders, [&](int c) { return !hasServedCustomer(c, unlockCounts); });
    if (riders.empty()) drop(id);
  }

  // 6. The float count the between-days panel compares with.
  int floats = 0;
  for (const std::string& id : countedFloats())
    if (inOrder(id)) ++floats;
  // Written to the profile while the screen is being set up, so it stands even if the player
  // leaves before any float has passed.
  gameObj.profile().seenFloatsInParade = floats;
}

// Anything but gold or silver gives bronze, so callers check isAward first.
std::vector<std::vector<int>>& ParadeScreen::awardSets(const std::string& id) {
  return id == "gold" ? goldCustomerIDs : id == "silver" ? silverCustomerIDs : bronzeCustomerIDs;
}

int& ParadeScreen::awardSetsShown(const std::string& id) {
  return id == "gold" ? goldSetsShown : id == "silver" ? silverSetsShown : bronzeSetsShown;
}

// Called once at the start and then each time a main part reaches its release point. An award with
// two sets is released twice: the first call moves whichOrder to it and raises its shown count to
// 1, the second finds 1 < 2 and stays, and the third finds 2 < 2 false and moves on.
void ParadeScreen::releaseNextGroup() {
  // 1. An award entry stays while it has sets left to walk.
  const bool inRange = whichOrder >= 0 && whichOrder < static_cast<int>(paradeOrder.size());
  const std::string current = inRange ? paradeOrder[static_cast<size_t>(whichOrder)] : "";
  if (!(isAward(current) && awardSetsShown(current) < static_cast<int>(awardSets(current).size()))) ++whichOrder;
  // 2. Past the end nothing more comes.
  if (whichOrder >= static_cast<int>(paradeOrder.size())) return;
  const std::string id = paradeOrder[static_cast<size_t>(whichOrder)];

  if (id == "fantasmo") {
    auto rig = makeWalker(fantasmoCustomerID, startX, customerStartY);
    rig->gotoAndPlay("walkbaton");
    holder->addChild(rig);
    movingParts.push_back({rig, KIND_WALKER_MAIN, ""});
  } else if (isAward(id)) {
    int& shown = awardSetsShown(id);
    const auto& sets = awardSets(id);
    if (shown < static_cast<int>(sets.size())) releaseWalkingGroup(sets[static_cast<size_t>(shown)], id);
    ++shown;
  } else if (id == "closer") {
    releaseWalkingGroup(closerCustomerIDs, "");
  } else {
    releaseFloat(id);
  }
}

// The negative x scale mirrors the figure. The caller still has to add the rig to holder and to
// movingParts.
std::shared_ptr<rt::MovieClip> ParadeScreen::makeWalker(int customer, double x, double y) {
  auto rig = rt::Library::global()->createClip(RIG);
  buildCustomer(customer, *rig);
  rig->setScaleX(-customerScale);
  rig->setScaleY(customerScale);
  rig->setPosition(x, y);
  return rig;
}

// The group must not be empty: only its last walker is marked as main, and without one nothing
// would call the next entry. setupCustomerGroups sees to this by dropping empty groups from the
// order.
void ParadeScreen::releaseWalkingGroup(const std::vector<int>& group, const std::string& award) {
  for (size_t k = 0; k < group.size(); ++k) {
    auto rig = makeWalker(group[k], startX, customerStartY);
    const double r1 = rt::randomUniform();
    const double r2 = rt::randomUniform();
    if (k == 0 && !award.empty()) {
      rig->gotoAndPlay("walkbanner");
      if (auto inside = DayClips::clipAt(*rig, "flag.inside")) inside->gotoAndStop(award);
    } else {
      std::string label;
      // The first draw picks the family, about 30 percent each for the two waves and 40 for plain
      // walking, and the second picks the variant. Draws of 0.55 and 0.6 give walkwave_2.
      if (r1 > 0.7)
        label = r2 > 0.8 ? "walkwave2" : r2 > 0.4 ? "walkwave2_2" : "walkwave2_3";
      else if (r1 > 0.4)
        label = r2 > 0.8 ? "walkwave" : r2 > 0.5 ? "walkwave_2" : "walkwave_3";
      else
        label = r2 > 0.7 ? "walk" : r2 > 0.4 ? "walk_2" : "walk_3";
      rig->gotoAndPlay(label);
    }
    if (k == 0) {
      holder->addChild(rig);
    } else {
      const int n = static_cast<int>(k);
      // Walkers after the first form two rows. Even ones stand 20 lower and are added in front;
      // odd ones stand 20 higher and go to the bottom of the display list, so the nearer row
      // covers the farther one.
      if (n % 2 == 0) {
        rig->setY(rig->y() + 20);
        holder->addChild(rig);
      } else {
        rig->setY(rig->y() - 20);
        holder->addChildAt(rig, 0);
      }
      rig->setY(rig->y() + MathUtility::roundHalfUp(12 * rt::randomUniform()) - 6);
      // The gap grows by 20 a walker while the random part stays below 10, so list order is also
      // marching order and the last walker is the rearmost. For walker 3 with a draw of 0.45 the
      // offset is 20 + 60 + 4 = 84.
      rig->setX(rig->x() - (20 + 20 * n + std::floor(10 * rt::randomUniform())));
    }
    movingParts.push_back({rig, k + 1 == group.size() ? KIND_WALKER_MAIN : KIND_WALKER, ""});
  }
}

void ParadeScreen::releaseFloat(const std::string& id) {
  auto car = rt::Library::global()->createClip(CAR_PREFIX + id);
  if (id == PLAYERS_FLOAT) {
    releasePlayersFloat(car);
  } else {
    const std::vector<int>& riders = floatCustomerIDs[id];
    bool someoneWaves = false;
    // Riders beyond MAX_RIDERS are left off the float.
    for (size_t k = 0; k < riders.size() && k < static_cast<size_t>(MAX_RIDERS); ++k) {
      auto slot = car->childAs<rt::MovieClip>("customer" + std::to_string(k));
      if (!slot) {
        Tracer::error("The float ", id, " has no rider slot ", k);
        continue;
      }
      buildCustomer(riders[k], *slot);
      std::string label;
      if (id == FOUNDER_FLOAT) {
        label = "standwave0";
      } else if (id == CRUSTWELL) {
        label = "stand";
      } else {
        // On ordinary floats a rider after the first may stand still only if someone before
        // already waves. With draws of 0.8, 0.9 and 0.7 the first stands, the second has to wave
        // and the third may stand.
        const double draw = rt::randomUniform();
        if (k == 0)
          label = draw > 0.5 ? "stand" : "standwave0";
        else
          label = draw > 0.5 && someoneWaves ? "stand" : "standwave1";
      }
      if (label != "stand") someoneWaves = true;
      slot->gotoAndPlay(label);
    }
  }
  car->setPosition(startX, carStartY);
  holder->addChild(car);
  // The non-empty id is what tells removePart that this is a float with rider slots and not a
  // single walker.
  movingParts.push_back({car, KIND_CAR_MAIN, id});
}

void ParadeScreen::releasePlayersFloat(const std::shared_ptr<rt::MovieClip>& car) {
  // The premade workers, or the player's own look in the place of the
  // premade worker the player chose to be; a custom worker rides third.
  const std::string character = gameObj.profile().whichCharacter;
  auto premade = [this](bool male) -> WorkerData& {
    // The looks are passed on as raw pointers, so premadeLooks_ owns them. Holding each by
    // unique_ptr keeps its address fixed when the vector grows.
    premadeLooks_.push_back(std::make_unique<WorkerData>());
    if (male)
      premadeLooks_.back()->setupPremadeMale();
    else
      premadeLooks_.back()->setupPremadeFemale();
    return *premadeLooks_.back();
  };
  std::vector<WorkerData*> looks;
  // For "dizer" the player's look takes the first slot beside the premade female; for "custom"
  // both premade workers ride and the player is added as the third.
  looks.push_back(character == "dizer" ? &gameObj.workerData() : &premade(true));
  looks.push_back(character == "zizu" ? &gameObj.workerData() : &premade(false));
  if (character == "custom") looks.push_back(&gameObj.workerData());
  for (size_t k = 0; k < looks.size(); ++k) {
    auto slot = car->childAs<rt::Container>("customer" + std::to_string(k));
    if (!slot) continue;
    auto worker = DayClips::makeWorker(gameObj.workerServices(), slot, *looks[k], 0, 0, 1);
    if (!worker) continue;
    worker->playAnimation("stand");
    workers.push_back(std::move(worker));
  }
}

void ParadeScreen::buildCustomer(int index, rt::MovieClip& rig) {
  CustomerData& roster = gameObj.customerData();
  // A bad index is logged and the rig stays undressed, but the caller still sends it along, so the
  // releases go on.
  if (index <= 0 || index > roster.getCustomerTotal()) {
    Tracer::error("No customer ", index, " to dress for the parade");
    return;
  }
  roster.buildCustomer(roster.getCustomerClipName(index), rig, true);
}

// Errors are only logged, so one figure that cannot be emptied does not stop a removal or the
// teardown.
void ParadeScreen::clearCustomer(rt::MovieClip& rig) {
  try {
    gameObj.customerData().clearCustomer(rig);
  } catch (const std::exception& e) {
    Tracer::debug("A parade figure could not be emptied: ", e.what());
  }
}

void ParadeScreen::removePart(size_t index) {
  // Copied before the erase, so that the clip stays alive while it is emptied and taken off the
  // display.
  MovingPart part = movingParts[index];
  movingParts.erase(movingParts.begin() + static_cast<std::ptrdiff_t>(index));
  if (part.entryId.empty()) {
    clearCustomer(*part.clip);
  } else if (part.entryId != PLAYERS_FLOAT) {
    // The player's float holds worker figures, which go with the screen.
    for (int k = 0; k < MAX_RIDERS; ++k)
      if (auto slot = std::dynamic_pointer_cast<rt::MovieClip>(part.clip->findChild("customer" + std::to_string(k))))
        clearCustomer(*slot);
  }
  DayClips::takeOff(part.clip);
}

void ParadeScreen::updateScreen() {
  if (!didStart || destroyed_) return;
  const double right = gameObj.offscreenRight();
  // From the part added last to the first; parts released during the pass
  // go on the end of the list and first move on the next frame, and a part
  // that leaves is taken out behind the pass's position.
  for (size_t i = movingParts.size(); i-- > 0;) {
    if (i >= movingParts.size()) continue;
    MovingPart& part = movingParts[i];
    rt::MovieClip& c = *part.clip;
    const bool isCar = part.kind == KIND_CAR_MAIN || part.kind == KIND_CAR;
    c.setX(c.x() + (isCar ? carSpeed : walkSpeed));
    if (isCar && c.x() - c.width() > right + LEAVE_MARGIN) {
      removePart(i);
      if (whichOrder >= static_cast<int>(paradeOrder.size())) startFadeOut();
    } else if (!isCar && c.x() - c.width() / 2 > right + LEAVE_MARGIN) {
      removePart(i);
    } else if (part.kind == KIND_WALKER_MAIN && c.x() > RELEASE_X) {
      // The kind changes before the release for two reasons: a part may call the next entry only
      // once, and releaseNextGroup appends to movingParts, which can move its storage and leave
      // the part reference dangling.
      part.kind = KIND_WALKER;
      releaseNextGroup();
    } else if (part.kind == KIND_WALKER_MAIN && c.x() > SHOWMAN_RELEASE_X && whichOrder == 0) {
      part.kind = KIND_WALKER;
      releaseNextGroup();
    } else if (part.kind == KIND_CAR_MAIN && c.x() - c.width() / 2 > RELEASE_X) {
      part.kind = KIND_CAR;
      releaseNextGroup();
    }
  }
  // Comes after the loop because finish can lead to the removal of this screen, and movingParts
  // must not be touched after that.
  if (fading_ && fader->currentFrame() == fader->totalFrames()) finish();
}

void ParadeScreen::startFadeOut() {
  // The back button and departing cars can both ask for the fade; without this test a second
  // request would restart the animation and delay finish.
  if (fading_) return;
  fading_ = true;
  fader->gotoAndPlay("fadeout");
}

void ParadeScreen::clickBackToGame() {
  // One press fades out; a press during the fade does nothing more.
  if (fading_ || finished_) return;
  gameObj.playSound("buttonclick.wav");
  startFadeOut();
  clip->child("backtogame_btn")->setVisible(false);
}

void ParadeScreen::finish() {
  if (finished_) return;
  finished_ = true;
  didStart = false;
  // removeParadeScreen may end this object's life, so it is the last call and goes through a local
  // reference; nothing after it may use a member.
  ParadeHost& game = gameObj;
  game.showStartDayPanel();
  game.removeParadeScreen();
}

void ParadeScreen::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  didStart = false;
  // The listeners capture this, so they go first, before the clips they would work on are
  // released.
  frameListener_.remove();
  backListener_.remove();
  // The worker figures sit in slots of the player's car, so they are destroyed while the clips
  // around them still exist.
  for (auto& worker : workers)
    if (worker) worker->destroy();
  workers.clear();
  for (MovingPart& part : movingParts)
    if (part.entryId.empty()) clearCustomer(*part.clip);
  movingParts.clear();
  DayClips::takeOff(clip);
  holder.reset();
  fader.reset();
  clip.reset();
}

}  // namespace slush

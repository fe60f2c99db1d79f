/*
 * Runs a queue of cards, one library clip at a time, driven by a per-frame listener. The
 * constructor settles the queue from the profile and the host; startCard then advances the index,
 * creates the clip for that kind and has a setup method fill the kinds that need it. updateScreen
 * watches the clip's playhead, and on the last frame endCard strips the card before startCard or
 * finish takes over. The setup methods also change the profile and call the badge hooks, so a card
 * must not be started twice.
 */
#include "screens/UnlockScreen.h"

#include <algorithm>
#include <exception>

#include "api/utils/Tracer.h"
#include "data/CustomerData.h"
#include "data/UserData.h"
#include "models/Worker.h"
#include "rt/library.h"
#include "screens/DayClips.h"
#include "screens/UnlockHost.h"

namespace slush {

namespace {
constexpr double WORKER_X = 130, WORKER_Y = 80;
constexpr double CUSTOMER_X = 141, CUSTOMER_Y = 75, CUSTOMER_SCALE = 0.8;
const std::string kNone;
}  // namespace

UnlockScreen::UnlockScreen(UnlockHost& host) : gameObj(host) {
  decideLineup();
  clip = std::make_shared<rt::MovieClip>();
  clip->setName("unlockScreen");
  if (!lineupTypes.empty()) {
    gameObj.switchMusic("none");
    startCard();
  } else {
    rt::Graphics& g = clip->graphics();
    g.beginFill(0x000000);
    g.drawRect(COVER_X, COVER_Y, COVER_WIDTH, COVER_HEIGHT);
    g.endFill();
  }
  gameObj.gameOverlay()->addChild(clip);
  frameListener_ = clip->listen(rt::EventType::ENTER_FRAME, [this](rt::Event&) { updateScreen(); });
}

UnlockScreen::~UnlockScreen() {
  destroy();
}

// A kind that matches none of the tests gets the fade-out symbol, which is also how "fadeout"
// itself is resolved.
std::string UnlockScreen::symbolFor(const std::string& kind) {
  if (kind == "fadein") return "unlockfadein_screen";
  if (kind == "payday") return "payday_screen";
  if (kind == "customer") return "newcustomer_screen";
  if (kind == "topping") return "newtopping_screen";
  return "unlockfadeout_screen";
}

// Each entry goes into both vectors, so one index serves for kind and detail. A payday with new
// customer 12 and one topping gives the kinds fadein, payday, customer, topping, fadeout, with
// "12" at detail index 2 and the topping id at index 3.
void UnlockScreen::decideLineup() {
  UserData& profile = gameObj.profile();
  if (profile.isPayday()) {
    lineupTypes.push_back("payday");
    lineupDetails.push_back("");
  }
  // The month only ever changes once, on a new slot's first run: no card.
  if (profile.getMonth() != profile.lastMonthSeen) profile.lastMonthSeen = profile.getMonth();
  if (std::optional<int> customer = gameObj.newCustomerToShow()) {
    lineupTypes.push_back("customer");
    lineupDetails.push_back(std::to_string(*customer));
  }
  for (const std::string& id : profile.getAllToppingsToReveal()) {
    lineupTypes.push_back("topping");
    lineupDetails.push_back(id);
  }
  // Fades go only around real cards. A day without cards leaves the lineup empty, which the
  // constructor and updateScreen both test for.
  if (!lineupTypes.empty()) {
    lineupTypes.insert(lineupTypes.begin(), "fadein");
    lineupDetails.insert(lineupDetails.begin(), "");
    lineupTypes.push_back("fadeout");
    lineupDetails.push_back("");
  }
}

const std::string& UnlockScreen::currentType() const {
  if (currentLineupIndex < 0 || static_cast<size_t>(currentLineupIndex) >= lineupTypes.size()) return kNone;
  return lineupTypes[static_cast<size_t>(currentLineupIndex)];
}

void UnlockScreen::updateScreen() {
  if (lineupTypes.empty()) {
    finish();
    return;
  }
  if (!subclip) return;
  if (currentType() == "payday") {
    if (worker) worker->animateModel();
    if (subclip->currentFrame() == moneyFrame) {
      gameObj.playSound("multicoin.wav");
      if (auto burst = DayClips::clipAt(*subclip, "starburst")) burst->gotoAndPlay(2);
    }
  }
  if (subclip->currentFrame() == subclip->totalFrames()) {
    if (static_cast<size_t>(currentLineupIndex) + 1 < lineupTypes.size()) {
      // endCard finds what to release through the index that startCard advances, so the reverse
      // order would clean up for the wrong kind.
      endCard();
      startCard();
    } else {
      finish();
    }
  }
}

void UnlockScreen::startCard() {
  ++currentLineupIndex;
  const std::string& kind = currentType();
  const std::string& detail = lineupDetails[static_cast<size_t>(currentLineupIndex)];
  subclip = rt::Library::global()->createClip(symbolFor(kind));
  if (kind == "payday")
    setupPayday();
  else if (kind == "customer")
    setupCustomer(std::stoi(detail));
  else if (kind == "topping")
    setupTopping(detail);
  clip->addChild(subclip);
}

void UnlockScreen::setupPayday() {
  UserData& profile = gameObj.profile();
  gameObj.playSound("endofday.wav");
  // A figure that cannot be drawn leaves the card without it; the wage is
  // paid all the same.
  worker = DayClips::makeWorker(gameObj.workerServices(), subclip->childAs<rt::Container>("circleMC"),
                                gameObj.workerData(), WORKER_X, WORKER_Y, 1);
  if (worker) worker->playAnimation("payday");
  DayClips::setText(*subclip, "starburst.burst.money", profile.getWeeklyWageText());
  // In memory only: the day's results save it with the day.
  profile.totalTips += profile.getWeeklyWage();
  gameObj.recordPayDay();
}

// Only the figure is built inside the try. If that throws, the name, the sound and the badge hook
// still follow, and a clip already created stays in customerClip for endCard to clear.
void UnlockScreen::setupCustomer(int customer) {
  CustomerData& roster = gameObj.customerData();
  try {
    customerClip = rt::Library::global()->createClip("customerMC");
    roster.buildCustomer(customer, *customerClip, true);
    DayClips::playLabel(*customerClip, "outsideoverjoyed");
    customerClip->setScale(CUSTOMER_SCALE);
    customerClip->setPosition(CUSTOMER_X, CUSTOMER_Y);
    subclip->childAs<rt::Container>("circleMC")->addChild(customerClip);
  } catch (const std::exception& e) {
    Tracer::error("Error showing customer ", customer, " on the new-customer card: ", e.what());
  }
  const std::string name = roster.getCustomerName(customer);
  DayClips::setText(*subclip, "circleMC.customername", name);
  gameObj.playSound("music_newholiday");
  gameObj.recordUnlockCustomer(name);
}

void UnlockScreen::setupTopping(const std::string& id) {
  UserData& profile = gameObj.profile();
  const auto at = std::find(profile.toppingIndexes.begin(), profile.toppingIndexes.end(), id);
  // An id that is not found yields the size of toppingIndexes as its index. Where toppingNames has
  // no entry at the index, the card shows the id itself.
  const size_t index = static_cast<size_t>(at - profile.toppingIndexes.begin());
  gameObj.recordUnlockTopping();
  DayClips::setText(*subclip, "circleMC.customername",
                    index < profile.toppingNames.size() ? profile.toppingNames[index] : id);
  try {
    toppingClip = rt::Library::global()->createClip("newtopping_topping");
    if (toppingClip->hasLabel(id))
      toppingClip->gotoAndStop(id);
    else {
      Tracer::error("No picture of the ingredient \"", id, "\"");
      toppingClip->gotoAndStop(1);
    }
    subclip->childAs<rt::Container>("circleMC.topping.inside")->addChild(toppingClip);
  } catch (const std::exception& e) {
    Tracer::error("Error showing the ingredient \"", id, "\": ", e.what());
  }
  // Outside the try, so an ingredient whose picture failed is remembered too. It happens as the
  // card starts; ids whose cards have not begun stay unremembered.
  profile.rememberRevealedTopping(id);
  gameObj.playSound("music_newtopping");
}

void UnlockScreen::endCard() {
  const std::string& kind = currentType();
  if (kind == "payday") {
    if (worker) worker->destroy();
    worker.reset();
  } else if (kind == "customer" && customerClip) {
    gameObj.customerData().clearCustomer(*customerClip);
    DayClips::takeOff(customerClip);
    customerClip.reset();
  } else if (kind == "topping" && toppingClip) {
    DayClips::takeOff(toppingClip);
    toppingClip.reset();
  }
  DayClips::takeOff(subclip);
  subclip.reset();
}

// finished_ keeps the start-of-day animation from being requested twice. removeUnlockScreen
// destroys this object, so it comes last and goes through a local reference instead of a member.
void UnlockScreen::finish() {
  if (finished_) return;
  finished_ = true;
  frameListener_.remove();
  UnlockHost& game = gameObj;
  game.showStartDayScreen();
  game.removeUnlockScreen();
}

// A null clip marks the work as done. This can run in the middle of a card, so endCard is called
// to release that card's parts; an exception from it is swallowed so that the listener and the
// main clip are still let go.
void UnlockScreen::destroy() {
  if (!clip) return;
  if (worker) worker->destroy();
  worker.reset();
  try {
    endCard();
  } catch (const std::exception&) {
  }
  frameListener_.remove();
  DayClips::takeOff(clip);
  clip.reset();
}

}  // namespace slush

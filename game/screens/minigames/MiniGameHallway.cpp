/*
 * Plays a shell game in the dark: customers stand in a hall, the lights go out, and pairs of eyes
 * wander until each goes home through the door its customer is behind. The player then picks the
 * door of the named customer. updateScreen drives this by flags: startWalking, then stepEyes once
 * a frame until isDoneHiding is set, then the fade and the door press. outsideCustomerNumbers
 * gives each pair its owner and insideCustomerNumbers its door, so both must keep their order
 * during play. clickDoor settles the result at once, and updateScreen reports it later.
 */
#include "screens/minigames/MiniGameHallway.h"

#include <algorithm>
#include <cmath>

#include "api/utils/MathUtility.h"
#include "api/utils/Tracer.h"
#include "data/CustomerData.h"
#include "data/UserData.h"
#include "rt/library.h"
#include "rt/random.h"
#include "rt/text.h"
#include "screens/DayClips.h"
#include "screens/MiniGameHost.h"
#include "screens/MiniGameScreen.h"
#include "screens/minigames/MiniGameRegistry.h"

namespace slush {

namespace {
// The parts hidden in a head-only figure.
const char* const BODY_PARTS[] = {"body",     "neck",           "front_shoe",    "back_shoe",     "fronthand",
                                  "backhand", "front_upperarm", "back_upperarm", "front_forearm", "back_forearm"};
// Across directions at lights out from level 4 on, by an even or odd level.
constexpr std::array<int, 4> EVEN_DIRECTIONS = {-1, 1, 1, -1};
constexpr std::array<int, 4> ODD_DIRECTIONS = {1, -1, 1, -1};

// The settings of one level: customers shown in the hall, frames the eyes wander in the dark,
// speeds for each of the four pairs in units a frame, and the number of extra pairs that belong to
// nobody.
struct LevelRow {
  int shown, timeBlack;
  std::array<double, 4> speeds, ySpeeds;
  int extraEyes;
};
// From level 4 on only the extra pairs change in this table: none at 4, two at 6, four from 8
// upwards.
LevelRow levelRow(int level) {
  if (level <= 1) return {2, 120, {4, 3, 4, 3}, {2, 2, 2, 2}, 0};
  if (level == 2) return {4, 150, {6, 5, 6, 5}, {3, 3, 3, 3}, 0};
  if (level == 3) return {4, 180, {7, 6, 7, 6}, {3, 3, 3, 3}, 0};
  return {4, 180, {9, 8, 9, 8}, {4, 3, 4, 3}, std::clamp(level - 4, 0, 4)};
}
}  // namespace

void MiniGameHallway::join(MiniGameRegistry& registry) {
  registry.add(TYPE_HALLWAY, [](MiniGameScreen& screen, std::shared_ptr<rt::MovieClip> holder) {
    return MiniGame::create<MiniGameHallway>(screen, std::move(holder));
  });
}

MiniGameHallway::~MiniGameHallway() {
  destroy();
}

std::shared_ptr<rt::MovieClip> MiniGameHallway::part(const std::string& name) const {
  return clip->childAs<rt::MovieClip>(name);
}

// The rounding makes the outcomes uneven: a draw below 0.25 gives -1, from 0.75 up gives 1, and
// the half between gives 0.
int MiniGameHallway::threeWayDraw() {
  return static_cast<int>(MathUtility::roundHalfUp(2 * rt::randomUniform())) - 1;
}

// Doors count from 1, so 0 means the customer is behind none of them.
int MiniGameHallway::doorOf(int customer) const {
  for (size_t d = 0; d < insideCustomerNumbers.size(); ++d)
    if (insideCustomerNumbers[d] == customer) return static_cast<int>(d) + 1;
  return 0;
}

void MiniGameHallway::setupScreen() {
  clip = rt::Library::global()->createClip("minigameHallwayMC");
  container->addChild(clip);
  screen.setTitle("Zarozaz Erev");
  setupPrizes(usePrizes);
  screen.setPrizesAlreadyWon(getPrizesAlreadyWon(), static_cast<int>(prizeSKUs.size()));
  decideDifficulty();
  if (outsideCustomerNumbers.size() < PAIRS) {
    // No customer to show: nothing can be played.
    Tracer::error("The hallway game has no customers to show; it ends with nothing won");
    clearPrize();
    reported = true;
    reportResult();
    return;
  }
  setupCustomers();
  auto bg = part("bg");
  const int frames = bg->totalFrames();
  bg->gotoAndStop(std::clamp(static_cast<int>(std::ceil(rt::randomUniform() * frames)), 1, frames));
  clip->child("behind")->setMask(clip->child("doormask"));
  for (int d = 1; d <= PAIRS; ++d) {
    auto btn = clip->child("btn_" + std::to_string(d));
    doorListeners_ += btn->listen(rt::EventType::POINTER_DOWN, [this, d](rt::Event&) { clickDoor(d); });
    btn->setVisible(false);
  }
  auto cover = clip->child("darkcover");
  cover->setAlpha(0);
  // The cover must not take presses, since the door buttons come on while it is still fading.
  cover->setMouseEnabled(false);
  if (auto* group = dynamic_cast<rt::Container*>(cover.get())) group->setMouseChildren(false);
  for (int i = 1; i <= PAIRS; ++i) clip->child("eyes_" + std::to_string(i))->setVisible(false);
}

void MiniGameHallway::decideDifficulty() {
  whichDifficulty = levelForStartingLevel(getStartingLevel(), false);
  UserData& profile = screen.gameObj.profile();
  std::vector<int> pool = profile.getCustomerPool(4, true);
  const double day = profile.getDay();
  // Day 5 adds customers 2, 3 and 4; at day 9 all of 2 to 7 and also 1 are added.
  for (int closer = 2; closer <= 7; ++closer)
    if (day > closer) pool.push_back(closer);
  if (day > 8) pool.push_back(1);
  const LevelRow row = levelRow(whichDifficulty);
  amountToUse = row.shown;
  timeBlack = row.timeBlack;
  eyeballSpeeds = row.speeds;
  eyeballYspeeds = row.ySpeeds;
  extraEyesToUse = row.extraEyes;
  // The customer lists stay empty here, which setupScreen detects by their size before it builds
  // any figure.
  if (pool.empty()) return;

  // Four customers without putting back; a pool shorter than that is reused.
  std::vector<int> left = pool;
  for (int k = 0; k < PAIRS; ++k) {
    if (left.empty()) left = pool;
    size_t at = static_cast<size_t>(std::floor(rt::randomUniform() * static_cast<double>(left.size())));
    at = std::min(at, left.size() - 1);
    const int c = left[at];
    left.erase(left.begin() + static_cast<long>(at));
    // One coin toss for each list adds the customer at its front or back, so the hall and the
    // doors hold the same four customers in orders of their own.
    if (rt::randomUniform() > 0.5)
      outsideCustomerNumbers.push_back(c);
    else
      outsideCustomerNumbers.insert(outsideCustomerNumbers.begin(), c);
    if (rt::randomUniform() > 0.5)
      insideCustomerNumbers.push_back(c);
    else
      insideCustomerNumbers.insert(insideCustomerNumbers.begin(), c);
  }
  // Only the first amountToUse customers are visible in the hall, so the named one comes from
  // them: with 2 shown, a draw of 0.6 gives floor(1.2) = 1, the second.
  size_t named = static_cast<size_t>(std::floor(rt::randomUniform() * amountToUse));
  named = std::min(named, static_cast<size_t>(amountToUse - 1));
  lookForWhichCustomer = outsideCustomerNumbers[named];
}

std::shared_ptr<rt::MovieClip> MiniGameHallway::buildCustomer(int index, bool headOnly) {
  auto figure = rt::Library::global()->createClip("customerMC");
  screen.gameObj.customerData().buildCustomer(index, *figure, true);
  if (headOnly) {
    for (const char* name : BODY_PARTS)
      if (auto p = figure->child(name)) p->setVisible(false);
    figure->gotoAndStop("stand");
  } else {
    DayClips::playLabel(*figure, "stand");
  }
  return figure;
}

// Four figures are built for each side even when two are shown, because the lists are indexed by
// place and door. The inside figures are not placed yet; updateScreen puts them behind the doors
// when the lights return.
void MiniGameHallway::setupCustomers() {
  for (int i = 1; i <= PAIRS; ++i) {
    auto holder = part("front_" + std::to_string(i));
    auto figure = buildCustomer(outsideCustomerNumbers[static_cast<size_t>(i - 1)]);
    holder->addChild(figure);
    holder->setVisible(i <= amountToUse);
    DayClips::playLabel(*figure, i % 2 == 1 ? "portrait" : "stand");
    outsideCustomers.push_back(figure);
  }
  for (int d = 1; d <= PAIRS; ++d) {
    const int c = insideCustomerNumbers[static_cast<size_t>(d - 1)];
    auto figure = buildCustomer(c);
    // Each test makes a fresh draw, so the chances multiply: about 30% get the newspaper, 42% (0.7
    // x 0.6) the coffee, 22.4% dance2_1, 5% dance3_1 and 0.6% dance1_1.
    if (c == lookForWhichCustomer) {
      DayClips::playLabel(*figure, "stand1_1");
    } else if (rt::randomUniform() > 0.7) {
      DayClips::playLabel(*figure, "readpaper1");
      if (auto book = DayClips::clipAt(*figure, "book")) book->gotoAndStop("newspaper");
    } else if (rt::randomUniform() > 0.4) {
      DayClips::playLabel(*figure, "drinkcoffee1");
      if (auto mug = DayClips::clipAt(*figure, "mug")) mug->gotoAndStop("coffee");
    } else if (rt::randomUniform() > 0.2) {
      DayClips::playLabel(*figure, "dance2_1");
    } else if (rt::randomUniform() > 0.1) {
      DayClips::playLabel(*figure, "dance3_1");
    } else {
      DayClips::playLabel(*figure, "dance1_1");
    }
    insideCustomers.push_back(figure);
  }
  headshot = buildCustomer(lookForWhichCustomer, true);
  part("headshotholder")->addChild(headshot);
  clip->childAs<rt::TextField>("customername_txt")
      ->setText(screen.gameObj.customerData().getCustomerName(lookForWhichCustomer) + "?");
  const auto place = std::find(outsideCustomerNumbers.begin(), outsideCustomerNumbers.end(), lookForWhichCustomer);
  auto arrow = clip->child("arrow");
  // doorX is indexed from 1 by place, hence the + 1: a named customer at index 2 puts the arrow at
  // doorX[3].
  arrow->setX(doorX[static_cast<size_t>(place - outsideCustomerNumbers.begin()) + 1]);
  arrow->setVisible(true);
}

void MiniGameHallway::startWalking() {
  isHiding = true;
  clip->child("darkcover")->setAlpha(1);
  clip->child("arrow")->setVisible(false);
  for (int i = 1; i <= PAIRS; ++i) clip->child("front_" + std::to_string(i))->setVisible(false);
  for (int i = 0; i < PAIRS; ++i) {
    auto pair = part("eyes_" + std::to_string(i + 1));
    // Each pair starts at its customer's place in the hall, not at the door it will go home to.
    pair->setPosition(doorX[static_cast<size_t>(i) + 1], doorY);
    pair->childAs<rt::MovieClip>("inside")->stop();
    // Pairs that are not shown still move, because stepEyes waits for all four.
    pair->setVisible(i < amountToUse);
    eyeballDirections[i] = threeWayDraw();
    eyeballReturning[i] = false;
    // 0 or 1 only: the pairs start at the upper limit doorY, so they can stay on it or come down.
    eyeballDirY[i] = static_cast<int>(MathUtility::roundHalfUp(rt::randomUniform()));
  }
  if (whichDifficulty > 3) eyeballDirections = whichDifficulty % 2 == 0 ? EVEN_DIRECTIONS : ODD_DIRECTIONS;
  for (int j = 1; j <= PAIRS; ++j) clip->child("extraeyes_" + std::to_string(j))->setVisible(j <= extraEyesToUse);
  screen.gameObj.playSound("minigame_noammo.wav");
}

// Moves the pairs by one frame and counts in done those that have finished; the hiding ends only
// in a frame where all four pairs and the extra pairs in use count. A pair first wanders, then
// turns for home once timeBlack is over, goes sideways to its door and up through it.
void MiniGameHallway::stepEyes() {
  const bool returnTime = gameTimer > timeBeforeBlack + timeBlack;
  const bool dark = gameTimer < timeBeforeBlack + timeBlack;
  int done = 0;
  for (int i = 0; i < PAIRS; ++i) {
    auto pair = part("eyes_" + std::to_string(i + 1));
    auto inside = pair->childAs<rt::MovieClip>("inside");
    const bool shown = i < amountToUse;
    // Pair i belongs to the customer at place i in the hall, and its home is the door with the
    // same customer number behind it; this link is what makes a pair worth following.
    const int door = doorOf(outsideCustomerNumbers[static_cast<size_t>(i)]);
    const double homeX = doorX[static_cast<size_t>(door)];
    if (eyeballReturning[i] && pair->y() <= doorBackY) {
      ++done;  // home in an earlier frame
    } else {
      double x = pair->x() + eyeballDirections[i] * eyeballSpeeds[i];
      double y = pair->y() + eyeballDirY[i] * eyeballYspeeds[i];
      eyeballDurations[i] += 1;
      if (x < leftWall && eyeballDirections[i] < 0) {
        x = leftWall;
        eyeballDirections[i] = 1;
      } else if (x > rightWall && eyeballDirections[i] > 0) {
        x = rightWall;
        eyeballDirections[i] = -1;
      }
      if (y < doorY) {
        // A pair may rise above doorY only when it is returning and exactly at its door; until
        // then it is held on the line and slides sideways.
        if (!(eyeballReturning[i] && x == homeX)) {
          y = doorY;
          eyeballDirY[i] = 0;
        }
      } else if (y > doorMaxY) {
        y = doorMaxY;
        eyeballDirY[i] = 0;
      }
      bool home = false;
      if (!eyeballReturning[i]) {
        // A new course comes by chance, 1 in 10 a frame after minDuration, for certain after
        // maxDuration, and at once when it is time to return.
        if (eyeballDurations[i] > maxDuration || (eyeballDurations[i] > minDuration && rt::randomUniform() > 0.9) ||
            returnTime) {
          eyeballDirections[i] = threeWayDraw();
          eyeballDirY[i] = threeWayDraw();
          if (whichDifficulty >= 4 && eyeballDirections[i] == 0)
            eyeballDirections[i] = rt::randomUniform() > 0.5 ? -1 : 1;
          eyeballDurations[i] = 0;
          if (returnTime) {
            eyeballReturning[i] = true;
            eyeballDirY[i] = -1;
            eyeballDirections[i] = homeX > x ? 1 : (homeX < x ? -1 : 0);
            // A hidden pair jumps to its door, so the end is not held up by a walk nobody sees.
            if (!shown) x = homeX;
          }
        }
      } else {
        // Snapping to the door on an overshoot makes the exact comparisons with homeX work: with
        // the door at 300, a pair at 298 moving 9 would land on 307 and is set to 300.
        if ((eyeballDirections[i] > 0 && x > homeX) || (eyeballDirections[i] < 0 && x < homeX)) {
          x = homeX;
          eyeballDirections[i] = 0;
        }
        if (x == homeX) {
          eyeballDirections[i] = 0;
          if (y > doorBackY) y -= eyeballSpeeds[i];
          if (y <= doorBackY) {
            // The visibility test runs before the pair is hidden, so the door sounds once, and
            // only for pairs the player saw.
            if (pair->visible() && shown) screen.gameObj.playSound("closedoor.wav");
            pair->setVisible(false);
            inside->stop();
            home = true;
          }
        }
      }
      pair->setPosition(x, y);
      if (!home) {
        if (eyeballDirections[i] != 0 || eyeballDirY[i] != 0)
          inside->play();
        else
          inside->stop();
      } else {
        ++done;
      }
    }

    // The extra pair of the same number.
    auto extra = clip->child("extraeyes_" + std::to_string(i + 1));
    double ex = extra->x() + extraEyeDirections[i] * extraEyeSpeeds[i];
    double ey = extra->y() + extraEyeDirY[i] * extraEyeYspeeds[i];
    extraEyeDurations[i] += 1;
    // Walls and new courses hold only in the dark. Afterwards an extra pair keeps its direction
    // and walks off the screen, where it counts as done.
    if (dark) {
      if (ex < leftWall && extraEyeDirections[i] < 0) {
        ex = leftWall;
        extraEyeDirections[i] = 1;
      } else if (ex > rightWall && extraEyeDirections[i] > 0) {
        ex = rightWall;
        extraEyeDirections[i] = -1;
      }
    }
    if (ey < doorY) {
      ey = doorY;
      extraEyeDirY[i] = 0;
    } else if (ey > doorMaxY) {
      ey = doorMaxY;
      extraEyeDirY[i] = 0;
    }
    if (dark && ex >= leftWall && ex <= rightWall &&
        (extraEyeDurations[i] > maxDuration || (extraEyeDurations[i] > minDuration && rt::randomUniform() > 0.9))) {
      extraEyeDirY[i] = threeWayDraw();
      extraEyeDirections[i] = rt::randomUniform() > 0.5 ? -1 : 1;
      extraEyeDurations[i] = 0;
    }
    extra->setPosition(ex, ey);
    if (returnTime && i < extraEyesToUse && (ex < 0 || ex > screenRight)) ++done;
  }
  if (done == PAIRS + extraEyesToUse) {
    isHiding = false;
    isDoneHiding = true;
  }
}

void MiniGameHallway::updateScreen() {
  if (!clip || outsideCustomerNumbers.size() < PAIRS) return;
  gameTimer += 1;
  auto cover = clip->child("darkcover");
  if (gameTimer == timeBeforeBlack) {
    startWalking();
  } else if (isDoneHiding) {
    if (!lightsReturning) {
      // Guards a block that runs once: the figures go behind the doors and the buttons appear
      // while the cover is only starting to fade, so a door can be pressed before full light.
      lightsReturning = true;
      for (int i = 1; i <= PAIRS; ++i) {
        clip->child("eyes_" + std::to_string(i))->setVisible(false);
        clip->child("extraeyes_" + std::to_string(i))->setVisible(false);
        clip->child("btn_" + std::to_string(i))->setVisible(!isOpened);
        part("behind")
            ->childAs<rt::MovieClip>("back_" + std::to_string(i))
            ->addChild(insideCustomers[static_cast<size_t>(i - 1)]);
      }
    }
    if (cover->alpha() > 0) cover->setAlpha(std::clamp(cover->alpha() - fadeUpSpeed, 0.0, 1.0));
  } else if (isHiding && gameTimer > timeBeforeBlack + delayBeforeMoving) {
    stepEyes();
  }
  if (isOpened) {
    openedTimer += 1;
    const int rightDoor = doorOf(lookForWhichCustomer);
    // After a wrong pick the right door opens by itself some frames later; the equality makes that
    // happen once.
    if (openedTimer == wrongDelayTimerMax && choseWhichDoor != rightDoor) {
      DayClips::playLabel(*part("door_" + std::to_string(rightDoor)), "open");
      DayClips::playLabel(*insideCustomers[static_cast<size_t>(rightDoor - 1)], "decent3");
    }
    if (openedTimer == openedTimerMax && !reported) {
      reported = true;
      reportResult();
    }
  }
}

void MiniGameHallway::clickDoor(int door) {
  if (isOpened || !lightsReturning) return;
  choseWhichDoor = door;
  isOpened = true;
  for (int i = 1; i <= PAIRS; ++i) clip->child("btn_" + std::to_string(i))->setVisible(false);
  DayClips::playLabel(*part("door_" + std::to_string(door)), "open");
  if (insideCustomerNumbers[static_cast<size_t>(door - 1)] == lookForWhichCustomer) {
    DayClips::playLabel(*insideCustomers[static_cast<size_t>(door - 1)], "outsideoverjoyed");
    screen.gameObj.playSound("customer_overjoyed.wav");
  } else {
    screen.gameObj.playSound("customer_decent.wav");
  }
  screen.gameObj.playSound("opendoor.wav");
  checkSuccess();
}

void MiniGameHallway::checkSuccess() {
  // A door number below 1 would index in front of the list, so it is ruled out first. This game
  // pays no tips for a wrong door.
  if (choseWhichDoor >= 1 && insideCustomerNumbers[static_cast<size_t>(choseWhichDoor - 1)] == lookForWhichCustomer)
    choosePrize();
  else
    clearPrize();
}

void MiniGameHallway::clearCustomer(rt::MovieClip& figure) {
  // The destructor reaches this through destroy, where an escaping exception would end the
  // program; catching it here also lets the remaining figures be cleared.
  try {
    screen.gameObj.customerData().clearCustomer(figure);
  } catch (const std::exception& e) {
    Tracer::error(std::string("Error clearing a hallway customer: ") + e.what());
  }
}

void MiniGameHallway::clearCustomers() {
  for (auto* list : {&outsideCustomers, &insideCustomers})
    for (auto& figure : *list) {
      clearCustomer(*figure);
      if (auto* parent = figure->parent()) parent->removeChild(*figure);
    }
  outsideCustomers.clear();
  insideCustomers.clear();
  // Emptying the number lists also makes updateScreen return early from now on.
  outsideCustomerNumbers.clear();
  insideCustomerNumbers.clear();
  if (headshot) {
    clearCustomer(*headshot);
    if (auto* parent = headshot->parent()) parent->removeChild(*headshot);
    headshot.reset();
  }
}

// A second call finds empty lists and a null clip, so nothing is removed twice.
void MiniGameHallway::destroy() {
  clearCustomers();
  doorListeners_.removeAll();
  if (clip && clip->parent()) clip->parent()->removeChild(*clip);
  clip.reset();
}

}  // namespace slush

/*
 * Builds a search round from a random draw of tiles and matches presses to objects by colour
 * instead of by clip. setupScreen makes the sheets from which reset cuts the thumbnails and key
 * colours. whichObjects, foundObjects and objectKeys run in parallel: one index means the same
 * object in all three, and that index plus 1 numbers its thumb and check clips. updateScreen moves
 * the game through isIntro, isRunning and isOutro. Both the countdown and clickScreen end the
 * search through endGame, which settles the prize before the outro reports the result.
 */
#include "screens/minigames/MiniGameMess.h"

#include <algorithm>
#include <cmath>

#include "models/MessSheets.h"
#include "rt/bitmap.h"
#include "rt/library.h"
#include "rt/random.h"
#include "rt/text.h"
#include "screens/MiniGameHost.h"
#include "screens/MiniGameScreen.h"
#include "screens/minigames/MiniGameRegistry.h"

namespace slush {

namespace {
// Pads values from 0 up, so 7 becomes "07"; the callers clamp negative frame counts before they
// get here.
std::string twoDigits(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}
}  // namespace

void MiniGameMess::join(MiniGameRegistry& registry) {
  registry.add(TYPE_MESS, [](MiniGameScreen& screen, std::shared_ptr<rt::MovieClip> holder) {
    return MiniGame::create<MiniGameMess>(screen, std::move(holder));
  });
}

// Inside a destructor this call binds to this class's own destroy, which may already have run by
// then.
MiniGameMess::~MiniGameMess() {
  destroy();
}

void MiniGameMess::setupScreen() {
  clip = rt::Library::global()->createClip("minigameMessMC");
  container->addChild(clip);
  screen.setTitle("Virod'a Ziri");
  setupPrizes(usePrizes);
  screen.setPrizesAlreadyWon(getPrizesAlreadyWon(), static_cast<int>(prizeSKUs.size()));

  // Both sheets must exist before reset runs, because it copies tiles out of them.
  auto objects = clip->childAs<rt::Container>("objects");
  tileSheet = MessSheets::pictureSheet(*objects);
  tileColors = MessSheets::keySheet();
  imageColors = MessSheets::keyMap(*objects);

  reset();
  // The handler captures this, so destroy has to remove the listener.
  press_ = clip->listen(rt::EventType::POINTER_DOWN, [this](rt::Event& e) {
    auto& press = static_cast<rt::PointerEvent&>(e);
    if (!clip) return;
    const rt::Point p = clip->globalToLocal({press.stageX, press.stageY});
    clickScreen(p.x, p.y);
  });
  // Has to follow reset, which is where whichDifficulty gets its value.
  clip->child("trainer")->setVisible(whichDifficulty == 1);
}

// The level indexes both tables, so it must stay within 0 to 14. Level 4, for example, gives 4
// objects and 480 frames.
void MiniGameMess::decideDifficulty() {
  whichDifficulty = levelForStartingLevel(getStartingLevel(), false);
  numObjects = LEVEL_OBJECTS[static_cast<size_t>(whichDifficulty)];
  maxTime = LEVEL_TIME[static_cast<size_t>(whichDifficulty)];
}

void MiniGameMess::reset() {
  decideDifficulty();
  for (int j = 1; j <= allowedMisses; ++j) clip->childAs<rt::MovieClip>("strike_" + std::to_string(j))->gotoAndStop(1);
  currentMisses = 0;
  currTime = maxTime;

  whichObjects.clear();
  // Duplicates are drawn again, so the ids are distinct. The loop can end only while numObjects is
  // no larger than the number of possible ids.
  while (static_cast<int>(whichObjects.size()) < numObjects) {
    int id = static_cast<int>(std::floor(rt::randomUniform() * totalPossibleObjects));
    // Covers a random value of exactly 1, which would give id 74, one past the last.
    id = std::clamp(id, 0, totalPossibleObjects - 1);
    if (std::find(whichObjects.begin(), whichObjects.end(), id) == whichObjects.end()) whichObjects.push_back(id);
  }
  // Replaces the random draw; foundObjects is sized after this so that it matches the final list.
  if (whichDifficulty == 1) whichObjects.assign(FIRST_LEVEL_OBJECTS.begin(), FIRST_LEVEL_OBJECTS.end());
  foundObjects.assign(whichObjects.size(), false);
  foundAllObjects = false;

  clearThumbs();
  objectKeys.clear();
  const int picture = static_cast<int>(std::lround(tileWidth * upscaleAmount));
  // Visits the unused slots too, so that they are hidden: with 3 objects, slots 4 to 6 stop at the
  // continue.
  for (int i = 1; i <= maxObjects; ++i) {
    auto thumb = clip->childAs<rt::MovieClip>("thumb" + std::to_string(i));
    auto check = clip->childAs<rt::MovieClip>("check" + std::to_string(i));
    thumb->setVisible(false);
    check->setVisible(false);
    check->gotoAndStop(1);
    if (i > static_cast<int>(whichObjects.size())) continue;
    const int id = whichObjects[static_cast<size_t>(i - 1)];
    // With 37 tiles a row, id 40 is row 1, column 3. Its 72-pixel picture starts at (216, 72) and
    // its 45-pixel key tile at (135, 45).
    const int row = id / sheetWidth, column = id - sheetWidth * row;
    thumb->setVisible(true);
    auto pictureTile = rt::BitmapData::create(picture, picture, false);
    pictureTile->copyPixels(
        *tileSheet, {double(column * picture), double(row * picture), double(picture), double(picture)}, {0, 0});
    auto shown = std::make_shared<rt::Bitmap>(pictureTile, rt::PixelSnapping::Auto, true);
    // Brings the 72-pixel picture back to 45 units on screen while keeping its finer detail.
    shown->setScale(1 / upscaleAmount);
    thumb->addChild(shown);
    auto keyTile = rt::BitmapData::create(tileWidth, tileWidth, false);
    keyTile->copyPixels(*tileColors,
                        {double(column * tileWidth), double(row * tileWidth), double(tileWidth), double(tileWidth)},
                        {0, 0});
    thumbs.push_back(pictureTile);
    thumbBitmaps.push_back(shown);
    colorthumbs.push_back(keyTile);
    // The key is the tile's pixel (2, 2), taken as fully opaque.
    objectKeys.push_back(keyTile->getPixel32(2, 2) | 0xFF000000u);
  }
  formatTime(maxTime);
  isIntro = true;
  introTimer = 0;
}

void MiniGameMess::clearThumbs() {
  // The bitmaps leave their parents before their data is disposed, so no thumbnail on display is
  // left with disposed pixels.
  for (auto& bitmap : thumbBitmaps)
    if (bitmap && bitmap->parent()) bitmap->parent()->removeChild(*bitmap);
  for (auto& data : thumbs) data->dispose();
  for (auto& data : colorthumbs) data->dispose();
  thumbs.clear();
  thumbBitmaps.clear();
  colorthumbs.clear();
}

// The phases are separate tests, not an else chain. The call that ends the intro therefore also
// takes the first frame off the clock (600 to 599), and the call that runs out of time already
// counts one outro frame.
void MiniGameMess::updateScreen() {
  if (isIntro) {
    if (++introTimer >= introTimerMax) {
      isIntro = false;
      startSearch();
    }
  }
  if (isRunning) {
    currTime -= 1;
    formatTime(currTime);
    if (currTime <= 0) endGame();
  }
  if (isOutro) {
    if (++outroTimer >= outroTimerMax) {
      isOutro = false;
      if (!reported) {
        reported = true;
        reportResult();
      }
    }
  }
}

void MiniGameMess::startSearch() {
  isRunning = true;
}

// Clearing isRunning stops both the countdown and the presses. The prize and the banner depend on
// foundAllObjects, so a winning caller must set it first.
void MiniGameMess::endGame() {
  isRunning = false;
  isIntro = false;
  isOutro = true;
  checkSuccess();
  outroTimer = 0;
  // The last moments tell how it ended.
  if (auto banner = clip->findChildAs<rt::MovieClip>("banner"))
    banner->gotoAndStop(foundAllObjects ? "found" : currentMisses >= allowedMisses ? "misses" : "timeup");
}

void MiniGameMess::checkSuccess() {
  if (foundAllObjects) {
    choosePrize();
    screen.gameObj.playSound("customer_happy.wav");
  } else {
    clearPrize();
    screen.gameObj.playSound("customer_decent.wav");
  }
}

std::string MiniGameMess::secondsText(int frames) {
  return twoDigits(std::max(0, frames) / 30);
}

// Hundredths are cut, not rounded: 50 frames leave 20 after one whole second, and 20/30 gives
// ":66". The largest remainder, 29 frames, gives 96, so the text keeps two digits.
std::string MiniGameMess::hundredthsText(int frames) {
  frames = std::max(0, frames);
  const int s = frames / 30;
  const int h = static_cast<int>(std::floor((frames - 30.0 * s) / 30.0 * 100));
  return ":" + twoDigits(h);
}

void MiniGameMess::formatTime(int frames) {
  clip->childAs<rt::TextField>("time_txt")->setText(secondsText(frames));
  clip->childAs<rt::TextField>("cents_txt")->setText(hundredthsText(frames));
}

// Objects are tried in list order, so if several lie within reach the earliest in the list is
// taken, not the nearest.
int MiniGameMess::findObjectAt(int px, int py) const {
  if (!imageColors) return -1;
  // The square is cut to the map's edges. A press at (100, 50) searches x 81 to 118 and y 31 to 68
  // on a large enough map; one far outside leaves an empty range and yields -1.
  const int left = std::max(0, px - PRESS_REACH), top = std::max(0, py - PRESS_REACH);
  const int right = std::min(imageColors->width() - 1, px + PRESS_REACH - 1);
  const int bottom = std::min(imageColors->height() - 1, py + PRESS_REACH - 1);
  for (size_t i = 0; i < whichObjects.size(); ++i) {
    if (foundObjects[i]) continue;
    for (int y = top; y <= bottom; ++y)
      for (int x = left; x <= right; ++x)
        if (imageColors->getPixel32(x, y) == objectKeys[i]) return static_cast<int>(i);
  }
  return -1;
}

void MiniGameMess::clickScreen(double sceneX, double sceneY) {
  if (!isRunning || !clip) return;
  const int found = findObjectAt(static_cast<int>(std::floor(sceneX)), static_cast<int>(std::floor(sceneY)));
  if (found >= 0) {
    foundObjects[static_cast<size_t>(found)] = true;
    auto check = clip->childAs<rt::MovieClip>("check" + std::to_string(found + 1));
    check->setVisible(true);
    check->gotoAndPlay(2);
    screen.gameObj.playSound("getstar.wav");
  } else {
    currentMisses += 1;
    screen.gameObj.playSound("boing.wav");
    // Redraws every strike from the count, so the marks always agree with currentMisses.
    for (int j = 1; j <= allowedMisses; ++j)
      clip->childAs<rt::MovieClip>("strike_" + std::to_string(j))->gotoAndStop(j <= currentMisses ? 2 : 1);
    if (currentMisses >= allowedMisses) {
      endGame();
      return;
    }
  }
  if (std::all_of(foundObjects.begin(), foundObjects.end(), [](bool f) { return f; })) {
    // Must be set before endGame, which reads it to choose between winning and losing.
    foundAllObjects = true;
    endGame();
  }
}

// Each sheet pointer is reset once disposed, so a second call skips it.
void MiniGameMess::destroy() {
  clearThumbs();
  for (auto* bitmap : {&tileSheet, &tileColors, &imageColors}) {
    if (*bitmap) (*bitmap)->dispose();
    bitmap->reset();
  }
  press_.remove();
  if (clip && clip->parent()) clip->parent()->removeChild(*clip);
  clip.reset();
}

}  // namespace slush

// The hidden-object search: the colour keys made from the scene's art, the
// press square, levels, the countdown texts, misses and a played win.
#include <set>

#include "data/UserData.h"
#include "minigames/minigame_fixture.h"
#include "models/MessSheets.h"
#include "rt/bitmap.h"
#include "screens/minigames/MiniGameMess.h"

namespace slush::test {
namespace {

// Plays the hidden-object search by tapping the screen and checks the game's fields afterwards.
// insideObject looks up a pixel carrying an object's key on imageColors, and pressScene taps it
// and runs one frame, so a played test chains the two. Right after startGame the game is still in
// its intro, where presses count for nothing, so a test that plays must first step until
// isRunning. The tests of findObjectAt and the countdown texts call the game directly and need no
// such wait.
class MessTest : public MiniGameTest {
 protected:
  explicit MessTest(int width = 640, int height = 480) : MiniGameTest(width, height) {
    MiniGameMess::join(host->registry);
  }
  // The show opened on the search with a ticket, Play pressed, the game on.
  MiniGameMess& startGame() { return MiniGameTest::startGame<MiniGameMess>("mess"); }
  // A pixel in the middle of an object's painted area on the key map.
  rt::Point insideObject(const MiniGameMess& game, int id) {
    // Matches are gathered row by row and the one halfway through the list is returned, so the
    // point is a painted pixel even where an object is bent or hollow, which the centre of its
    // bounds might not be.
    std::vector<rt::Point> pixels;
    const uint32_t key = MessSheets::keyColor(id);
    for (int y = 0; y < game.imageColors->height(); ++y)
      for (int x = 0; x < game.imageColors->width(); ++x)
        if (game.imageColors->getPixel32(x, y) == key) pixels.push_back({double(x), double(y)});
    // EXPECT and not ASSERT, since gtest's ASSERT macros cannot be used in a function that returns
    // a value; the return below then avoids indexing an empty list.
    EXPECT_FALSE(pixels.empty()) << "object " << id << " has no key on the map";
    return pixels.empty() ? rt::Point{} : pixels[pixels.size() / 2];
  }
  void pressScene(MiniGameMess& game, rt::Point p) {
    const rt::Point g = game.clip->localToGlobal({p.x + 0.5, p.y + 0.5});
    h.tap(g.x, g.y);
    h.step();
  }
};

TEST_F(MessTest, EveryObjectHasItsOwnKeyOnTheMapAndOnItsKeyTile) {
  MiniGameMess& game = startGame();
  std::set<uint32_t> keys;
  for (int id = 0; id < MessSheets::TOTAL_OBJECTS; ++id) {
    const uint32_t key = MessSheets::keyColor(id);
    EXPECT_EQ(key >> 24, 0xFFu);
    keys.insert(key);
    // Tiles stand 45 apart, 37 to a row: id 40 is row 1, column 3, so its key is read at (137,
    // 47).
    const int row = id / 37, column = id - 37 * row;
    EXPECT_EQ(game.tileColors->getPixel32(column * 45 + 2, row * 45 + 2), key) << id;
    insideObject(game, id);
  }
  // Equal keys would collapse in the set, so a full count proves that no two objects share one.
  EXPECT_EQ(keys.size(), 74u);
  // The map holds nothing but keys and clear pixels.
  for (int y = 0; y < game.imageColors->height(); y += 3)
    for (int x = 0; x < game.imageColors->width(); x += 3) {
      const uint32_t p = game.imageColors->getPixel32(x, y);
      ASSERT_TRUE(p == 0 || keys.count(p)) << x << "," << y;
    }
  EXPECT_EQ(game.objectKeys.size(), game.whichObjects.size());
}

TEST_F(MessTest, ThePressSquareReachesNineteenLeftAndUpAndEighteenRightAndDown) {
  MiniGameMess& game = startGame();
  game.imageColors = rt::BitmapData::create(640, 480, true, 0);
  game.whichObjects = {5, 9};
  game.foundObjects = {false, false};
  game.objectKeys = {MessSheets::keyColor(5), MessSheets::keyColor(9)};
  game.imageColors->setPixel32(100, 100, game.objectKeys[0]);
  struct Case {
    int x, y, found;
  };
  // The only key is at (100, 100): a press at 119 reaches back to 100, one at 120 only to 101; a
  // press at 82 reaches forward to 100, one at 81 only to 99.
  for (const Case& c : std::vector<Case>{
           {119, 119, 0}, {120, 100, -1}, {100, 120, -1}, {82, 82, 0}, {81, 100, -1}, {100, 81, -1}, {100, 100, 0}})
    EXPECT_EQ(game.findObjectAt(c.x, c.y), c.found) << c.x << "," << c.y;
  // Two wanted objects in one square: the earlier in thumbnail order is found.
  game.imageColors->setPixel32(104, 104, game.objectKeys[1]);
  EXPECT_EQ(game.findObjectAt(102, 102), 0);
  game.foundObjects[0] = true;
  EXPECT_EQ(game.findObjectAt(102, 102), 1);
  // At the map's corner only the part inside the map is read.
  game.imageColors->setPixel32(0, 0, game.objectKeys[1]);
  EXPECT_EQ(game.findObjectAt(0, 0), 1);
  game.imageColors->setPixel32(639, 479, game.objectKeys[1]);
  // The press itself lies off the map, but its square starts at (631, 471) and so still covers the
  // last pixel.
  EXPECT_EQ(game.findObjectAt(650, 490), 1);
}

TEST_F(MessTest, TheCountdownTexts) {
  struct Case {
    int frames;
    const char *seconds, *hundredths;
  };
  // At 30 frames a second 599 is 19 seconds and 29 frames; 29 * 100 / 30 is 96.67, cut to 96. Both
  // parts are padded to two digits.
  for (const Case& c : std::vector<Case>{{600, "20", ":00"},
                                         {599, "19", ":96"},
                                         {1, "00", ":03"},
                                         {0, "00", ":00"},
                                         {330, "11", ":00"},
                                         {29, "00", ":96"},
                                         {3, "00", ":10"}}) {
    EXPECT_EQ(MiniGameMess::secondsText(c.frames), c.seconds) << c.frames;
    EXPECT_EQ(MiniGameMess::hundredthsText(c.frames), c.hundredths) << c.frames;
  }
}

TEST_F(MessTest, TheFirstGameAsksForTheSameThreeObjectsAndShowsTheHint) {
  MiniGameMess& game = startGame();
  EXPECT_EQ(game.whichDifficulty, 1);
  EXPECT_EQ(game.whichObjects, (std::vector<int>{40, 64, 42}));
  EXPECT_TRUE(game.clip->child("trainer")->visible());
  EXPECT_TRUE(game.clip->child("thumb3")->visible());
  EXPECT_FALSE(game.clip->child("thumb4")->visible());
  EXPECT_EQ(game.maxTime, 600);
}

TEST_F(MessTest, LevelsFollowThePrizesOwnedInOrder) {
  struct Case {
    int owned, level, objects, time;
  };
  // The level is one above the number of prizes owned, but with all 14 owned it stays at 14.
  for (const Case& c : std::vector<Case>{{4, 5, 6, 600}, {6, 7, 5, 480}, {14, 14, 6, 600}}) {
    SCOPED_TRACE(c.owned);
    ownFirst(MiniGameMess::usePrizes, c.owned);
    MiniGameMess& game = startGame();
    EXPECT_EQ(game.whichDifficulty, c.level);
    EXPECT_EQ(static_cast<int>(game.whichObjects.size()), c.objects);
    EXPECT_EQ(game.maxTime, c.time);
    EXPECT_FALSE(game.clip->child("trainer")->visible());
    std::set<int> distinct(game.whichObjects.begin(), game.whichObjects.end());
    EXPECT_EQ(distinct.size(), game.whichObjects.size());
    show->destroy();
  }
}

TEST_F(MessTest, PressesDuringTheIntroAreIgnoredAndThreeMissesLose) {
  MiniGameMess& game = startGame();
  ASSERT_TRUE(game.isIntro);
  pressScene(game, {5, 45});
  EXPECT_EQ(game.currentMisses, 0);
  ASSERT_TRUE(stepUntil([&] { return game.isRunning; }, 40));
  EXPECT_EQ(game.currTime, 599);  // the search's first step falls in the intro's last frame
  // A found object pressed again is a miss.
  pressScene(game, insideObject(game, 40));
  EXPECT_TRUE(game.foundObjects[0]);
  // Object 40 is already marked found, so the search passes over it and the press finds nothing.
  pressScene(game, insideObject(game, 40));
  EXPECT_EQ(game.currentMisses, 1);
  EXPECT_EQ(game.clip->childAs<rt::MovieClip>("strike_1")->currentFrame(), 2);
  EXPECT_EQ(game.clip->childAs<rt::MovieClip>("strike_2")->currentFrame(), 1);
  pressScene(game, {5, 45});
  pressScene(game, {5, 45});
  EXPECT_EQ(game.currentMisses, 3);
  EXPECT_TRUE(game.isOutro);
  EXPECT_FALSE(game.skuToWin);
  EXPECT_EQ(host->played("customer_decent.wav"), 1);
  const double tips = user().totalTips;
  ASSERT_TRUE(stepUntil([&] { return host->setups == 1; }, 300));
  EXPECT_EQ(user().totalTips, tips);
  EXPECT_FALSE(show->wonPrizeSKU);
}

TEST_F(MessTest, FindingEveryObjectWinsTheFirstPrizeNotOwned) {
  ownFirst(MiniGameMess::usePrizes, 1);
  user().earnMinigameClothing("hat14");  // owned further down: a star, not a level
  MiniGameMess& game = startGame();
  EXPECT_EQ(game.whichDifficulty, 2);
  ASSERT_TRUE(stepUntil([&] { return game.isRunning; }, 40));
  // Thumbnail order matters: the press square may also cover another wanted object, and the
  // earliest one not yet found wins. Going in list order, all earlier ones are already found, so
  // each press finds the object it aims at.
  for (int id : game.whichObjects) pressScene(game, insideObject(game, id));
  EXPECT_TRUE(game.foundAllObjects);
  EXPECT_TRUE(game.isOutro);
  EXPECT_EQ(game.skuToWin, std::optional<std::string>("pants_12"));
  EXPECT_TRUE(game.skuIsClothing);
  EXPECT_EQ(game.skuClothingMode, "gender");
  EXPECT_GT(game.clip->childAs<rt::MovieClip>("check1")->currentFrame(), 1);
  EXPECT_EQ(game.clip->childAs<rt::MovieClip>("banner")->currentLabel(), "found");
  pressScene(game, {5, 45});  // the outro ignores presses
  EXPECT_EQ(game.currentMisses, 0);
  // The frame after the last find, the one after the ignored press and these 37 make 39, one short
  // of the outro's length, so the show has not moved on yet.
  h.step(37);
  EXPECT_EQ(label(), "showgame");  // the outro's 40 frames
  ASSERT_TRUE(reach("showprize", 30));
  EXPECT_TRUE(user().alreadyOwnsClothing("pants_12_male"));
}

TEST_F(MessTest, TheCountdownRunningOutLoses) {
  MiniGameMess& game = startGame();
  // The limit of 700 leaves room for the intro and the 600 frames of the search, with no press
  // made.
  ASSERT_TRUE(stepUntil([&] { return game.isOutro; }, 700));
  EXPECT_EQ(game.currTime, 0);
  EXPECT_EQ(game.clip->childAs<rt::TextField>("time_txt")->text(), "00");
  EXPECT_EQ(game.clip->childAs<rt::TextField>("cents_txt")->text(), ":00");
  EXPECT_FALSE(game.skuToWin);
}

}  // namespace
}  // namespace slush::test

// The doors-and-eyes game: the lineup and the named customer, lights out,
// the eyes wandering and going home (extra pairs leaving the screen), the
// lights back, and the door results, played from the show to a prize and to
// a wrong door.
#include <algorithm>

#include "data/UserData.h"
#include "minigames/minigame_fixture.h"
#include "rt/text.h"
#include "screens/minigames/MiniGameHallway.h"

namespace slush::test {
namespace {

// Plays the doors-and-eyes game through the show, from the lineup through the dark to a pressed
// door, and checks the game's state at each stage. Prizes have to be owned before startGame,
// because the level follows from them: none gives level 1, five give level 6. After that,
// playTheDark runs the frames until the hiding is over, and pressDoor answers with a real press on
// the stage. The parameterised fixture further down takes the same path on two larger screens.
class HallwayTest : public MiniGameTest {
 protected:
  explicit HallwayTest(int width = 640, int height = 480) : MiniGameTest(width, height) {
    MiniGameHallway::join(host->registry);
    user().currentDay = 12;  // every closer is in the pool
  }
  MiniGameHallway& startGame() { return MiniGameTest::startGame<MiniGameHallway>("hallway"); }
  // Plays the dark until the lights start coming back; checks the eyes on the way.
  void playTheDark(MiniGameHallway& game) {
    ASSERT_TRUE(stepUntil([&] { return game.gameTimer >= 100; }, 120));
    EXPECT_TRUE(game.isHiding);
    EXPECT_EQ(game.clip->child("darkcover")->alpha(), 1);
    EXPECT_FALSE(game.clip->child("arrow")->visible());
    for (int i = 1; i <= 4; ++i) {
      EXPECT_FALSE(game.clip->child("front_" + std::to_string(i))->visible());
      // Clips are numbered from 1, so with two customers in use eyes_1 and eyes_2 show while
      // eyes_3 and eyes_4 stay hidden.
      EXPECT_EQ(game.clip->child("eyes_" + std::to_string(i))->visible(), i <= game.amountToUse);
      EXPECT_EQ(game.clip->child("extraeyes_" + std::to_string(i))->visible(), i <= game.extraEyesToUse);
    }
    while (!game.isDoneHiding) {
      h.step();
      if (game.gameTimer == 160) shot("hallway_dark");
      // Stops the loop with a failure if the hiding never finishes.
      ASSERT_LT(game.gameTimer, 700);
      // The range is checked only while the eyes wander: with a timeBlack of 200 that would be
      // timer values 117 to 300. All four pairs are checked, hidden ones included.
      if (game.gameTimer > 116 && game.gameTimer <= 100 + game.timeBlack) {
        for (int i = 0; i < 4; ++i) {
          const double x = game.clip->child("eyes_" + std::to_string(i + 1))->x();
          EXPECT_GE(x, 10);
          EXPECT_LE(x, 630);
          // From level 4 on no pair may stand still; of the games played here, only the level 6
          // one reaches this check.
          if (game.whichDifficulty >= 4) {
            EXPECT_NE(game.eyeballDirections[static_cast<size_t>(i)], 0);
          }
        }
      }
    }
    // The stage is 640 units wide, so an extra pair must have left it on either side by now.
    for (int i = 0; i < game.extraEyesToUse; ++i) {
      const double x = game.clip->child("extraeyes_" + std::to_string(i + 1))->x();
      EXPECT_TRUE(x < 0 || x > 640) << x;
    }
  }
  // Doors count from 1, as doorOf does, so its answer can be passed straight in.
  void pressDoor(MiniGameHallway& game, int door) { h.pressCentreOf(*game.clip->child("btn_" + std::to_string(door))); }
};

TEST_F(HallwayTest, LevelOneShowsTwoCustomersAndNamesOneOfThem) {
  MiniGameHallway& game = startGame();
  EXPECT_EQ(game.whichDifficulty, 1);
  EXPECT_EQ(game.amountToUse, 2);
  ASSERT_EQ(game.outsideCustomerNumbers.size(), 4u);
  ASSERT_EQ(game.insideCustomerNumbers.size(), 4u);
  // Sorted copies are compared because the two orders may differ; the originals keep their order
  // for the lookup below.
  std::vector<int> outside = game.outsideCustomerNumbers, inside = game.insideCustomerNumbers;
  std::sort(outside.begin(), outside.end());
  std::sort(inside.begin(), inside.end());
  EXPECT_EQ(outside, inside);
  EXPECT_TRUE(game.clip->child("front_1")->visible());
  EXPECT_TRUE(game.clip->child("front_2")->visible());
  EXPECT_FALSE(game.clip->child("front_3")->visible());
  // Only the first two of the four customers stand in the lineup at level 1, so the named one must
  // be among them.
  const auto place = std::find(game.outsideCustomerNumbers.begin(), game.outsideCustomerNumbers.begin() + 2,
                               game.lookForWhichCustomer);
  ASSERT_NE(place, game.outsideCustomerNumbers.begin() + 2);
  EXPECT_EQ(game.clip->child("arrow")->x(), place == game.outsideCustomerNumbers.begin() ? 243 : 397);
  EXPECT_EQ(game.clip->childAs<rt::TextField>("customername_txt")->text(),
            data->roster.getCustomerName(game.lookForWhichCustomer) + "?");
  EXPECT_FALSE(game.clip->child("btn_1")->visible());
  shot("hallway_lineup");
}

TEST_F(HallwayTest, TheRightDoorWinsAfterTheEyesGoHome) {
  MiniGameHallway& game = startGame();
  playTheDark(game);
  // Unseen customers' pairs go home too, silently; shown ones close their doors.
  EXPECT_EQ(host->played("closedoor.wav"), game.amountToUse);
  h.step();
  EXPECT_TRUE(game.clip->child("btn_1")->visible());
  EXPECT_FALSE(game.clip->child("eyes_1")->visible());
  EXPECT_LT(game.clip->child("darkcover")->alpha(), 1);
  const int right = game.doorOf(game.lookForWhichCustomer);
  pressDoor(game, right);
  EXPECT_EQ(game.choseWhichDoor, right);
  EXPECT_FALSE(game.clip->child("btn_1")->visible());
  EXPECT_EQ(host->played("customer_overjoyed.wav"), 1);
  // The game hands over the bare id with the mode "gender"; the piece credited at the end carries
  // the worker's gender as a suffix.
  EXPECT_EQ(game.skuToWin, std::optional<std::string>("pants_06"));
  EXPECT_EQ(game.skuClothingMode, "gender");
  h.step(20);
  shot("hallway_open");
  ASSERT_TRUE(reach("showprize", 120));
  EXPECT_TRUE(user().alreadyOwnsClothing("pants_06_" + data->worker.gender));
}

TEST_F(HallwayTest, AWrongDoorShowsTheRightOneAndWinsNothing) {
  ownFirst(MiniGameHallway::usePrizes, 5);  // level 6: two extra pairs wander and run off
  MiniGameHallway& game = startGame();
  EXPECT_EQ(game.whichDifficulty, 6);
  EXPECT_EQ(game.extraEyesToUse, 2);
  playTheDark(game);
  h.step();
  const int right = game.doorOf(game.lookForWhichCustomer);
  // Any door but the right one will do: 2 when the right one is 1, otherwise 1.
  const int wrong = right == 1 ? 2 : 1;
  pressDoor(game, wrong);
  EXPECT_FALSE(game.skuToWin);
  EXPECT_EQ(host->played("customer_decent.wav"), 1);
  auto rightDoor = game.clip->childAs<rt::MovieClip>("door_" + std::to_string(right));
  // The right door is still on its first frame 38 frames after the press and has moved by frame
  // 40; the result is reported between frames 41 and 80.
  h.step(38);
  EXPECT_EQ(rightDoor->currentFrame(), 1);
  h.step(2);
  EXPECT_GT(rightDoor->currentFrame(), 1);
  EXPECT_FALSE(show->gameReported);
  h.step(40);
  EXPECT_TRUE(show->gameReported);
  shot("hallway_wrong");
}

// The whole game on the two test screens, to a win.
class HallwayPlayTest : public HallwayTest, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  // GetParam can be used this early because the test framework sets the parameter before it builds
  // the fixture.
  HallwayPlayTest() : HallwayTest(GetParam().first, GetParam().second) {}
};

TEST_P(HallwayPlayTest, TheNamedCustomerIsFoundBehindTheirDoor) {
  const std::string size = std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second);
  MiniGameHallway& game = startGame();
  h.step(10);
  shot("hallway_lineup_" + size);
  playTheDark(game);
  h.step(20);
  shot("hallway_lights_" + size);
  pressDoor(game, game.doorOf(game.lookForWhichCustomer));
  ASSERT_TRUE(reach("showprize", 120));
  EXPECT_TRUE(user().alreadyOwnsClothing("pants_06_" + data->worker.gender));
}

INSTANTIATE_TEST_SUITE_P(Sizes, HallwayPlayTest, playSizes(), playSizeName);

TEST_F(HallwayTest, TheThreeWayDrawHasItsOdds) {
  std::map<int, int> counts;
  for (int i = 0; i < 4000; ++i) counts[MiniGameHallway::threeWayDraw()]++;
  // The size is checked first, since reading a missing key with [] would add it to the map.
  EXPECT_EQ(counts.size(), 3u);
  // Over 4000 draws, 0 must come up 1800 to 2200 times and -1 between 800 and 1200 times.
  EXPECT_NEAR(counts[0] / 4000.0, 0.5, 0.05);
  EXPECT_NEAR(counts[-1] / 4000.0, 0.25, 0.05);
}

}  // namespace
}  // namespace slush::test

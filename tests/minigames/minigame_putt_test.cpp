// The putting game: the course table and its checks, the walls built from
// the tiles, the course by prizes owned, the set-up, the shot from grab to
// launch, the result with its banner frame and the teardown.
#include <cmath>
#include <set>

#include "data/CatalogReader.h"
#include "minigames/minigame_fixture.h"
#include "models/PuttCourse.h"
#include "rt/text.h"
#include "screens/minigames/MiniGamePutt.h"

namespace slush::test {
namespace {

// Checks the putting game from its course table up to a whole shot. The table tests build walls
// from the tile grid and feed damaged copies of the embedded JSON to the parser. The game tests
// start the game inside a show, drive it with pointer presses given in the game clip's own
// coordinates, and step frames until the swing launches the ball. The result tests skip the play:
// they write strokes and the holed flag straight into the game and call its result method, so they
// depend on the course in play being number 1 with par 2.
bool hasWall(const std::vector<Ramp>& walls, double x1, double y1, double x2, double y2) {
  for (const Ramp& r : walls)
    if (r.x1 == x1 && r.y1 == y1 && r.x2 == x2 && r.y2 == y2) return true;
  return false;
}

// Course 1 adds up as 12 walls from tiles, 4 that each course gets, and 1 fence, which makes 17.
// The fence comes last and is the floating one, so the order in which the walls are built matters
// to this test.
TEST(PuttCourse, FourteenCoursesAndTheirWalls) {
  const auto& table = PuttCourse::table();
  ASSERT_EQ(table.size(), 14u);
  const PuttCourse& first = PuttCourse::get(1);
  EXPECT_EQ(first.par, 2);
  EXPECT_EQ(first.startX, 158);
  EXPECT_EQ(first.holeY, 263);
  const auto tileWalls = PuttCourse::tileWalls(first.tileGrid);
  EXPECT_EQ(tileWalls.size(), 12u);
  const auto walls = first.buildWalls();
  ASSERT_EQ(walls.size(), 17u);
  EXPECT_TRUE(hasWall(tileWalls, 128, 64, 512, 64));
  EXPECT_TRUE(hasWall(tileWalls, 64, 128, 64, 320));
  EXPECT_TRUE(hasWall(tileWalls, 320, 256, 192, 384));
  EXPECT_TRUE(hasWall(walls, 0, 46, 640, 46));
  EXPECT_TRUE(walls.back().isFloating);
  EXPECT_EQ(walls.back(), Ramp(308, 167, 394, 167, 0.5, true));
  // The same sum must hold for each course in the table. 38 walls and 10 bumpers are ceilings, so
  // a new course that goes over either fails here, with its number in the message.
  for (const PuttCourse& c : table) {
    const auto all = c.buildWalls();
    EXPECT_LE(all.size(), 38u) << c.number;
    EXPECT_EQ(all.size(), PuttCourse::tileWalls(c.tileGrid).size() + 4 + c.fences.size()) << c.number;
    EXPECT_LE(c.bumpers.size(), 10u) << c.number;
  }
  EXPECT_EQ(PuttCourse::get(13).par, 5);
  EXPECT_EQ(PuttCourse::get(13).bumpers.size(), 10u);
  // Out-of-range course numbers are clamped.
  EXPECT_EQ(&PuttCourse::get(0), &PuttCourse::get(1));
  // The addresses are compared, so a clamped lookup must return the table's own entry and not a
  // copy of it.
  EXPECT_EQ(&PuttCourse::get(99), &PuttCourse::get(14));
}

TEST(PuttCourse, TheMergeExtendsOneWallAndNeverJoinsTwo) {
  // Worked through: 0-64 and 128-192 leave a gap, so there are two walls. The piece 64-128 touches
  // both, but it only lengthens the first to 0-128, and the second stays as it was.
  std::vector<Ramp> walls;
  PuttCourse::createOrUpdateRamp(walls, 0, 10, 64, 10);
  PuttCourse::createOrUpdateRamp(walls, 128, 10, 192, 10);  // a gap: a second wall
  PuttCourse::createOrUpdateRamp(walls, 64, 10, 128, 10);   // extends the first only
  ASSERT_EQ(walls.size(), 2u);
  EXPECT_EQ(walls[0], Ramp(0, 10, 128, 10, 0.5));
  PuttCourse::createOrUpdateRamp(walls, -64, 10, 0, 10);  // onto the start
  EXPECT_EQ(walls[0].x1, -64);
  // Both slants fall to the left with the same slope, so they merge into one wall from (64, 64) to
  // (-64, 192). The third piece starts at the point where they met but slopes the other way, which
  // brings the count to four.
  PuttCourse::createOrUpdateRamp(walls, 64, 64, 0, 128);  // a slant, then its continuation
  PuttCourse::createOrUpdateRamp(walls, 0, 128, -64, 192);
  PuttCourse::createOrUpdateRamp(walls, 0, 128, 64, 192);  // other slope: new
  ASSERT_EQ(walls.size(), 4u);
  EXPECT_EQ(walls[2], Ramp(64, 64, -64, 192, 0.5));
}

TEST(PuttCourse, ABadTableNamesTheCourseAndField) {
  const std::string good(CatalogReader::embeddedText("putt_courses.json"));
  // Passes only when the parser throws the catalogue error and its message contains the given
  // words. The return in the handler is what keeps a refused table from reaching the failure at
  // the end.
  auto refused = [&](std::string text, const std::string& words) {
    try {
      PuttCourse::parseTable(text, "putt_courses.json");
    } catch (const CatalogReader::Error& e) {
      EXPECT_NE(std::string(e.what()).find(words), std::string::npos) << e.what();
      return;
    }
    ADD_FAILURE() << "accepted: " << words;
  };
  // Works on a fresh copy and changes the first match only, which is why the messages name course
  // 1. If the fragment is no longer in the table, find gives npos and replace throws, so a stale
  // case cannot pass unnoticed.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string t = good;
    t.replace(t.find(from), from.size(), to);
    return t;
  };
  refused(replaced("\"1300000021\"", "\"1300000027\""), "row 0 (course 1): field 'grid[1]': tile codes are 0 to 5");
  // One character short: nine tile codes in a row that needs ten.
  refused(replaced("\"1300000021\"", "\"130000002\""), "(course 1): field 'grid[1]': expected 10 tile codes");
  refused(replaced("\"fence2\"", "\"fence9\""), "(course 1): field 'fences[0]': unknown fence kind 'fence9'");
  refused(replaced("\"cherry\"", "\"plum\""), "(course 1): field 'bumpers[1]': unknown bumper kind 'plum'");
  refused(replaced("\"par\": 2", "\"par\": 0"), "(course 1): field 'par' must be a whole number from 1 to 8");
  // Renaming the key makes 'par' missing and 'parr' unknown at once; the message has to report the
  // missing one. The next case keeps a valid 'par' so that the unknown key is the sole mistake.
  refused(replaced("\"par\": 2", "\"parr\": 2"), "(course 1): missing field 'par'");
  refused(replaced("\"par\": 2", "\"par\": 2, \"parr\": 2"), "(course 1): unknown field 'parr'");
  refused("[]", "expected 14 courses");
  refused("{", "putt_courses.json: not valid JSON");
  // The unchanged text must parse, which shows that the refusals above come from the edits and not
  // from the base table.
  EXPECT_EQ(PuttCourse::parseTable(good, "x").size(), 14u);
}

TEST(PuttGame, TheBannerFrameOfEachOutcome) {
  struct Case {
    int strokes, par;
    bool inHole;
    int frame;
  };
  // Holed in one gives frame 4 whatever the par. Otherwise the difference from par decides: 4
  // strokes on par 5 give frame 2, 2 on par 5 give 3, level gives 1, and one, two or three over
  // give 5, 6 and 7. Four or more over, or not holed at all, gives 8.
  const Case cases[] = {
      {1, 2, true, 4},  {2, 2, true, 1}, {4, 5, true, 2}, {2, 5, true, 3}, {5, 4, true, 5},
      {6, 4, true, 6},  {7, 4, true, 7}, {8, 5, true, 7}, {8, 4, true, 8}, {8, 2, true, 8},
      {8, 4, false, 8}, {1, 4, true, 4}, {4, 4, true, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MiniGamePutt::bannerFrame(c.strokes, c.par, c.inHole), c.frame) << c.strokes << "/" << c.par;
}

// Registers the game before any show is opened and turns positions on the course into stage
// points, because the ball is kept in the clip's coordinates while the pointer works in those of
// the stage.
class PuttTest : public MiniGameTest {
 protected:
  PuttTest() { MiniGamePutt::join(host->registry); }
  MiniGamePutt& startGame() { return MiniGameTest::startGame<MiniGamePutt>("putt"); }
  rt::Point stagePoint(MiniGamePutt& game, double x, double y) { return game.clip->localToGlobal({x, y}); }
  void pressAt(MiniGamePutt& game, double x, double y) {
    const rt::Point p = stagePoint(game, x, y);
    h.press(p.x, p.y);
  }
  void releaseAt(MiniGamePutt& game, double x, double y) {
    const rt::Point p = stagePoint(game, x, y);
    h.move(p.x, p.y);
    h.release(p.x, p.y);
  }
  std::string text(MiniGamePutt& game, const std::string& name) {
    return game.clip->childAs<rt::TextField>(name)->text();
  }
  // Adds up the three hit sounds, so a test can count hits without knowing which of them was
  // played.
  int hits() const {
    return host->played("minigame_putt_hit1.wav") + host->played("minigame_putt_hit2.wav") +
           host->played("minigame_putt_hit3.wav");
  }
};

TEST_F(PuttTest, TheCourseFollowsThePrizesOwned) {
  MiniGamePutt& first = startGame();
  EXPECT_EQ(first.whichDifficulty, 1);
  EXPECT_EQ(first.currentPar, 2);
  EXPECT_EQ(text(first, "par_txt"), "2");
  EXPECT_EQ(text(first, "stroke_txt"), "0");
  EXPECT_EQ(show->clip->childAs<rt::TextField>("hud.title_txt")->text(), "Ridaro-Vezi");
  EXPECT_TRUE(first.clip->child("club.arrow")->visible());
  EXPECT_FALSE(first.clip->child("club.shortarrow")->visible());
  EXPECT_FALSE(first.clip->child("switch_btn")->visible());
  // The course is laid out: a tile for every solid cell, the fence and the bumpers.
  int solid = 0;
  // Tile code 0 is an empty cell and gets no picture, so the number of tiles must equal the number
  // of non-zero codes.
  for (const auto& row : PuttCourse::get(1).tileGrid)
    for (int code : row) solid += code != 0;
  EXPECT_EQ(first.tiles.size(), static_cast<size_t>(solid));
  EXPECT_EQ(first.banks.size(), 1u);
  EXPECT_EQ(first.bumpers.size(), 5u);
  EXPECT_EQ(first.ball.ramps.size(), 17u);
  EXPECT_EQ(first.clip->child("ball")->x(), 158);
  EXPECT_EQ(first.clip->child("ball")->y(), 329);
  EXPECT_EQ(first.clip->child("hole")->x(), 479);
  EXPECT_DOUBLE_EQ(first.clip->child("club")->rotation(), 90);  // the ball low: aimed up the course
  show->destroy();
  show.reset();

  // The course is one past the number of prizes owned: none gives course 1, five give course 6.
  // With all 14 owned there is no next one, and the game picks from course 8 upwards.
  ownFirst(MiniGamePutt::usePrizes, 5);
  MiniGamePutt& sixth = startGame();
  EXPECT_EQ(sixth.whichDifficulty, 6);
  show->destroy();
  show.reset();

  ownFirst(MiniGamePutt::usePrizes, 14);
  // A fixed random value makes the pick of course and prize the same on each run.
  rt::setRandomSource([] { return 0.7; });
  MiniGamePutt& any = startGame();
  EXPECT_GE(any.whichDifficulty, 8);
  EXPECT_FALSE(any.clip->child("club.arrow")->visible());
  EXPECT_TRUE(any.clip->child("club.shortarrow")->visible());
  // One stroke is within par on any course, as the table accepts no par below 1, so this counts as
  // a win without a shot being played.
  any.ball.isInHole = true;
  any.strokes = 1;
  any.checkSuccess();
  ASSERT_TRUE(any.skuToWin);
  const std::set<std::string> repeats = {"poster_regular", "furni_fantasmotable_small", "furni_fantasmotable_medium",
                                         "furni_fantasmotable_large", "furni_fantasmo_balloon"};
  EXPECT_TRUE(repeats.count(*any.skuToWin)) << *any.skuToWin;
}

TEST_F(PuttTest, AShotFromGrabToLaunch) {
  MiniGamePutt& game = startGame();
  const double bx = game.ball.x, by = game.ball.y;
  // A release with no grab and a press off the club do nothing.
  releaseAt(game, bx - 40, by);
  pressAt(game, 600, 100);
  EXPECT_TRUE(trace.contains("Not grabbing on club!"));
  EXPECT_FALSE(game.isAiming);
  // Ends the press that missed the club; letting go after a miss must not start a swing.
  h.release(0, 0);
  EXPECT_FALSE(game.isSwinging);

  pressAt(game, bx - 8, by);
  EXPECT_TRUE(game.isAiming);
  EXPECT_EQ(host->played("press_machine_button.wav"), 1);
  EXPECT_EQ(game.clip->childAs<rt::MovieClip>("club")->currentLabel(), "pullback");
  // The pointer is 50 left of and 50 below the ball, so the line through the ball runs (50, -50),
  // which is -45 degrees with y pointing down.
  const rt::Point p = stagePoint(game, bx - 50, by + 50);
  h.move(p.x, p.y);
  h.step();
  EXPECT_NEAR(game.clip->child("club")->rotation(), -45, 1e-6);  // from the pointer through the ball
  // Now level with the ball and to its left, so the aim is 0 degrees and the whole launch speed of
  // 16 goes into x.
  releaseAt(game, bx - 50, by);
  EXPECT_TRUE(game.isSwinging);
  EXPECT_EQ(game.swingTimer, 12);
  EXPECT_EQ(game.clip->childAs<rt::MovieClip>("club")->currentLabel(), "swing");
  EXPECT_TRUE(game.clip->child("club.dragarrows")->visible());  // course 1 keeps the hint
  pressAt(game, bx, by);                                        // a press while the swing is pending
  EXPECT_FALSE(game.isAiming);
  // The swing is still pending after one step; the ball is launched, and the stroke counted, on
  // the second.
  h.step();
  EXPECT_FALSE(game.ball.isMoving);
  h.step();
  ASSERT_TRUE(game.ball.isMoving);
  EXPECT_EQ(game.strokes, 1);
  EXPECT_EQ(text(game, "stroke_txt"), "1");
  EXPECT_EQ(host->played("minigame_putt_swing.wav"), 1);
  EXPECT_NEAR(game.ball.ballSpeedX, 16, 1e-6);
  EXPECT_NEAR(game.ball.ballSpeedY, 0, 1e-6);
  h.step();
  // The speed is damped before the ball moves: 16 * 0.98 = 15.68.
  EXPECT_NEAR(game.ball.x, bx + 15.68, 1e-6);  // the first moving frame
  pressAt(game, game.ball.x, game.ball.y);     // while the ball rolls
  EXPECT_FALSE(game.isAiming);
  EXPECT_EQ(host->played("press_machine_button.wav"), 1);
  ASSERT_TRUE(stepUntil([&] { return !game.ball.isMoving; }, 400));
  // Stopped: the club lies along the last direction, on the ball.
  EXPECT_EQ(game.clip->child("club")->x(), game.ball.x);
  EXPECT_EQ(game.clip->childAs<rt::MovieClip>("club")->currentFrame(), 1);
  EXPECT_FALSE(game.isDone);
}

TEST_F(PuttTest, AReleaseOnTheBallsCentreShootsAlongPositiveX) {
  // One prize owned leads to course 2, needed here because course 1 keeps the drag hint on show.
  ownFirst(MiniGamePutt::usePrizes, 1);
  MiniGamePutt& game = startGame();
  EXPECT_EQ(game.whichDifficulty, 2);
  pressAt(game, game.ball.x, game.ball.y);
  // With no pull there is no direction to take, and the shot goes along positive x. The speed is
  // 16 as after a pull of 50, so the length of the pull does not set it.
  releaseAt(game, game.ball.x, game.ball.y);
  EXPECT_FALSE(game.clip->child("club.dragarrows")->visible());  // gone for good past course 1
  h.step(2);
  EXPECT_NEAR(game.ball.ballSpeedX, 16, 1e-9);
  EXPECT_NEAR(game.ball.ballSpeedY, 0, 1e-9);
}

TEST_F(PuttTest, OneHitSoundForAStepThatTouchesTwoWalls) {
  MiniGamePutt& game = startGame();
  // Damping turns the speed into -5 on both axes, which would take the ball from (13, 60) to (8,
  // 55). That is too close to the left edge and to the wall at y 46 in the same step, and x is put
  // back to 10.
  game.ball.x = 13;
  game.ball.y = 60;
  game.ball.isMoving = true;
  game.ball.ballSpeedX = game.ball.ballSpeedY = -5 / 0.98;
  game.updateScreen();
  EXPECT_EQ(hits(), 1);
  EXPECT_DOUBLE_EQ(game.clip->child("ball")->x(), 10);
}

TEST_F(PuttTest, TheResultTable) {
  struct Case {
    int strokes;
    bool inHole;
    std::optional<std::string> sku;
    double amount;
    const char* sound;
    int frame;
  };
  // Par is 2 here. Holing within par wins the shirt; one over pays 200, two over 100, and three or
  // more over 50. Eight strokes share banner frame 8 whether holed or not, but only the holed ball
  // pays.
  const Case cases[] = {
      {1, true, "shirt_07", 1, "customer_happy.wav", 4},      {2, true, "shirt_07", 1, "customer_happy.wav", 1},
      {3, true, "tips", 200, "customer_decent.wav", 5},       {4, true, "tips", 100, "customer_decent.wav", 6},
      {5, true, "tips", 50, "customer_decent.wav", 7},        {8, true, "tips", 50, "customer_decent.wav", 8},
      {8, false, std::nullopt, 0, "customer_worried.wav", 8},
  };
  MiniGamePutt& game = startGame();
  for (const Case& c : cases) {
    // The lists are emptied so that the counts below belong to this case alone.
    host->sounds.clear();
    host->tags.clear();
    game.strokes = c.strokes;
    game.ball.isInHole = c.inHole;
    game.checkSuccess();
    EXPECT_EQ(game.skuToWin, c.sku) << c.strokes;
    EXPECT_EQ(game.amountToWin, c.amount) << c.strokes;
    EXPECT_EQ(host->played(c.sound), 1) << c.strokes;
    // Amount 1 marks the shirt rows, the ones where a tag is expected; tips and a loss leave none.
    EXPECT_EQ(host->tags.size(), c.amount == 1 ? 1u : 0u);
    EXPECT_EQ(game.clip->childAs<rt::MovieClip>("score.inside")->currentFrame(), c.frame) << c.strokes;
    if (c.sku == "shirt_07") {
      EXPECT_TRUE(game.skuIsClothing);
    }
  }
}

TEST_F(PuttTest, TheTeardownTakesEverythingAway) {
  MiniGamePutt& game = startGame();
  // Fetched before the teardown, because the game's clip is gone afterwards and could not be asked
  // for it.
  auto holder = game.clip->childAs<rt::Container>("holder");
  EXPECT_GT(holder->numChildren(), 0);
  game.destroy();
  EXPECT_EQ(holder->numChildren(), 0);
  EXPECT_TRUE(game.ball.ramps.empty());
  EXPECT_FALSE(game.clip);
  // A second teardown must do no harm, although the clip has already been let go.
  game.destroy();
  h.tap(100, 100);  // no handler left behind
  h.step();
}

}  // namespace
}  // namespace slush::test

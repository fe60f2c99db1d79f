// The bread-shooting game: the projection, levels, preparing and flying a
// bread, shooting (shots, hits on one or both breads, presses that do not
// count), rounds and the result with its tips.
#include <cmath>

#include "data/UserData.h"
#include "minigames/minigame_fixture.h"
#include "rt/text.h"
#include "screens/minigames/MiniGameBlast.h"

namespace slush::test {
namespace {

class BlastTest : public MiniGameTest {
 protected:
  explicit BlastTest(int width = 640, int height = 480) : MiniGameTest(width, height) {
    MiniGameBlast::join(host->registry);
  }
  MiniGameBlast& startGame() { return MiniGameTest::startGame<MiniGameBlast>("blast"); }
  // Owns the prizes at these positions of the list (counting from 0).
  void own(std::initializer_list<size_t> positions) {
    for (size_t i : positions) ownPrize(MiniGameBlast::usePrizes[i]);
  }
  // A press at a point of the game clip (play units).
  void shoot(MiniGameBlast& game, double x, double y) {
    const rt::Point g = game.clip->localToGlobal({x, y});
    h.tap(g.x, g.y);
  }
  void skipIntro(MiniGameBlast& game) {
    ASSERT_TRUE(stepUntil([&] { return !game.isIntro; }, 100));
  }
  std::string shotsText(MiniGameBlast& game) { return game.clip->childAs<rt::TextField>("shots_txt")->text(); }
};

TEST_F(BlastTest, TheProjectionShrinksWithDepth) {
  EXPECT_NEAR(MiniGameBlast::FOCAL, 983.5, 0.05);
  EXPECT_NEAR(MiniGameBlast::sizeAt(-200), 1.255, 0.0005);
  EXPECT_EQ(MiniGameBlast::sizeAt(0), 1);
  EXPECT_NEAR(MiniGameBlast::sizeAt(2700), 0.267, 0.0005);
  EXPECT_NEAR(MiniGameBlast::sizeAt(5800), 0.145, 0.0005);
  const rt::Point centre = MiniGameBlast::project(512, 384, 4000);
  EXPECT_DOUBLE_EQ(centre.x, 512);
  EXPECT_DOUBLE_EQ(centre.y, 384);
  const rt::Point launch = MiniGameBlast::project(1024, 650, -200);
  EXPECT_NEAR(launch.x, 512 + 512 * 1.2550, 0.3);
  EXPECT_NEAR(launch.y, 384 + 266 * 1.2550, 0.3);
  for (auto [z, r] : std::vector<std::pair<double, double>>{{-200, 40}, {0, 40}, {2900, 30}, {5800, 20}, {9000, 20}})
    EXPECT_DOUBLE_EQ(MiniGameBlast::hitRadius(z), r) << z;
}

TEST_F(BlastTest, TheLevelCountsPrizesOwnedInOrder) {
  own({0, 1, 3});
  MiniGameBlast& game = startGame();
  EXPECT_EQ(game.whichDifficulty, 3);
  EXPECT_EQ(game.whichBread, "pancake");
  EXPECT_EQ(game.needToHit, 6);
  EXPECT_EQ(game.shotsPerRound, 3);
  auto stars = show->clip->childAs<rt::MovieClip>("hud.stars");
  EXPECT_EQ(stars->childAs<rt::MovieClip>("star2")->currentLabel(), "earned");
  EXPECT_EQ(stars->childAs<rt::MovieClip>("star3")->currentLabel(), "unearned");
  EXPECT_EQ(game.clip->childAs<rt::TextField>("panel.inside.amount_txt")->text(), "6");
}

TEST_F(BlastTest, ABreadIsPreparedAtTheLaunchPointAndFliesAway) {
  rt::setRandomSource([] { return 0.5; });
  MiniGameBlast& game = startGame();
  const MiniGameBlast::Bread& b = game.breads[0];
  EXPECT_EQ(b.x, 512);
  EXPECT_EQ(b.sidewaysSpeed, 0);  // from the middle: no drift and no turn
  EXPECT_EQ(b.turn, 0);
  EXPECT_DOUBLE_EQ(b.forwardSpeed, 160);
  EXPECT_DOUBLE_EQ(b.verticalSpeed, -(40 + 8) * 1.6);
  EXPECT_EQ(b.launchDelay, 40);
  EXPECT_NEAR(b.standin->scaleX(), 1.255, 0.0005);
  const rt::Point p = MiniGameBlast::project(512, 650, -200);
  EXPECT_DOUBLE_EQ(b.standin->y(), p.y);  // a waiting bread is placed at p itself

  // An edge start drifts towards the middle by at most 8 play units a frame, turned 45 degrees.
  rt::setRandomSource([] { return 0.99999; });
  game.resetBreads(1);
  EXPECT_EQ(game.breads[1].x, 1024);
  EXPECT_DOUBLE_EQ(game.breads[1].sidewaysSpeed, -8);
  EXPECT_EQ(game.breads[1].turn, -45);
  rt::setRandomSource([] { return 0.5; });
  game.resetBreads(1);

  skipIntro(game);
  ASSERT_TRUE(stepUntil([&] { return b.launchCounter == b.launchDelay; }, 60));
  EXPECT_DOUBLE_EQ(b.verticalSpeed, -76.8 + 2.4);
  EXPECT_DOUBLE_EQ(b.y, 650 - 74.4);
  EXPECT_DOUBLE_EQ(b.z, -200 + 160);
  EXPECT_DOUBLE_EQ(b.tilt, -90 + 1.2);
  EXPECT_EQ(host->played("minigame_launchbread.wav"), 2);
  const rt::Point q = MiniGameBlast::project(b.x, b.y, b.z);
  EXPECT_DOUBLE_EQ(b.standin->x(), q.x / 1.6);
  EXPECT_NEAR(b.standin->scaleX(), 1.6, 1e-9);  // min(1, s + 0.01) x 1.6 near the front
  // It flies into the back layers beyond 2700 and falls past the floor.
  ASSERT_TRUE(stepUntil([&] { return b.z >= 2700; }, 40));
  EXPECT_EQ(b.standin->parent(), game.clip->child("standin_backholder").get());
  EXPECT_GE(b.tilt, -90);
  ASSERT_TRUE(stepUntil([&] { return b.finished; }, 200));
  EXPECT_TRUE(game.missedOne);
  EXPECT_EQ(b.x, 4000);
  EXPECT_EQ(b.tilt, -40);
}

TEST_F(BlastTest, ShotsCountDownAndPressesThatCannotShootCostNothing) {
  rt::setRandomSource([] { return 0.5; });
  own({0, 1});  // level 3: three shots a round
  MiniGameBlast& game = startGame();
  shoot(game, 100, 100);  // during the intro: nothing
  skipIntro(game);
  shoot(game, 100, 100);  // before the first launch: no shot, no sound
  h.step();
  EXPECT_EQ(game.shotsRemaining, 3);
  EXPECT_EQ(host->played("minigame_shootgun.wav"), 0);
  EXPECT_EQ(shotsText(game), "3 shots");
  ASSERT_TRUE(stepUntil([&] { return game.hasFiredBread; }, 60));
  std::vector<std::string> texts;
  for (int i = 0; i < 3; ++i) {
    shoot(game, 100, 300);
    texts.push_back(shotsText(game));
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"2 shots", "1 shot", "0 shots"}));
  EXPECT_FALSE(game.clip->child("shot_0")->visible());
  shoot(game, 100, 300);
  EXPECT_EQ(host->played("minigame_noammo.wav"), 1);
  EXPECT_EQ(host->played("minigame_shootgun.wav"), 3);
  EXPECT_EQ(game.totalHit, 0);
}

TEST_F(BlastTest, OneShotCanHitBothBreadsAndAWaitingBreadCanBeHit) {
  MiniGameBlast& game = startGame();
  skipIntro(game);
  auto& [a, b] = game.breads;
  a.launchDelay = 1;
  b.launchDelay = 1000;  // still waiting at its launch point
  h.step();
  ASSERT_TRUE(game.hasFiredBread);
  // Put the flying bread where the waiting one waits.
  a.x = b.x;
  a.y = b.y;
  a.z = b.z;
  const rt::Point p = MiniGameBlast::project(b.x, b.y, b.z);
  shoot(game, p.x + 30, p.y);
  EXPECT_EQ(game.totalHit, 2);
  EXPECT_TRUE(a.finished && b.finished);
  EXPECT_EQ(b.x, 1000);
  EXPECT_EQ(game.breads[0].burst->x(), p.x);
  EXPECT_EQ(game.clip->childAs<rt::MovieClip>("icon_1")->currentLabel(), "waffle_earned");
  EXPECT_EQ(game.clip->childAs<rt::MovieClip>("icon_2")->currentLabel(), "waffle_unearned");
  // A parked bread is never hit again, wherever it lies.
  const rt::Point parked = MiniGameBlast::project(1000, 650, -200);
  shoot(game, parked.x, parked.y);
  EXPECT_EQ(game.totalHit, 2);
}

TEST_F(BlastTest, RoundsEndWhenBothBreadsAreDoneAndTheOnlookersLaughAtADrop) {
  MiniGameBlast& game = startGame();
  EXPECT_TRUE(game.clip->child("cookie")->visible());  // the premade male worker's onlooker
  EXPECT_FALSE(game.clip->child("pickle")->visible());
  skipIntro(game);
  ASSERT_TRUE(stepUntil([&] { return game.hasFiredBread; }, 60));
  const MiniGameBlast::Bread& first =
      game.breads[0].launchCounter >= game.breads[0].launchDelay ? game.breads[0] : game.breads[1];
  const rt::Point p = MiniGameBlast::project(first.x, first.y, first.z);
  shoot(game, p.x, p.y);
  EXPECT_EQ(game.totalHit, 1);
  ASSERT_TRUE(stepUntil([&] { return game.isBetweenRounds; }, 300));
  EXPECT_EQ(game.clip->childAs<rt::MovieClip>("cookie")->currentLabel(), "laugh");
  h.step(29);
  EXPECT_EQ(game.whichRound, 1);
  h.step();
  EXPECT_EQ(game.whichRound, 2);
  EXPECT_EQ(game.clip->childAs<rt::TextField>("round_txt")->text(), "Round 2 of 5");
  EXPECT_EQ(game.shotsRemaining, 5);
}

TEST_F(BlastTest, AFewHitsPayTipsAndNoHitPaysNothing) {
  for (int hits : {0, 3}) {
    SCOPED_TRACE(hits);
    MiniGameBlast& game = startGame();
    skipIntro(game);
    game.totalHit = hits;
    game.whichRound = 5;
    for (auto& b : game.breads) b.launchDelay = 1, b.y = 5000;  // both fall at once
    ASSERT_TRUE(stepUntil([&] { return game.isOutro; }, 60));
    EXPECT_FALSE(game.isFinished);
    h.step();
    EXPECT_TRUE(game.isFinished);
    const size_t sounds = host->sounds.size();
    shoot(game, 100, 300);  // after the hand-over presses do nothing
    EXPECT_EQ(host->sounds.size(), sounds);
    if (hits == 0) {
      EXPECT_FALSE(game.skuToWin);
      EXPECT_EQ(game.amountToWin, 0);
    } else {
      EXPECT_EQ(game.skuToWin, std::optional<std::string>("tips"));
      EXPECT_EQ(game.amountToWin, 75);
    }
    const double tips = user().totalTips;
    ASSERT_TRUE(reach("showprize", 60) || hits == 0);
    if (hits) {
      EXPECT_EQ(user().totalTips, tips + 75);
    }
    show->destroy();
  }
}

TEST_F(BlastTest, ReachingTheHitsEndsTheGameAtThePauseWithAPrize) {
  own({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
  MiniGameBlast& game = startGame();
  EXPECT_EQ(game.whichDifficulty, 14);
  EXPECT_EQ(game.needToHit, 10);
  skipIntro(game);
  game.totalHit = 10;
  for (auto& b : game.breads) b.launchDelay = 1, b.y = 5000;
  ASSERT_TRUE(stepUntil([&] { return game.isOutro; }, 60));
  EXPECT_EQ(game.whichRound, 1);  // the other rounds are not played
  const std::vector<std::string> repeats = {"furni_cabin_small", "poster_chocolatechips", "furni_cabin_fence",
                                            "furni_cabin_medium", "poster_cookiedough"};
  ASSERT_TRUE(game.skuToWin);
  EXPECT_NE(std::find(repeats.begin(), repeats.end(), *game.skuToWin), repeats.end()) << *game.skuToWin;
  EXPECT_FALSE(game.skuIsClothing);
}

}  // namespace
}  // namespace slush::test

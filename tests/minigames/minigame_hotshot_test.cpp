// The squirt-gun gallery and its targets: the elastic ease, the spawn table,
// the targets' actions, hop and fall, cloning, the gallery's phases, presses
// tested in list order, splats, the result with its tips, and whole games
// played from the show to a prize and to a loss.
#include <cmath>
#include <map>
#include <set>

#include "data/CatalogReader.h"
#include "data/UserData.h"
#include "minigames/minigame_fixture.h"
#include "rt/bitmap.h"
#include "rt/text.h"
#include "screens/minigames/HotshotEnemy.h"
#include "screens/minigames/MiniGameHotshot.h"

namespace slush::test {
namespace {

class HotshotTest : public MiniGameTest {
 protected:
  explicit HotshotTest(int width = 640, int height = 480) : MiniGameTest(width, height) {
    MiniGameHotshot::join(host->registry);
  }
  MiniGameHotshot& startGame() { return MiniGameTest::startGame<MiniGameHotshot>("hotshot"); }
  void skipIntro(MiniGameHotshot& game) {
    ASSERT_TRUE(stepUntil([&] { return !game.isIntro; }, 120));
  }
  // A point of a target's body in stage coordinates.
  static rt::Point bodyOf(const HotshotEnemy& e) {
    static const std::map<std::string, rt::Point> at = {
        {"habandito", {0, -50}}, {"guacamonster", {0, -20}}, {"pinto", {0, -34}}, {"chilifeather", {0, 226}}};
    return e.clip->localToGlobal(at.at(e.type));
  }
  // Presses every target that shows well above its cover; true when one was pressed.
  bool pressVisibleTargets(MiniGameHotshot& game) {
    for (size_t i = 0; i < game.enemies.size(); ++i) {
      HotshotEnemy& e = *game.enemies[i];
      if (!e.isActive || e.didHit || !e.clip || e.durationTimer < 4) continue;
      const rt::Point p = bodyOf(e);
      const rt::Point local = game.clip->globalToLocal(p);
      if (local.y > (e.bg ? 230 : 330) || local.y < 45 || local.x < 5 || local.x > 635) continue;
      h.tap(p.x, p.y);
      return true;
    }
    return false;
  }
  double splatAlphaAt(MiniGameHotshot& game, double x, double y) {
    const double u = game.upscaleAmount;
    return (game.splatBMP->getPixel32(static_cast<int>(x * u), static_cast<int>(y * u)) >> 24) / 255.0;
  }
};

TEST_F(HotshotTest, TheElasticEaseSwingsAndOvershoots) {
  // A popup with no sideways travel sways by the amplitude.
  const std::vector<double> sway = {261.55, 261.66, 259.57, 257.39, 256.00, 255.45};
  for (int t = 1; t <= 6; ++t) EXPECT_NEAR(MiniGameHotshot::easeOut(t, 256, 0, 15), sway[t - 1], 0.005) << t;
  EXPECT_EQ(MiniGameHotshot::easeOut(15, 256, 0, 15), 256);
  EXPECT_EQ(MiniGameHotshot::easeOut(0, 256, 0, 15), 256);
  const std::vector<double> rise = {391.16, 344.72, 320.73, 314.71};
  for (int t = 1; t <= 4; ++t) EXPECT_NEAR(MiniGameHotshot::easeOut(t, 450, -120, 15), rise[t - 1], 0.005) << t;
  // The sign's drop.
  const std::vector<double> drop = {-96.18, -11.23, 51.12, 92.51, 117.00};
  for (int t = 1; t <= 5; ++t) EXPECT_NEAR(MiniGameHotshot::easeOut(t, -200, 317, 20, 15, 20), drop[t - 1], 0.005);
  EXPECT_NEAR(MiniGameHotshot::easeOut(7, -200, 317, 20, 15, 20), 133.47, 0.005);
  // The ease-in holds at the end point until its time begins, then leaves it.
  EXPECT_NEAR(MiniGameHotshot::easeIn(-14, 330, 120, 15), 330, 0.15);
  EXPECT_EQ(MiniGameHotshot::easeIn(0, 330, 120, 15), 330);
  EXPECT_EQ(MiniGameHotshot::easeIn(15, 330, 120, 15), 450);
}

TEST_F(HotshotTest, TheSpawnTableHoldsEveryLevelInItsOwnOrder) {
  const auto& sets = MiniGameHotshot::enemySets();
  const std::array<size_t, 15> lengths = {0, 10, 13, 11, 11, 14, 18, 15, 12, 13, 17, 17, 26, 22, 24};
  size_t total = 0;
  double lastGone = 0;
  for (size_t level = 0; level < 15; ++level) {
    EXPECT_EQ(sets[level].size(), lengths[level]) << level;
    EXPECT_LE(MiniGameHotshot::hitAmounts[level], static_cast<int>(lengths[level]));
    total += sets[level].size();
    for (const auto& e : sets[level]) {
      EXPECT_EQ(e->minigame, nullptr);
      EXPECT_FALSE(e->clip);
      const double gone = e->startTime + e->duration + (e->action == HotshotEnemy::ACTION_POPUP ? 16 : 0);
      lastGone = std::max(lastGone, gone);
    }
  }
  EXPECT_EQ(total, 223u);
  EXPECT_EQ(lastGone, 380);
  // Lists 2 and 5 stay unsorted.
  EXPECT_EQ(sets[2][8]->startTime, 96);
  EXPECT_EQ(sets[2][7]->startTime, 115);
  EXPECT_EQ(sets[5][10]->startTime, 95);
  // The popup default: one point is the end, the start lies the type's depth below.
  const HotshotEnemy& first = *sets[1][0];
  EXPECT_EQ(first.startY, 450);
  EXPECT_EQ(first.endY, 330);
  const HotshotEnemy& guac = *sets[1][2];
  EXPECT_EQ(guac.type, "guacamonster");
  EXPECT_EQ(guac.startY, 436);
  const HotshotEnemy& slanted = *sets[1][5];
  EXPECT_EQ(slanted.startX, 700);
  EXPECT_EQ(slanted.endY, 194);
  EXPECT_EQ(slanted.useRotation, -50);
  const HotshotEnemy& jumper = *sets[3][1];
  EXPECT_EQ(jumper.action, "jump");
  EXPECT_EQ(jumper.jumpHeight, 100);
  EXPECT_EQ(jumper.jumpPeriod, 30);
  EXPECT_TRUE(sets[2][0]->bg);
  // A bad row is refused with its place.
  EXPECT_THROW(MiniGameHotshot::readSpawnTable(R"([{"level": 1, "start": 5, "duration": 30, "type": "taco",
      "action": "popup", "from": [1, 2]}])",
                                               "bad.json"),
               CatalogReader::Error);
}

TEST_F(HotshotTest, TargetsMoveByTheirActions) {
  MiniGameHotshot& game = startGame();
  skipIntro(game);
  game.enemies.clear();
  // A popup: comes on at its start, rises, holds, sinks, leaves after D + 16 frames.
  game.enemies.push_back(std::make_unique<HotshotEnemy>(5, 30, &game, "habandito", "popup", false, 256, 330));
  HotshotEnemy* pop = game.enemies.back().get();
  game.gameTimer = 4;
  pop->updateEnemy();
  EXPECT_FALSE(pop->isActive);
  game.gameTimer = 5;
  pop->updateEnemy();
  ASSERT_TRUE(pop->isActive);
  EXPECT_EQ(pop->clip->parent(), game.layer(false).get());
  EXPECT_EQ(pop->clip->y(), 450);
  EXPECT_FALSE(pop->clip->child("splat")->visible());
  pop->updateEnemy();
  EXPECT_NEAR(pop->clip->y(), 391.16, 0.005);
  for (int t = 2; t <= 30; ++t) pop->updateEnemy();
  EXPECT_EQ(pop->clip->y(), 330);  // T = D
  for (int t = 31; t <= 45; ++t) pop->updateEnemy();
  EXPECT_EQ(pop->clip->y(), 450);  // T = D + 15
  ASSERT_EQ(game.enemies.size(), 1u);
  pop->updateEnemy();  // T = D + 16
  EXPECT_TRUE(game.enemies.empty());

  // A walker: a line plus a bounce, mirrored when it moves right, gone at T = D.
  game.enemies.push_back(std::make_unique<HotshotEnemy>(0, 100, &game, "habandito", "walk", true, -50, 330, 660, 330));
  HotshotEnemy* walk = game.enemies.back().get();
  walk->updateEnemy();
  EXPECT_LT(walk->clip->scaleX(), 0);
  EXPECT_EQ(walk->clip->parent(), game.layer(true).get());
  for (int t = 1; t <= 10; ++t) walk->updateEnemy();
  const double x = -50 + 710 * 10 / 100.0;
  EXPECT_DOUBLE_EQ(walk->clip->x(), x);
  EXPECT_NEAR(walk->clip->y(), 330 + 6 * std::sin(x / 20 + 0), 1e-9);
  for (int t = 11; t < 100; ++t) walk->updateEnemy();
  EXPECT_EQ(game.enemies.size(), 1u);
  walk->updateEnemy();
  EXPECT_TRUE(game.enemies.empty());

  // A flyer wobbles its rotation; a given rotation lasts only until it moves.
  game.enemies.push_back(
      std::make_unique<HotshotEnemy>(3, 80, &game, "chilifeather", "fly", false, 700, -99, -150, -99, 30));
  HotshotEnemy* fly = game.enemies.back().get();
  game.gameTimer = 3;
  fly->updateEnemy();
  EXPECT_EQ(fly->clip->rotation(), 30);
  EXPECT_GT(fly->clip->scaleX(), 0);  // moving left keeps the art's facing
  for (int t = 1; t <= 8; ++t) fly->updateEnemy();
  const double fx = 700 - 850 * 8 / 80.0;
  EXPECT_NEAR(fly->clip->y(), -99 + 8 * std::sin(fx / 100 + 3), 1e-9);
  EXPECT_NEAR(fly->clip->rotation(), 5 * std::sin(8.0 / 8 + 3), 1e-9);
  game.enemies.clear();

  // A jumper on the spot with an odd period: rises on jumpTimer 1 to 12, falls on 13 to 25.
  game.enemies.push_back(
      std::make_unique<HotshotEnemy>(0, 200, &game, "pinto", "jump", false, 280, 447, 280, 447, 0, 100, 25));
  HotshotEnemy* jump = game.enemies.back().get();
  jump->updateEnemy();
  EXPECT_GT(jump->clip->scaleX(), 0);  // equal points: not mirrored
  std::vector<double> ys;
  for (int t = 1; t <= 27; ++t) {
    jump->updateEnemy();
    ys.push_back(jump->clip->y());
  }
  EXPECT_NEAR(ys[11], 447 - HotshotEnemy::quadEaseOut(12, 0, 100, 12.5), 1e-9);
  EXPECT_NEAR(ys[12], 447 - HotshotEnemy::quadEaseIn(0.5, 100, -100, 12.5), 1e-9);
  EXPECT_NEAR(ys[24], 447, 1e-9);  // jumpTimer 25: on the line
  EXPECT_NEAR(ys[25], 447, 1e-9);  // wrapped to 0
  EXPECT_LT(ys[26], 447);
}

TEST_F(HotshotTest, AHitHopsFallsAndCannotBeRepeated) {
  MiniGameHotshot& game = startGame();
  skipIntro(game);
  game.enemies.clear();
  game.enemies.push_back(
      std::make_unique<HotshotEnemy>(0, 20, &game, "guacamonster", "popup", false, 400, 236, 420, 236, 190));
  HotshotEnemy* e = game.enemies.back().get();
  e->updateEnemy();
  for (int t = 0; t < 20; ++t) e->updateEnemy();
  const rt::Point p = bodyOf(*e);
  EXPECT_FALSE(HotshotEnemy(0, 1, nullptr, "pinto", "walk", false, 0, 0, 1, 1).checkHittingEnemy(p.x, p.y));
  ASSERT_TRUE(e->checkHittingEnemy(p.x, p.y));
  EXPECT_FALSE(e->checkHittingEnemy(p.x, p.y));
  EXPECT_TRUE(e->clip->child("splat")->visible());
  const double hitY = e->hitAtY, x = e->clip->x();
  // 190 degrees is held as -170 and turns towards 0 by 0.2 a frame.
  EXPECT_DOUBLE_EQ(HotshotEnemy::normaliseRotation(190), -170);
  std::vector<double> ys;
  for (int k = 1; k <= 29; ++k) {
    e->updateEnemy();
    ys.push_back(e->clip->y());
  }
  EXPECT_NEAR(e->clip->rotation(), -170 + 29 * 0.2, 1e-6);
  EXPECT_EQ(e->clip->x(), x);
  EXPECT_NEAR(ys[3], HotshotEnemy::quadEaseOut(4, hitY, -40, 5), 1e-9);
  EXPECT_NEAR(ys[4], hitY - 40, 1e-9);
  EXPECT_NEAR(ys[9], hitY, 1e-9);
  EXPECT_NEAR(ys[19], hitY + (700 - hitY) / 2, 1e-9);
  ASSERT_EQ(game.enemies.size(), 1u);
  e->updateEnemy();  // k = 30
  EXPECT_TRUE(game.enemies.empty());
}

TEST_F(HotshotTest, ACloneCopiesTheGivenFieldsOnly) {
  MiniGameHotshot& game = startGame();
  HotshotEnemy record(170, 40, nullptr, "chilifeather", "popup", true, 320, -300, 320, -99, 12, 5, 6);
  record.durationTimer = 9;
  record.didHit = true;
  auto copy = record.clone(&game);
  EXPECT_EQ(copy->minigame, &game);
  EXPECT_EQ(copy->startY, -300);
  EXPECT_EQ(copy->endY, -99);
  EXPECT_TRUE(copy->bg);
  EXPECT_EQ(copy->useRotation, 12);
  EXPECT_EQ(copy->jumpHeight, 5);
  EXPECT_EQ(copy->jumpPeriod, 6);
  EXPECT_EQ(copy->durationTimer, 0);
  EXPECT_FALSE(copy->didHit);
  // A one-point popup's clone keeps its points: no second drop by the depth.
  HotshotEnemy pop(5, 30, nullptr, "habandito", "popup", false, 256, 330);
  auto popCopy = pop.clone(nullptr);
  EXPECT_EQ(popCopy->startY, 450);
  EXPECT_EQ(popCopy->endY, 330);
}

TEST_F(HotshotTest, TheIntroDropsTheSignAndPlayEndsWhenTheListEmpties) {
  MiniGameHotshot& game = startGame();
  EXPECT_EQ(game.whichDifficulty, 1);
  EXPECT_EQ(game.needToHit, 10);
  EXPECT_EQ(game.totalEnemies, 10);
  EXPECT_EQ(game.clip->currentFrame(), 1);
  EXPECT_EQ(game.clip->childAs<rt::TextField>("counter.inside.num_txt")->text(), "10");
  EXPECT_EQ(game.clip->childAs<rt::TextField>("hits_txt")->text(), "Hit 0/10");
  EXPECT_EQ(game.clip->childAs<rt::TextField>("need_txt")->text(), "Need 10");
  // Intro: 30 quiet frames, then the sign; 105 frames in all.
  int frames = 0;
  while (game.isIntro && frames < 200) {
    game.updateScreen();
    ++frames;
    if (frames == 31) {
      EXPECT_NEAR(game.clip->child("counter")->y(), -96.18, 0.005);
    }
  }
  EXPECT_EQ(frames, 105);
  EXPECT_EQ(game.clip->child("counter")->y(), -200);
  EXPECT_EQ(game.gameTimer, 0);
  // Play ends on the frame that finds the list empty; no target moves in it.
  game.enemies.resize(1);
  game.enemies[0]->startTime = 1000;
  for (int i = 0; i < 421; ++i) game.updateScreen();
  EXPECT_EQ(game.gameTimer, 421);
  EXPECT_FALSE(game.isDone);
  game.updateScreen();
  EXPECT_TRUE(game.isDone);
  EXPECT_EQ(game.gameTimer, 421);
  EXPECT_FALSE(game.skuToWin);
  EXPECT_EQ(host->played("customer_decent.wav"), 1);
}

TEST_F(HotshotTest, PressesHitInListOrderOrSplatTheWall) {
  MiniGameHotshot& game = startGame();
  // During the intro: a press on the sign bursts, any other splats.
  ASSERT_TRUE(stepUntil([&] { return game.introTimer == 30; }, 100));
  auto inside = game.clip->child("counter.inside");
  const rt::Point signAt = h.centreOf(*inside);
  h.tap(signAt.x, signAt.y);
  const rt::Point local = game.clip->globalToLocal(signAt);
  EXPECT_EQ(splatAlphaAt(game, local.x, local.y), 0);
  EXPECT_EQ(game.clip->childAs<rt::MovieClip>("particles")->currentFrame(), 1);
  EXPECT_EQ(host->played("hotshotsquirt.wav"), 1);
  const rt::Point wall = game.clip->localToGlobal({100, 200});
  h.tap(wall.x, wall.y);
  EXPECT_GT(splatAlphaAt(game, 100, 200), 0.5);
  EXPECT_EQ(game.enemiesHit, 0);
  skipIntro(game);

  // Two targets under one point: the earlier in the list takes the hit, though drawn behind.
  game.enemies.clear();
  game.enemies.push_back(std::make_unique<HotshotEnemy>(0, 100, &game, "habandito", "popup", true, 300, 220, 300, 220));
  game.enemies.push_back(
      std::make_unique<HotshotEnemy>(0, 100, &game, "habandito", "popup", false, 300, 220, 300, 220));
  for (auto& e : game.enemies) e->updateEnemy();
  for (int t = 0; t < 20; ++t)
    for (auto& e : game.enemies) e->updateEnemy();
  HotshotEnemy* back = game.enemies[0].get();
  HotshotEnemy* front = game.enemies[1].get();
  const rt::Point p = bodyOf(*front);
  h.tap(p.x, p.y);
  EXPECT_TRUE(back->didHit);
  EXPECT_FALSE(front->didHit);
  EXPECT_EQ(game.enemiesHit, 1);
  EXPECT_EQ(game.clip->childAs<rt::TextField>("hits_txt")->text(), "Hit 1/10");
  EXPECT_EQ(host->played("minigame_hotshot_hit.wav"), 1);
  // The jet reaches from the press point to the nozzle.
  auto jet = game.clip->childAs<rt::MovieClip>("jet");
  auto gun = game.clip->childAs<rt::MovieClip>("gun");
  const rt::Point nozzle{gun->x() + gun->child("particles")->x(), gun->y() + gun->child("particles")->y()};
  const rt::Point jetEnd = game.clip->globalToLocal(jet->localToGlobal({0, 100}));
  EXPECT_NEAR(jetEnd.x, nozzle.x, 4);  // within the outline of the stream
  EXPECT_NEAR(jetEnd.y, nozzle.y, 4);
  h.tap(p.x, p.y);
  EXPECT_TRUE(front->didHit);
  // A third press finds only hit targets: a splat.
  h.tap(p.x, p.y);
  EXPECT_EQ(game.enemiesHit, 2);
  const rt::Point at = game.clip->globalToLocal(p);
  EXPECT_GT(splatAlphaAt(game, at.x, at.y), 0.5);
  // A new round washes the whole wall.
  game.reset();
  EXPECT_EQ(splatAlphaAt(game, at.x, at.y), 0);
  EXPECT_EQ(splatAlphaAt(game, 100, 200), 0);
}

TEST_F(HotshotTest, TheGunAimsInTwentySteps) {
  EXPECT_EQ(MiniGameHotshot::aimFrame(-50), 1);
  EXPECT_EQ(MiniGameHotshot::aimFrame(0), 1);
  EXPECT_EQ(MiniGameHotshot::aimFrame(32), 1);
  EXPECT_EQ(MiniGameHotshot::aimFrame(33), 2);
  EXPECT_EQ(MiniGameHotshot::aimFrame(640), 20);
  EXPECT_EQ(MiniGameHotshot::aimFrame(900), 20);
  MiniGameHotshot& game = startGame();
  const rt::Point p = game.clip->localToGlobal({630, 480});
  h.move(p.x, p.y);
  h.step();
  EXPECT_EQ(game.clip->childAs<rt::MovieClip>("gun")->currentFrame(), 20);
  EXPECT_NEAR(game.clip->child("gun")->y(), 390, 1e-6);
}

TEST_F(HotshotTest, ResultsPayTenCentsAHitOrAPrize) {
  struct Case {
    int hits;
    std::optional<std::string> sku;
    double amount;
  };
  for (const Case& c : {Case{0, std::nullopt, 0}, Case{9, "tips", 90}, Case{10, "hat03", 1}}) {
    SCOPED_TRACE(c.hits);
    MiniGameHotshot& game = startGame();
    game.enemiesHit = c.hits;
    game.checkSuccess();
    EXPECT_EQ(game.skuToWin, c.sku);
    EXPECT_EQ(game.amountToWin, c.amount);
    EXPECT_FALSE(game.skuIsClothing && c.hits < 10);
    show->destroy();
  }
}

TEST_F(HotshotTest, WithEveryPrizeOwnedTheLevelAndPrizeAreRandom) {
  ownFirst(MiniGameHotshot::usePrizes);
  const std::vector<std::string> repeats = {"poster_pattyvale", "furni_burgertable_small", "poster_sizzlers",
                                            "furni_burgertable_large", "furni_burger_burger"};
  std::set<int> levels;
  for (int i = 0; i < 12; ++i) {
    MiniGameHotshot& game = startGame();
    levels.insert(game.whichDifficulty);
    EXPECT_EQ(game.totalEnemies, static_cast<int>(MiniGameHotshot::enemySets()[game.whichDifficulty].size()));
    game.enemiesHit = game.needToHit;
    game.checkSuccess();
    ASSERT_TRUE(game.skuToWin);
    EXPECT_NE(std::find(repeats.begin(), repeats.end(), *game.skuToWin), repeats.end()) << *game.skuToWin;
    show->destroy();
  }
  EXPECT_GT(levels.size(), 3u);
}

// Whole games from the show: a perfect level 1 wins its first prize; doing
// nothing wins nothing; a game with a few hits pays its tips.
class HotshotPlayTest : public HotshotTest, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  HotshotPlayTest() : HotshotTest(GetParam().first, GetParam().second) {}
};

TEST_P(HotshotPlayTest, AGameIsPlayedFromTheShowToItsResult) {
  // A win: every target squirted once it shows.
  MiniGameHotshot& game = startGame();
  ASSERT_TRUE(stepUntil([&] { return game.introTimer == 30; }, 100));
  shot("hotshot_intro");
  skipIntro(game);
  const rt::Point miss = game.clip->localToGlobal({560, 120});
  h.tap(miss.x, miss.y);
  bool shotTaken = false;
  while (!game.isDone) {
    pressVisibleTargets(game);
    h.step();
    if (!shotTaken && game.enemiesHit >= 3) {
      shot("hotshot_play");
      shotTaken = true;
    }
    ASSERT_LT(game.gameTimer, 430);
  }
  EXPECT_EQ(game.enemiesHit, 10);
  EXPECT_EQ(game.skuToWin, std::optional<std::string>("hat03"));
  h.step(44);
  EXPECT_FALSE(show->gameReported);
  h.step();
  EXPECT_TRUE(show->gameReported);
  EXPECT_EQ(host->tagged["chilifeather"], 1);
  ASSERT_TRUE(reach("showprize", 60));
  h.step(20);
  shot("hotshot_prize");
  EXPECT_TRUE(user().alreadyOwnsClothing("hat03"));

  // A loss with three hits: 30 cents.
  ASSERT_TRUE(reach("fadeout", 400) || reach("end", 400) || !show->clip);
  show->destroy();
  user().totalTickets = 1;
  const double tips = user().totalTips;
  MiniGameHotshot& second = startGame();
  EXPECT_EQ(second.whichDifficulty, 2);
  skipIntro(second);
  while (!second.isDone) {
    if (second.enemiesHit < 3) pressVisibleTargets(second);
    h.step();
    ASSERT_LT(second.gameTimer, 430);
  }
  EXPECT_EQ(second.enemiesHit, 3);
  ASSERT_TRUE(reach("showprize", 80));
  EXPECT_EQ(user().totalTips, tips + 30);
}

INSTANTIATE_TEST_SUITE_P(Sizes, HotshotPlayTest, playSizes(), playSizeName);

}  // namespace
}  // namespace slush::test

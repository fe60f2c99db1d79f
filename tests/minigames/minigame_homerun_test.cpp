// The batting game: the pitches and what the level does to them, the ball's
// flight through the home-run window, the swing by the ball's depth, the
// three misses, the pitcher's team and look, the prizes, and whole games
// played from the show to a home run and to an out.
#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "data/ClothingData.h"
#include "data/ClothingItem.h"
#include "data/UserData.h"
#include "minigames/minigame_fixture.h"
#include "models/Worker.h"
#include "screens/minigames/MiniGameHomeRun.h"

namespace slush::test {
namespace {

using Swing = MiniGameHomeRun::Swing;

// Plays the batting game in two ways: from the show, with frames and taps on the stage, or by
// setting the game's fields and calling its steps directly. A pitch starts at depth 150 and its
// depth falls towards 0, so the helpers wait on that depth rather than on a frame count, which
// differs between kinds and levels. A tap is then judged by the depth at that moment and leads to
// a message, a miss or a prize. The running game belongs to the show, so a test that starts a
// second one first destroys and resets the show.
class HomeRunTest : public MiniGameTest {
 protected:
  // The game joins the registry before a test body runs, since startGame asks for it by the name
  // "homerun".
  explicit HomeRunTest(int width = 640, int height = 480) : MiniGameTest(width, height) {
    MiniGameHomeRun::join(host->registry);
  }
  MiniGameHomeRun& startGame() { return MiniGameTest::startGame<MiniGameHomeRun>("homerun"); }
  // Frames until a pitch is in the air and no message shows.
  void waitForPitch(MiniGameHomeRun& game) {
    // A mistimed pitch stays in the air while its message shows, so isBallThrown alone would
    // return the old ball. A failed ASSERT leaves only this helper, and the test itself goes on.
    ASSERT_TRUE(stepUntil([&] { return game.isBallThrown && !game.isShowingMessage; }, 300));
  }
  // Frames of the pitch in the air until its depth is at most z.
  void waitForDepth(MiniGameHomeRun& game, double z) {
    // The ball moves in whole steps, so it may stop below z: a normal pitch at level 1 goes 51,
    // 48, and a wait for 50 ends at 48. Testing isBallThrown too keeps the depth left over from an
    // earlier pitch from ending the wait.
    ASSERT_TRUE(stepUntil([&] { return game.isBallThrown && game.ballZ <= z; }, 200));
  }
  // A swing: a press on the middle of the park.
  void swing() { h.tap(width_ / 2.0, height_ * 0.6); }
  std::string insideLabel(MiniGameHomeRun& game) {
    return game.clip->childAs<rt::MovieClip>("message.inside")->currentLabel();
  }
  // Frame 1 is an unlit strike lamp and frame 2 a lit one; i runs from 1 to 3.
  int light(MiniGameHomeRun& game, int i) {
    return game.clip->childAs<rt::MovieClip>("strike_" + std::to_string(i))->currentFrame();
  }
};

TEST_F(HomeRunTest, TheLevelSpeedsUpDepthGravityAndCurveWithTheFastballCapped) {
  struct Case {
    int level;
    double factor, fastball;
  };
  // The factor grows by 0.1 a level from 1 and stops at 2, so level 7 gives 1.6 and levels 11 and
  // 14 both give 2. A fastball stops at 1.65, which first shows at level 8, where the others have
  // 1.7.
  for (const Case& c : std::vector<Case>{
           {1, 1, 1}, {2, 1.1, 1.1}, {7, 1.6, 1.6}, {8, 1.7, 1.65}, {10, 1.9, 1.65}, {11, 2, 1.65}, {14, 2, 1.65}}) {
    EXPECT_DOUBLE_EQ(MiniGameHomeRun::levelFactor(c.level, "curveball"), c.factor) << c.level;
    EXPECT_DOUBLE_EQ(MiniGameHomeRun::levelFactor(c.level, "fastball"), c.fastball) << c.level;
  }
  // An unknown kind moves like a normal pitch.
  const auto odd = MiniGameHomeRun::pitchOf("knuckleball"), normal = MiniGameHomeRun::pitchOf("normal");
  // Tying the five fields compares them exactly in one check; the kind's name is no part of it.
  EXPECT_EQ(std::tie(odd.speedX, odd.speedY, odd.speedZ, odd.gravity, odd.curve),
            std::tie(normal.speedX, normal.speedY, normal.speedZ, normal.gravity, normal.curve));

  // A wind-up draws each of the six kinds and scales only depth, gravity and curve.
  MiniGameHomeRun& game = startGame();
  // Level 12 lies past both caps, so the factor is 1.65 for a fastball and 2 for the rest. The
  // level can be set after the start because each call of setupBallSpeed works from the current
  // one.
  game.whichDifficulty = 12;
  std::set<std::string> kinds;
  // With an even draw, 200 tries would miss one of six kinds less than once in a million million
  // runs, so the count after the loop is dependable.
  for (int i = 0; i < 200; ++i) {
    game.setupBallSpeed();
    kinds.insert(game.pitchKind);
    const auto p = MiniGameHomeRun::pitchOf(game.pitchKind);
    const double f = game.pitchKind == "fastball" ? 1.65 : 2;
    // The sideways and upward speeds stay as the table gives them at any level; only the next
    // three values take the factor.
    ASSERT_DOUBLE_EQ(game.ballSpeedX, p.speedX) << game.pitchKind;
    ASSERT_DOUBLE_EQ(game.ballSpeedY, p.speedY) << game.pitchKind;
    ASSERT_DOUBLE_EQ(game.ballSpeedZ, p.speedZ * f) << game.pitchKind;
    ASSERT_DOUBLE_EQ(game.ballGravity, p.gravity * f) << game.pitchKind;
    ASSERT_DOUBLE_EQ(game.ballCurve, p.curve * f) << game.pitchKind;
  }
  EXPECT_EQ(kinds.size(), 6u);
}

TEST_F(HomeRunTest, APitchCrossesTheHomeRunWindowInItsSteps) {
  MiniGameHomeRun& game = startGame();
  struct Case {
    const char* kind;
    int level;
    std::vector<double> window;
    int passesOnStep;
  };
  // The normal pitch moves 3 a step: 150 - 34 * 3 = 48 is its first depth in the window, and it
  // reaches 0 on step 50. The fastball moves 5 * 1.65 = 8.25, so step 13 gives 42.75, step 14
  // gives 34.5, and step 19 takes it below 0. A batter thus has seven frames for the one and two
  // for the other.
  const std::vector<Case> cases = {{"normal", 1, {48, 45, 42, 39, 36, 33, 30}, 50},
                                   {"fastball", 10, {42.75, 34.5}, 19}};
  for (const Case& c : cases) {
    game.usePitch(c.kind);
    const double f = MiniGameHomeRun::levelFactor(c.level, c.kind);
    // usePitch sets the plain speeds of the kind, so the level's factor is put on by hand here, as
    // setupBallSpeed would do it.
    game.ballSpeedZ *= f;
    game.ballGravity *= f;
    game.ballCurve *= f;
    game.isIntro = false;
    game.throwBall();
    game.isShowingMessage = true;  // a swing's message: the pass counts nothing
    std::vector<double> window;
    int steps = 0;
    // The limit of 100 ends the loop should a ball never pass; the step count checked below then
    // fails instead of the test hanging.
    while (game.isBallThrown && steps < 100) {
      game.updateBall();
      ++steps;
      // Both ends count, as they do for a swing: the normal pitch's last entry is exactly 30.
      if (game.isBallThrown && game.ballZ >= 30 && game.ballZ <= 50) window.push_back(game.ballZ);
      if (game.isBallThrown) {
        ASSERT_LE(game.ballY, 0) << c.kind;  // never below the ground
        // The ball is drawn smaller the farther it is, its shadow on the ground under it.
        auto ball = game.clip->child("ballholder.ball");
        auto shadow = game.clip->child("shadowholder.shadow");
        // The ball has half its size at depth 50 and a quarter at 150.
        EXPECT_DOUBLE_EQ(ball->scaleX(), 50 / (50 + game.ballZ));
        // Here the depth alone is the divisor, so the shadow runs down the screen ever faster: 143
        // at depth 50, but about 2383 at depth 3.
        EXPECT_DOUBLE_EQ(shadow->y(), 143 * 50 / game.ballZ);
        EXPECT_DOUBLE_EQ(ball->x(), shadow->x());
      }
    }
    ASSERT_EQ(window.size(), c.window.size()) << c.kind;
    for (size_t i = 0; i < window.size(); ++i) EXPECT_DOUBLE_EQ(window[i], c.window[i]) << c.kind << " " << i;
    EXPECT_EQ(steps, c.passesOnStep) << c.kind;
    // A ball that is out of play is parked at x -1000, off the stage, rather than hidden.
    EXPECT_EQ(game.clip->child("ballholder.ball")->x(), -1000);
    EXPECT_EQ(game.currentMisses, 0);
  }
  // A ball all but at the camera stays at a drawable distance.
  game.usePitch("normal");
  game.throwBall();
  // One step of 3 leaves a depth of about 1e-12, still above 0, so the ball remains in the air.
  // Undamped, the shadow's 143 * 50 / depth would be in the thousands of millions of millions; the
  // checks want both positions held within 10000.
  game.ballZ = 3 + 1e-12;
  game.updateBall();
  ASSERT_TRUE(game.isBallThrown);
  EXPECT_LE(std::abs(game.clip->child("ballholder.ball")->y()), 10000);
  EXPECT_LE(std::abs(game.clip->child("shadowholder.shadow")->y()), 10000);
}

TEST_F(HomeRunTest, TheSwingIsJudgedByTheBallsDepth) {
  MiniGameHomeRun& game = startGame();
  struct Case {
    double z;
    Swing swing;
    const char* message;
    double speedX;
    const char* sound;
  };
  const double early = 0;  // the pitch's own x speed stays
  // The pairs sit on both sides of each border. The home run owns both its ends, 30 to 50; the
  // left foul covers above 50 up to 60, and the right foul from 20 to just under 30.
  const std::vector<Case> cases = {
      {60.01, Swing::TooEarly, "strike", early, ""},      {60, Swing::FoulLeft, "foul", -55, "boing.wav"},
      {50.01, Swing::FoulLeft, "foul", -55, "boing.wav"}, {50, Swing::HomeRun, "homerun", 0, "hitball.wav"},
      {30, Swing::HomeRun, "homerun", 0, "hitball.wav"},  {29.99, Swing::FoulRight, "foul", 55, "boing.wav"},
      {20, Swing::FoulRight, "foul", 55, "boing.wav"},    {19.99, Swing::TooLate, "strike", early, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MiniGameHomeRun::swingAt(c.z), c.swing) << c.z;
    // The previous case leaves a message up, and a press during a message is ignored, so the flags
    // are cleared by hand.
    game.isIntro = game.isWindingUp = game.isShowingMessage = game.gotHomeRun = false;
    // Without this the third missing case would read "out" and end the game.
    game.currentMisses = 0;
    game.usePitch("normal");
    game.isBallThrown = true;
    game.ballZ = c.z;
    // Sounds add up over the life of the host; clearing them makes each count below belong to one
    // swing.
    host->sounds.clear();
    game.clickScreen();
    EXPECT_EQ(game.messageName, c.message) << c.z;
    EXPECT_EQ(insideLabel(game), c.message) << c.z;
    EXPECT_EQ(game.ballSpeedX, c.speedX) << c.z;
    EXPECT_EQ(game.gotHomeRun, c.swing == Swing::HomeRun) << c.z;
    EXPECT_EQ(game.currentMisses, c.swing == Swing::HomeRun ? 0 : 1) << c.z;
    EXPECT_EQ(host->played("swingbat.wav"), 1) << c.z;
    if (*c.sound) {
      EXPECT_EQ(host->played(c.sound), 1) << c.z;
    }
    EXPECT_GE(game.messageTimerMax, 60) << c.z;
    EXPECT_LE(game.messageTimerMax, 90) << c.z;
    if (c.swing == Swing::HomeRun) {
      // A home run's message has a fixed length of 60, while the other results may last up to 90.
      // The prize test counts on this when it steps 59 frames and then one more.
      EXPECT_EQ(game.messageTimerMax, 60);
      // Negative y is up and positive z is away from the batter, so the ball climbs and flies back
      // into the park.
      EXPECT_EQ(game.ballSpeedY, -55);
      EXPECT_EQ(game.ballSpeedZ, 15);
      EXPECT_TRUE(game.clip->child("scoreboard")->visible());
    } else if (c.swing == Swing::FoulLeft || c.swing == Swing::FoulRight) {
      EXPECT_EQ(game.ballSpeedZ, 4);
      // The curve takes the sign of the sideways speed, so a foul bends further out on the side it
      // left by.
      EXPECT_EQ(game.ballCurve, c.speedX > 0 ? 0.05 : -0.05);
    } else {
      // A swing that touches nothing leaves the normal pitch's own speed of 3 a step towards the
      // batter.
      EXPECT_EQ(game.ballSpeedZ, -3);
    }
  }
  // Presses during a message, a wind-up or the intro do nothing.
  host->sounds.clear();
  // One flag is raised at a time, so each has to block the press by itself.
  for (auto flag : {&MiniGameHomeRun::isShowingMessage, &MiniGameHomeRun::isWindingUp, &MiniGameHomeRun::isIntro}) {
    game.isShowingMessage = game.isWindingUp = game.isIntro = false;
    game.*flag = true;
    game.ballZ = 40;
    game.currentMisses = 0;
    game.clickScreen();
    EXPECT_EQ(game.currentMisses, 0);
  }
  // At depth 40 a press that got through would be a home run and leave the misses at 0, so it is
  // the missing bat sound that proves the presses were ignored.
  EXPECT_EQ(host->played("swingbat.wav"), 0);
}

TEST_F(HomeRunTest, TheFirstPitchComesOnThe49thFrameAndEachLaterOne20FramesAfterAMessage) {
  MiniGameHomeRun& game = startGame();
  EXPECT_TRUE(game.isIntro);
  EXPECT_FALSE(game.clip->child("scoreboard")->visible());
  EXPECT_FALSE(game.clip->child("batter.standin")->visible());
  EXPECT_EQ(game.clip->child("ballholder.ball")->x(), -1000);
  int frames = 0;
  while (!game.isBallThrown && frames < 100) {
    h.step();
    ++frames;
  }
  EXPECT_EQ(frames, 49);
  EXPECT_EQ(host->played("throwpitch.wav"), 1);
  EXPECT_EQ(game.ballZ, 150 + game.ballSpeedZ);  // the throw's frame moves the ball once
  // A swing far too early; the message runs out, then the wind-up counts 20.
  swing();
  ASSERT_TRUE(game.isShowingMessage);
  // The length of a strike's message varies, so it is read from the game instead of being written
  // here.
  const int length = game.messageTimerMax;
  h.step(length);
  EXPECT_FALSE(game.isShowingMessage);
  // The wind-up begins on the same frame that ends the message, so its 20 frames count from here:
  // 19 without a throw, then the throw.
  EXPECT_TRUE(game.isWindingUp);
  EXPECT_EQ(game.clip->child("ballholder.ball")->x(), -1000);  // the wind-up took the ball away
  h.step(19);
  EXPECT_FALSE(game.isBallThrown);
  h.step();
  EXPECT_TRUE(game.isBallThrown);
}

// Three misses of any kind end the game; the third strike reads "out", a
// third foul still reads "foul".
TEST_F(HomeRunTest, ThreeMissesEndTheGameWithNothing) {
  enum Miss { EARLY, LATE, FOUL, LET_THROUGH };
  struct Case {
    std::vector<Miss> misses;
    std::vector<std::string> messages;
  };
  // The lists differ in their last miss, which is the one that decides between "out" and "foul".
  const std::vector<Case> cases = {{{EARLY, LET_THROUGH, LATE}, {"strike", "strike", "out"}},
                                   {{LET_THROUGH, EARLY, FOUL}, {"strike", "strike", "foul"}}};
  for (const Case& c : cases) {
    MiniGameHomeRun& game = startGame();
    for (size_t i = 0; i < c.misses.size(); ++i) {
      waitForPitch(game);
      switch (c.misses[i]) {
        case EARLY:
          swing();
          break;
        case LATE:
          // Just under the right foul's lower edge of 20: a normal pitch at level 1 goes from 21
          // to 18 and is caught there, still in the air but too late.
          waitForDepth(game, 19.99);
          swing();
          break;
        case FOUL:
          waitForDepth(game, 60);
          swing();
          break;
        case LET_THROUGH:
          // No press at all: the strike comes from the ball passing, so the message appears with
          // the ball already gone.
          ASSERT_TRUE(stepUntil([&] { return game.isShowingMessage; }, 200));
          EXPECT_FALSE(game.isBallThrown);
          break;
      }
      ASSERT_TRUE(game.isShowingMessage);
      EXPECT_EQ(game.messageName, c.messages[i]) << i;
      EXPECT_EQ(game.currentMisses, static_cast<int>(i) + 1);
      for (int k = 1; k <= 3; ++k) EXPECT_EQ(light(game, k), k <= game.currentMisses ? 2 : 1) << i << k;
      if (c.misses[i] == EARLY) {
        // The pitch flies on past the batter without a second miss.
        ASSERT_TRUE(stepUntil([&] { return !game.isBallThrown; }, 120));
        EXPECT_EQ(game.currentMisses, static_cast<int>(i) + 1);
      }
    }
    EXPECT_EQ(host->played("customer_decent.wav"), 1);
    // The customer's sound comes with the last miss, but the show hears of the result only when
    // the message has run out. That takes at most 90 frames, within the 100 allowed next.
    EXPECT_FALSE(show->gameReported);
    ASSERT_TRUE(stepUntil([&] { return show->gameReported; }, 100));
    EXPECT_FALSE(game.skuToWin);
    EXPECT_EQ(game.amountToWin, 0);
    ASSERT_TRUE(reach("fadeout", 400));
    EXPECT_FALSE(show->wonPrizeSKU);
    show->destroy();
    show.reset();
    // Otherwise the second list would find the first game's customer sound in its count.
    host->sounds.clear();
  }
}

TEST_F(HomeRunTest, AHomeRunWinsTheNextPrizeAndLatePressesChangeNothing) {
  ownFirst(MiniGameHomeRun::usePrizes, 2);  // level 3: the gendered uniform
  MiniGameHomeRun& game = startGame();
  EXPECT_EQ(game.whichDifficulty, 3);
  waitForPitch(game);
  swing();  // far too early: one miss
  ASSERT_EQ(game.currentMisses, 1);
  // Waiting for the wind-up makes sure the missed ball has been taken away, so the next wait finds
  // a new pitch.
  ASSERT_TRUE(stepUntil([&] { return game.isWindingUp; }, 200));
  waitForPitch(game);
  // The window is 20 deep, so a ball moving less than that a frame cannot jump over it; the first
  // depth at or below 50 is a home run.
  waitForDepth(game, 50);
  swing();
  ASSERT_TRUE(game.gotHomeRun);
  // The prize is settled by the swing itself, before the message ends and before the show is told.
  EXPECT_EQ(game.skuToWin, std::optional<std::string>("uniform"));
  EXPECT_TRUE(game.skuIsClothing);
  EXPECT_EQ(game.skuClothingMode, "gender");
  EXPECT_EQ(host->played("customer_happy.wav"), 1);
  EXPECT_EQ(host->played("hitball.wav"), 1);
  EXPECT_TRUE(host->tags.empty());  // not on the first pitch
  EXPECT_TRUE(game.clip->child("scoreboard")->visible());
  h.step(59);
  EXPECT_FALSE(show->gameReported);
  h.step();
  EXPECT_TRUE(show->gameReported);
  // The game is over: presses and a ball coming back change nothing.
  const int swings = host->played("swingbat.wav");
  for (double z : {40.0, 100.0, 10.0}) {
    game.ballZ = z;
    swing();
    h.step();
  }
  // At depth 1 with speed -3 the ball passes on the next frame, which would be a strike in a
  // running game.
  game.ballZ = 1;
  game.ballSpeedZ = -3;
  game.isBallThrown = true;
  h.step(2);
  EXPECT_EQ(host->played("swingbat.wav"), swings);
  EXPECT_EQ(game.currentMisses, 1);
  EXPECT_TRUE(game.gotHomeRun);
  EXPECT_EQ(game.skuToWin, std::optional<std::string>("uniform"));
  ASSERT_TRUE(reach("showprize", 200));
  EXPECT_TRUE(user().alreadyOwnsClothing("uniform_" + data->worker.gender));
}

TEST_F(HomeRunTest, AFirstPitchHomeRunEarnsTheBadgeTag) {
  MiniGameHomeRun& game = startGame();
  EXPECT_EQ(game.whichDifficulty, 1);
  waitForPitch(game);
  waitForDepth(game, 50);
  swing();
  EXPECT_EQ(game.skuToWin, std::optional<std::string>("poster_batters"));
  EXPECT_EQ(host->tags, std::vector<std::string>{"homerun"});
}

TEST_F(HomeRunTest, WithEveryPrizeOwnedTheLevelIsRandomAndOnlyRepeatPrizesAreWon) {
  ownFirst(MiniGameHomeRun::usePrizes);
  rt::setRandomSource([] { return 0.0; });  // a draw of 0 still gives level 1
  {
    MiniGameHomeRun& game = startGame();
    EXPECT_EQ(game.whichDifficulty, 1);
    show->destroy();
    show.reset();
  }
  // Hands the draws back to the ordinary random source; with the fixed 0 the levels below could
  // not vary.
  rt::setRandomSource(nullptr);
  std::set<int> levels;
  for (int i = 0; i < 6; ++i) {
    MiniGameHomeRun& game = startGame();
    EXPECT_GE(game.whichDifficulty, 1);
    EXPECT_LE(game.whichDifficulty, 14);
    levels.insert(game.whichDifficulty);
    show->destroy();
    show.reset();
  }
  // If the 14 levels are equally likely, six starts all give the same one about once in 540,000
  // runs.
  EXPECT_GT(levels.size(), 1u);
  MiniGameHomeRun& game = startGame();
  std::set<std::string> won;
  for (int i = 0; i < 200; ++i) {
    // Set again before each call, so one game can draw its prize 200 times without being played.
    game.gotHomeRun = true;
    game.checkSuccess();
    won.insert(game.skuToWin.value_or("none"));
  }
  // Comparing whole sets checks both ways: each of the five repeats turns up, and neither another
  // prize nor "none" does.
  EXPECT_EQ(won, (std::set<std::string>{"poster_batters", "furni_wurstbay_table_small", "poster_razivad",
                                        "furni_wurstbay_table_large", "furni_bookshelf"}));
}

TEST_F(HomeRunTest, ThePitcherWearsTheAwayTeamsUniformOrElseTheHomeTeams) {
  // Days whose away team has a pitcher, whose only home team has one, and neither.
  int awayDay = 0, homeDay = 0, neitherDay = 0;
  // The teams depend on the day, so the test searches for a fitting day of each sort instead of
  // relying on fixed ones. The home team matters only when the away team has no pitcher.
  for (int day = 1; day < 600 && !(awayDay && homeDay && neitherDay); ++day) {
    user().currentDay = day;
    const bool away = MiniGameHomeRun::pitcherRow(user().getAwayTeam()) >= 0;
    const bool home = MiniGameHomeRun::pitcherRow(user().getHomeTeam()) >= 0;
    if (away && !awayDay) awayDay = day;
    if (!away && home && !homeDay) homeDay = day;
    if (!away && !home && !neitherDay) neitherDay = day;
  }
  ASSERT_TRUE(awayDay && homeDay && neitherDay);
  MiniGameHomeRun& game = startGame();
  std::set<int> randomTeams;
  bool sawFemale = false, sawBeard = false;
  for (int round = 0; round < 40; ++round) {
    // Round 0 tests the away team and round 1 the home team; the other 38 leave the game to pick a
    // team at random.
    const int day = round == 0 ? awayDay : (round == 1 ? homeDay : neitherDay);
    user().currentDay = day;
    game.setupPitcher();
    if (round == 0) {
      EXPECT_EQ(game.pitcherTeam, user().getAwayTeam());
    }
    if (round == 1) {
      EXPECT_EQ(game.pitcherTeam, user().getHomeTeam());
    }
    if (round >= 2) randomTeams.insert(game.pitcherTeam);
    const WorkerData& look = game.pitcherData;
    // pitcherRow gives a negative number for a team without a pitcher, which the cast would turn
    // into a huge index, so the chosen team must have a row.
    const auto& row =
        MiniGameHomeRun::TEAM_PITCHERS[static_cast<size_t>(MiniGameHomeRun::pitcherRow(game.pitcherTeam))];
    EXPECT_EQ(look.shirt, "shirt_" + std::string(row.word) + "_" + look.gender);
    EXPECT_EQ(look.pants, "pants_" + std::string(row.word) + "_" + look.gender);
    EXPECT_EQ(look.hat, row.cap);
    EXPECT_EQ(look.shoes, "shoes13");
    EXPECT_EQ(look.accb, "");
    const ClothingItem* hair = data->wardrobe.getItemFromSKU(look.hair);
    ASSERT_TRUE(hair) << look.hair;
    EXPECT_TRUE(hair->fits(look.gender)) << look.hair;
    if (look.gender == WorkerData::GENDER_FEMALE) {
      sawFemale = true;
      EXPECT_EQ(look.facialhair, "");
    } else if (!look.facialhair.empty()) {
      sawBeard = true;
      const auto beards = data->wardrobe.getAvailableClothingTags("facialhair", "male", false, true);
      EXPECT_NE(std::find(beards.begin(), beards.end(), look.facialhair), beards.end()) << look.facialhair;
    }
    ASSERT_TRUE(game.pitcher);
    EXPECT_EQ(game.pitcher->clip()->parent(), game.clip->child("pitcher").get());
  }
  EXPECT_EQ(randomTeams.size(), 7u);
  EXPECT_TRUE(sawFemale);
  EXPECT_TRUE(sawBeard);
  // After 40 set-ups the holder has a single child, so each new pitcher replaces the last one
  // instead of standing on top of it.
  EXPECT_EQ(game.clip->childAs<rt::Container>("pitcher")->numChildren(), 1);
  EXPECT_TRUE(h.misses().empty()) << ::testing::PrintToString(h.misses());

  // Teardown takes everything away, twice without harm.
  auto holder = game.container;
  game.destroy();
  game.destroy();
  EXPECT_EQ(holder->numChildren(), 0);
  EXPECT_FALSE(game.worker);
  EXPECT_FALSE(game.pitcher);
}

TEST_F(HomeRunTest, AWardrobeWithoutFacialHairGivesABeardlessPitcher) {
  MiniGameHomeRun& game = startGame();
  // A reference, so the erase below changes the wardrobe the game itself draws from.
  auto& rows = data->wardrobe.clothing;
  rows.erase(std::remove_if(rows.begin(), rows.end(), [](const ClothingItem& c) { return c.type == "facialhair"; }),
             rows.end());
  rt::setRandomSource([] { return 0.9; });  // a male pitcher who would wear a beard
  // The start has already dressed a pitcher from the full wardrobe; this second call is the one
  // that meets the missing rows.
  game.setupPitcher();
  EXPECT_EQ(game.pitcherData.gender, "male");
  EXPECT_EQ(game.pitcherData.facialhair, "");
  EXPECT_TRUE(trace.contains("finds no facial hair"));
  EXPECT_TRUE(game.pitcher && !game.pitcher->destroyed());
}

// The whole game on the two test screens, to a home run and to an out.
class HomeRunPlayTest : public HomeRunTest, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  // The test parameter is set before the fixture is built, so GetParam may be used here to pass on
  // width and height.
  HomeRunPlayTest() : HomeRunTest(GetParam().first, GetParam().second) {}
};

TEST_P(HomeRunPlayTest, AHomeRunWinsThePoster) {
  MiniGameHomeRun& game = startGame();
  h.step(10);
  shot("homerun_intro");
  // A fixed count of the wind-up gives the picture the same pose in each run.
  ASSERT_TRUE(stepUntil([&] { return game.isWindingUp && game.windupTimer == 14; }, 60));
  shot("homerun_windup");
  waitForPitch(game);
  waitForDepth(game, 90);
  shot("homerun_pitch");
  waitForDepth(game, 50);
  shot("homerun_window");
  swing();
  // The two pictures come 4 and 18 frames after the hit, well inside the 60 frames of the home
  // run's message.
  h.step(4);
  shot("homerun_swing");
  h.step(14);
  shot("homerun_hit");
  ASSERT_TRUE(reach("showprize", 200));
  EXPECT_TRUE(user().alreadyOwnsFurniture("poster_batters"));
  EXPECT_TRUE(h.misses().empty()) << ::testing::PrintToString(h.misses());
}

TEST_P(HomeRunPlayTest, ThreeStrikesAndOut) {
  MiniGameHomeRun& game = startGame();
  for (int pitch = 0; pitch < 3; ++pitch) {
    waitForPitch(game);
    // The first and third pitches are let through and the second is fouled, so strikes and fouls
    // are seen to add up to the same three misses.
    if (pitch == 1) {
      waitForDepth(game, 60);  // a foul
      swing();
      h.step(6);
      shot("homerun_foul");
    } else {
      ASSERT_TRUE(stepUntil([&] { return game.isShowingMessage; }, 200));  // let through
      h.step(12);
      shot(std::string("homerun_") + (pitch == 0 ? "strike" : "out"));
    }
  }
  EXPECT_EQ(game.currentMisses, 3);
  ASSERT_TRUE(reach("fadeout", 400));
  EXPECT_FALSE(show->wonPrizeSKU);
  EXPECT_FALSE(user().alreadyOwnsFurniture("poster_batters"));
}

// Runs both whole games once for each screen size, with the size in the test's name.
INSTANTIATE_TEST_SUITE_P(Sizes, HomeRunPlayTest, playSizes(), playSizeName);

}  // namespace
}  // namespace slush::test

// Scripted plays of the putting game from the show at a 4:3 and a wide
// screen: the club grabbed on the ball, pulled back and let go by pointer
// presses, aimed with the ball's own model, to a won prize and to eight
// strokes without holing out, with the crediting and the save checked.
// Pictures go to $SLUSH_SHOTS_DIR when it is set.
#include <cmath>

#include "data/UserData.h"
#include "minigames/minigame_fixture.h"
#include "minigames/putt_aim.h"
#include "rt/text.h"
#include "screens/minigames/MiniGamePutt.h"

namespace slush::test {
namespace {

class PuttRun : public MiniGameTest, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  PuttRun() : MiniGameTest(GetParam().first, GetParam().second) {
    MiniGamePutt::join(host->registry);
    user().totalTickets = 2;
  }
  rt::Value stored() { return rt::LocalStore::instance().open(user().slotEntryName(1))->data; }
  // Grabs the club on the ball, pulls it back against the aim and lets go;
  // runs the shot to its end. `picture` names a picture taken mid-aim.
  void shoot(MiniGamePutt& game, double theta, const std::string& picture = "") {
    const rt::Point at = game.clip->localToGlobal({game.ball.x, game.ball.y});
    h.press(at.x, at.y);
    h.step();
    const rt::Point back =
        game.clip->localToGlobal({game.ball.x - 60 * std::cos(theta), game.ball.y - 60 * std::sin(theta)});
    h.move(back.x, back.y);
    h.step(10);
    if (!picture.empty()) shot(picture);
    h.release(back.x, back.y);
    ASSERT_TRUE(stepUntil([&] { return game.ball.isMoving; }, 5));
    ASSERT_TRUE(stepUntil([&] { return !game.ball.isMoving; }, 400));
  }
};

TEST_P(PuttRun, APrizeHoledInParThenEightStrokesWithout) {
  open("putt");
  h.step(30);
  MiniGamePutt& game = play<MiniGamePutt>();
  ASSERT_EQ(game.whichDifficulty, 1);
  h.step(5);
  shot("putt_course1");
  const PuttCourse& course = PuttCourse::get(1);
  for (int stroke = 0; stroke < game.currentPar && !game.ball.isInHole; ++stroke) {
    const auto aim = steadyAim(course, game.ball.x, game.ball.y);
    // No hole-in-one from here: the shot that ends nearest the hole.
    double theta = 0, best = 1e9;
    if (aim) {
      theta = *aim;
    } else {
      for (int i = 0; i < 720; ++i) {
        const PuttBall end = rollShot(course, game.ball.x, game.ball.y, i * std::numbers::pi / 360);
        const auto next = steadyAim(course, end.x, end.y);
        if (next) {
          theta = i * std::numbers::pi / 360;
          break;
        }
        best = std::min(best, std::hypot(end.x - course.holeX, end.y - course.holeY));
      }
    }
    shoot(game, theta, stroke == 0 ? "putt_aim" : "");
  }
  ASSERT_TRUE(game.ball.isInHole);
  EXPECT_LE(game.strokes, 2);
  EXPECT_FALSE(game.clip->child("ball")->visible());
  EXPECT_EQ(host->played("minigame_putt_cup.wav"), 1);
  h.step(10);
  shot("putt_holed");
  ASSERT_TRUE(reach("showprize", 120));
  h.step(12);
  shot("putt_prize");
  const std::string shirt = "shirt_07_" + data->worker.gender;
  EXPECT_TRUE(user().alreadyOwnsClothing(shirt));
  EXPECT_EQ(stored().get("tickets").asNumber(), 1);
  EXPECT_EQ(host->tags, std::vector<std::string>{"putt"});

  // The second ticket: course 2, eight strokes that all stop outside.
  MiniGamePutt& again = play<MiniGamePutt>();
  ASSERT_EQ(again.whichDifficulty, 2);
  const PuttCourse& second = PuttCourse::get(2);
  const double tips = user().totalTips;
  for (int stroke = 0; stroke < 8; ++stroke) {
    const auto aim = steadyAim(second, again.ball.x, again.ball.y, false);
    ASSERT_TRUE(aim);
    shoot(again, *aim, stroke == 3 ? "putt_course2" : "");
  }
  EXPECT_TRUE(again.isDone);
  EXPECT_FALSE(again.ball.isInHole);
  EXPECT_FALSE(again.clip->child("club")->visible());
  h.step(10);
  shot("putt_lost");
  EXPECT_EQ(again.clip->childAs<rt::MovieClip>("score.inside")->currentFrame(), 8);
  EXPECT_EQ(host->played("customer_worried.wav"), 1);
  ASSERT_TRUE(reach("fadeout", 200));
  EXPECT_FALSE(show->wonPrizeSKU);
  EXPECT_EQ(user().totalTips, tips);
  EXPECT_EQ(stored().get("tickets").asNumber(), 0);
  ASSERT_TRUE(stepUntil([&] { return host->setups == 1; }, 60));
}

INSTANTIATE_TEST_SUITE_P(Screens, PuttRun, playSizes(), playSizeName);

}  // namespace
}  // namespace slush::test

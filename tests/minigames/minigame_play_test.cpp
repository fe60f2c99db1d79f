// Scripted plays of the show at a 4:3 and a wide screen: each of the two
// games played to a win and to a loss the way a player would, by presses on
// the screen, with the crediting and the save checked after each. Pictures
// of every stage go to $SLUSH_SHOTS_DIR when it is set.
#include "data/UserData.h"
#include "minigames/minigame_fixture.h"
#include "models/MessSheets.h"
#include "rt/bitmap.h"
#include "rt/text.h"
#include "screens/minigames/MiniGameBlast.h"
#include "screens/minigames/MiniGameMess.h"

namespace slush::test {
namespace {

class ShowRun : public MiniGameTest, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  ShowRun() : MiniGameTest(GetParam().first, GetParam().second) {
    MiniGameMess::join(host->registry);
    MiniGameBlast::join(host->registry);
    user().totalTickets = 2;
  }
  std::string size() const { return std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second); }
  void pressAt(const rt::DisplayObject& space, rt::Point p) {
    const rt::Point g = space.localToGlobal(p);
    h.tap(g.x, g.y);
  }
  // The slot as the store holds it.
  rt::Value stored() { return rt::LocalStore::instance().open(user().slotEntryName(1))->data; }
  rt::Point insideObject(const MiniGameMess& game, int id) {
    std::vector<rt::Point> pixels;
    for (int y = 0; y < game.imageColors->height(); ++y)
      for (int x = 0; x < game.imageColors->width(); ++x)
        if (game.imageColors->getPixel32(x, y) == MessSheets::keyColor(id)) pixels.push_back({x + 0.5, y + 0.5});
    return pixels.empty() ? rt::Point{} : pixels[pixels.size() / 2];
  }
};

TEST_P(ShowRun, TheSearchWonThenLost) {
  open("mess");
  h.step(30);
  shot("title");
  MiniGameMess& game = play<MiniGameMess>();
  ASSERT_TRUE(stepUntil([&] { return game.isRunning; }, 40));
  pressAt(*game.clip, insideObject(game, game.whichObjects[0]));
  h.step(8);
  shot("mess_search");
  for (size_t i = 1; i < game.whichObjects.size(); ++i) pressAt(*game.clip, insideObject(game, game.whichObjects[i]));
  h.step();
  ASSERT_TRUE(game.foundAllObjects);
  ASSERT_TRUE(reach("showprize", 80));
  h.step(12);
  shot("mess_prize");
  EXPECT_TRUE(user().alreadyOwnsFurniture("poster_surfboard"));
  EXPECT_EQ(stored().get("tickets").asNumber(), 1);
  EXPECT_EQ(stored().get("minigamePrizes").at(1).asNumber(), 1);

  // The second ticket: three misses on the bare cloth at the top.
  MiniGameMess& again = play<MiniGameMess>();
  EXPECT_EQ(again.whichDifficulty, 2);
  ASSERT_TRUE(stepUntil([&] { return again.isRunning; }, 40));
  for (int i = 0; i < 3; ++i) {
    pressAt(*again.clip, {620, 44});
    h.step();
  }
  EXPECT_TRUE(again.isOutro);
  shot("mess_lost");
  ASSERT_TRUE(reach("fadeout", 100));
  EXPECT_FALSE(show->wonPrizeSKU);
  EXPECT_EQ(stored().get("tickets").asNumber(), 0);
  EXPECT_EQ(stored().get("minigamesPlayed").at(1).asNumber(), 2);
  ASSERT_TRUE(stepUntil([&] { return host->setups == 1; }, 60));
}

TEST_P(ShowRun, TheBreadsShotToAWinThenToAFewTips) {
  open("blast");
  MiniGameBlast& game = play<MiniGameBlast>();
  h.step(60);
  shot("blast_intro");
  // Shoot every bread in flight once it is well on its way.
  bool shotInFlight = false;
  ASSERT_TRUE(stepUntil(
      [&] {
        for (const auto& b : game.breads)
          if (!b.finished && b.launchCounter > b.launchDelay + 4 && game.shotsRemaining > 0) {
            const rt::Point p = MiniGameBlast::project(b.x, b.y, b.z);
            if (!shotInFlight) shot("blast_flight");
            shotInFlight = true;
            pressAt(*game.clip, p);
          }
        return game.isOutro;
      },
      2000));
  EXPECT_GE(game.totalHit, game.needToHit);
  ASSERT_TRUE(reach("showprize", 60));
  h.step(12);
  shot("blast_prize");
  EXPECT_TRUE(user().alreadyOwnsClothing("hat05"));
  EXPECT_EQ(stored().get("tickets").asNumber(), 1);

  // The second ticket: one bread hit in the first round, then none.
  MiniGameBlast& again = play<MiniGameBlast>();
  EXPECT_EQ(again.whichDifficulty, 2);
  const double tips = user().totalTips;
  ASSERT_TRUE(stepUntil(
      [&] {
        for (const auto& b : again.breads)
          if (again.totalHit == 0 && !b.finished && b.launchCounter > b.launchDelay + 4)
            pressAt(*again.clip, MiniGameBlast::project(b.x, b.y, b.z));
        return again.isOutro;
      },
      3000));
  EXPECT_EQ(again.totalHit, 1);
  EXPECT_EQ(again.whichRound, 5);
  ASSERT_TRUE(reach("showprize", 60));
  h.step(12);
  shot("blast_tips");
  EXPECT_EQ(show->clip->childAs<rt::TextField>("prizepanel.tipspanel.tips_txt")->text(), "$0.25");
  EXPECT_EQ(user().totalTips, tips + 25);
  EXPECT_EQ(stored().get("tips").asNumber(), tips + 25);
  ASSERT_TRUE(stepUntil([&] { return host->setups == 1; }, 300));
}

INSTANTIATE_TEST_SUITE_P(Screens, ShowRun, playSizes(), playSizeName);

}  // namespace
}  // namespace slush::test

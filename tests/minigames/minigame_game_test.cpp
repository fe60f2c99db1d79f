// The show in the whole game after day one: the game of the coming day (the
// squirt-gun gallery, won and credited to the stored slot), a won search
// credited to the stored slot, and the next day set up after each.
#include "api/DovetackAPI.h"
#include "data/UserData.h"
#include "models/MessSheets.h"
#include "rt/bitmap.h"
#include "screens/MiniGameScreen.h"
#include "screens/minigames/MiniGameHotshot.h"
#include "screens/minigames/MiniGameMess.h"
#include "support/ShellFixture.h"
#include "utils/APIHelper.h"

namespace slush::test {
namespace {

class ShowInTheGame : public ShellTest {
 protected:
  // A career whose day one is over: the coming day is 2, with tickets won.
  GameModule& afterDayOne(double tickets) {
    GameModule& g = startGame();
    g.userData->createNewSlot(1, "Sam", "dizer");
    g.removeSplashScreen();
    g.userData->currentDay = 2;
    g.userData->totalTickets = tickets;
    g.userData->saveData();
    return g;
  }
  std::string label(GameModule& g) { return g.miniGameScreen ? g.miniGameScreen->clip->currentLabel() : ""; }
  rt::Value stored(GameModule& g) { return rt::LocalStore::instance().open(g.userData->slotEntryName(1))->data; }
};

TEST_F(ShowInTheGame, TonightsSquirtGunGameIsPlayedAndTheNextDayFollows) {
  GameModule& g = afterDayOne(1);
  g.showMiniGameScreen();
  ASSERT_TRUE(g.miniGameScreen);
  EXPECT_EQ(g.miniGameScreen->whichGame, "hotshot");
  ASSERT_TRUE(stepUntil([&] { return label(g) == "waiting"; }, 60));
  press("play_btn");
  ASSERT_TRUE(stepUntil([&] { return label(g) == "showgame"; }, 30));
  auto* hotshot = dynamic_cast<MiniGameHotshot*>(g.miniGameScreen->miniGame.get());
  ASSERT_TRUE(hotshot);
  // Every target squirted as soon as it shows above its cover.
  while (g.miniGameScreen && g.miniGameScreen->miniGame && !hotshot->isDone) {
    for (auto& e : hotshot->enemies) {
      if (!e->isActive || e->didHit || !e->clip || e->durationTimer < 4) continue;
      const rt::Point at = e->type == "chilifeather" ? rt::Point{0, 226} : rt::Point{0, -30};
      const rt::Point p = e->clip->localToGlobal(at);
      const rt::Point local = hotshot->clip->globalToLocal(p);
      if (local.y > 330 || local.y < 45 || local.x < 5 || local.x > 635) continue;
      h.tap(p.x, p.y);
      break;
    }
    h.step();
    ASSERT_LT(hotshot->gameTimer, 430);
  }
  EXPECT_EQ(hotshot->enemiesHit, 10);
  ASSERT_TRUE(stepUntil([&] { return label(g) == "showprize"; }, 80));
  EXPECT_EQ(stored(g).get("tickets").asNumber(), 0);
  EXPECT_EQ(stored(g).get("minigamesPlayed").at(2).asNumber(), 1);
  EXPECT_EQ(stored(g).get("minigamePrizes").at(2).asNumber(), 1);
  EXPECT_TRUE(g.userData->alreadyOwnsClothing("hat03"));
  ASSERT_TRUE(stepUntil([&] { return g.miniGameScreen == nullptr; }, 400));
  EXPECT_TRUE(g.apiHelper->api->hasScreen("StartDayPanel"));
  EXPECT_TRUE(h.misses().empty());
}

TEST_F(ShowInTheGame, AWonSearchIsInTheStoredSlot) {
  GameModule& g = afterDayOne(1);
  g.showMiniGameScreen("mess");
  ASSERT_TRUE(stepUntil([&] { return label(g) == "waiting"; }, 60));
  press("play_btn");
  ASSERT_TRUE(stepUntil([&] { return label(g) == "showgame"; }, 30));
  auto* mess = dynamic_cast<MiniGameMess*>(g.miniGameScreen->miniGame.get());
  ASSERT_TRUE(mess);
  ASSERT_TRUE(stepUntil([&] { return mess->isRunning; }, 40));
  for (int id : mess->whichObjects) {
    // The middle pixel of the object's key on the map.
    std::vector<rt::Point> pixels;
    for (int y = 0; y < mess->imageColors->height(); ++y)
      for (int x = 0; x < mess->imageColors->width(); ++x)
        if (mess->imageColors->getPixel32(x, y) == MessSheets::keyColor(id)) pixels.push_back({x + 0.5, y + 0.5});
    ASSERT_FALSE(pixels.empty());
    const rt::Point p = mess->clip->localToGlobal(pixels[pixels.size() / 2]);
    h.tap(p.x, p.y);
    h.step();
  }
  ASSERT_TRUE(stepUntil([&] { return label(g) == "showprize"; }, 80));
  EXPECT_EQ(stored(g).get("tickets").asNumber(), 0);
  EXPECT_EQ(stored(g).get("minigamePrizes").at(1).asNumber(), 1);
  EXPECT_TRUE(g.userData->alreadyOwnsFurniture("poster_surfboard"));
  ASSERT_TRUE(stepUntil([&] { return g.miniGameScreen == nullptr; }, 300));
  EXPECT_TRUE(g.apiHelper->api->hasScreen("StartDayPanel"));
  EXPECT_TRUE(h.misses().empty());
}

}  // namespace
}  // namespace slush::test

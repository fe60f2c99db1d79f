// The prize rule every game shares: classifying a list, the starting level
// against the stars, the prize a win gives (first missing one, gendered
// clothing by the worker's gender, random repeats once all are owned) and
// the clamps around random levels and empty repeat lists.
#include "data/UserData.h"
#include "minigames/minigame_fixture.h"
#include "screens/minigames/MiniGameBlast.h"
#include "screens/minigames/MiniGameMess.h"

namespace slush::test {
namespace {

// A game with a list and nothing else.
class ListGame : public MiniGame {
 public:
  using MiniGame::MiniGame;
};

// Checks the shared prize rule on a bare ListGame, with no round played. game() opens the show if
// there is none, builds a ListGame on an empty clip and runs setupPrizes, which classifies the
// list. The tests then grant prizes through user() and see how getStartingLevel and choosePrize
// answer to what is owned at that moment. A further call to game() destroys the earlier ListGame,
// so a reference from it must not be used afterwards.
class PrizeRuleTest : public MiniGameTest {
 protected:
  MiniGame& game(const std::vector<std::string>& list) {
    if (!show) open("mess");
    holder = std::make_shared<rt::MovieClip>();
    g = std::make_unique<ListGame>(*show, holder);
    g->setupPrizes(list);
    return *g;
  }
  // Declared before g, so that g is destroyed first, while its clip is still held.
  std::shared_ptr<rt::MovieClip> holder;
  std::unique_ptr<ListGame> g;
};

TEST_F(PrizeRuleTest, EachListIsClassifiedByTheCatalogue) {
  MiniGame& mess = game(MiniGameMess::usePrizes);
  // The three lists run parallel to the prize list: entry 1 is clothing that depends on gender. No
  // clothing here may repeat, and entries 2 and 7 show that not all furniture may.
  const std::vector<bool> clothing = {false, true, false, true, false, true, true,
                                      false, true, false, true, false, true, false};
  const std::vector<std::string> modes = {"", "gender", "", "", "", "gender", "gender",
                                          "", "gender", "", "", "", "",       ""};
  const std::vector<int> repeat = {1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 1};
  EXPECT_EQ(mess.prizeIsClothing, clothing);
  EXPECT_EQ(mess.prizeClothingMode, modes);
  EXPECT_EQ(mess.allowedForRandom, repeat);
  MiniGame& blast = game(MiniGameBlast::usePrizes);
  EXPECT_EQ(std::count(blast.allowedForRandom.begin(), blast.allowedForRandom.end(), 1), 5);
  EXPECT_EQ(std::count(blast.prizeIsClothing.begin(), blast.prizeIsClothing.end(), true), 7);
  // Neither list is sold in the shop; an unknown id is logged and never a repeat.
  EXPECT_FALSE(trace.contains("sold in the shop"));
  MiniGame& odd = game({"no_such_prize"});
  EXPECT_EQ(odd.allowedForRandom, std::vector<int>{0});
  EXPECT_TRUE(trace.contains("ERROR - UNKNOWN FURNI FOR MINIGAME: no_such_prize"));
}

TEST_F(PrizeRuleTest, TheStartingLevelStopsAtTheFirstMissingPrizeAndTheStarsCountAll) {
  MiniGame& mess = game(MiniGameMess::usePrizes);
  EXPECT_EQ(mess.getStartingLevel(), 0);
  EXPECT_EQ(mess.levelForStartingLevel(0, false), 1);
  mess.choosePrize();
  EXPECT_EQ(mess.skuToWin, std::optional<std::string>("poster_surfboard"));
  user().earnMinigameFurniture("poster_surfboard");
  // Placed in the lobby, every copy, it still counts.
  ASSERT_TRUE(user().placeFurniInLobby("poster_surfboard", 3, 0));
  ASSERT_EQ(user().getFurniAmount("poster_surfboard"), 0);
  user().earnMinigameClothing("hat14");  // further down
  // Only the first prize is owned without a gap, so the level count stops at 1; hat14 lies past
  // the missing pants_12 and adds to the star count alone.
  EXPECT_EQ(mess.getStartingLevel(), 1);
  EXPECT_EQ(mess.getPrizesAlreadyWon(), 2);
  mess.choosePrize();
  EXPECT_EQ(mess.skuToWin, std::optional<std::string>("pants_12"));
  EXPECT_TRUE(mess.skuIsClothing);
  EXPECT_EQ(mess.skuClothingMode, "gender");
  EXPECT_EQ(mess.amountToWin, 1);
}

TEST_F(PrizeRuleTest, GenderedClothingCountsOnlyForTheWorkersGender) {
  MiniGame& mess = game(MiniGameMess::usePrizes);
  data->worker.gender = "female";
  user().earnMinigameFurniture("poster_surfboard");
  user().earnMinigameClothing("pants_12_male");
  // The worker is female, so the male pair leaves the second prize missing.
  EXPECT_EQ(mess.getStartingLevel(), 1);
  user().earnMinigameClothing("pants_12_female");
  EXPECT_EQ(mess.getStartingLevel(), 2);
  data->worker.gender = "male";
  // The gender is looked up at each call, so the male pair earned earlier now counts.
  EXPECT_EQ(mess.getStartingLevel(), 2);
}

TEST_F(PrizeRuleTest, OnceAllAreOwnedAWinRepeatsOneOfTheFurniturePrizes) {
  MiniGame& mess = game(MiniGameMess::usePrizes);
  for (size_t i = 0; i < mess.prizeSKUs.size(); ++i) {
    const std::string& id = mess.prizeSKUs[i];
    if (!mess.prizeIsClothing[i])
      user().earnMinigameFurniture(id);
    else
      user().earnMinigameClothing(mess.prizeClothingMode[i] == "gender" ? id + "_male" : id);
  }
  EXPECT_EQ(mess.getStartingLevel(), 14);
  // With fewer owned the level is one above the count; here it stays at 14, the last one.
  EXPECT_EQ(mess.levelForStartingLevel(14, false), 14);
  const std::vector<std::string> repeats = {"poster_surfboard", "furni_tacotable_medium", "poster_salsetta",
                                            "furni_tacotable_large", "furni_taco_trophy"};
  std::map<std::string, int> seen;
  // Split evenly, five repeats get a band 0.2 wide each: 0.0 and 0.19 fall in the first, 0.2 and
  // 0.39 in the second. The last draw, just under 1, must still pick an entry inside the list.
  for (double r : {0.0, 0.19, 0.2, 0.39, 0.4, 0.6, 0.8, 0.99999}) {
    rt::setRandomSource([r] { return r; });
    mess.choosePrize();
    ASSERT_TRUE(mess.skuToWin);
    ++seen[*mess.skuToWin];
    EXPECT_FALSE(mess.skuIsClothing);
  }
  EXPECT_EQ(seen.size(), 5u);
  for (const auto& [id, n] : seen) EXPECT_NE(std::find(repeats.begin(), repeats.end(), id), repeats.end()) << id;
}

TEST_F(PrizeRuleTest, RandomLevelsStayWithinOneToFourteenAndAnEmptyRepeatListGivesNothing) {
  // The ends matter: 0.0 must still give level 1, not 0, and a draw just under 1 must not pass 14.
  for (auto [r, level] : std::vector<std::pair<double, int>>{{0.0, 1}, {0.05, 1}, {0.5, 7}, {0.99999, 14}}) {
    rt::setRandomSource([r = r] { return r; });
    EXPECT_EQ(MiniGame::randomLevel(), level) << r;
  }
  // The only prize is clothing, so once hat14 is owned there is nothing left to repeat and a win
  // gives no prize.
  MiniGame& clothes = game({"hat14"});
  user().earnMinigameClothing("hat14");
  EXPECT_EQ(clothes.levelForStartingLevel(1, true) >= 1, true);
  clothes.choosePrize();
  EXPECT_FALSE(clothes.skuToWin);
  EXPECT_EQ(clothes.amountToWin, 0);
  EXPECT_TRUE(trace.contains("none can be won again"));
}

}  // namespace
}  // namespace slush::test

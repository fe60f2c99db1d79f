// The show's label machine with a stub game: tickets, Play and Skip, the
// game's one report, crediting each kind of result with its save, the
// prize panels, the music fade and the game of the day.
#include <stdexcept>

#include "data/FurniData.h"
#include "data/GameData.h"
#include "data/UserData.h"
#include "minigames/minigame_fixture.h"

namespace slush::test {
namespace {

// A game that reports what the test set, on the frame the test set, and
// may throw from its frames.
struct StubPlan {
  // Counted from 1, as the stub raises its frame counter before it compares: with 3, the third
  // update reports.
  int finishOnFrame = 3;
  std::optional<std::string> prize;
  double amount = 0;
  bool isClothing = false;
  // Passed on with the report. With "gender", the prize pants_12 is credited as pants_12_female
  // for a female worker.
  std::string mode;
  bool throwEveryFrame = false;
  bool throwInSetup = false;
  // Written by the stub and kept here, so a test can still read them once the game itself is gone.
  int created = 0, destroyed = 0, frames = 0;
};

// Stands in for a real game and takes its behaviour from a plan it does not own. The plan has to
// outlive it, and changes a test makes to the plan while the game runs take effect at the next
// frame.
class StubGame : public MiniGame {
 public:
  StubGame(MiniGameScreen& s, std::shared_ptr<rt::MovieClip> holder, StubPlan& plan)
      : MiniGame(s, std::move(holder)), plan_(plan) {}
  void setupScreen() override {
    // Counted before the throw, so a set-up that fails still shows up as a creation.
    ++plan_.created;
    if (plan_.throwInSetup) throw std::runtime_error("no child named thumb7");
    clip = std::make_shared<rt::MovieClip>();
    container->addChild(clip);
    screen.setTitle("Stub Game");
    // Three of 14 prizes won. The stars are numbered from 0, so star2 is the last one earned and
    // star3 the first unearned.
    screen.setPrizesAlreadyWon(3, 14);
  }
  void updateScreen() override {
    ++plan_.frames;
    // Thrown ahead of the report, so a plan that breaks its frames never gets a result out.
    if (plan_.throwEveryFrame) throw std::runtime_error("a broken frame");
    if (plan_.frames == plan_.finishOnFrame)
      screen.finishMiniGame(plan_.prize, plan_.amount, plan_.isClothing, plan_.mode);
    // A second report is ignored.
    if (plan_.frames == plan_.finishOnFrame + 1) screen.finishMiniGame(std::string("tips"), 999);
  }
  void destroy() override {
    ++plan_.destroyed;
    if (clip && clip->parent()) clip->parent()->removeChild(*clip);
    clip.reset();
  }

 private:
  StubPlan& plan_;
};

// Registers the stub under the name "mess", so the show creates it as it would the real game. The
// factory reads the plan at the moment of creation, which lets a test fill it in after the fixture
// is built.
class MiniGameShowTest : public MiniGameTest {
 protected:
  MiniGameShowTest() {
    host->registry.add("mess", [this](MiniGameScreen& s, std::shared_ptr<rt::MovieClip> holder) {
      auto game = std::make_unique<StubGame>(s, std::move(holder), plan);
      // Runs inside the factory, so an exception here reaches the show before it has been handed
      // any game.
      game->setupScreen();
      return std::unique_ptr<MiniGame>(std::move(game));
    });
  }
  void play() {
    ASSERT_TRUE(reach("waiting"));
    pressChild("play_btn");
  }
  StubPlan plan;
};

TEST_F(MiniGameShowTest, WithoutTicketsOnlySkipWorksAndNothingIsSaved) {
  user().totalTickets = 0;
  const int before = saves();
  open("mess");
  EXPECT_EQ(show->clip->childAs<rt::MovieClip>("logo")->currentLabel(), "notickets");
  EXPECT_EQ(show->clip->childAs<rt::MovieClip>("fantasmo")->currentLabel(), "lose");
  EXPECT_FALSE(show->clip->child("play_btn")->visible());
  ASSERT_TRUE(reach("waiting"));
  // Called directly because a hidden button cannot be pressed; the handler itself has to refuse
  // when there is no ticket.
  show->clickPlay();  // hidden, and without a ticket it starts nothing
  h.step(3);
  EXPECT_EQ(label(), "waiting");
  pressChild("skip_btn");
  ASSERT_TRUE(stepUntil([&] { return host->setups == 1; }, 200));
  EXPECT_EQ(plan.created, 0);
  EXPECT_EQ(user().totalTickets, 0);
  EXPECT_EQ(saves(), before);
  EXPECT_FALSE(show->clip);  // set up the next day, which removed the show
}

TEST_F(MiniGameShowTest, OneTicketPlaysOnceThenTheShowFadesOutWithASave) {
  user().totalTickets = 1;
  open("mess");
  EXPECT_TRUE(show->clip->child("trainingclip")->visible());
  EXPECT_TRUE(user().hasTrained("minigame"));
  EXPECT_EQ(text("hud.count.tickets_txt"), "1");
  play();
  ASSERT_TRUE(stepUntil([&] { return plan.created == 1; }, 60));
  EXPECT_FALSE(show->clip->child("trainingclip")->visible());
  EXPECT_EQ(label(), "showgame");
  // The ticket is spent when the game starts, not when it ends.
  EXPECT_EQ(user().totalTickets, 0);
  EXPECT_EQ(text("hud.count.tickets_txt"), "0");
  EXPECT_EQ(user().minigamesPlayed[1], 1);
  EXPECT_EQ(text("hud.title_txt"), "Stub Game");
  auto stars = show->clip->childAs<rt::MovieClip>("hud.stars");
  EXPECT_EQ(stars->childAs<rt::MovieClip>("star2")->currentLabel(), "earned");
  EXPECT_EQ(stars->childAs<rt::MovieClip>("star3")->currentLabel(), "unearned");

  const int before = saves();
  ASSERT_TRUE(reach("finishgame", 20));
  // The show leaves the game label on the report: the stub has had its three updates and no
  // fourth.
  EXPECT_EQ(plan.frames, plan.finishOnFrame);
  ASSERT_TRUE(reach("fadeout", 60));
  EXPECT_EQ(plan.destroyed, 1);
  EXPECT_FALSE(show->miniGame);
  // Nothing was won, yet the show still saves once the game has ended.
  EXPECT_GT(saves(), before);
  EXPECT_FALSE(show->clip->child("hud.stars")->visible());
  EXPECT_FALSE(show->wonPrizeSKU);
  ASSERT_TRUE(stepUntil([&] { return host->setups == 1; }, 60));
  EXPECT_EQ(host->played("applause.wav"), 2);  // the title once, the game's end once
}

TEST_F(MiniGameShowTest, EachResultIsCreditedSavedAndShownOnItsPanel) {
  struct Case {
    std::optional<std::string> prize;
    double amount;
    bool clothing;
    std::string mode;
    const char* panel;
    std::string shown;
  };
  // Tips are in cents, so 25 shows as $0.25 and 150000 as $1,500.00 with a thousands separator.
  // Floors and walls use the furniture panel, and so does clothing.
  const std::vector<Case> cases = {
      {"tips", 25, false, "", "tipspanel", "$0.25"},
      {"tips", 1050, false, "", "tipspanel", "$10.50"},
      {"tips", 150000, false, "", "tipspanel", "$1,500.00"},
      {"tickets", 2, false, "", "ticketpanel", "2"},
      {"furni_tacotable_medium", 1, false, "", "furnipanel", "Taco Table"},
      {"floor14", 1, false, "", "furnipanel", "floor"},
      {"wall14", 1, false, "", "furnipanel", "wall"},
      {"pants_12", 1, true, "gender", "furnipanel", ""},
  };
  data->worker.gender = "female";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prize.value_or("none") + " " + std::to_string(c.amount));
    // Three tickets leave at least one after the play, which the return to the waiting title at
    // the end of the loop relies on.
    user().totalTickets = 3;
    const double tips = user().totalTips;
    const double tickets = user().totalTickets;
    const double prizes = user().minigamePrizes[1];
    plan = StubPlan{};
    plan.prize = c.prize;
    plan.amount = c.amount;
    plan.isClothing = c.clothing;
    plan.mode = c.mode;
    open("mess");
    play();
    ASSERT_TRUE(reach("finishgame", 100));
    // Taken once the game has finished, so only a save made while crediting the prize can raise
    // the count.
    const int before = saves();
    ASSERT_TRUE(reach("showprize", 30));
    EXPECT_GT(saves(), before);
    // Exactly one panel may be visible; the other two must be hidden, not merely covered.
    for (const char* panel : {"furnipanel", "ticketpanel", "tipspanel"})
      EXPECT_EQ(show->clip->child(std::string("prizepanel.") + panel)->visible(), std::string(panel) == c.panel);
    const std::string id = c.prize.value_or("");
    if (id == "tips") {
      EXPECT_EQ(user().totalTips, tips + c.amount);
      EXPECT_EQ(text("prizepanel.tipspanel.tips_txt"), c.shown);
    } else if (id == "tickets") {
      // The snapshot was taken before Play, which costs one ticket: 3 - 1 + 2 = 4.
      EXPECT_EQ(user().totalTickets, tickets - 1 + c.amount);
      EXPECT_EQ(text("prizepanel.ticketpanel.tickets_txt"), c.shown);
    } else if (c.clothing) {
      // The worker's gender picks the variant, and the other one must stay unowned.
      EXPECT_TRUE(user().alreadyOwnsClothing("pants_12_female"));
      EXPECT_FALSE(user().alreadyOwnsClothing("pants_12_male"));
      EXPECT_EQ(text("prizepanel.furnipanel.effect_txt"), "Pants");
      EXPECT_FALSE(show->clip->child("prizepanel.furnipanel.own_txt")->visible());
      // Clothing and furniture raise the game's prize count, which is checked in these two
      // branches alone.
      EXPECT_EQ(user().minigamePrizes[1], prizes + 1);
    } else {
      const FurniData* row = data->catalogue.getFurniFromTag(id);
      ASSERT_TRUE(row);
      EXPECT_EQ(text("prizepanel.furnipanel.title_txt"), row->title);
      EXPECT_EQ(text("prizepanel.furnipanel.effect_txt"), row->effect + " Bonus");
      EXPECT_EQ(text("prizepanel.furnipanel.own_txt"), "1");
      EXPECT_EQ(user().minigamePrizes[1], prizes + 1);
      EXPECT_EQ(show->clip->childAs<rt::Container>("prizepanel.furnipanel.thumb")->numChildren(), 1);
    }
    h.step(12);
    shot("panel_" + id);
    // Tickets remain: back to the title, which waits again.
    ASSERT_TRUE(reach("waiting", 200));
    // Each case opens its own show, so this one is taken down first.
    show->destroy();
  }
}

TEST_F(MiniGameShowTest, ARepeatedFurniturePrizeShowsTheCopiesOwnedAndReplacesThePicture) {
  user().totalTickets = 2;
  // One copy is owned beforehand, so the first win shows 2 and the second 3.
  user().earnMinigameFurniture("furni_tacotable_medium");
  plan.prize = "furni_tacotable_medium";
  plan.amount = 1;
  open("mess");
  play();
  ASSERT_TRUE(reach("showprize", 200));
  EXPECT_EQ(text("prizepanel.furnipanel.own_txt"), "2");
  ASSERT_TRUE(reach("waiting", 300));
  // The second game of the show: the help stays hidden, the applause does not sound again.
  EXPECT_FALSE(show->clip->child("trainingclip")->visible());
  // The counter carries over from game to game. Left at 3, the next update would make it 4 and
  // send the stub's second report, tips of 999, in place of the prize.
  plan.frames = 0;
  pressChild("play_btn");
  ASSERT_TRUE(reach("showprize", 200));
  EXPECT_EQ(text("prizepanel.furnipanel.own_txt"), "3");
  // Still one child after two wins: the new picture replaces the old one instead of being laid
  // over it.
  EXPECT_EQ(show->clip->childAs<rt::Container>("prizepanel.furnipanel.thumb")->numChildren(), 1);
  ASSERT_TRUE(stepUntil([&] { return host->setups == 1; }, 400));  // no ticket left
  // One for the title and one for the end of each of the two games.
  EXPECT_EQ(host->played("applause.wav"), 3);
}

TEST_F(MiniGameShowTest, AFailingGameEndsWithNothingWonAndTheShowGoesOn) {
  // A throw in the set-up leaves the show without a game, while one in the frames breaks a game
  // already running. Both must end the same way.
  for (bool inSetup : {false, true}) {
    SCOPED_TRACE(inSetup ? "in its set-up" : "in its frames");
    user().totalTickets = 2;
    plan = StubPlan{};
    plan.throwEveryFrame = !inSetup;
    plan.throwInSetup = inSetup;
    const double tips = user().totalTips;
    open("mess");
    play();
    // One of the two tickets is left, so the show returns to the title and does not fade out.
    ASSERT_TRUE(reach("waiting", 300));
    EXPECT_FALSE(show->wonPrizeSKU);
    EXPECT_EQ(user().totalTips, tips);
    EXPECT_FALSE(show->miniGame);
    EXPECT_TRUE(trace.contains("ends with nothing won"));
    show->destroy();
  }
}

TEST_F(MiniGameShowTest, PressesCountOnlyWhileTheTitleWaits) {
  user().totalTickets = 2;
  // Long enough for the game to be running still while the presses below are tried.
  plan.finishOnFrame = 60;
  open("mess");
  show->clickSkip();  // still popping in
  h.step();
  EXPECT_EQ(label(), "intro");
  play();
  ASSERT_TRUE(reach("showgame", 30));
  pressChild("skip_btn");  // hidden, and the game runs
  show->clickPlay();
  h.step(5);
  EXPECT_EQ(label(), "showgame");
  EXPECT_EQ(plan.created, 1);
  // The first Play took one ticket; the direct call during the game must not take the other.
  EXPECT_EQ(user().totalTickets, 1);
}

TEST_F(MiniGameShowTest, TheGameMusicFadesInWhileAGameRunsAndOutAfter) {
  user().totalTickets = 1;
  plan.finishOnFrame = 40;
  open("mess");
  EXPECT_EQ(host->music, std::vector<std::string>{"none"});
  EXPECT_EQ(host->played("minigame_theme"), 1);
  auto music = host->channels.at("minigame_music");
  auto filler = host->channels.at("minigame_fill");
  EXPECT_EQ(music->volume(), 0);
  EXPECT_EQ(filler->volume(), 1);
  play();
  ASSERT_TRUE(reach("showgame", 30));
  h.step(10);
  // Ten steps reach about half volume, so a step is worth about 0.05. The tolerance allows for
  // being one step off.
  EXPECT_NEAR(music->volume(), 0.5, 0.051);
  // The two channels are crossfaded, so their volumes must add up to 1 at any point of the fade.
  EXPECT_NEAR(music->volume() + filler->volume(), 1, 1e-9);
  // Thirty steps in all, well past the twenty or so a full fade takes, so the volume has to be
  // held at its limit.
  h.step(20);
  EXPECT_EQ(music->volume(), 1);  // held at full, never above
  EXPECT_EQ(filler->volume(), 0);
  ASSERT_TRUE(reach("finishgame", 10));
  h.step(25);
  EXPECT_EQ(music->volume(), 0);  // held at silence, never below
  EXPECT_EQ(filler->volume(), 1);
  show->destroy();
  EXPECT_FALSE(music->isPlaying());
}

TEST_F(MiniGameShowTest, TheGameOfTheDayTurnsWithTheComingDay) {
  // The values fit a cycle of seven: day 8 leaves 1, the place where "mess" is counted, day 2
  // gives "hotshot", and day 13 below leaves 6, the position of "blast".
  EXPECT_EQ(MiniGameScreen::gameOfTheDay(2), "hotshot");
  EXPECT_EQ(MiniGameScreen::gameOfTheDay(7), "ruzevude");
  EXPECT_EQ(MiniGameScreen::gameOfTheDay(8), "mess");
  EXPECT_EQ(MiniGameScreen::gamePosition("blast"), 6);
  user().currentDay = 13;
  user().totalTickets = 1;
  open();
  EXPECT_EQ(show->whichGame, "blast");
  EXPECT_EQ(show->clip->childAs<rt::MovieClip>("logo")->currentLabel(), "blast");
}

TEST_F(MiniGameShowTest, AGameNotInThisBuildEndsWithNothingWon) {
  user().totalTickets = 1;
  // The fixture registers nothing under this name, so the lookup fails when Play is pressed and
  // not when the show opens.
  open("hotshot");
  play();
  ASSERT_TRUE(reach("finishgame", 30));
  EXPECT_FALSE(show->miniGame);
  EXPECT_TRUE(trace.contains("The mini-game \"hotshot\" failed in its set-up: this build has no such game"));
  ASSERT_TRUE(reach("fadeout", 200));
  EXPECT_FALSE(show->wonPrizeSKU);
  // The play is counted although the game never started.
  EXPECT_EQ(user().minigamesPlayed[2], 1);
}

}  // namespace
}  // namespace slush::test

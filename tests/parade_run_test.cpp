// Scripted runs of the parade and the information menu in the whole game: a
// career reaches its between-days panel, watches the parade to its end and
// comes back to the panel; a shift opens the menu, visits every section
// (the gallery's pages and a customer's card, the badge pages, the help
// topics, the credits), goes back to the game with the station's music, and
// quits to the title through the confirm. Pictures go to $SLUSH_SHOTS_DIR
// when it is set, at 1280 by 960 and at a wide 2160 by 1080.
#include <cstdlib>
#include <filesystem>

#include "api/DovetackAPI.h"
#include "api/assets/MenuScreen.h"
#include "api/assets/SmartButton.h"
#include "data/UserData.h"
#include "events/GameControls.h"
#include "rt/bitmap.h"
#include "rt/render.h"
#include "screens/CustomerGallery.h"
#include "screens/GameHUD.h"
#include "screens/MainMenuScreen.h"
#include "screens/MenuBadgePages.h"
#include "screens/MiniGameScreen.h"
#include "screens/ParadeScreen.h"
#include "screens/StartDayPanel.h"
#include "support/ShellFixture.h"
#include "utils/APIHelper.h"

namespace slush::test {
namespace {

class ParadeMenuRun : public ShellTest, public ::testing::WithParamInterface<ShellOptions> {
 protected:
  ParadeMenuRun() : ShellTest(GetParam()) {}

  DovetackAPI& api() { return *game->apiHelper->api; }
  bool open(const char* label) { return api().hasScreen(label); }
  void menuButton(const char* label, const char* event) { api().getScreen(label)->clip->dispatch(event, true); }
  std::shared_ptr<MainMenuScreen> menu() {
    auto screen = api().getScreen("MainMenu");
    return screen ? std::dynamic_pointer_cast<MainMenuScreen>(screen->gameClass) : nullptr;
  }

  void shot(const std::string& what) {
    const char* dir = std::getenv("SLUSH_SHOTS_DIR");
    if (!dir || !*dir) return;
    std::filesystem::create_directories(dir);
    const auto o = GetParam();
    rt::writePNG(
        *rt::renderStageToBitmap(h.stage()),
        (std::filesystem::path(dir) / (what + "_" + std::to_string(o.width) + "x" + std::to_string(o.height) + ".png"))
            .string());
  }

  // A career whose customers 1 to 60 have mostly been served, some of them
  // with awards: enough for every kind of entry in the parade.
  void aLivelyCareer(GameModule& g) {
    UserData& u = *g.userData;
    for (int c = 1; c <= 60; ++c) {
      if (c % 5 == 4) continue;
      u.customersUnlocked[static_cast<size_t>(c)] = 1;
      u.recordCustomerVisit(c);
      u.customerSeals[static_cast<size_t>(c)] = c % 7 == 0 ? 3 : c % 3 == 0 ? 2 : c % 4 == 1 ? 1 : 0;
      u.customerStars[static_cast<size_t>(c)] = c % 6;
    }
  }

  // Day one played and closed, the results and the show passed: the
  // between-days panel of day two.
  GameModule& toTheBetweenDaysPanel() {
    GameModule& g = startGame();
    g.userData->createNewSlot(1, "Sam", "custom");
    g.removeSplashScreen();
    g.setupGame();
    EXPECT_TRUE(stepUntil([&] { return !g.startDayScreen; }, 400));
    h.step(3);
    aLivelyCareer(g);
    g.dayIsOver = true;
    g.hud->startTransition("ending");
    EXPECT_TRUE(stepUntil([&] { return open("EndOfDay"); }, 400));
    EXPECT_TRUE(stepUntil([&] { return api().getScreen("EndOfDay")->largeButton->isEnabled; }, 400));
    menuButton("EndOfDay", "clickContinue");
    EXPECT_TRUE(stepUntil([&] { return g.miniGameScreen != nullptr; }, 60));
    EXPECT_TRUE(stepUntil([&] { return g.miniGameScreen->clip->currentLabel() == "waiting"; }, 60));
    press("skip_btn");
    EXPECT_TRUE(stepUntil([&] { return g.miniGameScreen == nullptr; }, 120));
    EXPECT_TRUE(open("StartDayPanel"));
    h.step(12);
    return g;
  }
};

TEST_P(ParadeMenuRun, TheParadeRunsFromTheBetweenDaysPanelToItsEndAndBack) {
  GameModule& g = toTheBetweenDaysPanel();
  if (HasFatalFailure()) return;
  menuButton("StartDayPanel", "clickParade");
  ASSERT_TRUE(stepUntil([&] { return g.paradeScreen != nullptr; }, 60));
  EXPECT_FALSE(open("StartDayPanel"));
  ParadeScreen& parade = *g.paradeScreen;
  // Every entry stayed: the founder is unlocked by no one here, so his
  // float and his note depend on whether he was served.
  EXPECT_EQ(g.userData->seenFloatsInParade,
            parade.paradeOrder.size() - (parade.inOrder("fantasmo") ? 1 : 0) - (parade.inOrder("closer") ? 1 : 0) -
                (parade.inOrder("gold") ? 1 : 0) - (parade.inOrder("silver") ? 1 : 0) -
                (parade.inOrder("bronze") ? 1 : 0) - (parade.inOrder("gaffobrimley") ? 1 : 0) -
                (parade.inOrder("sprinklow") ? 1 : 0));
  ASSERT_TRUE(parade.inOrder("gold"));
  ASSERT_TRUE(parade.inOrder("closer"));

  h.step(120);
  shot("parade_1_showman");
  // Watch until the player's own float with its three workers is out.
  bool sawWorkers = false, sawBanner = false, sawRiders = false;
  ASSERT_TRUE(stepUntil(
      [&] {
        if (!g.paradeScreen) return true;
        for (const auto& part : g.paradeScreen->movingParts) {
          if (!part.entryId.empty() && part.entryId != "slushmont" && part.clip->x() > 420 && !sawRiders) {
            sawRiders = true;
            shot("parade_2_float_" + part.entryId);
          }
          if (part.entryId == "slushmont" && part.clip->x() > 420 && !sawWorkers) {
            sawWorkers = true;
            EXPECT_EQ(g.paradeScreen->workers.size(), 3u);
            shot("parade_3_players_float");
          }
          if (part.entryId.empty() && part.clip->currentLabel() == "walkbanner" && part.clip->x() > 300 && !sawBanner) {
            sawBanner = true;
            shot("parade_2_award_banner");
          }
        }
        return false;
      },
      20000));
  EXPECT_TRUE(sawWorkers);
  EXPECT_TRUE(sawBanner);
  EXPECT_TRUE(sawRiders);
  // The fade led back to a new between-days panel.
  EXPECT_FALSE(g.paradeScreen);
  EXPECT_TRUE(open("StartDayPanel"));
  h.step(12);
  shot("parade_4_back_at_the_panel");
  // The floats are seen now: no star on "View Parade".
  auto panel = std::dynamic_pointer_cast<StartDayPanel>(api().getScreen("StartDayPanel")->gameClass);
  ASSERT_TRUE(panel);
  EXPECT_FALSE(panel->paradestar->visible());
  EXPECT_EQ(h.misses(), std::vector<std::string>{});
}

TEST_P(ParadeMenuRun, TheBackButtonEndsTheParadeEarly) {
  GameModule& g = toTheBetweenDaysPanel();
  if (HasFatalFailure()) return;
  menuButton("StartDayPanel", "clickParade");
  ASSERT_TRUE(stepUntil([&] { return g.paradeScreen != nullptr; }, 60));
  h.step(30);
  press("backtogame_btn");
  press("backtogame_btn");  // hidden now: nothing more happens
  ASSERT_TRUE(stepUntil([&] { return !g.paradeScreen; }, 60));
  EXPECT_TRUE(open("StartDayPanel"));
}

TEST_P(ParadeMenuRun, TheMenuOpensInAShiftVisitsEverySectionAndGoesBack) {
  GameModule& g = toTheBetweenDaysPanel();
  if (HasFatalFailure()) return;
  menuButton("StartDayPanel", "clickContinue");
  ASSERT_TRUE(stepUntil([&] { return g.startDayScreen != nullptr; }, 900));
  ASSERT_TRUE(stepUntil([&] { return !g.startDayScreen && g.controls; }, 400));
  h.step(30);

  press("menu_btn");
  ASSERT_TRUE(stepUntil([&] { return open("MainMenu"); }, 10));
  EXPECT_TRUE(g.isPaused);
  auto m = menu();
  ASSERT_TRUE(m);
  h.step(10);
  EXPECT_EQ(m->currentSection, "info");
  shot("menu_1_info");

  menuButton("MainMenu", "clickCustomers");
  h.step(10);
  EXPECT_EQ(api().getScreen("MainMenu")->titleField->text(), "CUSTOMERS");
  shot("menu_2_customers");
  // A served customer's card, then the next page of the strip.
  const int second = m->gallery->customerThumbClips[1].customer;
  h.pressCentreOf(*m->gallery->customerThumbClips[1].clip->child("btn"));
  EXPECT_EQ(m->gallery->shownCustomer, second);
  press("right_btn");
  ASSERT_TRUE(stepUntil([&] { return !m->gallery->isSliding(); }, 120));
  EXPECT_EQ(m->gallery->thumbholder->x(), 155 - 328);
  shot("menu_3_customers_page2");
  // Further on, the customers not met yet: silhouettes on grey cards.
  m->gallery->clickCustomerNext();
  m->gallery->clickCustomerNext();
  ASSERT_TRUE(stepUntil([&] { return !m->gallery->isSliding(); }, 120));
  shot("menu_3_customers_page4");

  menuButton("MainMenu", "clickMedals");
  h.step(20);
  EXPECT_FALSE(m->badges->medalsTransitioning);
  shot("menu_4_badges");
  m->badges->clickNext();
  ASSERT_TRUE(stepUntil([&] { return !m->badges->medalsTransitioning; }, 60));
  EXPECT_EQ(m->badges->medalsPage, 1);
  shot("menu_5_badges_page2");

  menuButton("MainMenu", "clickHelp");
  h.step(10);
  shot("menu_6_help");
  h.pressCentreOf(*m->helpPages->child("mix_btn"));
  EXPECT_EQ(m->helpPages->currentLabel(), "mix");
  h.step(2);
  shot("menu_7_help_mix");
  // Every page once round, back to the topic menu.
  for (int page = 0; page < 19; ++page) {
    if (std::getenv("SLUSH_SHOTS_ALL")) shot("menu_help_page_" + m->helpPages->currentLabel());
    h.pressCentreOf(*m->clip->child("help.panel.next_btn"));
  }
  EXPECT_EQ(m->helpPages->currentLabel(), "mix");

  menuButton("MainMenu", "clickCredits");
  h.step(10);
  shot("menu_8_credits");

  menuButton("MainMenu", "clickBackToGame");
  EXPECT_FALSE(open("MainMenu"));
  EXPECT_FALSE(g.isPaused);
  h.step(5);
  shot("menu_9_back_in_the_shift");
  EXPECT_EQ(h.misses(), std::vector<std::string>{});
}

TEST_P(ParadeMenuRun, QuittingFromTheMenuAsksFirstAndThenGoesToTheTitle) {
  GameModule& g = toTheBetweenDaysPanel();
  if (HasFatalFailure()) return;
  menuButton("StartDayPanel", "clickContinue");
  ASSERT_TRUE(stepUntil([&] { return g.startDayScreen != nullptr; }, 900));
  ASSERT_TRUE(stepUntil([&] { return !g.startDayScreen && g.controls; }, 400));
  g.showMenuScreen();
  h.step(10);
  menuButton("MainMenu", "clickQuit");
  h.step(2);
  shot("menu_10_quit_confirm");
  // NO keeps the shift; YES ends it without its results.
  h.pressCentreOf(*menu()->confirmNoButton);
  EXPECT_TRUE(open("MainMenu"));
  EXPECT_TRUE(g.hud);
  menuButton("MainMenu", "clickQuit");
  h.pressCentreOf(*menu()->confirmYesButton);
  EXPECT_FALSE(g.hud);
  EXPECT_FALSE(open("MainMenu"));
  EXPECT_FALSE(open("EndOfDay"));
  ASSERT_TRUE(g.splashScreen);
  EXPECT_FALSE(g.isPaused);
  h.step(30);
  shot("menu_11_title_after_quit");
}

INSTANTIATE_TEST_SUITE_P(Screens, ParadeMenuRun, ::testing::Values(ShellOptions{1280, 960}, ShellOptions{2160, 1080}),
                         [](const auto& p) {
                           return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

}  // namespace
}  // namespace slush::test

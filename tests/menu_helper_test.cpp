// The platform glue: the game's eight menu-screen definitions, the
// information menu, badge stats and the switched-off services.
#include <gtest/gtest.h>

#include <stdexcept>

#include "api/assets/MenuScreen.h"
#include "api/assets/SmartButton.h"
#include "support/MenuFixture.h"
#include "utils/APIHelper.h"

namespace slush {
namespace {

using test::MenuFixture;

// Runs the helper's setup over the menu fixture and puts a recording probe in place of the game's
// screens. The base is built first, since the helper takes its root and overlay, and initAPI() has
// to run before helper.api is read. The title screen's class is left unregistered on purpose,
// which a later test relies on.
struct HelperFixture : MenuFixture {
  explicit HelperFixture(test::MenuArtChoice art_ = {}) : MenuFixture(std::move(art_)), helper(nullptr, root, overlay) {
    helper.initAPI();
    api = helper.api;
    // Fixed edges make the visible area exactly the 640 wide stage, so positions do not depend on
    // a window.
    api->setVisibleEdges([] { return 0.0; }, [] { return 640.0; });
    for (const char* path :
         {APIHelper::CLASS_SLOT_SELECT, APIHelper::CLASS_CHARACTER_EDITOR, APIHelper::CLASS_END_OF_DAY,
          APIHelper::CLASS_START_DAY_PANEL, APIHelper::CLASS_SHOP, APIHelper::CLASS_MAIN_MENU})
      APIUtility::registerHostedScreen(
          path, [this](GameModule* game, const std::shared_ptr<rt::MovieClip>& c, const rt::Value& p) {
            auto probe = std::make_shared<test::ProbeScreen>(game, c, p, onBuild, listenFor);
            // Kept so that a test can look at the parameters a screen was opened with. The newest
            // probe is at the back.
            probes.push_back(probe);
            // The cast gives the lambda the return type the registry expects, a pointer to the
            // base class.
            return std::static_pointer_cast<HostedScreen>(probe);
          });
  }
  APIHelper helper;
};

// Writes a button definition as one line, so a whole screen compares as a list of strings. The
// suffixes come in a fixed order: red, raised, disabled, width, flashing. A disabled strip button
// with a fixed width of 130 reads "strip Visit Shop->clickShop disabled w130". A top button is
// called "top" whatever its size, and a width of zero or less is left out.
std::string describe(const MenuButtonData& b) {
  std::string kind = b.isTopButton ? "top" : b.size == "large" ? "large" : "strip";
  std::string s = kind + " " + b.label + "->" + b.eventLabel;
  if (b.isRed) s += " red";
  if (b.isRaised) s += " raised";
  if (b.disabledAtStart) s += " disabled";
  if (b.fixedWidth > 0) s += " w" + std::to_string(static_cast<int>(b.fixedWidth));
  if (b.isFlashing) s += " flashing";
  return s;
}

// The order counts as well as the contents: rows and definitions are matched by index, so a
// definition added or moved has to be moved here too.
TEST(APIHelperDefinitions, TheEightScreensInOrder) {
  HelperFixture f;
  struct Row {
    const char* label;
    const char* classPath;
    const char* title;  // "" for none
    const char* mute;   // "" for no mute pair
    const char* layout;
    std::vector<std::string> buttons;
  };
  const Row rows[] = {
      {"SplashScreen",
       "frostPlay.screens.SplashScreen",
       "",
       "bottom right",
       "promo",
       {"large Play >->clickStart raised flashing"}},
      {"SlotSelect",
       "frostPlay.screens.SlotSelectScreen",
       "CHOOSE A SLOT",
       "top right",
       "normal",
       {"top BACK->clickBack red"}},
      {"CharacterEditor",
       "frostPlay.screens.CharacterEditorScreen",
       "CREATE YOUR CHARACTER",
       "top right",
       "slim",
       {"top BACK->clickBack red", "large Continue >->clickContinue"}},
      {"EndOfDay",
       "frostPlay.screens.EndOfDayScreen",
       "TODAY'S SERVICE",
       "top right",
       "normal",
       {"top QUIT->clickQuit red", "large Continue >->clickContinue disabled"}},
      {"StartDayPanel",
       "frostPlay.screens.StartDayPanel",
       "",
       "top right",
       "normal",
       {"top QUIT->clickQuit red", "strip View Parade->clickParade disabled w130",
        "strip Visit Shop->clickShop disabled w130", "strip Decorate Lobby->clickEditLobby disabled w130",
        "large Continue >->clickContinue disabled flashing"}},
      {"ShopScreen", "frostPlay.screens.ShopScreen", "", "", "notop", {"large Leave Shop >->clickBackToGame"}},
      {"MainMenu",
       "frostPlay.screens.MainMenuScreen",
       "INFO",
       "top right",
       "normal",
       {"large Back to Game >->clickBackToGame", "strip INFO->clickInfo", "strip CUSTOMERS->clickCustomers",
        "strip BADGES->clickMedals", "strip HELP->clickHelp", "strip CREDITS->clickCredits",
        "top QUIT->clickQuit red"}},
      {"LobbyHelp",
       "frostPlay.screens.MainMenuScreen",
       "LOBBY HELP",
       "top right",
       "normal",
       {"large Back to Lobby >->clickBackToGame"}},
  };
  // Stops here if the counts differ, because the loop below indexes both lists by the same i.
  ASSERT_EQ(f.api->screenDataFiles.size(), std::size(rows));
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row& r = rows[i];
    const MenuScreenData& d = *f.api->screenDataFiles[i];
    EXPECT_EQ(d.label, r.label);
    EXPECT_EQ(d.gameClass, r.classPath) << r.label;
    // A title or mute position that is switched off compares as "", even if the definition still
    // holds a text for it.
    EXPECT_EQ(d.showTitle ? d.titleLabel : "", r.title) << r.label;
    EXPECT_EQ(d.showMute ? d.mutePosition : "", r.mute) << r.label;
    // Only the first flag found is named, in the order promo, slim, notop. A definition with two
    // of them set would show just the first.
    std::string layout = d.isPromo ? "promo" : d.isSlim ? "slim" : d.isNoTop ? "notop" : "normal";
    EXPECT_EQ(layout, r.layout) << r.label;
    std::vector<std::string> buttons;
    for (const auto& b : d.menuButtons) buttons.push_back(describe(b));
    EXPECT_EQ(buttons, r.buttons) << r.label;
  }
  // The title-screen definition carries its extras, though nothing shows it.
  const MenuScreenData& splash = *f.api->screenDataFiles[0];
  EXPECT_TRUE(splash.showGetThisGame && splash.showCopyrightMessage && splash.showDovetackLogo);
  EXPECT_EQ(splash.versionText, "Version 1.2.5");
  ASSERT_NE(splash.promoData, nullptr);
  EXPECT_FALSE(splash.promoData->isLicense);
  EXPECT_EQ(splash.promoData->panelLinks.size(), 5u);
  // rfind with position 0 can match only at the start, so this is a prefix test.
  for (const auto& url : splash.promoData->panelLinks) EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
}

TEST(APIHelperDefinitions, OpenedScreensStartAsTheGameExpects) {
  HelperFixture f;
  f.api->showScreen("StartDayPanel", rt::Value::object({{"showAd", false}, {"showClickaway", false}}));
  auto panel = f.api->getScreen("StartDayPanel");
  ASSERT_NE(panel, nullptr);
  // Only the top button can be pressed when the panel opens. The rest are disabled by their
  // definitions, and the game has to enable them when they apply.
  EXPECT_TRUE(panel->topButton->isEnabled);
  EXPECT_FALSE(panel->largeButton->isEnabled);
  for (const auto& b : panel->stripButtons()) EXPECT_FALSE(b->isEnabled) << b->getLabel();
  EXPECT_EQ(panel->buttonStrip->x(), 100);
  // The definition asks for flashing, yet the flasher starts hidden along with the disabled
  // button.
  EXPECT_FALSE(panel->largeButton->flashParts_mc->visible());

  f.api->showScreen("EndOfDay");
  auto results = f.api->getScreen("EndOfDay");
  EXPECT_TRUE(results->topButton->isEnabled);
  EXPECT_FALSE(results->largeButton->isEnabled);
  EXPECT_EQ(results->titleField->text(), "TODAY'S SERVICE");

  f.api->showScreen("MainMenu");
  std::vector<std::string> strip;
  // The strip holds only the plain small buttons: "Back to Game >" and "QUIT" belong to the same
  // screen but are kept as its large and top buttons.
  for (const auto& b : f.api->getScreen("MainMenu")->stripButtons()) strip.push_back(b->getLabel());
  EXPECT_EQ(strip, (std::vector<std::string>{"INFO", "CUSTOMERS", "BADGES", "HELP", "CREDITS"}));

  f.api->showScreen("ShopScreen");
  auto shop = f.api->getScreen("ShopScreen");
  // This screen has no mute position, so the pointer is null and users of muteButton must test it.
  EXPECT_EQ(shop->muteButton, nullptr);
  f.h.step(16);
  EXPECT_FALSE(shop->isMoving());

  EXPECT_TRUE(f.h.misses().empty());
}

// The in-memory art: its promotion panel has a tile for each of the five
// game links (the game's own art has four).
TEST(APIHelperDefinitions, TitleScreenDefinitionBuildsItsExtrasThenOpensNothing) {
  HelperFixture f(test::MenuArtChoice::inMemory());
  f.art->addBranding();
  f.api->showScreen("SplashScreen");
  // No class is registered for this path, so the screen must be neither kept in the list nor left
  // on the overlay. The trace names the path that could not be found.
  EXPECT_FALSE(f.api->hasScreen("SplashScreen"));
  EXPECT_EQ(f.overlay->numChildren(), 0);
  EXPECT_TRUE(f.trace.contains("no screen class is registered as frostPlay.screens.SplashScreen"));
  EXPECT_TRUE(f.h.misses().empty());
}

TEST(APIHelperInfoMenu, ASecondOpeningIsIgnoredSoThePauseFlagCannotStick) {
  HelperFixture f;
  bool isPaused = false, wasPaused = false;
  // This saves the old state before setting the new one. Run twice, it would save true over false,
  // and closing the menu would then leave the game paused for good. A refused opening must
  // therefore not call it.
  auto pause = [&] {
    wasPaused = isPaused;
    isPaused = true;
  };
  EXPECT_TRUE(f.helper.showInfoMenu("", pause));
  EXPECT_FALSE(f.helper.showInfoMenu("", pause));
  EXPECT_EQ(f.api->screenSet.size(), 1u);
  f.helper.removeInfoMenu();
  // Puts back what the pause callback saved, as the game does on closing the menu.
  isPaused = wasPaused;
  EXPECT_FALSE(isPaused);
  EXPECT_FALSE(f.helper.isInfoMenuOpen());

  EXPECT_TRUE(f.helper.showInfoMenu("help", pause));
  // The section "help" opens the separate LobbyHelp definition, which uses the same screen class
  // as the main menu and tells it where to start through useSection.
  auto help = f.api->getScreen("LobbyHelp");
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(f.probes.back()->params.get("useSection").getString(), "help");
  // The refusal depends on whether a menu is open, not on which one: the lobby's help blocks the
  // main menu too.
  EXPECT_FALSE(f.helper.showInfoMenu("", pause));
  f.helper.removeInfoMenu();
  EXPECT_TRUE(f.api->screenSet.empty());
}

TEST(APIHelperServices, SwitchedOffAndStoreLinksNeverThrow) {
  HelperFixture f;
  EXPECT_FALSE(f.helper.hasAchievements());
  EXPECT_FALSE(f.helper.canUseBackups());
  EXPECT_FALSE(f.helper.canTakeScreenshots());
  EXPECT_FALSE(f.helper.takeScreenshot());
  EXPECT_EQ(f.helper.gameSKU, "slushmonthd");

  // A market address is turned into the store's web address with the same id before it is opened.
  f.helper.showAppStoreProduct("market://details?id=com.dovetack.example");
  ASSERT_EQ(f.links->requests.size(), 1u);
  EXPECT_EQ(f.links->requests[0].url, "https://play.google.com/store/apps/details?id=com.dovetack.example");
  // Any other scheme than the ones accepted ends in a message bar. The request count below stays
  // at 1, so nothing was opened.
  EXPECT_NO_THROW(f.helper.showAppStoreProduct("intent://evil"));
  EXPECT_NE(f.api->getMessageBar(), nullptr);
  EXPECT_EQ(f.links->requests.size(), 1u);
}

TEST(APIHelperServices, SubmitStatsWalksEveryBadgeAndSurvivesAFailingOne) {
  HelperFixture f;
  f.helper.submitStats();  // no badge table yet: nothing happens
  std::vector<int> asked;
  f.helper.badgeStats.count = [] { return 4; };
  f.helper.badgeStats.owned = [&](int i) {
    // The index is noted before the throw, so the failing badge 2 also appears in the list.
    asked.push_back(i);
    if (i == 2) throw std::runtime_error("bad record");
    return i == 0;
  };
  f.helper.badgeStats.progressPercent = [](int i) { return i == 1 ? 50.0 : 0.0; };
  f.helper.submitStats();
  // Badge 3 is still asked about after badge 2 has thrown, so the exception is caught inside the
  // loop, once for each badge.
  EXPECT_EQ(asked, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(f.trace.contains("Error iterating and submitting Badge progress!  Stuck on #2. bad record"));
}

}  // namespace
}  // namespace slush

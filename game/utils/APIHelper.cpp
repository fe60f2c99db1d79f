/*
 * Connects the game to the menu library and to the promotion icons. initAPI() has to come first:
 * it creates the facade that the mute relay, the information menu and the link opener all use
 * without a null check. The definitions made there tie screen names to class paths and button
 * events, and the rest of the game refers to screens by those names. Promotion presses come back
 * here through callbacks and leave through showAppStoreProduct().
 */
#include "utils/APIHelper.h"

#include "api/utils/APIUtility.h"
#include "api/utils/BackupUtility.h"
#include "api/utils/Tracer.h"
#include "utils/BackupSlotKeys.h"

namespace slush {

namespace {

// Addresses behind the title-screen definition, which the game never shows.
constexpr const char* MAKER_SITE = "https://www.dovetack.example/";
constexpr const char* GET_THIS_GAME_URL = "https://www.dovetack.example/games/slushmont";
constexpr const char* SPONSOR_SITE = "https://www.dovetack.example/partners";
constexpr const char* SOCIAL_FIRST_URL = "https://social.example/dovetack";
constexpr const char* SOCIAL_SECOND_URL = "https://microblog.example/dovetack";
constexpr const char* COPYRIGHT_LINE = "Slushmont is a game by Dovetack. All rights reserved.";
// This game's web edition, then four other games of the maker.
constexpr const char* GAME_TILE_URLS[] = {
    "https://www.dovetack.example/games/slushmont-web", "https://www.dovetack.example/games/1",
    "https://www.dovetack.example/games/2", "https://www.dovetack.example/games/3",
    "https://www.dovetack.example/games/4"};

}  // namespace

// The root is held weakly, so this helper does not keep the game module's display object alive;
// the overlay is shared and does stay alive.
APIHelper::APIHelper(GameModule* gameObj_, std::shared_ptr<rt::Container> gameRoot,
                     std::shared_ptr<rt::Container> gameOverlay)
    : gameObj(gameObj_), gameRoot_(gameRoot), gameOverlay_(std::move(gameOverlay)) {}

void APIHelper::initAPI() {
  // If the root is already gone, lock() passes null here, so call this while the game module's
  // display object still exists.
  api = std::make_shared<DovetackAPI>(gameObj, gameRoot_.lock(), gameOverlay_, 640, 480);
  // A restored backup may fill a slot with the profile's own keys only.
  api->getBackup().restoreKeys = BackupSlotKeys::profileKeys();
  // The hosted screens' classes are registered with
  // APIUtility::registerHostedScreen<T>(CLASS_...) by their owners; the
  // title-screen definition's class stays unregistered (the title screen is
  // a game-owned screen), so showing it opens nothing.
  defineScreens();
}

void APIHelper::initExtensions() {
  Tracer::debug("Init extensions");
  Tracer::debug("Create the promotion icon loader");
  AppPromoLoader::Services services;
  // The hooks are looked up at each press and not copied now, so the game module may fill them in
  // after this call. An unset isAppActive counts as not active, which blocks the press.
  services.isAppActive = [this] { return promoHooks.isAppActive && promoHooks.isAppActive(); };
  services.playSound = [this](const std::string& name) {
    if (promoHooks.playSound) promoHooks.playSound(name);
  };
  services.openLink = [this](const std::string& address) { showAppStoreProduct(address); };
  // The callbacks above capture this helper, so the loader must not be used after the helper is
  // gone.
  promoLoader = std::make_shared<AppPromoLoader>(std::move(services), gameSKU, "android");
}

// The order of the definitions is fixed by this list. Each event name given to a button is what
// the hosted screen listens for, so renaming "clickParade" here without its listener in
// StartDayPanel would leave that button dead.
void APIHelper::defineScreens() {
  DovetackAPI& a = *api;

  // 1. The title-screen definition: set up in full, never shown.
  auto splash =
      a.defineScreen("SplashScreen", CLASS_SPLASH_SCREEN, false, "", true, "bottom right", false, false, true);
  splash->setupLargeButton("Play >", "clickStart", true, false, -1, true);
  splash->setupGetThisGame(true, GET_THIS_GAME_URL);
  splash->setupCopyrightMessage(true, COPYRIGHT_LINE);
  splash->setupGameVersion(true, gameVersion);
  splash->setupDovetackLogo(true, "top left", MAKER_SITE, true, "large");
  splash->setupSponsorLogo(true, "top right", SPONSOR_SITE, true, "large");
  splash->setupPromoPanel(false);
  splash->setupPromoFacebookAndTwitter(true, SOCIAL_FIRST_URL, true, SOCIAL_SECOND_URL);
  for (const char* url : GAME_TILE_URLS) splash->setupPromoGameLink(url);

  // 2. Slot selection.
  auto slots = a.defineScreen("SlotSelect", CLASS_SLOT_SELECT, true, "CHOOSE A SLOT", true, "top right");
  slots->setupTopButton("BACK", "clickBack", true);

  // 3. Worker editor, slim.
  auto editor = a.defineScreen("CharacterEditor", CLASS_CHARACTER_EDITOR, true, "CREATE YOUR CHARACTER", true,
                               "top right", false, true);
  editor->setupTopButton("BACK", "clickBack", true);
  editor->setupLargeButton("Continue >", "clickContinue");

  // 4. End-of-day results; the results retitle it while they are built.
  auto endOfDay = a.defineScreen("EndOfDay", CLASS_END_OF_DAY, true, "TODAY'S SERVICE", true, "top right");
  endOfDay->setupTopButton("QUIT", "clickQuit", true);
  endOfDay->setupLargeButton("Continue >", "clickContinue", false, true);

  // 5. Between-days panel.
  auto startDay = a.defineScreen("StartDayPanel", CLASS_START_DAY_PANEL, false, "", true, "top right");
  startDay->setupTopButton("QUIT", "clickQuit", true);
  // StartDayPanel enables its buttons by these captions, so a changed caption has to be changed
  // there too.
  startDay->setupNormalButton("View Parade", "clickParade", true, 130);
  startDay->setupNormalButton("Visit Shop", "clickShop", true, 130);
  startDay->setupNormalButton("Decorate Lobby", "clickEditLobby", true, 130);
  startDay->setupLargeButton("Continue >", "clickContinue", false, true, -1, true);

  // 6. Shop: no top panel, no mute pair.
  auto shop = a.defineScreen("ShopScreen", CLASS_SHOP, false, "", false, "", false, false, false, true);
  shop->setupLargeButton("Leave Shop >", "clickBackToGame");

  // 7. Information menu.
  auto menu = a.defineScreen("MainMenu", CLASS_MAIN_MENU, true, "INFO", true, "top right");
  menu->setupLargeButton("Back to Game >", "clickBackToGame");
  menu->setupNormalButton("INFO", "clickInfo");
  menu->setupNormalButton("CUSTOMERS", "clickCustomers");
  menu->setupNormalButton("BADGES", "clickMedals");
  menu->setupNormalButton("HELP", "clickHelp");
  menu->setupNormalButton("CREDITS", "clickCredits");
  menu->setupTopButton("QUIT", "clickQuit", true);

  // 8. The lobby's help, opened as the information menu's "help" section.
  auto lobbyHelp = a.defineScreen("LobbyHelp", CLASS_MAIN_MENU, true, "LOBBY HELP", true, "top right");
  // Shares its class path with "MainMenu"; what sets it apart at opening is the "useSection"
  // parameter passed by showInfoMenu().
  lobbyHelp->setupLargeButton("Back to Lobby >", "clickBackToGame");
}

void APIHelper::initMuteListeners(rt::EventDispatcher& soundManager) {
  api->initMuteListeners(soundManager);
}

// The help screen counts as the information menu too, so neither can be opened over the other.
bool APIHelper::isInfoMenuOpen() const {
  return api->hasScreen("MainMenu") || api->hasScreen("LobbyHelp");
}

bool APIHelper::showInfoMenu(const std::string& section, const std::function<void()>& beforeOpen) {
  if (isInfoMenuOpen()) {
    Tracer::warn("The information menu is already open.");
    return false;
  }
  // Runs only once the open check has passed, so a refused request leaves the caller's state
  // untouched.
  if (beforeOpen) beforeOpen();
  if (section == "help")
    api->showScreen("LobbyHelp", rt::Value::object({{"useSection", "help"}}));
  else
    api->showScreen("MainMenu");
  return true;
}

// Asks for both names, so the caller need not know which of the two was opened.
void APIHelper::removeInfoMenu() {
  api->removeScreen("MainMenu");
  api->removeScreen("LobbyHelp");
}

void APIHelper::showAppStoreProduct(const std::string& address) {
  api->goToLink(address, "AppStore", "StoreLinks");
}

// Badges are numbered from 0. With three badges, one owned, one at 40 percent and one at 0, the
// calls are (0, 100) and (1, 40), and the third is left out. Without a count function nothing is
// walked; without `owned`, each badge is judged by its progress alone.
void APIHelper::submitStats() {
  if (!badgeStats.count) return;
  const int total = badgeStats.count();
  for (int i = 0; i < total; ++i) {
    // The try sits inside the loop so that one failing badge costs only its own report.
    try {
      if (badgeStats.owned && badgeStats.owned(i)) {
        submitAchievement(i, 100);
      } else if (badgeStats.progressPercent) {
        const double percent = badgeStats.progressPercent(i);
        if (percent > 0) submitAchievement(i, percent);
      }
    } catch (const std::exception& e) {
      Tracer::error("Error iterating and submitting Badge progress!  Stuck on #" + std::to_string(i) + ". " + e.what());
    }
  }
}

bool APIHelper::takeScreenshot() {
  Tracer::info("Screenshots cannot be saved: this device has no photo roll.");
  return false;
}

}  // namespace slush

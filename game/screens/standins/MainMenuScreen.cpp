/*
 * Shows one card whose title and message follow the section last opened. The constructor takes the
 * first section from the useSection parameter, and the section buttons call openSection, which
 * retitles the screen named by label.
 */
#include "screens/standins/MainMenuScreen.h"

#include "api/DovetackAPI.h"
#include "core/GameModule.h"
#include "managers/SoundManager.h"
#include "screens/OrderScreen.h"

namespace slush {

MainMenuScreen::MainMenuScreen(GameModule* gameObj, std::shared_ptr<rt::MovieClip> container, const rt::Value& params)
    : StandInHostedScreen(gameObj, std::move(container), "MainMenuScreen", "", "") {
  const std::string asked = params.get("useSection").stringOr("");
  // Must be set before openSection, which passes it on as the screen to retitle. "help" gives
  // "LobbyHelp"; other values, and none at all, give "MainMenu".
  label = asked == "help" ? "LobbyHelp" : "MainMenu";
  // The music is switched only when no section was asked for; opening straight on a section leaves
  // it as it is.
  if (asked.empty() && gameObj->soundManager) gameObj->soundManager->switchMusic("none");
  openSection(asked.empty() ? "info" : asked);
  on("clickInfo", [this] { openSection("info"); });
  on("clickCustomers", [this] { openSection("customers"); });
  on("clickMedals", [this] { openSection("badges"); });
  on("clickHelp", [this] { openSection("help"); });
  on("clickCredits", [this] { openSection("credits"); });
  on("clickBackToGame", [this] {
    GameModule* game = this->gameObj;
    if (game->soundManager) game->soundManager->switchMusic("order");
    // Back over the order station, its lobby's music plays again.
    if (game->orderScreen && game->orderScreen->isActive) game->orderScreen->playFurniMusic();
    game->removeMenuScreen();
  });
  on("clickQuit", [this] {
    // Kept in a local because removeGame may take this screen with it before the title is shown.
    GameModule* game = this->gameObj;
    game->removeGame();
    game->showSplashScreen();
  });
}

void MainMenuScreen::openSection(const std::string& name) {
  section = name;
  // An unknown name gets the title INFO, while section keeps the name as given.
  std::string title = name == "customers" ? "CUSTOMERS"
                      : name == "badges"  ? "BADGES"
                      : name == "help"    ? "HELP"
                      : name == "credits" ? "CREDITS"
                                          : "INFO";
  api().setScreenTitle(title, label);
  setMessage("The " + title + " pages come in a later build. The game is paused.");
}

}  // namespace slush

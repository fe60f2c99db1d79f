/*
 * Carries the player from one day to the next through a single choice. The constructor ties each
 * button event to choose(), which records the choice and starts the slide-out; closed() then acts
 * on the recorded choice once the hide frames have passed. The event names and captions must match
 * the "StartDayPanel" definition made in APIHelper::defineScreens.
 */
#include "screens/standins/StartDayPanel.h"

#include <vector>

#include "api/DovetackAPI.h"
#include "core/GameModule.h"
#include "data/UserData.h"
#include "managers/SoundManager.h"

namespace slush {

namespace {
std::string dayText(GameModule* game) {
  // The cast drops any fraction, so the text reads "Day 3" and not "Day 3.000000".
  return game->userData ? "Day " + std::to_string(static_cast<long long>(game->userData->currentDay)) : "A new day";
}
}  // namespace

StartDayPanel::StartDayPanel(GameModule* gameObj, std::shared_ptr<rt::MovieClip> container, const rt::Value& params)
    : StandInHostedScreen(gameObj, std::move(container), "StartDayPanel", dayText(gameObj),
                          "Tips so far: " + (gameObj->userData ? gameObj->userData->getTipsTotalText() : "$0.00")) {
  showAd = params.get("showAd").boolOr(false);
  showClickaway = params.get("showClickaway").boolOr(false);
  after(ENABLE_FRAME, [this] {
    std::vector<std::string> buttons = {"Continue >", "Visit Shop", "View Parade"};
    // Two pieces of furniture are not enough for the lobby button; the third brings it in.
    if (this->gameObj->userData && this->gameObj->userData->furniInventory.size() > 2)
      buttons.push_back("Decorate Lobby");
    api().enableButtons("StartDayPanel", buttons);
  });
  on("clickContinue", [this] { choose("Continue >"); });
  on("clickShop", [this] { choose("Visit Shop"); });
  on("clickParade", [this] { choose("View Parade"); });
  on("clickEditLobby", [this] { choose("Decorate Lobby"); });
  on("clickQuit", [this] { choose("QUIT"); });
}

void StartDayPanel::choose(const std::string& button) {
  // The first choice wins: `chosen` stays set through the slide-out, so a second press in that
  // time is ignored.
  if (!chosen.empty()) return;
  chosen = button;
  api().disableButtons();
  api().transitionScreenOut("StartDayPanel");
  if (button != "QUIT" && gameObj->soundManager) gameObj->soundManager->switchMusic("none");
  after(HIDE_FRAMES, [this] { closed(); });
}

void StartDayPanel::closed() {
  // Kept in a local, since the panel may be gone after the calls below.
  GameModule* game = gameObj;
  if (chosen == "QUIT") {
    game->quitToTitle();
    return;
  }
  // Done before the next screen opens, so that screen's own choice of music comes last.
  if (game->soundManager) game->soundManager->restoreSoundAfterAd();
  if (chosen == "Continue >")
    game->showUnlockScreen();
  else if (chosen == "Visit Shop")
    game->showShopScreen();
  else if (chosen == "Decorate Lobby")
    game->showLobbyEditorScreen();
  else if (chosen == "View Parade")
    game->showParadeScreen(true);
  game->removeStartDayPanel();
}

}  // namespace slush

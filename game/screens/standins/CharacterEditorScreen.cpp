/*
 * Takes a worker's name and hands it with the chosen slot to the user data. The button handlers
 * registered in the constructor lead on to the intro or back to the slot choice, and each opens
 * the next screen before removing this one.
 */
#include "screens/standins/CharacterEditorScreen.h"

#include "api/DovetackAPI.h"
#include "core/GameModule.h"
#include "data/UserData.h"
#include "rt/text.h"
#include "screens/standins/StandInKit.h"

namespace slush {

CharacterEditorScreen::CharacterEditorScreen(GameModule* gameObj, std::shared_ptr<rt::MovieClip> container,
                                             const rt::Value& params)
    : StandInHostedScreen(gameObj, std::move(container), "CharacterEditorScreen", "",
                          "The worker editor opens in a later build. Type your name:") {
  // A missing slot number becomes -1, and missing flags become false.
  selectedSlot = static_cast<int>(params.get("selectedSlot").numberOr(-1));
  firsttime = params.get("firsttime").boolOr(false);
  inMenu = params.get("inMenu").boolOr(false);
  nameField = StandInKit::nameField(*clip, 200, 240);
  on("clickContinue", [this] { clickContinue(); });
  on("clickBack", [this] { clickBack(); });
}

void CharacterEditorScreen::clickContinue() {
  std::string name = nameField ? nameField->text() : "";
  // Only spaces and tabs count as blank. A name such as " Al" passes and keeps its leading space.
  if (name.find_first_not_of(" \t") == std::string::npos) {
    setMessage("Please type a name first!");
    playSound("boing.wav");
    return;
  }
  if (gameObj->userData) gameObj->userData->createNewSlot(selectedSlot, name, "custom");
  // The local copy keeps the second call independent of this screen's members.
  GameModule* game = gameObj;
  game->showIntroScreen();
  game->removeCharacterEditorScreen();
}

void CharacterEditorScreen::clickBack() {
  DovetackAPI& library = api();
  library.showScreen("SlotSelect");
  library.removeScreen("CharacterEditor");
  playSound("buttonclick.wav");
}

}  // namespace slush

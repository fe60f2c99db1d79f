/*
 * Leads the player through slot, worker and name on a single card. Each step clears the buttons of
 * the one before and adds its own, while selectedSlot and selectedCharacter carry the answers
 * forward to startCareer. A used slot leaves this path for the game, and "custom" leaves it for
 * the worker editor. Each way out opens the next screen first and removes "SlotSelect" last.
 */
#include "screens/standins/SlotSelectScreen.h"

#include "api/DovetackAPI.h"
#include "core/GameModule.h"
#include "data/UserData.h"
#include "rt/library.h"
#include "rt/text.h"
#include "screens/standins/StandInKit.h"

namespace slush {

SlotSelectScreen::SlotSelectScreen(GameModule* gameObj, std::shared_ptr<rt::MovieClip> container,
                                   const rt::Value&)
    : StandInHostedScreen(gameObj, std::move(container), "SlotSelectScreen", "", "Choose a save slot.") {
  on("clickBack", [this] {
    GameModule* game = this->gameObj;
    // Both pointers are fetched before anything changes, because removing "SlotSelect" may end
    // this screen's life; the other exits do the same.
    DovetackAPI& library = api();
    game->showSplashScreen();
    library.removeScreen("SlotSelect");
  });
  showSlots();
}

void SlotSelectScreen::clearButtons() {
  if (nameField) StandInKit::takeOff(nameField);
  nameField.reset();
  // Goes from the last child down, so a removal does not shift the indexes still to be visited.
  // The "_btn" ending is what marks a child for removal, so a new button needs it too.
  for (int i = clip->numChildren() - 1; i >= 0; --i)
    if (clip->childAt(i)->name().ends_with("_btn")) clip->removeChildAt(i);
}

void SlotSelectScreen::showSlots() {
  clearButtons();
  setMessage("Choose a save slot.");
  for (int slot = 1; slot <= UserData::NUMBER_OF_SLOTS; ++slot) {
    // Stays as the caption when the slot has no stored labels, the same test chooseSlot uses to
    // tell a new slot from a used one.
    std::string caption = "SLOT " + std::to_string(slot) + ": NEW";
    if (gameObj->userData)
      if (auto labels = gameObj->userData->loadLabelsForSlot(slot))
        caption = labels->name + " - DAY " + std::to_string(static_cast<long long>(labels->day));
    // y is 170 + 40 * slot: slot 1 sits at 210, slot 2 at 250.
    addButton("slot" + std::to_string(slot) + "_btn", caption, 245, 170 + 40.0 * slot, [this, slot] { chooseSlot(slot); });
  }
}

void SlotSelectScreen::chooseSlot(int slot) {
  // Set before the branch, since the later steps of a new slot read it.
  selectedSlot = slot;
  if (gameObj->userData && gameObj->userData->loadLabelsForSlot(slot)) {
    // The slot's data must be loaded before setupGame builds the day from it.
    gameObj->userData->loadData(slot);
    api().transitionScreenOut("SlotSelect");
    GameModule* game = gameObj;
    DovetackAPI& library = api();
    game->setupGame();
    library.removeScreen("SlotSelect");
    return;
  }
  clearButtons();
  api().setScreenTitle("CHOOSE YOUR CHARACTER", "SlotSelect");
  setMessage("Who runs the shop?");
  addButton("dizer_btn", "DIZER", 245, 210, [this] { chooseCharacter("dizer"); });
  addButton("zizu_btn", "ZIZU", 245, 250, [this] { chooseCharacter("zizu"); });
  addButton("custom_btn", "CUSTOM", 245, 290, [this] { chooseCharacter("custom"); });
}

void SlotSelectScreen::chooseCharacter(const std::string& character) {
  selectedCharacter = character;
  if (character == "custom") {
    GameModule* game = gameObj;
    DovetackAPI& library = api();
    library.transitionScreenOut("SlotSelect");
    // No slot is created on this path, so the editor is given the slot number.
    game->showCharacterEditorScreen(selectedSlot);
    library.removeScreen("SlotSelect");
    return;
  }
  clearButtons();
  api().setScreenTitle("ENTER YOUR NAME", "SlotSelect");
  setMessage("Type your name:");
  // Kept as a member so that startCareer can read the typed text later.
  nameField = StandInKit::nameField(*clip, 200, 220);
  addButton("start_btn", "START", 245, 270, [this] { startCareer(); });
}

void SlotSelectScreen::startCareer() {
  // The name is read while the field still exists; a missing field gives an empty name, and the
  // text is passed on unchecked.
  if (gameObj->userData)
    gameObj->userData->createNewSlot(selectedSlot, nameField ? nameField->text() : "", selectedCharacter);
  GameModule* game = gameObj;
  DovetackAPI& library = api();
  library.transitionScreenOut("SlotSelect");
  game->showIntroScreen();
  library.removeScreen("SlotSelect");
}

}  // namespace slush

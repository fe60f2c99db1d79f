// The slot choice between the title and the game: the three save slots of
// the device (an empty slot offers a new career, a used one can be continued
// or erased after a confirmation), then, for a new career, the character
// choice: the ready-made workers Vazuzav and Roziz, either of which creates
// the slot at once and leads to the story intro, or a worker of your own,
// made in the worker editor, which creates the slot itself. A continued
// slot starts its day (setupGame). BACK returns to the title from either
// panel.
//
// It is the hosted screen of the menu screen "SlotSelect": made with (game,
// container, parameters), it puts slotSelectMC into the container and hears
// the menu's "clickBack" there; the menu library calls destroy() when the
// screen is removed.
//
// Once the screen has started to leave (a slot chosen, a worker chosen),
// its own buttons ignore presses, so a slot can be neither opened and
// erased nor created twice.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "api/HostedScreen.h"
#include "data/WorkerData.h"
#include "rt/display.h"
#include "rt/events.h"
#include "rt/value.h"

namespace rt {
class Bitmap;
}

namespace slush {

class GameModule;
class TitleHost;
class Worker;

class SlotSelectScreen : public HostedScreen {
  // The game module's side of the screen, when the screen was made with one.
  std::unique_ptr<TitleHost> ownedHost_;

 public:
  static constexpr int NUMBER_OF_SLOTS = 3;
  static constexpr const char* SCREEN_LABEL = "SlotSelect";
  static constexpr const char* CHARACTER_TITLE = "CHOOSE YOUR CHARACTER";
  static constexpr double PREVIEW_SCALE = 0.55;

  // The parameters are not used. The menu library makes the screen with the
  // game module; tests may hand in any game.
  SlotSelectScreen(GameModule* gameModule, std::shared_ptr<rt::MovieClip> container, const rt::Value& params = {});
  SlotSelectScreen(TitleHost& gameObj, std::shared_ptr<rt::MovieClip> container, const rt::Value& params = {});
  ~SlotSelectScreen() override;
  SlotSelectScreen(const SlotSelectScreen&) = delete;
  SlotSelectScreen& operator=(const SlotSelectScreen&) = delete;

  // Registers the screen with the menu library under the "SlotSelect"
  // definition's class path, over the game module the library hands in.
  static void registerHostedClass();
  // The same over the game that `hostFor` gives for that game module.
  static void registerHostedClass(std::function<TitleHost&(GameModule*)> hostFor);

  // Disposes the rank numbers, destroys the preview figures, takes every
  // listener away and the clip out of the container. Safe to call twice.
  void destroy() override;

  // The menu's BACK: the title opens again (with its iris) and the screen
  // goes.
  void clickBack();
  // Slot buttons, by slot number 1 to 3.
  void clickNewSlot(int slot);
  void clickExistingSlot(int slot);
  void clickDeleteSlot(int slot);
  void clickDeleteYes(int slot);
  void clickDeleteNo();
  // Character buttons.
  void clickDizer();
  void clickZizu();
  void clickCustom();

  void showSlots();
  void getSlotData();
  void showCharacter();
  void startClosingScreen();
  void closeSlotSelectScreen();
  void removeRankText();
  void animateScreen();

  TitleHost& gameObj;
  std::shared_ptr<rt::MovieClip> container;
  std::shared_ptr<rt::MovieClip> clip;
  int selectedSlot = 0;
  bool isClosing = false;
  bool isNewSlot = false;
  std::string currentMode = "slots";
  std::string selectedCharacter = "dizer";
  std::unique_ptr<Worker> workerRuruv, workerRavov, workerCustom1, workerCustom2;
  // The rank number shown on used slots 1 to 3 (index 0 is slot 1).
  std::array<std::shared_ptr<rt::Bitmap>, NUMBER_OF_SLOTS> rankText;

 private:
  void setupScreen();
  std::shared_ptr<rt::MovieClip> slotClip(int slot) const;
  void listenOnPress(const std::shared_ptr<rt::DisplayObject>& button, std::function<void()> fn);
  void hideConfirmations();
  // Plays a panel out when it is showing (between its first and last frame).
  static void hideIfShowing(rt::MovieClip& panel);
  // Hides a panel that is away and stops presses on one sliding away.
  static void keepAwayOutOfSight(rt::MovieClip& panel);
  void buildPreviews();
  void destroyPreviews();
  void choosePremade(const std::string& character, const std::string& workerName, const std::string& metric);

  // The looks of the four preview figures (each figure holds its look by
  // reference; none of them is the game's own look).
  WorkerData lookRuruv_, lookRavov_, lookCustom1_, lookCustom2_;
  rt::ListenerBag buttonListeners_;
  rt::ListenerHandle backListener_;
  rt::ListenerHandle frameListener_;
  bool destroyed_ = false;
};

}  // namespace slush

// The topping station, the last kitchen station an order passes. Blended
// cups sent down the mix station's track wait in its queue; one at a time
// slides onto the counter, where the player pours sauces, creams and shaken
// toppings from fourteen bottles and shakers into the cup's pour simulation
// and drops whole pieces taken from eight bins. Finish shows the spoon and
// slides out the ticket tray; the ticket dropped onto it sends the cup to
// the hand-over, which grades it and, when it closes, calls back here to
// clear the counter and bring in the next cup. A cup can instead be thrown
// away (never during the day-one training).
//
// One per shift; it follows the station protocol (activateScreen,
// deactivateScreen, updateScreen every main-loop frame whether shown or
// not, initStationUpgrades, destroy). The cup reaches it as a ToppingDock,
// the pour simulation as a PourStation.
//
// Coordinates: the station clip, its cup holder, its top layer and the game
// stage layer share one frame, in which the cup's base stands at (242, 400).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "models/CupDocks.h"
#include "models/CupRegistry.h"
#include "models/CupTopperHost.h"
#include "models/toppings/Topping.h"
#include "rt/display.h"
#include "rt/events.h"
#include "rt/sound.h"

namespace slush {

class Cup;
class GameModule;
class PlaceableTopping;
class ToppingHost;
class ToppingSauceBottle;

class ToppingScreen : public ToppingDock, public PourStation {
  // The game module's side of the station, when made with the game module.
  std::unique_ptr<ToppingHost> ownedHost_;

 public:
  static constexpr const char* SYMBOL = "toppingScreenMC";
  // The pourables in creation order: six bottles on the shelf, then the
  // eight shakers.
  static const std::array<std::string, 14> BOTTLE_ORDER;

  explicit ToppingScreen(GameModule* gameObj);
  explicit ToppingScreen(ToppingHost& host);
  ~ToppingScreen() override;
  ToppingScreen(const ToppingScreen&) = delete;
  ToppingScreen& operator=(const ToppingScreen&) = delete;

  // --- the station protocol
  void activateScreen();
  void deactivateScreen();
  void updateScreen();
  void initStationUpgrades() {}
  void restoreSoundAfterAd() {}
  // Safe to call twice.
  void destroy();

  // --- cups
  void checkForReadyCup();
  void addToCupsInMotion(Cup& cup);
  void restoreAfterServing();
  // The cup on the counter (null when none); it stays current while it is
  // delivered and graded.
  std::shared_ptr<Cup> currentCup() const { return currentCup_.lock(); }

  // --- choosing and pouring
  void setNewTopping(const std::string& id);
  void handlePreviousTopping(const std::string& id);
  void deselectToppings();
  ToppingSauceBottle* bottleOf(const std::string& id);

  // --- pieces
  PlaceableTopping& addPlaceable(const std::string& id, double x, double y);
  std::shared_ptr<PlaceableTopping> getNewestPlaceable() const;
  void restorePlaceableInBin(const std::string& id, PlaceableTopping& piece);
  // The bin clip of a piece id (null for an unknown id).
  std::shared_ptr<rt::MovieClip> binOf(const std::string& id) const;

  // --- pointer handlers
  void clickFinish();
  void clickThrowAway();
  void clickPlaceableBin(const std::string& id);
  void releaseScreen();
  void releasePlaceableBin();
  // What a release does to whatever is held, as when the station is left or
  // the game pauses: the pour stops and the bottle hovers again; a piece
  // goes back to its bin.
  void letGoOfEverything();

  // --- ToppingDock (the cup's side)
  double cupX() const override { return cupX_; }
  double cupY() const override { return cupY_; }
  double offscreenLeftX() const override { return offscreenLeftX_; }
  double offscreenRightX() const override { return offscreenRightX_; }
  std::shared_ptr<rt::Container> cupholder() override { return cupholder_; }
  void addToWaitingCups(Cup& cup) override;
  void removeCupInMotion(Cup& cup) override;
  void showFinishButton() override;

  // --- PourStation (the pour simulation's side)
  const std::string& selectedTopping() const override { return selectedTopping_; }
  bool isSelectingBottle() const override { return isSelectingBottle_; }
  bool shouldStartPouring() const override { return shouldStartPouring_; }
  void clearStartRequest() override { shouldStartPouring_ = false; }
  double toppingCapacity() const override { return toppingCapacity_; }
  double toppingRemaining() const override { return toppingRemaining_; }
  void setToppingRemaining(double remaining) override { toppingRemaining_ = remaining; }
  void requestDeselect() override { shouldDeselect = true; }
  PourBottle* getSauceBottle(const std::string& id) override;
  void playPouringSound(const std::string& name) override;
  void stopPouringSound() override;
  bool isPlayingPouringSound() const override { return pouringSound != nullptr; }
  double upscaleAmount() const override;
  bool trainingRuns() const override;
  bool isTraining(int step) const override;
  void finishTrainingStep(int step) override;

  // The bottles' writes.
  void setSelectingBottle(bool on) { isSelectingBottle_ = on; }
  void requestStartPouring() { shouldStartPouring_ = true; }

  ToppingHost& host;
  std::shared_ptr<rt::MovieClip> clip;
  bool isActive = false;
  double pourBoundsPadding = 120;
  bool isSelectingPlaceable = false;
  bool shouldDeselect = false;
  Topping toppingData;
  rt::SoundChannelPtr pouringSound;
  std::vector<CupRef> waitingCups;
  std::vector<CupRef> cupsInMotion;
  std::array<std::string, 8> placeableTypes{"cherries", "bananas",    "oreos",   "cookies",
                                            "gummies",  "cloudberry", "swizzle", "waffle"};
  std::vector<std::unique_ptr<ToppingSauceBottle>> bottles;
  std::vector<std::shared_ptr<PlaceableTopping>> placeables;  // newest first

  std::shared_ptr<rt::MovieClip> topholder() const { return topholder_; }
  std::shared_ptr<rt::MovieClip> bottleholder() const { return bottleholder_; }
  std::shared_ptr<rt::MovieClip> shakerholder() const { return shakerholder_; }
  bool isDestroyed() const { return destroyed_; }

 private:
  void setupScreen();
  void hookButton(const char* name, void (ToppingScreen::*handler)());
  void setButtonsVisible(bool finish, bool trash);
  void setCurrentCup(const std::shared_ptr<Cup>& cup);
  // Whether a point of the station's frame lies on the current cup's
  // settled toppings.
  bool onSettledTopping(double x, double y) const;
  void playSound(const char* name);
  // The per-frame guard: lets go of what is held while the game is paused.
  void watchPause();

  double cupX_ = 242, cupY_ = 400;
  double offscreenRightX_ = 952;
  double offscreenLeftX_ = -52;
  CupRef currentCup_;
  bool isSelectingBottle_ = false;
  bool shouldStartPouring_ = false;
  std::string selectedTopping_ = "none";
  double toppingCapacity_ = 5;
  double toppingRemaining_ = 5;
  bool destroyed_ = false;

  std::shared_ptr<rt::MovieClip> cupholder_;
  std::shared_ptr<rt::MovieClip> topholder_;
  std::shared_ptr<rt::MovieClip> bottleholder_;
  std::shared_ptr<rt::MovieClip> shakerholder_;
  // Pieces sent home and destroyed this frame, freed at the next.
  std::vector<std::shared_ptr<PlaceableTopping>> retiredPieces_;
  rt::ListenerBag listeners_;
};

}  // namespace slush

// What the heads-up display needs of the game around it: the overlay layer
// and the visible edges, the day's flags and the day-one training counter,
// the six stations by name, the order and mix stations' few extra calls,
// the information menu and the closing animation, the profile's hint flags
// and upgrades, and the sound.
//
// The game module answers every call (GameHUDHost adapts it); tests hand in
// a fake that records what the HUD asks for.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

namespace rt {
class Container;
}

namespace slush {

class HUDHost {
 public:
  virtual ~HUDHost();

  // --- display
  // The layer the HUD clip goes onto, above the stations.
  virtual std::shared_ptr<rt::Container> gameOverlay() = 0;
  // The visible area's left and right edges in design units.
  virtual double offscreenLeft() const = 0;
  virtual double offscreenRight() const = 0;

  // --- the day
  virtual double currentDay() const = 0;
  // Set once the day's last customer has been served.
  virtual bool dayIsOver() const = 0;
  // Day-one training is on, and whether it stands at the step.
  virtual bool training() const = 0;
  virtual bool isTraining(int step) const = 0;
  // Advances the training when it stands at one of the steps.
  virtual void finishTrainingStep(std::initializer_list<int> steps) = 0;
  // The training overlay's per-frame driver (the drag hint).
  virtual void animateTraining() = 0;

  // --- the stations, by their names ("order", "takeOrder", "giveOrder",
  // "build", "mix", "topping"); an unknown name or a missing station does
  // nothing
  virtual void activateStation(const std::string& name) = 0;
  virtual void deactivateStation(const std::string& name) = 0;
  // The order button was pressed away from the order station.
  virtual void registerClickForForcing() = 0;
  // The lobby's music furniture falls silent (the menu is about to open).
  virtual void stopFurniMusic() = 0;
  // The mix station's blenders fall silent (the menu is about to open).
  virtual void quietBlenders() = 0;
  // Customers standing or walking in the order line.
  virtual int orderLineLength() const = 0;

  // --- screens
  // Pauses the game and opens the information menu.
  virtual void showMenuScreen() = 0;
  // Starts the closing animation of the day.
  virtual void showFinishDayScreen() = 0;

  // --- the profile
  virtual bool hasRibbon() const = 0;
  virtual bool hasTrained(const std::string& hint) const = 0;
  virtual void setTrained(const std::string& hint) = 0;
  virtual bool hasBonus(const std::string& upgrade) const = 0;

  // --- sound
  virtual void playSound(const std::string& name) = 0;
  virtual void muteSound() = 0;
  virtual void unmuteSound() = 0;
  virtual bool isMute() const = 0;

  // --- platform
  virtual bool canTakeScreenshots() const = 0;
};

}  // namespace slush

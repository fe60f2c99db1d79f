// What a cup's pour simulation (CupTopper) needs of the world around it,
// as three narrow interfaces, so the simulation depends on neither the cup,
// the topping station nor the bottles:
//
//   TopperCup     the cup being topped: where its clip stands, the top of its
//                 ice cream and whether the sundae is finished. The cup
//                 implements it (it owns its topper, so it outlives it).
//   PourBottle    one bottle or shaker: its clip's position is the pour
//                 point, and the simulation tells it when a pour starts and
//                 stops and which icon to show.
//   PourStation   the topping station and, through it, the game module: the
//                 chosen topping and its amount, the start and deselect
//                 requests, the pour sound, the bottles by id, the display
//                 scale and the day-one training. The station implements it
//                 (an adapter over ToppingScreen and GameModule) and outlives
//                 every cup it tops.
//
// Every position is in the topping station's display space, where the cup's
// base stands at (242, 400) when it rests on the counter.
#pragma once

#include <string>

namespace slush {

class TopperCup {
 public:
  virtual ~TopperCup() = default;
  // The cup clip's position (the centre of its base) in the station's space.
  virtual double cupClipX() const = 0;
  virtual double cupClipY() const = 0;
  // Height of the blended ice cream's surface above the base (Cup::getTopEdge).
  virtual double getTopEdge() const = 0;
  // True once finish was pressed (Cup::isDoneTopping): no pour starts or stops.
  virtual bool isToppingFinished() const = 0;
};

class PourBottle {
 public:
  virtual ~PourBottle() = default;
  // The bottle clip's position: the pour point, in the station's space.
  virtual double pourPointX() const = 0;
  virtual double pourPointY() const = 0;
  // ToppingSauceBottle::startPouring / stopPouring.
  virtual void startPouring() = 0;
  virtual void stopPouring() = 0;
  // The bottle's icon: "none" while toppings flow, "up" while the stream is
  // blocked.
  virtual void setIcon(const std::string& label) = 0;
};

class PourStation {
 public:
  virtual ~PourStation() = default;

  // --- ToppingScreen fields
  // The chosen bottle's id, "none" when nothing is chosen.
  virtual const std::string& selectedTopping() const = 0;
  // Set by the press that chooses a bottle, cleared by the release after it.
  virtual bool isSelectingBottle() const = 0;
  // The start request set by the press that grabs a ready bottle; the
  // simulation withdraws it when the pour starts.
  virtual bool shouldStartPouring() const = 0;
  virtual void clearStartRequest() = 0;
  // The chosen topping's full amount and what is left of it, in nodes; the
  // simulation spends one a node.
  virtual double toppingCapacity() const = 0;
  virtual double toppingRemaining() const = 0;
  virtual void setToppingRemaining(double remaining) = 0;
  // Sets shouldDeselect: the station puts the bottle away at its next update.
  virtual void requestDeselect() = 0;
  // The bottle or shaker of an id, or nullptr.
  virtual PourBottle* getSauceBottle(const std::string& id) = 0;
  // The looping pour sound.
  virtual void playPouringSound(const std::string& name) = 0;
  virtual void stopPouringSound() = 0;
  virtual bool isPlayingPouringSound() const = 0;

  // --- GameModule
  // Screen pixels per design unit (GameModule::upscaleAmount).
  virtual double upscaleAmount() const = 0;
  // GameModule::training, isTraining and finishTrainingStep.
  virtual bool trainingRuns() const = 0;
  virtual bool isTraining(int step) const = 0;
  virtual void finishTrainingStep(int step) = 0;
};

}  // namespace slush

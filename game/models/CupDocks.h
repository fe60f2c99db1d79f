// What a cup needs of each kitchen station it passes through: the places it
// moves to, the layers it hangs in and the hand-offs it reports on arrival.
// The build, mix and topping stations implement these; a cup reaches them
// through its host (CupHost), and tests hand in small fakes.
//
// Blender numbers are 1 to 4. A station keeps cups by weak reference (the
// shift's cup registry owns them); the Cup& given here is always a live cup.
#pragma once

#include <memory>
#include <string>

#include "rt/display.h"

namespace slush {

class Cup;

// The build station, where a cup is made and filled.
class BuildDock {
 public:
  virtual ~BuildDock();
  // The cup's spot on the station and the x it slides out to.
  virtual double cupX() const = 0;
  virtual double cupY() const = 0;
  virtual double offscreenX() const = 0;
  // True while this cup is the one standing on the station.
  virtual bool isCurrentCup(const Cup& cup) const = 0;
  // A cup sent to the spot has arrived there.
  virtual void cupIsReady(Cup& cup) = 0;
  // The cup reached the mix station's queue: it is no longer on this station.
  virtual void cupLeftStation(Cup& cup) = 0;
  // A trashed cup reached the end of its slide and was destroyed.
  virtual void removeCupInMotion(Cup& cup) = 0;
  // The end calls of the pours: the ice cream has poured enough, a mix-in
  // has settled, a syrup squirt has landed.
  virtual void raiseIceCreamMachine() = 0;
  virtual void raiseToppingMachine() = 0;
  virtual void finishCup() = 0;
  virtual void raiseSauceMachine() = 0;
};

// The mix station: the queue, the waiting spot, the four blenders and the
// two tracks out.
class MixDock {
 public:
  virtual ~MixDock();
  // --- places (station coordinates)
  virtual double waitingTargetX() const = 0;
  virtual double waitingTargetY() const = 0;
  virtual double waitingTargetOffscreenX() const = 0;
  virtual double trashTargetX() const = 0;
  virtual double trashTargetY() const = 0;
  virtual double trashTargetOffscreenX() const = 0;
  virtual double nextTargetX() const = 0;
  virtual double nextTargetY() const = 0;
  virtual double nextTargetOffscreenX() const = 0;
  // --- clips of the station
  // The layer for the waiting cup and cups going onto a blender, and the one
  // above the blenders for a dragged cup and cups going down a track.
  virtual std::shared_ptr<rt::Container> backholder() = 0;
  virtual std::shared_ptr<rt::Container> topholder() = 0;
  // Blender n's clip and the spot in it where a cup stands (null outside 1..4).
  virtual std::shared_ptr<rt::DisplayObject> blenderClip(int n) = 0;
  virtual std::shared_ptr<rt::Container> blenderCupholder(int n) = 0;
  // The drop zones, and the chutes that launch when a cup goes down them.
  virtual std::shared_ptr<rt::DisplayObject> nextTrack() = 0;
  virtual std::shared_ptr<rt::DisplayObject> waitTrack() = 0;
  virtual std::shared_ptr<rt::DisplayObject> trashTrack() = 0;
  virtual void launchNextCoaster() = 0;
  virtual void launchTrashCoaster() = 0;
  // --- the queue and the waiting spot
  virtual void addToWaitingCups(Cup& cup) = 0;
  // The cup at the waiting spot, or null; setting it takes the cup out of
  // every other list of the station.
  virtual Cup* waitingSpotCup() const = 0;
  virtual void setWaitingSpotCup(Cup* cup) = 0;
  // Puts a cup back at the front of the queue (it slid out of the spot).
  virtual void putFirstInQueue(Cup& cup) = 0;
  virtual void checkForWaitingCup() = 0;
  // --- blenders
  virtual void putCupOnBlender(Cup& cup, int n) = 0;
  virtual void removeCupFromBlender(Cup& cup) = 0;
  virtual bool isBlenderFree(int n, const Cup* cup) const = 0;
  virtual int getBlendersInUse() const = 0;
  virtual void turnOnBlender(int n, const std::string& size) = 0;
  virtual void turnOffBlender(int n) = 0;
  virtual void rolloverBlender(int n, const Cup* cup) = 0;
  virtual void rolloutBlender(int n, const Cup* cup) = 0;
  // --- cups on their way out
  virtual void addToCupsInMotion(Cup& cup) = 0;
  virtual void removeCupInMotion(Cup& cup) = 0;
};

// The topping station: its queue, its work spot and its exit.
class ToppingDock {
 public:
  virtual ~ToppingDock();
  virtual double cupX() const = 0;
  virtual double cupY() const = 0;
  virtual double offscreenLeftX() const = 0;
  virtual double offscreenRightX() const = 0;
  // The clip the station's current cup hangs in.
  virtual std::shared_ptr<rt::Container> cupholder() = 0;
  virtual void addToWaitingCups(Cup& cup) = 0;
  virtual void removeCupInMotion(Cup& cup) = 0;
  // The cup has reached the work spot: the finish and trash buttons appear.
  virtual void showFinishButton() = 0;
};

}  // namespace slush

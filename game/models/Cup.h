// One order under construction. The build station makes a cup when the
// player picks a size; the cup carries itself from station to station
// (every move sets a target and a movement flag, the cup's own per-frame
// handler slides its clip there, and on arrival the flag decides which
// station receives it), records everything that goes into it for the
// grading (ice cream, mix-ins and syrups with their meter values, blend
// time, the topping station's pour record and placed pieces), shows its
// contents (the rising ice cream, the sinking build layers, the blend band),
// and is dragged by the player at the mix station.
//
// Coordinates: the clip's origin is the centre of the cup's base; heights
// inside the cup are positive numbers drawn at negative y. Positions of
// moves are in the cup's current container.
//
// The shift's CupRegistry owns every cup; destroy() is idempotent, takes the
// clip down, removes every handler the cup took and lets the registry go.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rt/display.h"
#include "rt/events.h"

namespace slush {

class BuildDock;
class CupHost;
class CupRegistry;
class CupTopper;
class IceCreamStream;
class PlaceableTopping;
class PouredIngredient;
class Ticket;

class Cup : public std::enable_shared_from_this<Cup> {
 public:
  // Blend units of a fully blended cup, and the quarters that make chunky,
  // regular and smooth.
  static constexpr double TOTAL_TIME_BLENDING = 3600;
  static constexpr double TIME_DIVISIONS = 4;
  // Half the mouth width.
  static constexpr double MOUTH_RADIUS = 60;

  static constexpr double TARGET_FILL_LARGE = 100, TARGET_FILL_MEDIUM = 75, TARGET_FILL_SMALL = 50;
  // Width of the ice cream fill window around the target.
  static constexpr double OFFSET_FILL_RANGE = 40;
  static constexpr double MAX_MIX_RISE_LARGE = 160, MAX_MIX_RISE_MEDIUM = 118, MAX_MIX_RISE_SMALL = 75;
  static constexpr double CUP_HEIGHT_LARGE = 185, CUP_HEIGHT_MEDIUM = 135, CUP_HEIGHT_SMALL = 96;
  // Inner width at the rim and at the base.
  static constexpr double MOUTH_WIDTH = 120;
  static constexpr double BASE_WIDTH = 74;
  static constexpr double MIX_STATION_SCALE = 0.67;
  // How far blending lifts the ice cream surface.
  static constexpr double RAISE_FOR_MIXING = 30;

  // Cups are made by the shift's registry (CupRegistry::createCup).
  Cup(CupHost& cupHost, CupRegistry* registry, std::shared_ptr<rt::Container> startContainer, std::string cupSize,
      double x, double y);
  ~Cup();
  Cup(const Cup&) = delete;
  Cup& operator=(const Cup&) = delete;

  // --- construction and removal
  void setupCup();
  void destroy();
  bool isDestroyed() const { return destroyed_; }

  // --- moves (each raises isMoving and its own movement flag)
  void moveToBuildStation();
  void leaveBuildStation();
  void moveToBuildTrash();
  void moveToMixStation();
  void returnToMixWaiting();
  void leaveMixWaiting();
  void moveToBlender(int n);
  void returnToBlender();
  void moveToMixTrash();
  void leaveMixStation();
  void moveToToppingStation();
  void moveToToppingTrash();
  void startDeliveringCup();
  // Lowers isMoving and every movement flag but isBuildTrashing.
  void cancelMovement();

  // --- ticket tray and hand-over
  void finishSundae();
  void addTicketHolder();
  void attachTicket(std::shared_ptr<Ticket> ticket);
  void moveToGiveOrder(std::shared_ptr<rt::Container> holder);

  // --- ice cream (the build station and the ice cream pour)
  void addIceCreamStream(double meterPercent);
  void stopIceCreamStream();
  void removeIceCreamStream(IceCreamStream& stream);
  void increaseIceCreamAmount(double amount);

  // --- mix-ins and syrups; x and y are the pour's start in the build
  // station's coordinates.
  void addIngredient(const std::string& type, double x, double y, double meterPercent, bool isSyrup = false);
  double getNextIngredientHeight() const;
  std::string getUsedMixable() const;
  std::string getUsedSyrup() const;

  // --- blending (the mix station)
  void setupBlendingAnimation();
  void updateCupBlending(double units);
  double getPercentBlended() const;
  double getTopEdge() const;
  // Puts the clip on blender onWhichBlender's spot (arrival on a blender).
  void setupCupOnBlender();

  // --- toppings and pieces (the topping station)
  void setupCupForTopping();
  void updateCupTopping();
  void addPlaceableTopping(std::shared_ptr<PlaceableTopping> piece);
  std::vector<std::string> getPlaceablesTypes() const;
  // The ordered ids this cup carries, for the badge hook; `order` is an
  // order array (rows of ids, "" for an empty slot).
  std::vector<std::string> getToppingsAndIngredientNames(const std::vector<std::vector<std::string>>& order) const;

  // --- dragging at the mix station
  void clickCup();
  void releaseCup();

  // The build station while this cup is the one standing on it, else null:
  // a pour only reports to the station about its own cup.
  BuildDock* buildStationOfThisCup();

  // --- fields
  CupHost& host;
  std::shared_ptr<rt::MovieClip> clip;
  std::shared_ptr<rt::Container> container;
  double targetX = 0, targetY = 0;
  double tweenSpeed = 4;
  double constantSpeed = 75;
  bool useConstantSpeed = false;
  double ticketHolderTargetX = 68;
  double ticketHolderStartX = 450;
  double ticketHolderTargetY = -120;
  double ticketHolderSpeed = 2;
  std::shared_ptr<Ticket> attachedTicket;
  bool isBlending = false;
  // Blender 1 to 4 the cup stands on or is bound for; 0 once it went from a
  // blender back to the waiting spot; -1 until it first goes to a blender.
  int onWhichBlender = -1;
  bool isDragging = false;
  bool isMoving = false;
  bool isMovingToBuild = true;
  bool isMovingToMixing = false;
  bool isArrivingAtMixing = false;
  bool isMovingToTopping = false;
  bool isArrivingAtTopping = false;
  bool isMovingToCustomer = false;
  bool isReturningToMixWaiting = false;
  bool isLeavingMixWaiting = false;
  bool isMovingToBlender = false;
  bool isMixTrashing = false;
  bool isToppingTrashing = false;
  bool isBuildTrashing = false;

  std::string size;
  double iceCreamHeight = 0;
  double targetFillAmount = 0;
  double maxMixRiseAmount = 0;
  double currentRiseAmount = 0;
  double cupHeight = 0;
  double totalTimeBlended = 0;
  double mixableMeterPercent = 0;
  double syrupMeterPercent = 0;

  std::shared_ptr<rt::MovieClip> holder;
  std::shared_ptr<rt::MovieClip> iceCreamClip;
  std::shared_ptr<rt::MovieClip> iceCreamMaskClip;
  std::shared_ptr<rt::MovieClip> blendingClip;
  std::shared_ptr<rt::Container> blendingClipHolder;
  std::shared_ptr<rt::MovieClip> buildPartsHolder;
  std::shared_ptr<rt::Container> toppingHolder;
  std::shared_ptr<rt::Container> placeablesHolder;
  std::shared_ptr<rt::MovieClip> ticketHolderClip;
  std::shared_ptr<IceCreamStream> currentStream;
  std::shared_ptr<CupTopper> topper;
  bool isDoneTopping = false;
  std::vector<std::shared_ptr<PouredIngredient>> ingredients;
  std::vector<std::shared_ptr<PlaceableTopping>> placeablesClips;
  std::vector<std::shared_ptr<IceCreamStream>> oldStreams;

  // The movement handler: one frame of the current move (arriving when
  // within 1 unit of the target on both axes), or of the drag hover.
  void animateCup();

 private:
  // Runs the first matching row of the arrival table.
  void arrive();
  void animateTicketHolder();
  void dragHover();
  void drawMaskToHeight(double height);
  void checkCherriesForTraining();
  // Starts a move: raises isMoving, sets the target and the mode, and
  // attaches the movement handler when it is not attached.
  void startMove(double x, double y, bool constant);
  // Hangs the clip in another container, keeping where it shows on screen.
  void moveClipTo(const std::shared_ptr<rt::Container>& to, bool keepScreenPosition);
  void attachMoveHandler();
  void detachMoveHandler();
  void enablePointer(bool on);
  // True when the bounding box of `footprint` overlaps the object's.
  bool footprintOverlaps(const rt::DisplayObject* other) const;
  void playSound(const char* name);
  // Ends every pour's own step (the pours end with their cup).
  void stopAllPours();

  CupRegistry* registry_;
  bool destroyed_ = false;
  std::shared_ptr<rt::DisplayObject> footprint_;
  rt::ListenerHandle moveHandler_;
  rt::ListenerHandle pressHandler_;
  rt::ListenerHandle releaseHandler_;
  rt::ListenerHandle trayHandler_;
};

}  // namespace slush

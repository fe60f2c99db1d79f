// The customer parade, watched from the between-days panel: the showman, the
// founder's float, the closers, the floats of the town's other shops with
// their riders, the award groups behind their banners (seven customers a
// set at most), the player's own float carrying the workers and the last
// floats cross the street from the visible left edge to the right. Each
// entry enters when the one before it has gone far enough (the showman at
// x 320, a walking group's last walker at x 500, a float's middle at 500).
// Only served customers take part. The parade records how many floats it
// holds in the profile (seenFloatsInParade) before anything moves; it ends
// when the last float has left, or at the back button, with a fade back to
// the between-days panel.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "models/Worker.h"
#include "rt/display.h"
#include "rt/events.h"

namespace slush {

class ParadeHost;
class WorkerData;

class ParadeScreen {
 public:
  static constexpr const char* SYMBOL = "paradeScreenMC";
  static constexpr const char* RIG = "customerParadeMC";
  static constexpr const char* CAR_PREFIX = "parade_car_";
  static constexpr size_t MAX_SET_SIZE = 7;
  // Floats have at most this many rider slots.
  static constexpr int MAX_RIDERS = 4;
  // The hand-on thresholds: the showman, every later walking group and a
  // float's middle.
  static constexpr double SHOWMAN_RELEASE_X = 320;
  static constexpr double RELEASE_X = 500;
  static constexpr double LEAVE_MARGIN = 20;
  static constexpr const char* KIND_CAR_MAIN = "carmain";
  static constexpr const char* KIND_CAR = "car";
  static constexpr const char* KIND_WALKER_MAIN = "customermain";
  static constexpr const char* KIND_WALKER = "customer";

  // The full running order, before it is shortened.
  static const std::vector<std::string>& fullOrder();
  // The closers by name, in walking order.
  static const std::vector<std::string>& closerNames();

  // Builds the street, the groups and the shortened order, records the
  // float count and sends the showman off. Opened from the between-days
  // panel, which it goes back to.
  explicit ParadeScreen(ParadeHost& host, bool openedFromButton = true);
  ~ParadeScreen();
  ParadeScreen(const ParadeScreen&) = delete;
  ParadeScreen& operator=(const ParadeScreen&) = delete;

  // Takes the handlers, the worker figures and the street off; idempotent.
  void destroy();

  void updateScreen();
  void clickBackToGame();

  void setupCustomerGroups();
  // The award sets of that level (1 bronze, 2 silver, 3 gold): customers
  // 1 to the roster total minus one with that award and in no fixed group,
  // in ascending index, seven a set; no sets when nobody has it.
  std::vector<std::vector<int>> getCustomerIndexWithAward(int level) const;
  void releaseNextGroup();
  void buildCustomer(int index, rt::MovieClip& rig);
  void clearCustomer(rt::MovieClip& rig);
  bool hasServedCustomer(int index, bool unlockCounts = false) const;
  bool alreadyInGroup(int index) const;
  int getCustomerIndex(const std::string& name) const;
  std::vector<int> getMultipleCustomerIndex(const std::vector<std::string>& names) const;

  // True while the entry id is still in the running order.
  bool inOrder(const std::string& id) const;

  struct MovingPart {
    std::shared_ptr<rt::MovieClip> clip;
    std::string kind;     // KIND_*
    std::string entryId;  // the float's entry id, or "" for a walker
  };

  ParadeHost& gameObj;
  bool fromButton = true;
  std::shared_ptr<rt::MovieClip> clip;
  std::shared_ptr<rt::MovieClip> holder;
  std::shared_ptr<rt::MovieClip> fader;
  bool didStart = false;
  int whichOrder = -1;
  int goldSetsShown = 0;
  int silverSetsShown = 0;
  int bronzeSetsShown = 0;
  int fantasmoCustomerID = -1;
  double walkSpeed = 2;
  double carSpeed = 3;
  double startX = -20;
  double carStartY = 351;
  double customerStartY = 270;
  double customerScale = 0.21;
  std::vector<std::unique_ptr<Worker>> workers;
  std::vector<std::vector<int>> goldCustomerIDs, silverCustomerIDs, bronzeCustomerIDs;
  std::vector<int> closerCustomerIDs;
  // The riders of each float entry ("floatCustomerIDs_" + id), in riding order.
  std::map<std::string, std::vector<int>> floatCustomerIDs;
  std::vector<std::string> paradeOrder;
  std::vector<MovingPart> movingParts;

 private:
  std::vector<std::vector<int>>& awardSets(const std::string& id);
  int& awardSetsShown(const std::string& id);
  std::shared_ptr<rt::MovieClip> makeWalker(int customer, double x, double y);
  void releaseWalkingGroup(const std::vector<int>& group, const std::string& award);
  void releaseFloat(const std::string& id);
  void releasePlayersFloat(const std::shared_ptr<rt::MovieClip>& car);
  void removePart(size_t index);
  void startFadeOut();
  void finish();

  rt::ListenerHandle frameListener_;
  rt::ListenerHandle backListener_;
  std::vector<std::unique_ptr<WorkerData>> premadeLooks_;
  // The showman, the closers and every float's riders as first looked up.
  std::vector<int> fixedGroups_;
  bool fading_ = false;
  bool finished_ = false;
  bool destroyed_ = false;
};

}  // namespace slush

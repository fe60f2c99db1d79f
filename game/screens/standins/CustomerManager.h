// Stand-in for the day's customer manager (a later subsystem): no customers
// come yet; it keeps the calls the game module and the main loop make.
#pragma once

namespace slush {

class GameModule;

class CustomerManager {
 public:
  explicit CustomerManager(GameModule* gameObj);
  void startSpawningCustomers();
  void updateManager();
  void destroy();

  GameModule* gameObj;
  int framesUpdated = 0;
};

}  // namespace slush

// Stand-in for the day's ticket manager (a later subsystem).
#pragma once

namespace slush {

class GameModule;

class TicketManager {
 public:
  explicit TicketManager(GameModule* gameObj);
  void destroy();

  GameModule* gameObj;
};

}  // namespace slush

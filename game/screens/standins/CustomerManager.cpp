/*
 * Logs each call it receives and counts the updates; it does no other work with the game module it
 * holds.
 */
#include "screens/standins/CustomerManager.h"

#include "screens/standins/StandInLog.h"

namespace slush {

CustomerManager::CustomerManager(GameModule* gameObj) : gameObj(gameObj) {
  StandInLog::record("CustomerManager.new");
}

void CustomerManager::startSpawningCustomers() {
  StandInLog::record("CustomerManager.startSpawningCustomers");
}

void CustomerManager::updateManager() {
  StandInLog::record("CustomerManager.updateManager");
  // Counts calls to updateManager, so a frame in which the owner skips the call is not counted.
  ++framesUpdated;
}

void CustomerManager::destroy() {
  StandInLog::record("CustomerManager.destroy");
}

}  // namespace slush

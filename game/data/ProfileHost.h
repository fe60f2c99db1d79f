// What the profile (UserData) and the badge manager (ChallengeManager) need
// of the game around them: the data objects, the menu library's message bar
// and usage metrics, the badge report, the cheat flag, sound and the badge
// layer. The game module implements it; tests use a stand-in.
#pragma once

#include <memory>
#include <string>

namespace rt {
class Container;
}

namespace slush {

class ChallengeManager;
class ClothingData;
class CustomerData;
class GameData;
class UserData;
class WorkerData;

class ProfileHost {
 public:
  virtual ~ProfileHost();

  // The fixed tables; they exist before the profile.
  virtual GameData& gameData() = 0;
  virtual CustomerData& customerData() = 0;
  // The clothing catalogue and the live worker look of the open slot.
  virtual ClothingData& clothingData() = 0;
  virtual WorkerData& workerData() = 0;
  // The profile and the badge manager; null while not yet created.
  virtual UserData* userData() = 0;
  virtual ChallengeManager* challengeManager() = 0;

  // The title screen's hidden cheat switch.
  virtual bool isCheatMode() const = 0;

  // The menu library's message bar: shows one line of text (replacing a
  // bar that is shown), or takes the bar away.
  virtual void showMessageBar(const std::string& text) = 0;
  virtual void removeMessageBar() = 0;
  // Hands the badge progress to the achievement report.
  virtual void submitStats() = 0;
  // A named usage metric.
  virtual void trackCustomMetric(const std::string& name, const std::string& category) = 0;

  // Plays a one-shot library sound.
  virtual void playSound(const std::string& name) = 0;
  // The layer above every screen that holds only the badge notice; null
  // when there is no display (the notice is then skipped).
  virtual std::shared_ptr<rt::Container> badgeOverlay() = 0;
};

}  // namespace slush

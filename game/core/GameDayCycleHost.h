// The game module as the day-cycle screens see it: the start-of-day and
// closing animations, the day's results, the between-days panel and the
// unlock cards, each through its own host interface, all answered by the
// module's layers, profile, roster, badge manager, sound manager, menu
// library and the day's customer manager.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "screens/DayAnimationHost.h"
#include "screens/EndOfDayHost.h"
#include "screens/StartDayPanelHost.h"
#include "screens/UnlockHost.h"

namespace slush {

class GameModule;

class GameDayCycleHost : public DayAnimationHost, public EndOfDayHost, public StartDayPanelHost, public UnlockHost {
 public:
  explicit GameDayCycleHost(GameModule& game) : game_(game) {}

  // --- shared
  std::shared_ptr<rt::Container> gameOverlay() override;
  UserData& profile() override;
  CustomerData& customerData() override;
  WorkerData& workerData() override;
  Worker::Services workerServices() override;
  void playSound(const std::string& name) override;
  void switchMusic(const std::string& key) override;

  // --- the animations
  std::string stageQuality() const override;
  void setStageQuality(const std::string& quality) override;
  void setFrameRate(double fps) override;
  double currentDay() const override;
  std::vector<int> customerLineup() override;
  void startGame() override;
  void removeStartDayScreen() override;
  void setDayIsOver() override;
  void startEndOfDay() override;
  void removeFinishDayScreen() override;

  // --- the results
  void recordServiceQuality(double percent) override;
  std::shared_ptr<rt::Bitmap> largeRankText(double rank) override;
  bool resultsScreenOpen() const override;
  void setScreenTitle(const std::string& title) override;
  void enableButtons() override;
  void slideResultsOut() override;
  void trackLevelMetric(const std::string& name, double level, const std::string& kind, double value) override;
  void trackingForceSend() override;
  void submitScore(double points) override;
  void closeLeaderboard() override;
  void showMiniGameScreen() override;
  void showSplashScreen() override;

  // --- the panel
  std::shared_ptr<rt::Container> topLayer() override;
  std::shared_ptr<HostedScreen> createEmbeddedEditor(const std::shared_ptr<rt::MovieClip>& holder) override;
  double offscreenLeft() const override;
  double offscreenRight() const override;
  void restoreSoundAfterAd() override;
  void enableButtons(const std::vector<std::string>& captions) override;
  void disableButtons() override;
  void slidePanelOut() override;
  void showUnlockScreen() override;
  void showShopScreen() override;
  void showLobbyEditorScreen() override;
  void showParadeScreen() override;
  void removeStartDayPanel() override;
  void quitToTitle() override;

  // --- the cards
  std::optional<int> newCustomerToShow() override;
  void recordPayDay() override;
  void recordUnlockTopping() override;
  void recordUnlockCustomer(const std::string& name) override;
  void showStartDayScreen() override;
  void removeUnlockScreen() override;

 private:
  GameModule& game_;
};

}  // namespace slush

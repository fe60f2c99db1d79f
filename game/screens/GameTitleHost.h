// The game module as the title screen and the slot choice see it: every
// TitleHost call answered by the module's layers, profile, sound manager,
// menu library and platform glue.
#pragma once

#include <string>

#include "screens/TitleHost.h"

namespace slush {

// A forward declaration is enough because this header only holds a reference; the source file
// includes the full module.
class GameModule;

class GameTitleHost : public TitleHost {
 public:
  // The module is borrowed, so it must outlive this adapter. Being explicit, the constructor stops
  // a module from turning into a host by accident.
  explicit GameTitleHost(GameModule& game) : game_(game) {}

  std::shared_ptr<rt::Container> gameStage() override;
  double upscaleAmount() const override;
  double appLeftOffset() const override;
  std::string defaultQuality() const override;
  void setDefaultStageQuality(const std::string& quality) override;
  bool isCheatMode() const override;
  void setCheatMode(bool on) override;

  void showSplashScreen(bool useIris) override;
  void removeSplashScreen() override;
  void setupGame() override;
  void showIntroScreen() override;
  void showCharacterEditorScreen(int slot) override;

  void closeSaveSlot() override;
  // The result is optional: a caller has to test it before reading any label.
  std::optional<SlotLabels> loadLabelsForSlot(int slot) override;
  std::string takeKeptAsideSave(int slot) override;
  void showMessage(const std::string& text) override;
  void loadData(int slot) override;
  void createNewSlot(int slot, const std::string& name, const std::string& character) override;
  void eraseSlot(int slot) override;
  double currentDay() const override;

  // Returns the module's own object, not a copy, so changes made through it are seen by the whole
  // game.
  WorkerData& workerData() override;
  Worker::Services workerServices() override;
  std::shared_ptr<rt::Bitmap> rankText(double rank) override;

  void playSound(const std::string& name) override;
  void switchMusic(const std::string& key) override;
  void muteSound() override;
  void unmuteSound() override;
  // False also when the game has no sound manager.
  bool isMute() const override;

  void showScreen(const std::string& label) override;
  void removeScreen(const std::string& label) override;
  void setScreenTitle(const std::string& title) override;
  void transitionScreenOut() override;
  void trackCustomMetric(const std::string& name, const std::string& category) override;

  std::string gameVersion() const override;
  bool hasAchievements() const override;
  void showAchievements() override;
  void showLeaderboard() override;
  void showAppStoreProduct(const std::string& address) override;
  // Answers false on every doubt, including an address that cannot be parsed, and does not throw
  // standard exceptions from the check.
  bool isAllowedLink(const std::string& address) const override;

  void setDefaultPromoURL(int icon, const std::string& address) override;
  void loadPromoButtonImages() override;
  // Also false while no promotion loader exists.
  bool areAllIconsAvailable() override;
  void showPromoButton(int icon, const std::shared_ptr<rt::Container>& holder, double x, double y,
                       double scale) override;
  void removePromoButtons() override;

 private:
  // A reference cannot be reseated, so one adapter serves one module for its whole life.
  GameModule& game_;
};

}  // namespace slush

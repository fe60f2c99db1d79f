// What the title screen (SplashScreen) and the slot choice (SlotSelectScreen)
// need of the game around them, in one place: the game stage and the
// display fit, the flow into the game, the profile's slots, the sound, the
// menu-screen library, the platform glue and the promotion icons, the
// worker looks and the rank digits.
//
// The game module answers every call (GameTitleHost adapts it); tests hand
// in a stand-in that records what the screens ask for.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/UserData.h"
#include "models/Worker.h"
#include "rt/display.h"

namespace rt {
class Bitmap;
}

namespace slush {

class WorkerData;

class TitleHost {
 public:
  // What the slot choice shows of a stored slot (the profile's record).
  using SlotLabels = slush::SlotLabels;

  virtual ~TitleHost();

  // --- display
  // The lowest layer, which the title clip goes onto.
  virtual std::shared_ptr<rt::Container> gameStage() = 0;
  // Device pixels per design unit, and the horizontal offset in device
  // pixels of the scaled design screen.
  virtual double upscaleAmount() const = 0;
  virtual double appLeftOffset() const = 0;
  // The display quality last chosen or stored ("medium", maybe "MEDIUM").
  virtual std::string defaultQuality() const = 0;
  // Applies the quality, remembers it and stores it for the next start.
  virtual void setDefaultStageQuality(const std::string& quality) = 0;
  // The developer cheat mode, read when a new slot is created.
  virtual bool isCheatMode() const = 0;
  virtual void setCheatMode(bool on) = 0;

  // --- the flow into the game
  virtual void showSplashScreen(bool useIris = true) = 0;
  virtual void removeSplashScreen() = 0;
  // Builds the day and opens its first screen.
  virtual void setupGame() = 0;
  // The story intro, which starts day one.
  virtual void showIntroScreen() = 0;
  // The worker editor in its first-time form, for a new slot.
  virtual void showCharacterEditorScreen(int slot) = 0;

  // --- save slots (the profile)
  virtual void closeSaveSlot() = 0;
  // Labels of a stored slot, or nothing for an empty one.
  virtual std::optional<SlotLabels> loadLabelsForSlot(int slot) = 0;
  // The file a damaged save of the slot was kept aside as this run, answered
  // once ("" after that, and for a slot whose save was read).
  virtual std::string takeKeptAsideSave(int slot) = 0;
  // Tells the player something in the message bar.
  virtual void showMessage(const std::string& text) = 0;
  virtual void loadData(int slot) = 0;
  virtual void createNewSlot(int slot, const std::string& name, const std::string& character) = 0;
  virtual void eraseSlot(int slot) = 0;
  // The open slot's day, 1 for a new career.
  virtual double currentDay() const = 0;

  // --- the worker
  // The game's own worker look (shared by every figure of the player).
  virtual WorkerData& workerData() = 0;
  // What a worker figure needs to be drawn.
  virtual Worker::Services workerServices() = 0;
  // The rank number drawn from the small rank-digit sheet; the caller owns
  // it and disposes its pixels.
  virtual std::shared_ptr<rt::Bitmap> rankText(double rank) = 0;

  // --- sound
  virtual void playSound(const std::string& name) = 0;
  virtual void switchMusic(const std::string& key) = 0;
  virtual void muteSound() = 0;
  virtual void unmuteSound() = 0;
  virtual bool isMute() const = 0;

  // --- the menu-screen library
  virtual void showScreen(const std::string& label) = 0;
  virtual void removeScreen(const std::string& label) = 0;
  virtual void setScreenTitle(const std::string& title) = 0;
  // Every open menu screen slides its panels out and disables its buttons.
  virtual void transitionScreenOut() = 0;
  virtual void trackCustomMetric(const std::string& name, const std::string& category) = 0;

  // --- platform glue
  virtual std::string gameVersion() const = 0;
  virtual bool hasAchievements() const = 0;
  virtual void showAchievements() = 0;
  virtual void showLeaderboard() = 0;
  // Opens a store or web address in the browser (a refusal is reported to
  // the player, never thrown).
  virtual void showAppStoreProduct(const std::string& address) = 0;
  // The check every outgoing link passes before it is opened.
  virtual bool isAllowedLink(const std::string& address) const = 0;

  // --- the cross-promotion icons
  virtual void setDefaultPromoURL(int icon, const std::string& address) = 0;
  virtual void loadPromoButtonImages() = 0;
  virtual bool areAllIconsAvailable() = 0;
  virtual void showPromoButton(int icon, const std::shared_ptr<rt::Container>& holder, double x, double y,
                               double scale) = 0;
  virtual void removePromoButtons() = 0;
};

}  // namespace slush

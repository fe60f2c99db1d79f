// The lobby editor: between days the player decorates the lobby the order
// station shows during a shift. Posters hang on the 16 by 7 wall grid and
// furniture stands on the three 16-cell floor rows, taken from the owned
// stock in the inventory tray (tabs for furniture, posters, wallpaper and
// flooring, twelve panels a page); one of the owned wallpapers and floorings
// is put up; the trim and the countertop take a colour from a swatch
// picture. Every change goes into the profile at once; the lobby's points
// (out of the lobby's maximum) and freshness show on the bottom bar, and a
// starburst shows when a newly placed piece matches others of its theme.
//
// The screen's clip stands at the visible left edge; the lobby, its layers
// and the left-hand buttons are placed from that edge, the inventory tray,
// the bottom bar and the colour popup keep their places on the 640-unit
// design screen, and the back button keeps to the visible right edge.
//
// The saved layout is rebuilt on the first frame, not in the constructor.
// A piece taken from the inventory places itself inside its own
// constructor, calling back into the editor before it is listed.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "models/FurnitureItem.h"
#include "rt/bitmap.h"
#include "rt/display.h"
#include "rt/events.h"
#include "rt/movieclip.h"

namespace slush {

class FurniData;
class GameModule;
class LobbyEditorHost;
class UserData;

class LobbyEditorScreen : public FurnitureHost, public FurnitureEditor {
 public:
  static constexpr int PANELS_PER_SET = 12;
  static constexpr double INVENTORY_CLOSED_Y = 480;
  static constexpr double INVENTORY_OPEN_Y = 0;
  static constexpr double REMOVE_LOWERED_Y = 436;
  static constexpr double REMOVE_RAISED_Y = 400;
  static constexpr double REMOVE_EXPANDED_Y = 331;
  static constexpr double TRIM_POINTER_X = 332;
  static constexpr double TOP_POINTER_X = 165;
  static constexpr uint32_t POINTS_COLOR = 0xB63FFF;
  static constexpr double BADGE_LOBBY_POINTS = 750;
  static constexpr double BADGE_MATCHING = 10;
  static constexpr const char* MUSIC_KINDS[] = {"jukebox", "phonograph", "boombox"};

  // An editor over the game module (the usual way).
  explicit LobbyEditorScreen(GameModule* gameObj);
  // An editor over any host (tests).
  explicit LobbyEditorScreen(LobbyEditorHost& host);
  ~LobbyEditorScreen() override;
  LobbyEditorScreen(const LobbyEditorScreen&) = delete;
  LobbyEditorScreen& operator=(const LobbyEditorScreen&) = delete;

  void destroy();
  void updateScreen();

  // --- the inventory tray
  void refreshInventory();
  void openInventory();
  void closeInventory();
  void selectMode(const std::string& tab);
  void populatePanels();
  void clickOpenInventory();
  void clickChangeMode(const std::string& buttonName);
  void clickNext();
  void clickPrevious();
  // A press on panel 1 to 12.
  void grabFurniFromInventory(int panel);
  // The lobby editor's thumbnail of a catalogue row.
  std::shared_ptr<rt::DisplayObject> createThumbnail(const FurniData& data) const;
  bool inventoryIsOpen = false;
  bool isInvOpening = false;
  bool isInvClosing = false;
  double invOpenSpeed = 4;
  int whichSet = 1;
  int panelsPerSet = PANELS_PER_SET;
  bool shouldShowNext = false;
  bool shouldShowPrev = false;
  std::string mode = "furni";
  std::vector<std::string> workingArray;

  // --- colours and the backdrop
  void clickTrimButton();
  void clickTopButton();
  // A press on the colour popup at a point of its own space.
  void clickColorPanel(rt::Point at);
  void updateLobbyBitmap();
  bool showTrimPopup = false;
  bool showTopPopup = false;
  std::shared_ptr<rt::BitmapData> colorBMP;
  std::shared_ptr<rt::BitmapData> backdropBitmap;

  // --- the remove panel, sound, tips and hints
  void clickRemoveAll();
  void clickRemoveAllFurni();
  void clickRemoveAllPosters();
  void updateMuteButton();
  void clickMute();
  void clickUnmute();
  void clickHelp();
  void hideTrainingTips();
  void clickTrainingNext();
  void clickTrainingPrevious();
  void showContextTraining(const std::string& key);
  void removeContextTraining();
  bool removePanelExpanded = false;
  std::shared_ptr<rt::MovieClip> trainingClip;
  std::string whichContextTraining = "none";
  bool firstVisit = false;

  // --- leaving
  void checkForBadges();
  void clickBackToGame();

  // --- the grids and the pieces
  void createGrids();
  void createExistingFurni();
  // The first free cell for a poster or floor item; none when there is none.
  std::optional<LobbyGrid::Cell> getAvailableSpotForFurni(const FurniData& data) const;
  bool roomForFurni(const FurniData& data) const;
  FurnitureItem* addFurni(const FurniData& data, int x, int y, bool highlight = false);
  void clickScreen(rt::Event& event);
  void clickPutAway();
  int wallGridWidth = LobbyGrid::WALL_WIDTH;
  int wallGridHeight = LobbyGrid::WALL_HEIGHT;
  int floorGridWidth = LobbyGrid::FLOOR_WIDTH;
  int floorGridHeight = LobbyGrid::FLOOR_HEIGHT;
  std::array<std::array<int, LobbyGrid::WALL_WIDTH>, LobbyGrid::WALL_HEIGHT> wallGrid{};
  std::array<std::array<int, LobbyGrid::FLOOR_WIDTH>, LobbyGrid::FLOOR_HEIGHT> floorGrid{};
  std::vector<std::shared_ptr<FurnitureItem>> furniItems;
  bool existingFurniIsSet = false;
  bool shouldShowPutAwayFlag = false;
  double putAwayClosedX = -91, putAwayOpenX = 0, putAwayTweenSpeed = 2;
  double barRange = 103;
  double pointbarStartX = -20, freshbarStartX = 338;
  double miniFreshBarRange = 76, miniFreshStartX = -107;
  bool shouldShowFurniHUD = false;
  FurnitureItem* whichHUDFurni = nullptr;
  double furniHUDTargetX = -1000, furniHUDTargetY = 0;

  std::shared_ptr<rt::MovieClip> clip;

  // --- FurnitureHost
  double upscaleAmount() const override;
  uint32_t lobbyTrim() const override;
  void toggleMusicMute(const std::string&) override {}
  FurnitureEditor* furnitureEditor() override { return this; }

  // --- FurnitureEditor
  rt::Point pointer() const override;
  std::shared_ptr<rt::Container> wallLayer() override;
  std::shared_ptr<rt::Container> floorLayer(int row) override;
  std::shared_ptr<rt::Container> movingLayer() override;
  double putAwayTrayRight() const override;
  FurnitureItem* activeFurni() const override { return activeFurni_; }
  void setActiveFurni(FurnitureItem* item) override { activeFurni_ = item; }
  bool shouldShowPutAway() const override { return shouldShowPutAwayFlag; }
  void setShouldShowPutAway(bool show) override { shouldShowPutAwayFlag = show; }
  void closeColorPopups() override;
  bool isWallGridFree(int x, int y, int width, int height) const override;
  bool isFloorGridFree(int x, int y, int width, int height = 1) const override;
  void pickupFurni(const FurniData& data, int x, int y) override;
  bool placeFurni(const FurniData& data, int x, int y) override;
  void putAwayFurni(FurnitureItem& item) override;
  void showFurniHUD(FurnitureItem& item) override;
  void hideFurniHUD(FurnitureItem* item = nullptr, bool force = false) override;
  void gradeLayout(const FurniData* data = nullptr, double x = -1, double y = -1) override;
  void playSound(const std::string& name) override;
  void reportPlacedFurniture() override;

 private:
  void setupScreen();
  void setupInventory();
  void listenPress(const std::shared_ptr<rt::DisplayObject>& target, std::function<void(rt::Event&)> fn);
  std::shared_ptr<rt::DisplayObject> part(std::string_view path) const;
  std::shared_ptr<rt::MovieClip> partClip(std::string_view path) const;
  std::shared_ptr<rt::MovieClip> panelClip(int panel) const;
  UserData& profile() const;
  void markFootprint(const FurniData& data, int x, int y, int value);
  void updateInventory();
  void updatePutAwayTray();
  void updateRemovePanel();
  void updateColorPopup();
  void updateFurniHUD();
  void collapseRemovePanel();
  void removeAllOfType(std::string_view type);
  void setMusicVolume(const std::string& kind, double volume);
  std::string musicKindOf(const std::string& tag) const;
  void retire(std::shared_ptr<FurnitureItem> item);

  std::unique_ptr<LobbyEditorHost> ownedHost_;
  LobbyEditorHost& host_;
  FurnitureItem* activeFurni_ = nullptr;
  std::shared_ptr<rt::Bitmap> backdrop_;
  // Pieces put away during a frame, alive until the next one starts (a
  // piece can be put away from inside its own handler).
  std::vector<std::shared_ptr<FurnitureItem>> retired_;
  rt::ListenerBag listeners_;
  bool destroyed_ = false;
  bool firstFrameDone_ = false;
};

}  // namespace slush

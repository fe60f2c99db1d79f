// The order station: the lobby seen from the counter, where every shift
// starts and returns to. The player's worker leans on the counter at the
// left; customers walk in from the right into the order line, stand in the
// wait line after ordering and walk out along the leave path. The customer
// at the head of the order line shows a take-order bubble, whose press
// fades to the take-order station. The open sign near the right edge shows
// the day's clock, a marker at the predicted arrival of the day's last
// customer, the lobby's freshness and its points; a sky seen through the
// lobby's windows shows the time of day. The station also calls in a
// customer early when the player waits at an empty counter or keeps coming
// back to it.
//
// The lobby itself (backdrop picture with its window holes, the saved
// layout's posters and furniture, and the music furniture's tracks) is
// built here at the start of each shift.
//
// It follows the station protocol (see GameHUD).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "models/FurnitureItem.h"
#include "rt/bitmap.h"
#include "rt/display.h"
#include "rt/events.h"

namespace slush {

class FurniData;
class GameModule;
class OrderHost;
class Worker;

class OrderScreen : public FurnitureHost {
 public:
  // The music furniture's kinds, in the order the lobby serves them.
  static constexpr const char* MUSIC_KINDS[] = {"jukebox", "boombox", "phonograph"};

  // A station for the game module's shift (the usual way).
  explicit OrderScreen(GameModule* gameObj);
  // A station over any host (tests).
  explicit OrderScreen(std::unique_ptr<OrderHost> host);
  explicit OrderScreen(OrderHost& host);
  ~OrderScreen() override;
  OrderScreen(const OrderScreen&) = delete;
  OrderScreen& operator=(const OrderScreen&) = delete;

  // --- the station protocol
  void setupScreen();
  void activateScreen();
  void deactivateScreen();
  void updateScreen();
  // Builds the lobby and fills the sign's freshness and points.
  void initStationUpgrades();
  void destroy();

  // --- the take-order bubble
  void showTakeOrderBubble(bool closer = false);
  void hideTakeOrderBubble();
  void clickTakeOrder();
  // The HUD's order button was pressed away from this station.
  void registerClickForForcing();
  // The day's last customer came in: the sign turns.
  void turnOpenSign();

  // --- the lobby
  std::shared_ptr<FurnitureItem> addFurni(const FurniData& data, int xtile = 0, int ytile = 0);
  // Plays the music furniture's tracks ("all", a kind or a tag) that stand
  // in the lobby and were not silenced this shift.
  void playFurniMusic(const std::string& which = "all");
  void stopFurniMusic();
  // A music piece was touched: its kind is silenced or played again.
  void toggleMusicMute(const std::string& tag) override;
  double upscaleAmount() const override;
  uint32_t lobbyTrim() const override;

  std::shared_ptr<rt::MovieClip> clip;
  bool isActive = false;
  double offScreenX = 675;
  double firstCustomerStartX = 600;
  double forceCustomerDelay = 900;
  std::int64_t timeEnteredStation = 0;
  int clicksToStation = 0;
  int clicksToForce = 2;
  int clickForceCustomerDelay = 90;
  bool willForceCustomer = false;
  int clickForceCustomerTimer = 0;
  double signBarWidth = 80;
  double signFreshStartX = -25;
  double signFreshRange = 54;
  std::shared_ptr<rt::BitmapData> backdropBitmap;
  bool muted_boombox = false;
  bool muted_jukebox = false;
  bool muted_phonograph = false;
  std::unique_ptr<Worker> worker;
  std::vector<std::shared_ptr<FurnitureItem>> furniItems;

 private:
  std::shared_ptr<rt::DisplayObject> part(const char* path) const;
  std::shared_ptr<rt::MovieClip> partClip(const char* path) const;
  void buildLobby();
  void buildBackdrop();
  void cutWindowHoles();
  void showSky();
  bool& mutedFlag(const std::string& kind);

  std::unique_ptr<OrderHost> ownedHost_;
  OrderHost& host_;
  std::shared_ptr<rt::Bitmap> backdrop_;
  rt::ListenerBag bubbleListeners_;
};

}  // namespace slush

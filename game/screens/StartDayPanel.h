// The between-days panel, hosted by the menu screen "StartDayPanel" before
// every shift after day one. The worker editor sits in it, showing the
// worker with the week's calendar, tips, points, rank and wage; the menu's
// buttons lead on: "Continue >" through the unlock cards to the day,
// "Visit Shop", "Decorate Lobby" (once the player owns a kind of lobby item
// beyond the starting wallpaper and flooring), "View Parade" and "QUIT".
// Two stars point at news: the parade has a float the player has not seen
// watched yet, or furniture was bought or won since the lobby was last
// decorated.
//
// The panel clip comes in (its buttons come alive on frame 9) and rests on
// frame 10; a choice disables every button, plays the clip's leaving
// animation and, on its last frame, opens the chosen screen before the
// panel is removed. One choice per panel: the shop, the lobby editor and
// the parade each come back to a new panel.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "api/HostedScreen.h"
#include "rt/display.h"
#include "rt/events.h"
#include "rt/value.h"

namespace slush {

class GameModule;
class StartDayPanelHost;

class StartDayPanel : public HostedScreen {
 public:
  static constexpr const char* SYMBOL = "startDayPanelMC";
  static constexpr const char* SCREEN_LABEL = "StartDayPanel";
  // The clip rests on stopFrame; the buttons come alive one frame before.
  static constexpr int stopFrame = 10;
  // The leaving animation's stop that the panel plays on past.
  static constexpr int adFrame = 21;
  // Inventory rows of a new slot (the starting wallpaper and flooring).
  static constexpr size_t STARTING_FURNITURE_ROWS = 2;

  StartDayPanel(StartDayPanelHost& host, std::shared_ptr<rt::MovieClip> screenClip, const rt::Value& params = {});
  ~StartDayPanel() override;
  StartDayPanel(const StartDayPanel&) = delete;
  StartDayPanel& operator=(const StartDayPanel&) = delete;

  // Registers the panel with the menu library under the "StartDayPanel"
  // definition's class path, over the host that `hostFor` gives for the
  // game module the library hands in.
  static void registerHostedClass(std::function<StartDayPanelHost&(GameModule*)> hostFor);

  // The stars off whatever holds them, the editor, the listeners and the clip.
  void destroy() override;

  void clickContinue();
  void clickShop();
  void clickParade();
  void clickEditLobby();
  void clickQuit();
  // The floats a parade watched now would show (the parade's own count).
  int getFloatsInParade() const;

  StartDayPanelHost& gameObj;
  std::shared_ptr<rt::MovieClip> container;
  std::shared_ptr<rt::MovieClip> clip;
  std::string action = "continue";
  bool shouldEnableEditLobby = false;
  std::shared_ptr<rt::DisplayObject> paradestar;
  std::shared_ptr<rt::DisplayObject> newstar;
  std::shared_ptr<HostedScreen> editor;
  // The advertising flags of the parameters; nothing depends on them.
  bool showAd = false;
  bool showClickaway = false;

 private:
  void choose(const std::string& choice);
  void updateScreen();
  void finish();
  // Lifts the star onto the top layer, where it is drawn above the menu's
  // panels, in the same place on the screen.
  void liftStar(const std::shared_ptr<rt::DisplayObject>& star);

  rt::ListenerBag listeners_;
  rt::ListenerHandle frameListener_;
  bool chosen_ = false;
};

}  // namespace slush

// The information menu, opened from the shift's menu button: it pauses the
// day and offers INFO (the worker editor on its statistics tab), CUSTOMERS
// (the customer gallery), BADGES (ten a page), HELP (eighteen topics) and
// CREDITS. "Back to Game >" brings back the music of the station on screen
// and closes the menu; QUIT asks YES or NO and, on YES, ends the shift
// without its results and goes to the title screen.
//
// Hosted by the menu screens "MainMenu" and "LobbyHelp" (the latter opens
// on HELP for the lobby editor, keeps its music and leaves the station
// music alone when it closes). The menu is built anew at every opening.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "api/HostedScreen.h"
#include "rt/display.h"
#include "rt/events.h"
#include "rt/value.h"

namespace slush {

class CustomerGallery;
class GameModule;
class MainMenuHost;
class MenuBadgePages;
class SmartButton;

class MainMenuScreen : public HostedScreen {
 public:
  static constexpr const char* SYMBOL = "mainmenuMC";
  static constexpr const char* FACEBOOK_URL = "https://social.example/dovetack";
  static constexpr const char* TWITTER_URL = "https://microblog.example/dovetack";

  struct Section {
    const char* id;
    const char* title;
    const char* metric;  // "Menu_" + name; the total adds "_Total"
  };
  static const std::vector<Section>& sections();
  // The 18 help topics in page order (each has a topic button and a page).
  static const std::vector<std::string>& helpTopics();
  // The music to bring back over a station ("" for none).
  static std::string musicForStation(const std::string& station);

  MainMenuScreen(MainMenuHost& host, std::shared_ptr<rt::MovieClip> container, const rt::Value& params = {});
  ~MainMenuScreen() override;
  MainMenuScreen(const MainMenuScreen&) = delete;
  MainMenuScreen& operator=(const MainMenuScreen&) = delete;

  static void registerHostedClass(std::function<MainMenuHost&(GameModule*)> hostFor);

  void destroy() override;

  void setSection(const std::string& id);
  void clickBackToGame();
  void clickInfo();
  void clickCustomers();
  void clickMedals();
  void clickHelp();
  void clickCredits();
  void clickQuit();
  void clickYesQuit();
  void clickNoQuit();
  // The help pages: a topic, the next and previous page (wrapping), the
  // topic menu.
  void showHelpTopic(const std::string& topic);
  void helpNext();
  void helpPrev();
  void helpMenu();

  MainMenuHost& gameObj;
  std::shared_ptr<rt::MovieClip> container;
  std::shared_ptr<rt::MovieClip> clip;
  std::string currentSection;
  bool lobbyHelp = false;
  std::shared_ptr<HostedScreen> editor;
  std::unique_ptr<CustomerGallery> gallery;
  std::unique_ptr<MenuBadgePages> badges;
  std::shared_ptr<rt::MovieClip> helpPages;
  std::shared_ptr<SmartButton> confirmYesButton;
  std::shared_ptr<SmartButton> confirmNoButton;

 private:
  void setupHelp();
  void setupCredits();
  void setupConfirm();
  void sectionButton(const std::string& id);
  void afterHelpPageChange();

  rt::ListenerBag containerListeners_;
  rt::ListenerBag helpListeners_;
  rt::ListenerBag creditListeners_;
  rt::ListenerBag confirmListeners_;
  bool destroyed_ = false;
};

}  // namespace slush

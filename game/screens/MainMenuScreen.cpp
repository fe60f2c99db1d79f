/*
 * Runs the information menu as one clip with five sections, of which one shows at a time. The
 * constructor builds the clip, the worker editor, the gallery, the badge pages and the help,
 * credits and quit parts, then opens a first section through setSection, which the menu buttons
 * also use. Presses come in by routes on the container or by listeners held in per-part bags, and
 * their effects outside the clip go through the host. Opened for the lobby's help, the screen
 * skips the editor, the title changes and the music. Two ways lead out, back to the game or
 * quitting to the splash screen, and destroy takes the parts down once.
 */
#include "screens/MainMenuScreen.h"

#include <exception>

#include "api/assets/SmartButton.h"
#include "api/events/EventRoutes.h"
#include "api/utils/APIUtility.h"
#include "api/utils/Tracer.h"
#include "data/UserData.h"
#include "rt/library.h"
#include "screens/CustomerGallery.h"
#include "screens/DayClips.h"
#include "screens/EmbeddedEditor.h"
#include "screens/MainMenuHost.h"
#include "screens/MenuBadgePages.h"
#include "utils/APIHelper.h"
#include "utils/EdgeAnchors.h"

namespace slush {

namespace {

// The category for a visit sent with the unique flag set; TOTAL_VISITS goes with the repeatable
// count of the same visit.
constexpr const char* UNIQUE_VISITS = "Unique_Menu_Visits";
constexpr const char* TOTAL_VISITS = "Total_Menu_Visits";
constexpr const char* CLICK = "buttonclick.wav";

}  // namespace

// Each row holds an id, a screen title and a metric name. The id is also the name of the section's
// child in the menu clip, so the two must change together.
const std::vector<MainMenuScreen::Section>& MainMenuScreen::sections() {
  static const std::vector<Section> all = {{"info", "INFO", "Menu_Info"},
                                           {"customers", "CUSTOMERS", "Menu_Customers"},
                                           {"medals", "BADGES", "Menu_Badges"},
                                           {"help", "HELP", "Menu_Help"},
                                           {"credits", "CREDITS", "Menu_Credits"}};
  return all;
}

// Each word serves twice in the help clip: "mix" is the frame label of the topic's page and, with
// "_btn" added, the name of its button "mix_btn".
const std::vector<std::string>& MainMenuScreen::helpTopics() {
  static const std::vector<std::string> topics = {
      "orders",  "tickets", "build",     "mix",      "topping", "finishing", "ranking",   "customers", "closers",
      "rewards", "shop",    "furniture", "clothing", "lobby",   "theme",     "minigames", "badges",    "parade"};
  return topics;
}

// Station names and music keys differ in places: "mix" plays "grill", and "takeorder" shares
// "order". An empty result means there is no music to switch to.
std::string MainMenuScreen::musicForStation(const std::string& station) {
  if (station == "order" || station == "takeorder") return "order";
  if (station == "mix") return "grill";
  if (station == "build") return "build";
  if (station == "topping") return "topping";
  return "";
}

MainMenuScreen::MainMenuScreen(MainMenuHost& host, std::shared_ptr<rt::MovieClip> screenClip, const rt::Value& params)
    : gameObj(host), container(std::move(screenClip)) {
  // Read before anything is built, because the editor, the first section, the title and the music
  // all depend on it.
  lobbyHelp = params.get("useSection").stringOr("") == "help";

  // 1. The menu clip.
  clip = rt::Library::global()->createClip(SYMBOL);
  container->addChild(clip);

  // 2. The menu screen's buttons.
  listenRoutes(containerListeners_, *container, *this,
               {{"clickBackToGame", &MainMenuScreen::clickBackToGame},
                {"clickInfo", &MainMenuScreen::clickInfo},
                {"clickCustomers", &MainMenuScreen::clickCustomers},
                {"clickMedals", &MainMenuScreen::clickMedals},
                {"clickHelp", &MainMenuScreen::clickHelp},
                {"clickCredits", &MainMenuScreen::clickCredits},
                {"clickQuit", &MainMenuScreen::clickQuit}});

  // 3. The sections, in order, then the quit confirm. The lobby's help
  // shows only the help pages, so it needs no worker editor.
  auto info = clip->childAs<rt::MovieClip>("info");
  if (!lobbyHelp) editor = gameObj.createEmbeddedEditor(info);
  EmbeddedEditor::keepWhole(info, gameObj.offscreenLeft(), gameObj.offscreenRight());
  gallery = std::make_unique<CustomerGallery>(gameObj, clip->childAs<rt::MovieClip>("customers"));
  badges = std::make_unique<MenuBadgePages>(gameObj, clip->childAs<rt::MovieClip>("medals"));
  setupHelp();
  setupCredits();
  setupConfirm();

  // 4. INFO first, in silence (the editor asked for the counter's music).
  auto fader = clip->childAs<rt::MovieClip>("fader");
  // The fader takes no pointer input, so presses reach the section it covers.
  fader->setMouseEnabled(false);
  fader->setMouseChildren(false);
  // Comes after the setup calls, since it goes through the same path as a button press and counts
  // as a visit to that section.
  setSection(lobbyHelp ? "help" : "info");
  if (!lobbyHelp) gameObj.switchMusic("none");
}

MainMenuScreen::~MainMenuScreen() {
  destroy();
}

// Registers the class under its menu name, with a function that finds the host for a given game
// module, so the screen can be made without its caller knowing this type.
void MainMenuScreen::registerHostedClass(std::function<MainMenuHost&(GameModule*)> hostFor) {
  APIUtility::registerHostedScreen<MainMenuScreen, MainMenuHost>(APIHelper::CLASS_MAIN_MENU, std::move(hostFor));
}

// Asking for the section already showing does nothing, so its fade and visit counts are not
// repeated. An unknown id is logged and leaves the current section in place.
void MainMenuScreen::setSection(const std::string& id) {
  if (id == currentSection) return;
  const Section* section = nullptr;
  for (const Section& s : sections())
    if (id == s.id) section = &s;
  if (!section) {
    Tracer::error("No menu section ", id);
    return;
  }
  currentSection = id;
  for (const Section& s : sections()) clip->child(s.id)->setVisible(false);
  clip->child(id)->setVisible(true);
  // The lobby's help keeps its own title.
  if (!lobbyHelp) gameObj.setScreenTitle(section->title);
  clip->childAs<rt::MovieClip>("fader")->gotoAndPlay("fadein");
  gameObj.trackCustomMetric(section->metric, UNIQUE_VISITS, true);
  // One visit to INFO sends two metrics: "Menu_Info" as unique, then "Menu_Info_Total" as not
  // unique.
  gameObj.trackCustomMetric(std::string(section->metric) + "_Total", TOTAL_VISITS, false);
  if (id == "medals") {
    UserData& profile = gameObj.profile();
    // The flag lives in the profile, so the metric is sent on the first visit to the badges only,
    // not once per opening of the menu.
    if (!profile.hasVisitedBadgesScreen) {
      gameObj.trackCustomMetric("NoticedBadgesScreen", "Screens", true);
      profile.hasVisitedBadgesScreen = true;
    }
  }
}

// The click sounds even when the section is already open and setSection returns at once.
void MainMenuScreen::sectionButton(const std::string& id) {
  gameObj.playSound(CLICK);
  setSection(id);
}

void MainMenuScreen::clickInfo() {
  sectionButton("info");
}
void MainMenuScreen::clickCustomers() {
  sectionButton("customers");
}
void MainMenuScreen::clickMedals() {
  sectionButton("medals");
}
void MainMenuScreen::clickHelp() {
  sectionButton("help");
}
void MainMenuScreen::clickCredits() {
  sectionButton("credits");
}

void MainMenuScreen::clickBackToGame() {
  gameObj.playSound(CLICK);
  MainMenuHost& game = gameObj;
  // The lobby's help never silenced the music, so it has none to bring back.
  if (!lobbyHelp) {
    // The station's music, when there is a station; the menu closes anyway.
    try {
      const std::string station = game.activeStation();
      const std::string music = musicForStation(station);
      if (!music.empty()) game.switchMusic(music);
      // Only "order" brings back the furniture music: "takeorder" gets the same station music
      // without it.
      if (station == "order") game.playFurniMusic();
    } catch (const std::exception& e) {
      Tracer::error("The station's music could not be brought back: ", e.what());
    }
  }
  game.removeMenuScreen();
}

// --- help ------------------------------------------------------------------------

void MainMenuScreen::setupHelp() {
  auto help = clip->childAs<rt::MovieClip>("help");
  helpPages = help->childAs<rt::MovieClip>("inside");
  // The topic is captured by value, so each handler keeps its own copy after the loop has moved
  // on.
  for (const std::string& topic : helpTopics())
    helpListeners_ += helpPages->child(topic + "_btn")->listen(rt::EventType::POINTER_DOWN, [this, topic](rt::Event&) {
      gameObj.playSound(CLICK);
      showHelpTopic(topic);
    });
  // This table is local, so the handlers below copy the member pointer out of it instead of
  // referring to a row.
  const struct {
    const char* name;
    void (MainMenuScreen::*handler)();
  } buttons[] = {{"panel.next_btn", &MainMenuScreen::helpNext},
                 {"panel.prev_btn", &MainMenuScreen::helpPrev},
                 {"panel.main_btn", &MainMenuScreen::helpMenu}};
  for (const auto& b : buttons)
    helpListeners_ += help->child(b.name)->listen(rt::EventType::POINTER_DOWN, [this, handler = b.handler](rt::Event&) {
      gameObj.playSound(CLICK);
      (this->*handler)();
    });
  // The page is set before the first refresh, which reads the current label to decide which
  // buttons show.
  helpPages->gotoAndStop("menu");
  afterHelpPageChange();
}

void MainMenuScreen::showHelpTopic(const std::string& topic) {
  helpPages->gotoAndStop(topic);
  afterHelpPageChange();
}

// Steps by frame number, counted from 1, and wraps: with 10 frames, 9 leads to 10 and 10 back to
// 1. The topic menu is one of the frames, so stepping passes through it too.
void MainMenuScreen::helpNext() {
  const int frame = helpPages->currentFrame();
  helpPages->gotoAndStop(frame >= helpPages->totalFrames() ? 1 : frame + 1);
  afterHelpPageChange();
}

// The mirror of helpNext: frame 1 leads to the last frame.
void MainMenuScreen::helpPrev() {
  const int frame = helpPages->currentFrame();
  helpPages->gotoAndStop(frame <= 1 ? helpPages->totalFrames() : frame - 1);
  afterHelpPageChange();
}

void MainMenuScreen::helpMenu() {
  helpPages->gotoAndStop("menu");
  afterHelpPageChange();
}

// Must follow every page change, since it alone matches the buttons to the page. The main button
// is hidden on the topic menu, where it would lead nowhere new.
void MainMenuScreen::afterHelpPageChange() {
  // The topic buttons belong to the topic menu; on a topic's page they
  // would lie over its text.
  const bool onMenu = helpPages->currentLabel() == "menu";
  for (const std::string& topic : helpTopics()) helpPages->child(topic + "_btn")->setVisible(onMenu);
  clip->child("help.panel.main_btn")->setVisible(!onMenu);
}

// --- credits ---------------------------------------------------------------------

void MainMenuScreen::setupCredits() {
  auto credits = clip->childAs<rt::MovieClip>("credits");
  const struct {
    const char* name;
    const char* url;
    const char* metric;
  } links[] = {{"facebook_btn", FACEBOOK_URL, "CreditsDovetackFacebook"},
               {"twitter_btn", TWITTER_URL, "CreditsDovetackTwitter"}};
  for (const auto& l : links)
    creditListeners_ +=
        credits->child(l.name)->listen(rt::EventType::POINTER_DOWN, [this, url = l.url, metric = l.metric](rt::Event&) {
          gameObj.playSound(CLICK);
          gameObj.goToLink(url, metric, "Links");
        });
}

// --- quit ------------------------------------------------------------------------

void MainMenuScreen::setupConfirm() {
  auto confirm = clip->childAs<rt::MovieClip>("confirmquit");
  // The event name given here must equal the one listened for below, or the press goes unanswered.
  confirmYesButton = SmartButton::create("YES", MenuButtonData::SIZE_SMALL, MenuButtonData::CLICK_BUTTON,
                                         "clickYesQuit", "", false, false, false, nullptr, false, 80);
  confirmNoButton = SmartButton::create("NO", MenuButtonData::SIZE_SMALL, MenuButtonData::CLICK_BUTTON, "clickNoQuit",
                                        "", false, false, false, nullptr, false, 80);
  confirmYesButton->setPosition(203, 230);
  confirmNoButton->setPosition(356, 230);
  confirm->addChild(confirmYesButton);
  confirm->addChild(confirmNoButton);
  confirmListeners_ += confirmYesButton->listen("clickYesQuit", [this](rt::Event&) { clickYesQuit(); });
  confirmListeners_ += confirmNoButton->listen("clickNoQuit", [this](rt::Event&) { clickNoQuit(); });
  confirm->setVisible(false);
}

// Disables the menu buttons while the question is open; clickNoQuit enables them again, so the two
// calls must stay paired.
void MainMenuScreen::clickQuit() {
  clip->child("confirmquit")->setVisible(true);
  gameObj.playSound(CLICK);
  gameObj.disableButtons();
}

void MainMenuScreen::clickNoQuit() {
  clip->child("confirmquit")->setVisible(false);
  gameObj.playSound(CLICK);
  gameObj.enableButtons();
}

void MainMenuScreen::clickYesQuit() {
  clip->child("confirmquit")->setVisible(false);
  gameObj.playSound(CLICK);
  // Held locally so that the last call does not read a member of this screen after removeGame.
  MainMenuHost& game = gameObj;
  game.removeGame();
  // Removes the menu, and with it this screen.
  game.showSplashScreen();
}

// --- teardown --------------------------------------------------------------------

void MainMenuScreen::destroy() {
  // The destructor calls this too, so a second call has to be harmless. The flag is set before the
  // teardown starts, which also stops a call made from within it.
  if (destroyed_) return;
  destroyed_ = true;
  containerListeners_.removeAll();
  EmbeddedEditor::close(editor);
  if (gallery) gallery->destroy();
  if (badges) badges->destroy();
  helpListeners_.removeAll();
  creditListeners_.removeAll();
  confirmListeners_.removeAll();
  for (auto* button : {&confirmYesButton, &confirmNoButton}) {
    // Each button leaves the display before it is destroyed, and its pointer is then cleared.
    if (!*button) continue;
    DayClips::takeOff(*button);
    (*button)->destroy();
    button->reset();
  }
  // The clip comes off last, once the parts built inside it have been closed.
  DayClips::takeOff(clip);
}

}  // namespace slush

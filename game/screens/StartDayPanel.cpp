/*
 * Builds the between-days panel into the menu screen's container, then runs it from button presses
 * and a per-frame handler. A press goes through choose(), which records the action and starts the
 * leaving animation; updateScreen() watches the frames and, on the last one, has finish() open the
 * recorded screen. The stars are lifted out of the clip onto another layer, so they have to be
 * hidden and taken off separately.
 */
#include "screens/StartDayPanel.h"

#include <vector>

#include "api/events/EventRoutes.h"
#include "api/utils/APIUtility.h"
#include "data/ParadeFloats.h"
#include "data/UserData.h"
#include "rt/library.h"
#include "screens/DayClips.h"
#include "screens/EmbeddedEditor.h"
#include "screens/StartDayPanelHost.h"
#include "utils/APIHelper.h"

namespace slush {

StartDayPanel::StartDayPanel(StartDayPanelHost& host, std::shared_ptr<rt::MovieClip> screenClip,
                             const rt::Value& params)
    : gameObj(host), container(std::move(screenClip)) {
  showAd = params.get("showAd").boolOr(false);
  showClickaway = params.get("showClickaway").boolOr(false);

  clip = rt::Library::global()->createClip(SYMBOL);
  container->addChild(clip);

  listenRoutes(listeners_, *container, *this,
               {{"clickShop", &StartDayPanel::clickShop},
                {"clickEditLobby", &StartDayPanel::clickEditLobby},
                {"clickContinue", &StartDayPanel::clickContinue},
                {"clickParade", &StartDayPanel::clickParade},
                {"clickQuit", &StartDayPanel::clickQuit}});

  UserData& profile = gameObj.profile();
  // The starting rows don't count: an inventory of 2 rows leaves the lobby button off, 3 rows turn
  // it on.
  shouldEnableEditLobby = profile.furniInventory.size() > STARTING_FURNITURE_ROWS;

  clip->gotoAndPlay(1);
  frameListener_ = clip->listen(rt::EventType::ENTER_FRAME, [this](rt::Event&) { updateScreen(); });

  paradestar = clip->child("paradestar");
  // A strict comparison: with 3 floats in the parade and 2 seen the star shows, with 3 and 3 it
  // stays hidden inside the clip.
  if (getFloatsInParade() > profile.seenFloatsInParade) {
    liftStar(paradestar);
    paradestar->setVisible(true);
  } else {
    paradestar->setVisible(false);
  }
  newstar = clip->child("furnistar");
  if (profile.hasNewFurni) {
    liftStar(newstar);
    newstar->setVisible(true);
  } else {
    newstar->setVisible(false);
  }

  auto holder = clip->childAs<rt::MovieClip>("backdrop_holder");
  editor = gameObj.createEmbeddedEditor(holder);
  EmbeddedEditor::keepWhole(holder, gameObj.offscreenLeft(), gameObj.offscreenRight());
}

StartDayPanel::~StartDayPanel() {
  destroy();
}

void StartDayPanel::registerHostedClass(std::function<StartDayPanelHost&(GameModule*)> hostFor) {
  APIUtility::registerHostedScreen<StartDayPanel, StartDayPanelHost>(APIHelper::CLASS_START_DAY_PANEL,
                                                                     std::move(hostFor));
}

int StartDayPanel::getFloatsInParade() const {
  return ParadeFloats::countFloatsInParade(gameObj.customerData(), gameObj.profile());
}

void StartDayPanel::liftStar(const std::shared_ptr<rt::DisplayObject>& star) {
  auto top = gameObj.topLayer();
  // Without a top layer the star stays where it is in the clip.
  if (!top || !star) return;
  // The panel is built before the menu library puts it on the screen, where
  // its root lies at the design area's origin like the top layer's content:
  // off the screen, the place in the root's space is the place on the top
  // layer.
  const rt::Point here{star->x(), star->y()};
  // The stage and the place in the root are both read before addChild, because the move gives the
  // star a new parent and its x and y would then be measured from there.
  const bool shown = star->stage() != nullptr;
  const rt::Point inRoot = star->parent() ? star->parent()->localToGlobal(here) : here;
  top->addChild(star);
  const rt::Point there = shown ? top->globalToLocal(inRoot) : inRoot;
  star->setPosition(there.x, there.y);
}

void StartDayPanel::updateScreen() {
  const int frame = clip->currentFrame();
  // Frame 9, one before the resting frame 10. The lobby caption is passed only when the inventory
  // allows it.
  if (frame == stopFrame - 1) {
    std::vector<std::string> buttons = {"Continue >", "Visit Shop", "View Parade"};
    if (shouldEnableEditLobby) buttons.push_back("Decorate Lobby");
    gameObj.enableButtons(buttons);
  } else if (frame == adFrame) {
    // Nothing is advertised here: the leaving animation goes straight on.
    clip->gotoAndPlay(adFrame + 1);
  } else if (frame == clip->totalFrames()) {
    // Removed before finish(), so the last frame cannot open the next screen twice.
    frameListener_.remove();
    gameObj.restoreSoundAfterAd();
    finish();
  }
}

// The host and the action are taken into locals first, so nothing after a host call reads a member
// of a panel that the call may have destroyed. Quitting returns early and leaves out
// removeStartDayPanel().
void StartDayPanel::finish() {
  // The next screen opens before the panel goes.
  StartDayPanelHost& game = gameObj;
  const std::string chosen = action;
  if (chosen == "quit") {
    game.quitToTitle();
    return;
  }
  // "continue" has no branch of its own: it falls through to the unlock cards, as would an unknown
  // action.
  if (chosen == "shop")
    game.showShopScreen();
  else if (chosen == "lobbyeditor")
    game.showLobbyEditorScreen();
  else if (chosen == "parade")
    game.showParadeScreen();
  else
    game.showUnlockScreen();
  game.removeStartDayPanel();
}

void StartDayPanel::choose(const std::string& choice) {
  // The first choice holds: it disables every button.
  if (chosen_ || !clip) return;
  // Set before any host call, so a press arriving during the leaving animation is turned away.
  chosen_ = true;
  action = choice;
  clip->gotoAndPlay("hide");
  if (auto fader = DayClips::clipAt(*clip, "fader")) DayClips::playLabel(*fader, "quickfadeout");
  gameObj.playSound("trayslide.wav");
  if (newstar) newstar->setVisible(false);
  if (paradestar) paradestar->setVisible(false);
  gameObj.disableButtons();
  gameObj.slidePanelOut();
}

void StartDayPanel::clickContinue() {
  // Checked here as well as in choose(), which doesn't report a refusal; otherwise a late press
  // would still switch the music.
  if (chosen_) return;
  choose("continue");
  gameObj.switchMusic("none");
}

void StartDayPanel::clickShop() {
  choose("shop");
}

void StartDayPanel::clickParade() {
  choose("parade");
}

void StartDayPanel::clickEditLobby() {
  // Keeps a press after another choice from marking the furniture news as seen when the lobby
  // editor isn't going to open.
  if (chosen_) return;
  choose("lobbyeditor");
  UserData& profile = gameObj.profile();
  profile.setTrained("decorate");
  profile.hasNewFurni = false;
}

void StartDayPanel::clickQuit() {
  choose("quit");
}

// The stars go one by one because they may sit on the top layer, where taking off the clip
// wouldn't reach them. The editor is closed while the clip that contains its holder is still
// there.
void StartDayPanel::destroy() {
  DayClips::takeOff(newstar);
  DayClips::takeOff(paradestar);
  newstar.reset();
  paradestar.reset();
  EmbeddedEditor::close(editor);
  frameListener_.remove();
  listeners_.removeAll();
  DayClips::takeOff(clip);
  clip.reset();
}

}  // namespace slush

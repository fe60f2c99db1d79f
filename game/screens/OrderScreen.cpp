/*
 * Runs the order station on top of an OrderHost, which supplies the shift's clock, queues, lobby
 * data, sound and training hints. Construction builds the clip and the worker. initStationUpgrades
 * then places the furniture, draws the backdrop and cuts the window holes, in that order, because
 * the holes need both the placed windows and a fresh bitmap. activateScreen puts the clip on the
 * stage and deactivateScreen only takes it off again, so the lobby survives visits to other
 * stations. destroy releases everything and leaves clip null, which later calls read as already
 * torn down.
 */
#include "screens/OrderScreen.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "api/utils/MathUtility.h"
#include "api/utils/Tracer.h"
#include "core/GameOrderHost.h"
#include "data/FurniData.h"
#include "models/LobbyBackdrop.h"
#include "models/LobbyGrid.h"
#include "models/Worker.h"
#include "rt/library.h"
#include "rt/movieclip.h"
#include "rt/text.h"
#include "rt/value.h"
#include "screens/OrderHost.h"
#include "utils/EdgeAnchors.h"

namespace slush {

OrderHost::~OrderHost() = default;

OrderScreen::OrderScreen(GameModule* gameObj) : OrderScreen(std::make_unique<GameOrderHost>(*gameObj)) {}

// Depends on ownedHost_ being declared before host_: members are initialised in declaration order,
// so the reference binds to the object that has just been moved in.
OrderScreen::OrderScreen(std::unique_ptr<OrderHost> host) : ownedHost_(std::move(host)), host_(*ownedHost_) {
  setupScreen();
}

// The caller keeps ownership here and ownedHost_ stays null, so the host must outlive the screen.
OrderScreen::OrderScreen(OrderHost& host) : host_(host) {
  setupScreen();
}

OrderScreen::~OrderScreen() {
  destroy();
}

std::shared_ptr<rt::DisplayObject> OrderScreen::part(const char* path) const {
  return clip->child(path);
}

std::shared_ptr<rt::MovieClip> OrderScreen::partClip(const char* path) const {
  return clip->childAs<rt::MovieClip>(path);
}

// ---------------------------------------------------------------- set-up

void OrderScreen::setupScreen() {
  clip = rt::Library::global()->createClip("orderScreenMC");
  partClip("opensign")->gotoAndStop(1);
  partClip("opensign.sign")->gotoAndStop(1);
  part("opensign.sign.opensign.bar")->setScaleX(0);
  part("opensign.sign.opensign.freshbar")->setMask(part("opensign.sign.opensign.freshmask"));

  // Both buttons share one handler, since showTakeOrderBubble makes just one of them visible. The
  // listeners capture this, so they are kept in bubbleListeners_ for destroy to remove.
  for (const char* button : {"takeorder_bubble.clip.takeorder_btn", "takeorder_bubble.clip.takeorder_closer_btn"})
    bubbleListeners_ += part(button)->listen(rt::EventType::POINTER_DOWN, [this](rt::Event&) { clickTakeOrder(); });
  hideTakeOrderBubble();

  // The worker stands behind the counter, facing the customers.
  std::shared_ptr<rt::Container> holder = clip->findChildAs<rt::Container>("worker_holder");
  if (!holder) holder = clip;
  // A worker that cannot be built is logged and leaves the pointer null, and the station runs
  // without the figure. That is why later uses test worker first.
  try {
    worker = std::make_unique<Worker>(host_.workerServices(), holder, host_.workerData(), 20, 173, 0.6, false, true);
  } catch (const std::exception& e) {
    Tracer::error(std::string("The order station's worker figure could not be made: ") + e.what());
  }

  const double left = host_.offscreenLeft(), right = host_.offscreenRight();
  clip->setX(left);
  // Measured inside the clip, whose own x is the left edge. With edges at -50 and 690 the width is
  // 740, and the sign at 740 - 145 = 595 in the clip lies at 545 outside it, 145 short of the
  // right edge.
  offScreenX = right - left;
  part("opensign")->setX(right - left - 145);
  EdgeAnchors::instance().pinLeft(clip, left);
  EdgeAnchors::instance().pinSpan(part("opensign"), left, right);
}

// ---------------------------------------------------------------- the shift

void OrderScreen::initStationUpgrades() {
  buildLobby();
  buildBackdrop();
  cutWindowHoles();

  // The bar slides under its mask: with the default fields, freshness 0 gives x = -25, 0.5 gives 2
  // and 1 gives 29.
  part("opensign.sign.opensign.freshbar")->setX(signFreshStartX + host_.lobbyFreshness() * signFreshRange);
  const double max = host_.lobbyMaxPoints();
  // The host gives a fraction, so the points are worked back and rounded: 0.333 of 50 is 16.65 and
  // shows as 17.
  const double points = MathUtility::roundHalfUp(host_.lobbyPercent() * max);
  clip->childAs<rt::TextField>("opensign.sign.opensign.points_txt")
      ->setText(rt::numberToString(points) + "/" + rt::numberToString(max));
}

void OrderScreen::activateScreen() {
  std::shared_ptr<rt::Container> stage = host_.gameStage();
  if (stage && clip->parent() != stage.get()) stage->addChild(clip);
  host_.hideDoorChimeAlert();
  part("ribbon")->setVisible(host_.hasRibbon());
  auto opensign = partClip("opensign");
  // setupScreen parks the sign on frame 1, so its animation starts only from there; a sign on
  // another frame is left as it is.
  if (opensign->currentFrame() == 1) opensign->gotoAndPlay(2);

  // Hiding first clears a bubble left from the last visit. It comes back only for a customer who
  // has stopped at the head of the order line; one still walking gets none here.
  hideTakeOrderBubble();
  if (auto head = host_.orderLineHead(); head && !head->walking && head->line == "orderline")
    showTakeOrderBubble(head->closer);

  timeEnteredStation = host_.gameplayTimer();
  isActive = true;
  if (worker) worker->playAnimation("leanin");

  host_.updateCustomersForBonuses();
  showSky();

  // The hint is marked as trained as soon as it is shown, not when the player acts on it.
  if (host_.currentDay() >= 2 && host_.hangerTicketNumber() == 2 && !host_.hasTrained("ticket")) {
    host_.showContextTraining("ticket");
    host_.setTrained("ticket");
  }

  host_.switchMusic("order");
  playFurniMusic();
}

// Picks one of seven consecutive frames from the elapsed share of the day. A timer of 5400 in a
// day of 10000 gives 0.54, which passes 0.5 but not 0.65, so k is 3. The limits are strict, and
// overtime stays on the last frame. Only activateScreen calls this, so the sky stands still during
// a visit.
void OrderScreen::showSky() {
  const double f = static_cast<double>(host_.gameplayTimer()) / host_.timePerDay();
  const int base = host_.skyStartingFrame();
  const int k = f > 0.98 ? 6 : f > 0.8 ? 5 : f > 0.65 ? 4 : f > 0.5 ? 3 : f > 0.35 ? 2 : f > 0.2 ? 1 : 0;
  partClip("outside")->gotoAndStop(base + k);
}

void OrderScreen::deactivateScreen() {
  if (clip) {
    if (auto* parent = clip->parent()) parent->removeChild(*clip);
  }
  stopFurniMusic();
  isActive = false;
}

void OrderScreen::updateScreen() {
  if (isActive) {
    const std::int64_t now = host_.gameplayTimer();
    const int spawned = host_.customersSpawned(), lineup = host_.lineupLength();
    // Calls in a customer once the player has waited longer than forceCustomerDelay with nobody in
    // the order line. timeEnteredStation is not restarted, so after the delay it is the length of
    // the line that holds back a further call.
    if (static_cast<double>(now - timeEnteredStation) > forceCustomerDelay && host_.orderLineLength() == 0 &&
        spawned < lineup && host_.currentDay() >= 2)
      host_.spawnCustomer();

    const double day = host_.timePerDay();
    auto bar = part("opensign.sign.opensign.bar");
    bar->setScaleX(std::min(1.0, static_cast<double>(now) / day));
    // One is subtracted because the next arrival is already covered by the last spawn time plus
    // one interval; max stops the count going negative when everyone has come.
    const double remaining = std::max(0, host_.lineupLength() - host_.customersSpawned() - 1);
    const double nowTime = static_cast<double>(now), spawn = host_.spawnTiming();
    // The current time cancels out, leaving last spawn + interval * (remaining + 1). With a last
    // spawn at 1000, an interval of 600 and 3 of 8 customers in, remaining is 4 and the result is
    // 4000; in a day of 8000 the marker sits halfway, 40 units along the bar.
    const double predicted =
        nowTime + (static_cast<double>(host_.lastSpawnTime()) + spawn - nowTime) + remaining * spawn;
    part("opensign.sign.opensign.marker")->setX(bar->x() + std::min(1.0, predicted / day) * signBarWidth);

    if (worker) worker->animateModel();
  }

  // Stands outside the isActive test, so the countdown also runs while another station is shown.
  // The queue is checked again at the end because a customer may have arrived meanwhile, and the
  // request is spent either way.
  if (willForceCustomer && ++clickForceCustomerTimer >= clickForceCustomerDelay) {
    if (host_.orderLineLength() == 0 && host_.customersSpawned() < host_.lineupLength()) host_.spawnCustomer();
    willForceCustomer = false;
  }
}

// Counts a press only while a customer could really be called: from day 2, with an empty order
// line, at most two waiting and someone left to come. The second such press, by default, starts
// the countdown in updateScreen. Taking an order resets the count.
void OrderScreen::registerClickForForcing() {
  if (host_.currentDay() < 2 || willForceCustomer || host_.orderLineLength() > 0 || host_.waitLineLength() > 2 ||
      host_.customersSpawned() >= host_.lineupLength())
    return;
  if (++clicksToStation >= clicksToForce) {
    clickForceCustomerTimer = 0;
    clicksToStation = 0;
    willForceCustomer = true;
  }
}

void OrderScreen::turnOpenSign() {
  if (clip) partClip("opensign.sign")->gotoAndPlay(2);
}

// ---------------------------------------------------------------- the bubble

void OrderScreen::showTakeOrderBubble(bool closer) {
  host_.finishTrainingStep({1});
  part("takeorder_bubble")->setVisible(true);
  part("takeorder_bubble.clip.takeorder_btn")->setVisible(!closer);
  part("takeorder_bubble.clip.takeorder_closer_btn")->setVisible(closer);
  partClip("takeorder_bubble.clip")->gotoAndStop(closer ? "closer" : "normal");
}

void OrderScreen::hideTakeOrderBubble() {
  if (clip) part("takeorder_bubble")->setVisible(false);
}

void OrderScreen::clickTakeOrder() {
  host_.playSound("buttonclick.wav");
  clicksToStation = 0;
  hideTakeOrderBubble();
  host_.finishTrainingStep({2, 26});
  const std::string hint = host_.contextTraining();
  if (hint == "critic" || hint == "closer") host_.removeContextTraining();
  host_.startTransition("takeOrder");
}

// ---------------------------------------------------------------- the lobby

void OrderScreen::buildLobby() {
  // A lobby built before (a second start of the shift) is taken down first.
  for (const auto& item : furniItems) item->destroy();
  furniItems.clear();
  for (const LobbyRow& row : host_.lobbyPlacement()) {
    const FurniData* data = host_.furniFromTag(row.tag);
    // The casts below would cut 2.5 down to 2 and put the piece on the wrong tile, so fractional
    // positions are refused before the grid is asked.
    const bool whole = std::floor(row.x) == row.x && std::floor(row.y) == row.y;
    if (!data) {
      Tracer::error("The lobby's " + row.tag + " has no catalogue row; it is left out of the lobby.");
      continue;
    }
    if (!whole || !LobbyGrid::fits(*data, static_cast<int>(row.x), static_cast<int>(row.y))) {
      Tracer::error("The lobby's " + row.tag + " at " + rt::numberToString(row.x) + ", " + rt::numberToString(row.y) +
                    " does not fit its grid; it is left out of the lobby.");
      continue;
    }
    // A failure costs only this piece: addFurni lists an item after its construction has
    // succeeded, so nothing half-built stays in furniItems.
    try {
      addFurni(*data, static_cast<int>(row.x), static_cast<int>(row.y));
    } catch (const std::exception& e) {
      Tracer::error("Error adding " + row.tag + " to the lobby: " + e.what());
    }
  }
}

// The tile row chooses the layer, so pieces in different rows stack by depth. Posters go to the
// wall whatever their row, and rows from 2 on share the last floor layer.
std::shared_ptr<FurnitureItem> OrderScreen::addFurni(const FurniData& data, int xtile, int ytile) {
  const char* layer = data.type == FurniData::TYPE_POSTER ? "wall_layer"
                      : ytile == 0                        ? "floor0_layer"
                      : ytile == 1                        ? "floor1_layer"
                                                          : "floor2_layer";
  auto item = std::make_shared<FurnitureItem>(*this, clip->childAs<rt::Container>(layer), data, xtile, ytile, false,
                                              true, false);
  furniItems.push_back(item);
  return item;
}

void OrderScreen::buildBackdrop() {
  auto holder = clip->childAs<rt::Container>("backdrop_holder");
  if (backdrop_) {
    if (backdrop_->parent() == holder.get()) holder->removeChild(*backdrop_);
    backdrop_.reset();
  }
  if (backdropBitmap) backdropBitmap->dispose();
  const LobbyLook look{host_.lobbyWallpaper(), host_.lobbyFlooring(), host_.lobbyTrim(), host_.lobbyTop()};
  LobbyBackdrop::Picture picture = LobbyBackdrop::build(LobbyBackdrop::Variant::OrderStation, look, upscaleAmount());
  backdropBitmap = picture.pixels;
  backdrop_ = picture.bitmap;
  holder->addChild(backdrop_);
}

void OrderScreen::cutWindowHoles() {
  const double u = upscaleAmount();
  for (const auto& item : furniItems) {
    if (!FurnitureItem::isWindow(item->data.tag)) continue;
    try {
      const double x = item->clip->x(), y = item->clip->y();
      // Positions are in clip units but the bitmap is enlarged by u, so everything is multiplied.
      // With u = 2, a window at 100, 40 that is 3 by 2 tiles of 30 clears 180 by 120 pixels from
      // 200, 80. Filling with 0 leaves the pixels transparent.
      backdropBitmap->fillRect(
          rt::Rect(x * u, y * u, item->tileWidth * item->data.width * u, item->tileWidth * item->data.depth * u), 0);
    } catch (const std::exception& e) {
      Tracer::error(std::string("Error cutting out wall with smart window: ") + e.what());
    }
  }
}

// Returns a reference so that toggleMusicMute can flip the flag in place. Any kind other than the
// first two falls to the phonograph, so callers pass entries of MUSIC_KINDS.
bool& OrderScreen::mutedFlag(const std::string& kind) {
  if (kind == "jukebox") return muted_jukebox;
  if (kind == "boombox") return muted_boombox;
  return muted_phonograph;
}

// Tracks are made audible by volume alone; nothing is started here. A kind is passed over when it
// has no tag, its piece is not in the lobby or the player has muted it.
void OrderScreen::playFurniMusic(const std::string& which) {
  for (const char* kind : MUSIC_KINDS) {
    const std::string tag = host_.musicTag(kind);
    if (which != "all" && which != kind && which != tag) continue;
    if (tag.empty() || !host_.isFurniInLobby(tag) || mutedFlag(kind)) continue;
    if (rt::SoundChannelPtr track = host_.musicTrack(kind)) {
      track->setVolume(1);
      track->setPan(0);
    }
  }
}

void OrderScreen::stopFurniMusic() {
  for (const char* kind : MUSIC_KINDS)
    if (rt::SoundChannelPtr track = host_.musicTrack(kind)) track->setVolume(0);
}

void OrderScreen::toggleMusicMute(const std::string& tag) {
  for (const char* kind : MUSIC_KINDS) {
    // The empty test matters because a kind without a piece can have an empty tag, which would
    // otherwise match an empty argument.
    if (tag.empty() || tag != host_.musicTag(kind)) continue;
    bool& muted = mutedFlag(kind);
    muted = !muted;
    if (!muted)
      playFurniMusic(kind);
    else if (rt::SoundChannelPtr track = host_.musicTrack(kind))
      track->setVolume(0);
    return;
  }
}

double OrderScreen::upscaleAmount() const {
  return host_.upscaleAmount();
}

uint32_t OrderScreen::lobbyTrim() const {
  return host_.lobbyTrim();
}

// ---------------------------------------------------------------- teardown

void OrderScreen::destroy() {
  if (!clip) return;
  bubbleListeners_.removeAll();
  if (worker) {
    worker->destroy();
    worker.reset();
  }
  if (backdrop_) {
    try {
      // A failed removal is swallowed so that the rest is still released; destroy also runs from
      // the destructor, where an escaping exception would end the program.
      if (auto* parent = backdrop_->parent()) parent->removeChild(*backdrop_);
    } catch (const std::exception&) {
    }
    backdrop_.reset();
  }
  if (backdropBitmap) {
    backdropBitmap->dispose();
    backdropBitmap.reset();
  }
  // The furniture goes before the clip, because its pieces were built on layers inside it.
  for (const auto& item : furniItems) item->destroy();
  furniItems.clear();
  if (auto* parent = clip->parent()) parent->removeChild(*clip);
  clip.reset();
  isActive = false;
}

}  // namespace slush

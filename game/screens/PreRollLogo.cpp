/*
 * Lays one library clip on the host's layer and ties it to the life of the screen object. start
 * makes the clip and hooks the per-frame check and the press on btn; destroy, which the destructor
 * also runs, undoes both. start must run once a shared_ptr owns the object: in the constructor
 * weak_from_this is empty, and no handler would ever reach the screen.
 */
#include "screens/PreRollLogo.h"

#include "rt/library.h"
#include "screens/PreRollHost.h"

namespace slush {

PreRollLogo::PreRollLogo(PreRollHost& gameObj_, std::string siteURL, std::string trackingName)
    : gameObj(gameObj_), siteURL_(std::move(siteURL)), trackingName_(std::move(trackingName)) {}

PreRollLogo::~PreRollLogo() {
  destroy();
}

void PreRollLogo::start(const std::string& symbol, double frameRate, const std::string& metric) {
  clip = rt::Library::global()->createClip(symbol);
  gameObj.preRollLayer()->addChild(clip);
  // The handlers hold the screen weakly: the game module owns it, and a
  // screen that removes itself must not keep itself alive.
  std::weak_ptr<PreRollLogo> weak = weak_from_this();
  listeners_ += clip->listen(rt::EventType::ENTER_FRAME, [weak](rt::Event&) {
    if (auto self = weak.lock()) self->onFrame();
  });
  listeners_ += clip->child("btn")->listen(rt::EventType::POINTER_DOWN, [weak](rt::Event&) {
    if (auto self = weak.lock()) self->clickLogo();
  });
  gameObj.setFrameRate(frameRate);
  gameObj.trackCustomMetric(metric, "PreGame");
}

void PreRollLogo::clickLogo() {
  gameObj.goToLink(siteURL_, trackingName_, "LogoLinks");
}

void PreRollLogo::destroy() {
  // Outside the clip check, so handlers go even when no clip is held.
  listeners_.removeAll();
  if (!clip) return;
  if (auto* parent = clip->parent()) parent->removeChild(*clip);
  clip.reset();
}

}  // namespace slush

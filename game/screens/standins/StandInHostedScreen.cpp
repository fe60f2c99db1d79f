/*
 * Gives hosted screens a card inside a container they are handed. Named events arrive on the
 * container and reach subclasses through on(), while the card holds the message and any extra
 * buttons. All callbacks share listeners_, which destroy() empties before it takes the card away.
 */
#include "screens/standins/StandInHostedScreen.h"

#include <stdexcept>

#include "api/DovetackAPI.h"
#include "core/GameModule.h"
#include "managers/SoundManager.h"
#include "screens/standins/StandInKit.h"
#include "screens/standins/StandInLog.h"
#include "utils/APIHelper.h"

namespace slush {

StandInHostedScreen::StandInHostedScreen(GameModule* gameObj, std::shared_ptr<rt::MovieClip> container,
                                         std::string className, const std::string& title, const std::string& message)
    : gameObj(gameObj), container(std::move(container)), className_(std::move(className)) {
  StandInLog::record(className_ + ".new");
  clip = StandInKit::card(title, message);
  // this-> is needed: the parameter of the same name was moved from above and is now empty.
  if (this->container) this->container->addChild(clip);
}

StandInHostedScreen::~StandInHostedScreen() {
  listeners_.removeAll();
}

void StandInHostedScreen::destroy() {
  StandInLog::record(className_ + ".destroy");
  listeners_.removeAll();
  // Takes away the card alone; the container belongs to the host and is left in place.
  StandInKit::takeOff(clip);
  clip.reset();
}

DovetackAPI& StandInHostedScreen::api() const {
  // Throws instead of returning null, so callers need no check; a subclass that calls this in its
  // constructor cannot be built without the menu library.
  if (!gameObj || !gameObj->apiHelper || !gameObj->apiHelper->api) throw std::logic_error("no menu library");
  return *gameObj->apiHelper->api;
}

void StandInHostedScreen::on(const std::string& eventName, std::function<void()> fn) {
  // The container must exist here, although the constructor accepts a missing one. The event
  // object is dropped, so handlers learn nothing but that it happened.
  listeners_ += container->listen(eventName, [fn = std::move(fn)](rt::Event&) { fn(); });
}

void StandInHostedScreen::addButton(const std::string& name, const std::string& caption, double x, double y,
                                    std::function<void()> onPress) {
  // The caller gives the position; there is no automatic stacking here.
  StandInKit::button(*clip, name, caption, x, y, std::move(onPress), listeners_);
}

void StandInHostedScreen::after(int frames, std::function<void()> done) {
  StandInKit::countdown(*clip, frames, std::move(done), listeners_);
}

void StandInHostedScreen::setMessage(const std::string& text) {
  // Does nothing once destroy() has released the card.
  if (clip) StandInKit::setText(*clip, "message_txt", text);
}

void StandInHostedScreen::playSound(const std::string& name) {
  if (gameObj && gameObj->soundManager) gameObj->soundManager->playSound(name);
}

}  // namespace slush

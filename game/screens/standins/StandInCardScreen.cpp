/*
 * Gives the card screens their common life: the constructor builds the card and puts it on a
 * layer, subclasses add buttons and countdowns, and destroy() undoes it all. Callbacks are
 * collected in listeners_, so emptying that bag silences the whole screen.
 */
#include "screens/standins/StandInCardScreen.h"

#include "core/GameModule.h"
#include "managers/SoundManager.h"
#include "screens/standins/StandInKit.h"
#include "screens/standins/StandInLog.h"

namespace slush {

StandInCardScreen::StandInCardScreen(GameModule* gameObj, const std::shared_ptr<rt::Container>& layer,
                                     const std::string& className, const std::string& title, const std::string& message)
    : gameObj(gameObj), className_(className) {
  StandInLog::record(className_ + ".new");
  clip = StandInKit::card(title, message);
  // Without a layer the card is still built, so subclasses can add buttons to it, but it is not
  // displayed.
  if (layer) layer->addChild(clip);
}

StandInCardScreen::~StandInCardScreen() {
  listeners_.removeAll();
}

void StandInCardScreen::destroy() {
  StandInLog::record(className_ + ".destroy");
  listeners_.removeAll();
  StandInKit::takeOff(clip);
  clip.reset();
}

void StandInCardScreen::addButton(const std::string& name, const std::string& caption, std::function<void()> onPress) {
  // buttons_ counts up after use, stacking the buttons 38 apart: y = 290, 328, 366. The clip must
  // exist, so no button can be added after destroy().
  StandInKit::button(*clip, name, caption, 245, 290 + 38.0 * buttons_++, std::move(onPress), listeners_);
}

void StandInCardScreen::after(int frames, std::function<void()> done) {
  // The countdown is tied to the clip and to listeners_, so destroying the screen first means done
  // does not run.
  StandInKit::countdown(*clip, frames, std::move(done), listeners_);
}

void StandInCardScreen::switchMusic(const std::string& key) {
  if (gameObj && gameObj->soundManager) gameObj->soundManager->switchMusic(key);
}

}  // namespace slush
